#pragma once
#include "ui/LTPushButton.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

// Factories and setters of plain push buttons: borderless, flat, titles cut at the end.
namespace NSButton_LTInit {

using Action = LTPushButton::Action;

// Target and action, empty centred title, borderless, layer-backed, title cut at its end.
LTPushButton* lt_btnWithTarget(QObject* target, Action action);
LTPushButton* lt_btnWithTarget(QObject* target, Action action, const QColor& bgColor);
// The built-in image of the name (a missing one leaves no image).
LTPushButton* lt_btnWithTarget(QObject* target, Action action, const QString& imageName);
LTPushButton* lt_btnWithTarget(QObject* target, Action action, const QImage& image);
// Buttons used as labels: no action, no layer.
LTPushButton* lt_lab();
LTPushButton* lt_labCenter();
LTPushButton* lt_labFont(const QFont& font);
LTPushButton* lt_labFont(const QFont& font, int alignment);

void lt_setImageName(LTPushButton* button, const QString& imageName);
// The image tinted with the colour when one is given (valid).
void lt_setImageName(LTPushButton* button, const QString& imageName, const QColor& changeColor);
void lt_setTitleColor(LTPushButton* button, const QColor& color);
// Shrinks the font from the design size down to 5 until the title fits the width less 5.
void lt_autoFontToFitWidth(LTPushButton* button, double fontSize);
void lt_autoFontToFitWidth(LTPushButton* button);

void setSelected(LTPushButton* button, bool selected);
bool selected(const LTPushButton* button);

} // namespace NSButton_LTInit
