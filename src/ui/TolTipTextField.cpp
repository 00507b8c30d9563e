#include "ui/TolTipTextField.h"

#include "foundation/NSView_SaveImg.h"

TolTipTextField::TolTipTextField(QWidget* parent) : QLineEdit(parent), TolTipHover(this)
{
    QLineEdit::setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
    lt_addTrackingArea();
    createView();
}

void TolTipTextField::setFrame(const QRectF& frame)
{
    NSView_SaveImg::setFrame(this, frame);
    frameChanged(true);
}

void TolTipTextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    sizeChanged();
}

void TolTipTextField::setTextColor(const QColor& color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

TolTipTextField* TolTipTextField::lt_lab()
{
    auto* f = new TolTipTextField;
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

TolTipTextField* TolTipTextField::lt_labFont(const QFont& font)
{
    auto* f = lt_lab();
    f->setFont(font);
    return f;
}

TolTipTextField* TolTipTextField::lt_labFont(const QFont& font, const QColor& textColor)
{
    auto* f = lt_labFont(font);
    f->setTextColor(textColor);
    return f;
}

TolTipTextField* TolTipTextField::lt_labFont(const QFont& font, const QColor& textColor, const QRectF& rect)
{
    auto* f = lt_labFont(font, textColor);
    f->setFrame(rect);
    return f;
}

TolTipTextField* TolTipTextField::lt_labFont(const QFont& font, const QString& text)
{
    auto* f = lt_labFont(font);
    f->setText(text);
    return f;
}

TolTipTextField* TolTipTextField::lt_labFont(const QFont& font, const QString& text, const QColor& textColor)
{
    auto* f = lt_labFont(font, textColor);
    f->setText(text);
    return f;
}

TolTipTextField* TolTipTextField::lt_field() { return new TolTipTextField; }

TolTipTextField* TolTipTextField::lt_fieldFont(const QFont& font)
{
    auto* f = lt_field();
    f->setFont(font);
    return f;
}

TolTipTextField* TolTipTextField::lt_fieldFont(const QFont& font, const QString& text, const QColor& textColor, const QRectF& rect)
{
    auto* f = lt_field();
    f->setTextColor(textColor);
    f->setFrame(rect);
    f->setFont(font);
    f->setText(text);
    return f;
}
