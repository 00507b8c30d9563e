/*
 * Subscribes the view to language and theme notifications during construction and passes them on
 * to the virtual hooks. The handlers capture `this`, so the destructor must remove the observer.
 */
#include "ui/LTBaseView.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

// An override of config_base in a subclass is not reached from here, as the subclass is not yet
// constructed.
LTBaseView::LTBaseView(QWidget* parent) : QWidget(parent) { LTBaseView::config_base(); }

LTBaseView::LTBaseView(const QRectF& frame, QWidget* parent) : QWidget(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    LTBaseView::config_base();
}

LTBaseView::~LTBaseView() { NotificationCenter::defaultCenter().removeObserver(this); }

void LTBaseView::config_base()
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
}
