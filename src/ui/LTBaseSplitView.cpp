/*
 * A plain QSplitter subclass whose constructor only passes the parent on.
 */
#include "ui/LTBaseSplitView.h"

LTBaseSplitView::LTBaseSplitView(QWidget* parent) : QSplitter(parent) {}
