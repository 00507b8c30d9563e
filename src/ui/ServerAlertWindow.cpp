/*
 * Holds the common part of an alert: a title, a confirm button, the two callbacks and the theme.
 * present stores the texts and callbacks, runs configMO to set up the content and then shows the
 * window. The button calls btnBlock and leaves the window open, while closing calls shutBlock and
 * then hides the window if it is still showing.
 */
#include "ui/ServerAlertWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"

#include <QPointer>

using namespace NSView_SaveImg;

ServerAlertWindow::ServerAlertWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    vw = lt_w(continerView);
    cvx = 30;
    // The content keeps 30 on each side: a card 300 wide leaves 240.
    cvw = vw - 60;
    titLab = wq_labF(QRectF(cvx, 24, cvw, 0), NSFont_LT::baseFontAuto(18, QFont::Normal), textColour(), kTextAlignCenter);
    titLab->minH = 0;
    titLab->setParent(continerView);
    QPointer<ServerAlertWindow> self(this);
    sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->sureAction(); });
    sureBtn->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    sureBtn->setParent(continerView);
}

QColor ServerAlertWindow::textColour() const
{
    return DayNightThemeManager::sharedData().isDay() ? QColor(0x03, 0x03, 0x03) : QColor(0xF2, 0xF4, 0xF7);
}

void ServerAlertWindow::closeAction()
{
    // The callback is copied because it may replace shutBlock or delete the window while it runs.
    // The guarded pointer then tells whether the window still exists, and showing whether the
    // callback has already hidden it.
    const Callback callback = shutBlock;
    QPointer<ServerAlertWindow> self(this);
    if (callback) callback();
    if (self && showing) hideAction();
}

void ServerAlertWindow::sureAction()
{
    // Copied for the same reason; hiding the window after a confirm is up to the callback.
    const Callback callback = btnBlock;
    if (callback) callback();
}

void ServerAlertWindow::hideAction()
{
    // Cleared before the base class hides, so code that runs during the hide already sees the
    // alert as closed.
    showing = false;
    BaseWindow::hideAction();
}

void ServerAlertWindow::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void ServerAlertWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    themeCard(continerView, sureBtn);
    configTitleAndMessage();
}

// Takes the card and button as arguments, so the same colours can be put on a pair other than this
// window's own.
void ServerAlertWindow::themeCard(QWidget* card, LTPushButton* sure)
{
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(card, t.White_MainBG3());
    NSButton_LTInit::lt_setTitleColor(sure, QColor(0xFF, 0xFF, 0xFF));
    lt_layerRadius(sure, 3, t.isDay() ? QColor(0x3D, 0x56, 0xFF) : QColor(0x47, 0x90, 0xFF));
}

void ServerAlertWindow::changeLanguage()
{
    setWinTitle(QString());
    configMO();
}

void ServerAlertWindow::present(const QString& title, const QString& message, const QString& btnTitle, Callback btn, Callback shut)
{
    btnBlock = std::move(btn);
    shutBlock = std::move(shut);
    tit = title;
    msg = message;
    btnTit = btnTitle;
    // Runs after the fields are stored, since the content is set up from them, and before the
    // show, so the window opens with the new content.
    configMO();
    showing = true;
    showAction();
    // Takes the focus off whichever control would hold it, so the alert opens with none focused.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

BaseWindow* ServerAlertWindow::shownWithClass(const char* className)
{
    return LTPublicData::sharedData().windowWithClass(QLatin1String(className));
}

BaseWindow* ServerAlertWindow::shownWithTag(const QString& stringTag)
{
    return LTPublicData::sharedData().windowWithStringTag(stringTag);
}
