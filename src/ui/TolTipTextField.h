#pragma once
#include "ui/TolTipHover.h"

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QRectF>

// A text field (a label when not editable) with the hover highlight and shared tooltip of TolTipView.
class TolTipTextField : public QLineEdit, public TolTipHover {
    Q_OBJECT
public:
    explicit TolTipTextField(QWidget* parent = nullptr);

    using QLineEdit::setFrame;
    void setFrame(const QRectF& frame);

    // Not editable, borderless.
    static TolTipTextField* lt_lab();
    static TolTipTextField* lt_labFont(const QFont& font);
    static TolTipTextField* lt_labFont(const QFont& font, const QColor& textColor);
    static TolTipTextField* lt_labFont(const QFont& font, const QColor& textColor, const QRectF& rect);
    static TolTipTextField* lt_labFont(const QFont& font, const QString& text);
    static TolTipTextField* lt_labFont(const QFont& font, const QString& text, const QColor& textColor);
    // Editable, borderless, without focus ring.
    static TolTipTextField* lt_field();
    static TolTipTextField* lt_fieldFont(const QFont& font);
    static TolTipTextField* lt_fieldFont(const QFont& font, const QString& text, const QColor& textColor, const QRectF& rect);

    void setTextColor(const QColor& color);

protected:
    virtual void createView() {}
    void resizeEvent(QResizeEvent* event) override;
};
