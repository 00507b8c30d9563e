/*
 * Builds the head as a bare base view, since createView() is empty.
 */
#include "shell/LTLeftSegHead.h"

LTLeftSegHead::LTLeftSegHead(QWidget* parent) : LTBaseView(parent) { createView(); }
