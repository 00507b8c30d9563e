/*
 * Subscribes the view to language changes during construction and passes them to changeLanguage.
 * The handler captures `this`, so the destructor removes the observer.
 */
#include "ui/LTChartBaseView.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

// The base version runs here even if a subclass overrides config_base.
LTChartBaseView::LTChartBaseView(QWidget* parent) : QWidget(parent) { LTChartBaseView::config_base(); }

LTChartBaseView::LTChartBaseView(const QRectF& frame, QWidget* parent) : QWidget(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    LTChartBaseView::config_base();
}

LTChartBaseView::~LTChartBaseView() { NotificationCenter::defaultCenter().removeObserver(this); }

void LTChartBaseView::config_base()
{
    NotificationCenter::defaultCenter().addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { changeLanguage(); });
}
