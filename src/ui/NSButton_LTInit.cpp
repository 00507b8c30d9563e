#include "ui/NSButton_LTInit.h"

#include "foundation/NSFont_LT.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"

#include <cmath>

namespace NSButton_LTInit {

LTPushButton* lt_btnWithTarget(QObject* target, Action action)
{
    auto* b = new LTPushButton;
    b->setTarget(target);
    b->setAction(std::move(action));
    b->setTitle(QString());
    b->setAlignment(kTextAlignCenter);
    b->setBezelStyle(2);
    b->setBordered(false);
    NSView_SaveImg::lt_makeLayer(b);
    b->setLineBreakMode(LTPushButton::LineBreakTruncatingTail);
    return b;
}

LTPushButton* lt_btnWithTarget(QObject* target, Action action, const QColor& bgColor)
{
    LTPushButton* b = lt_btnWithTarget(target, std::move(action));
    NSView_SaveImg::setLt_layerColor(b, bgColor);
    return b;
}

LTPushButton* lt_btnWithTarget(QObject* target, Action action, const QString& imageName)
{
    LTPushButton* b = lt_btnWithTarget(target, std::move(action));
    b->setImage(Resources::image(imageName, 2.0));
    b->setTitle(QString());
    return b;
}

LTPushButton* lt_btnWithTarget(QObject* target, Action action, const QImage& image)
{
    LTPushButton* b = lt_btnWithTarget(target, std::move(action));
    b->setImage(image);
    return b;
}

LTPushButton* lt_lab()
{
    auto* b = new LTPushButton;
    b->setBezelStyle(2);
    b->setBordered(false);
    b->setTitle(QString());
    b->setAlignment(kTextAlignLeft);
    return b;
}

LTPushButton* lt_labCenter()
{
    LTPushButton* b = lt_lab();
    b->setAlignment(kTextAlignCenter);
    return b;
}

LTPushButton* lt_labFont(const QFont& font)
{
    LTPushButton* b = lt_lab();
    b->setFont(font);
    return b;
}

LTPushButton* lt_labFont(const QFont& font, int alignment)
{
    LTPushButton* b = lt_labFont(font);
    b->setAlignment(alignment);
    return b;
}

void lt_setImageName(LTPushButton* button, const QString& imageName)
{
    if (button) button->setImage(Resources::image(imageName, 2.0));
}

void lt_setImageName(LTPushButton* button, const QString& imageName, const QColor& changeColor)
{
    if (!button) return;
    const QImage img = Resources::image(imageName, 2.0);
    button->setImage(changeColor.isValid() ? NSImage_LT::lt_changeColor(img, changeColor) : img);
}

void lt_setTitleColor(LTPushButton* button, const QColor& color)
{
    if (button) button->setContentTintColor(color);
}

void lt_autoFontToFitWidth(LTPushButton* button, double n)
{
    if (!button) return;
    const double available = NSView_SaveImg::lt_w(button) - 5;
    const auto heightFor = [](double s) { return std::ceil((s + 2) * 0.5 * 1.5); };
    const double now = NSString_LTABStr::lt_boundingW(button->title(), heightFor(n), button->font());
    const int whole = int(std::trunc(n));
    if (now <= available || whole < 5) return;
    for (int s = whole; s >= 5; --s) {
        const QFont f = NSFont_LT::lt_autoFont(s);
        if (NSString_LTABStr::lt_boundingW(button->title(), heightFor(s), f) <= available) {
            button->setFont(f);
            return;
        }
    }
}

void lt_autoFontToFitWidth(LTPushButton*) {}

void setSelected(LTPushButton* button, bool selected)
{
    if (button) button->setLtSelected(selected);
}

bool selected(const LTPushButton* button) { return button && button->ltSelected(); }

} // namespace NSButton_LTInit
