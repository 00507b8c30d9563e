/*
 * Runs the owner's callbacks around Qt's own key, mouse and focus handling; a callback left empty
 * is skipped.
 */
#include "account/LoginLineEdit.h"

#include <QKeyEvent>

LoginLineEdit::LoginLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
}

void LoginLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->modifiers() & Qt::ShiftModifier) {
            insert(QStringLiteral("\n"));
            event->accept();
            return;
        }
        if (enterAction) enterAction();
    }
    // Plain Return comes here too, after enterAction, so QLineEdit can still emit its own return
    // signals.
    QLineEdit::keyPressEvent(event);
}

void LoginLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (tapAction) tapAction();
    QLineEdit::mousePressEvent(event);
}

void LoginLineEdit::focusInEvent(QFocusEvent* event)
{
    // Qt's handling goes first, so the owner reacts to a finished focus change.
    QLineEdit::focusInEvent(event);
    if (focusInAction) focusInAction();
}

void LoginLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (focusOutAction) focusOutAction();
}
