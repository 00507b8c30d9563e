/*
 * Shows a failure message over one confirm button and places both from the current size of the
 * container. Setting the message, resizing and showing all lead to layoutViews, so the layout
 * follows whichever changes last. The error code picks the button's title when it is set and is
 * read again on the click, to decide whether a page opens before the box hides.
 */
#include "ui/ReqFailedWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPointer>

using namespace NSView_SaveImg;

ReqFailedWindow::ReqFailedWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    const auto& t = DayNightThemeManager::sharedData();
    msgLab = wq_labF(QRectF(30, 38, 100, 20), NSFont_LT::lt_autoFont(14), t.Dark_Title(), kTextAlignCenter);
    msgLab->setParent(continerView);
    QPointer<ReqFailedWindow> self(this);
    confirmBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->confirmAction(); }, t.Blue_Title());
    confirmBtn->setParent(continerView);
    confirmBtn->setTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_6")));
    confirmBtn->setFont(NSFont_LT::lt_autoFont(14));
    layoutViews();
    changeThemeColor();
}

void ReqFailedWindow::layoutViews()
{
    // A resize that comes before the label exists stops here.
    if (!msgLab) return;
    const double W = lt_w(continerView), H = lt_h(continerView);
    // The frame is set twice on purpose: the text goes in at its final width, then the second call
    // keeps whatever height the label has after that. With W = 300 the width is 240.
    setFrame(msgLab, QRectF(30, 38, W - 60, lt_h(msgLab)));
    msgLab->setText(msg);
    setFrame(msgLab, QRectF(30, 38, W - 60, lt_h(msgLab)));
    // The button keeps 12 from the sides and the bottom; with H = 150 its top is at 150 - 12 - 24
    // = 114.
    setFrame(confirmBtn, QRectF(12, H - 12 - 24, W - 24, 24));
}

void ReqFailedWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    layoutViews();
}

void ReqFailedWindow::setErrorCode(const QString& code)
{
    errorCode = code;
    // Any code but "80813" puts the usual title back, so a later call undoes an earlier one.
    confirmBtn->setTitle(WQLanguage::ltLocalizedStr(code == QLatin1String("80813") ? QStringLiteral("LSK_3_257")
                                                                                     : QStringLiteral("LSK_5_6")));
}

void ReqFailedWindow::setMsg(const QString& text)
{
    // A text that fails the check becomes a null string, which empties the label instead of
    // leaving the last message.
    msg = NSString_LTABStr::lt_notemptyString(text) ? text : QString();
    layoutViews();
}

void ReqFailedWindow::showAction()
{
    BaseWindow::showAction();
    // Colours and layout are applied again on each show, as the theme or size may have changed
    // since the box was made.
    changeThemeColor();
    layoutViews();
}

void ReqFailedWindow::confirmAction()
{
    if (errorCode == QLatin1String("80004")) WindowCenter::showCompletePOIWeb();
    hideAction();
}

void ReqFailedWindow::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    const auto& t = DayNightThemeManager::sharedData();
    setLt_bgColor(continerView, t.White_MainBG3());
    msgLab->setTextColor(t.Dark_Title());
    NSButton_LTInit::lt_setTitleColor(confirmBtn, t.White_Title());
    lt_layerRadius(confirmBtn, 2, t.Blue_Title());
}
