/*
 * Builds borderless line edits and plain-text labels, and changes their text, alignment and colour
 * through setters that accept either kind. The longer factories start from lt_field or lt_lab and
 * add font, colour, frame and text. The widgets are created without a parent, so the caller must
 * give them one or delete them.
 */
#include "foundation/NSTextField_LTInit.h"

#include "foundation/LTAttributedString.h"
#include "foundation/NSControl_LT.h"
#include "foundation/NSView_SaveImg.h"

#include <QLabel>
#include <QLineEdit>

namespace {
// AlignAbsolute keeps left and right as they are in right-to-left layouts, where Qt would
// otherwise swap them. Setting an alignment replaces the vertical part too, so each case includes
// it. Unlisted codes fall back to left.
Qt::Alignment qtAlignment(int code)
{
    switch (code) {
    case kTextAlignRight: return Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
    case kTextAlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case kTextAlignJustified: return Qt::AlignJustify | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
    }
}
} // namespace

namespace NSTextField_LTInit {

QLineEdit* lt_field()
{
    auto* f = new QLineEdit;
    f->setFrame(false);
    f->setAttribute(Qt::WA_MacShowFocusRect, false);
    return f;
}

QLineEdit* lt_fieldFont(const QFont& font)
{
    QLineEdit* f = lt_field();
    f->setFont(font);
    return f;
}

QLineEdit* lt_fieldFont(const QFont& font, const QString& text, const QColor& textColor, const QRectF& rect)
{
    QLineEdit* f = lt_field();
    setTextColor(f, textColor);
    // The widget gets whole pixels: x 10.4 with width 20.4 spans 10 to 31, so it is 21 wide.
    // NSView_SaveImg::frame still returns the exact values.
    NSView_SaveImg::setFrame(f, rect);
    f->setFont(font);
    f->setText(text);
    return f;
}

QLabel* lt_lab()
{
    auto* l = new QLabel;
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    // Without this, QLabel guesses the format and would render a text containing markup as rich
    // text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* lt_labFont(const QFont& font)
{
    QLabel* l = lt_lab();
    l->setFont(font);
    return l;
}

QLabel* lt_labFont(const QFont& font, const QColor& textColor)
{
    QLabel* l = lt_labFont(font);
    setTextColor(l, textColor);
    return l;
}

QLabel* lt_labFont(const QFont& font, const QColor& textColor, const QRectF& rect)
{
    QLabel* l = lt_labFont(font, textColor);
    NSView_SaveImg::setFrame(l, rect);
    return l;
}

QLabel* lt_labFont(const QFont& font, const QString& text)
{
    QLabel* l = lt_labFont(font);
    l->setText(text);
    return l;
}

QLabel* lt_labFont(const QFont& font, const QString& text, const QColor& textColor)
{
    QLabel* l = lt_labFont(font, textColor);
    l->setText(text);
    return l;
}

void setText(QWidget* field, const QString& text)
{
    // The casts give null for a null pointer or another widget class, so such calls do nothing.
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(field)) l->setText(text);
}

void setTextAlignment(QWidget* field, int alignment)
{
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->setAlignment(qtAlignment(alignment));
    else if (auto* l = qobject_cast<QLabel*>(field)) l->setAlignment(qtAlignment(alignment));
}

void setTextColor(QWidget* field, const QColor& color)
{
    if (!field || !color.isValid()) return;
    QPalette pal = field->palette();
    // QLineEdit draws its text with the Text role and QLabel with WindowText; setting both serves
    // either kind.
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::WindowText, color);
    field->setPalette(pal);
}

void setAlpha(QWidget* field, double alpha) { NSControl_LT::setAlpha(field, alpha); }
void lt_adjustedVCenter(QWidget*) {}
void lt_autoFontToFitWidth(QWidget*) {}

} // namespace NSTextField_LTInit
