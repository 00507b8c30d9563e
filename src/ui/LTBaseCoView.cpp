#include "ui/LTBaseCoView.h"

LTBaseCoView::LTBaseCoView(QWidget* parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setFrameShape(QFrame::NoFrame);
}
