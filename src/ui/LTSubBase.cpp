/*
 * Makes bare container widgets, with an optional background colour, and ends the widget's
 * notification registrations when it is destroyed, so no notification reaches a dead object.
 */
#include "ui/LTSubBase.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/NotificationCenter.h"

LTSubBase::LTSubBase(QWidget* parent) : QWidget(parent) {}
LTSubBase::~LTSubBase() { NotificationCenter::defaultCenter().removeObserver(this); }

LTSubBase* LTSubBase::subBase()
{
    auto* v = new LTSubBase;
    NSView_SaveImg::setFrame(v, QRectF());
    return v;
}

LTSubBase* LTSubBase::subBase(const QColor& color)
{
    LTSubBase* v = subBase();
    NSView_SaveImg::setLt_bgColor(v, color);
    return v;
}
