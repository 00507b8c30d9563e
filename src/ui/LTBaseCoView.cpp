/*
 * Sets up a frameless icon-mode list view with the themed scroll bars.
 */
#include "ui/LTBaseCoView.h"

#include "ui/LTThemeScrollBar.h"

LTBaseCoView::LTBaseCoView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setFrameShape(QFrame::NoFrame);
    LTThemeScrollBar::install(this);
}
