#include "ui/LTBaseScView.h"

#include "platform/NotificationCenter.h"

LTBaseScView::LTBaseScView(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    viewport()->setAttribute(Qt::WA_TranslucentBackground);
}

LTBaseScView::~LTBaseScView() { NotificationCenter::defaultCenter().removeObserver(this); }
