#pragma once
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Plain text fields (borderless, no focus ring) and plain labels (no background).
namespace NSTextField_LTInit {

QLineEdit* lt_field();
QLineEdit* lt_fieldFont(const QFont& font);
QLineEdit* lt_fieldFont(const QFont& font, const QString& text, const QColor& textColor, const QRectF& rect);
QLabel* lt_lab();
QLabel* lt_labFont(const QFont& font);
QLabel* lt_labFont(const QFont& font, const QColor& textColor);
QLabel* lt_labFont(const QFont& font, const QColor& textColor, const QRectF& rect);
QLabel* lt_labFont(const QFont& font, const QString& text);
QLabel* lt_labFont(const QFont& font, const QString& text, const QColor& textColor);

// On a field or a label.
void setText(QWidget* field, const QString& text);
void setTextAlignment(QWidget* field, int alignment);
void setTextColor(QWidget* field, const QColor& color);
void setAlpha(QWidget* field, double alpha);
void lt_adjustedVCenter(QWidget* field);
void lt_autoFontToFitWidth(QWidget* field);

} // namespace NSTextField_LTInit
