/*
 * Builds bare controls with an empty frame and, on request, a background colour, and drops their
 * notification registrations when they are destroyed.
 */
#include "ui/LTBaseControl.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/NotificationCenter.h"

LTBaseControl::LTBaseControl(QWidget* parent) : QWidget(parent) {}
LTBaseControl::~LTBaseControl() { NotificationCenter::defaultCenter().removeObserver(this); }

LTBaseControl* LTBaseControl::subBase()
{
    auto* v = new LTBaseControl;
    NSView_SaveImg::setFrame(v, QRectF());
    return v;
}

LTBaseControl* LTBaseControl::subBase(const QColor& color)
{
    LTBaseControl* v = subBase();
    NSView_SaveImg::setLt_bgColor(v, color);
    return v;
}
