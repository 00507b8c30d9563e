/*
 * Turns a line edit's focus and editing signals into the two callbacks, and makes read-only,
 * transparent fields that stand in as labels.
 */
#include "ui/LTTextField.h"

#include "foundation/NSView_SaveImg.h"

#include <QFocusEvent>

LTTextField::LTTextField(const QRectF& frame, QWidget* parent) : QLineEdit(parent)
{
    // A null frame leaves the geometry to the parent or a layout.
    if (!frame.isNull()) NSView_SaveImg::setFrame(this, frame);
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    cell.font = font();
    setTextMargins(2, 0, 2, 0);
    // textEdited reports the user's edits only; a setText from code does not reach changeBlock.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (changeBlock) changeBlock(text);
    });
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (switchBlock) switchBlock(false);
    });
}

void LTTextField::selectText()
{
    if (switchBlock) switchBlock(true);
}

void LTTextField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Read-only fields, the labels among them, do not report a start of editing.
    if (!isReadOnly()) selectText();
}

LTTextField* LTTextField::lt_lab()
{
    auto* f = new LTTextField;
    f->setReadOnly(true);
    f->setFocusPolicy(Qt::NoFocus);
    NSView_SaveImg::lt_makeLayer(f);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    f->setPalette(pal);
    return f;
}

LTTextField* LTTextField::lt_labFont(const QFont& font)
{
    LTTextField* f = lt_lab();
    f->setFont(font);
    return f;
}
