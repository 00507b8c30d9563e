/*
 * Builds a scroll area with no frame or background fill and gives it themed bars; destroying it
 * drops its notification registrations.
 */
#include "ui/LTBaseScView.h"

#include "platform/NotificationCenter.h"
#include "ui/LTThemeScrollBar.h"

LTBaseScView::LTBaseScView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
    // Bars in the theme's colours unless the view installs the fading scroller.
    setVerticalScrollBar(new LTThemeScrollBar(Qt::Vertical));
    // The scroll area takes ownership of both bars and deletes the ones they replace.
    setHorizontalScrollBar(new LTThemeScrollBar(Qt::Horizontal));
}

LTBaseScView::~LTBaseScView() { NotificationCenter::defaultCenter().removeObserver(this); }
