/*
 * Tests a key event for the up or down arrow; a null event matches neither.
 */
#include "ui/LTKeyBoard.h"

#include <QKeyEvent>

bool LTKeyBoard::upKey_fmt(const QKeyEvent* event) { return event && event->key() == Qt::Key_Up; }
bool LTKeyBoard::downKey_fmt(const QKeyEvent* event) { return event && event->key() == Qt::Key_Down; }
