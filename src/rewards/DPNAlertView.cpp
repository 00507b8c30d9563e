/*
 * Shows a one-button notice and sizes the window to its text. The alertTitle overloads find or
 * create the right window and pass it to present, which stores the content and callbacks, lays out
 * through configMO and then shows it. configTitleAndMessage fills the labels and sets the
 * empty_tit and empty_msg flags on which the layout depends. The untagged and tagged notices share
 * this path and differ in how they are looked up and shown.
 */
#include "rewards/DPNAlertView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/ServerAlertWindow.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace NSView_SaveImg;

namespace {

QColor textColour()
{
    return DayNightThemeManager::sharedData().isDay() ? QColor(0x03, 0x03, 0x03) : QColor(0xF2, 0xF4, 0xF7);
}

// Rounded up, so a fractional text height does not cut off the last line.
double textHeight(const QString& text, const QFont& font, double width)
{
    return std::ceil(NSString_LTABStr::lt_boundingH(text, width, font));
}

} // namespace

DPNAlertView::DPNAlertView(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    changeTitleBarH32();
    vw = lt_w(continerView);
    // Both margins come off the container's width, so a container 330 wide leaves 270 for the
    // text.
    cvw = vw - 2 * cvx;
    titLab = wq_labF(QRectF(cvx, 24, cvw, 0), NSFont_LT::baseFontAuto(18, QFont::Normal), textColour(), kTextAlignCenter);
    msgLab = wq_labF(QRectF(cvx, 24, cvw, 0), NSFont_LT::baseFontAuto(16, QFont::Normal), textColour(), kTextAlignLeft);
    for (WQLabel* l : {titLab, msgLab}) {
        // Drops the labels' minimum height, so an empty title or message can shrink to nothing.
        l->minH = 0;
        l->setParent(continerView);
    }
    QPointer<DPNAlertView> self(this);
    sureBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) { if (self) self->sureAction(); });
    sureBtn->setFont(NSFont_LT::baseFontAuto(16, QFont::Normal));
    sureBtn->setParent(continerView);
    // Runs the first layout with no text yet: both labels are 0 high at y 24, the button sits at
    // 48, and the window height is 48 + 30 + 54 = 132.
    configText();
}

// Fills the labels without laying them out, so a theme change can repeat it. An empty title or
// message leaves the old text in its label; configMO hides that label.
void DPNAlertView::configTitleAndMessage()
{
    empty_tit = NSString_LTABStr::lt_emptyString(tit);
    // A styled message takes precedence over msg, both for this test and for what is displayed.
    empty_msg = msgAbs ? NSString_LTABStr::lt_emptyString(msgAbs->string()) : NSString_LTABStr::lt_emptyString(msg);
    titLab->setTextColor(textColour());
    msgLab->setTextColor(textColour());
    if (!empty_tit) titLab->setText(tit);
    // A message without a title is centred; under a title it is aligned left.
    msgLab->setTextAlignment(empty_tit ? kTextAlignCenter : kTextAlignLeft);
    if (!empty_msg) {
        if (msgAbs) msgLab->setAttributedStringValue(*msgAbs);
        else msgLab->setText(msg);
    }
}

// Stacks title, message and button, then fits the window to them. With a title 22 high and a
// message 20 high, the title spans 24 to 46, the message 58 to 78 and the button 102 to 132.
void DPNAlertView::configMO()
{
    configTitleAndMessage();
    sureBtn->setTitle(btnTit);
    // The label sizes itself to its text when the text is set; the layout keeps that height so the
    // gaps below hold when the label is filled again.
    const double titH = empty_tit ? 0 : std::max(titLab->height(), int(textHeight(tit, titLab->font(), cvw)));
    setFrame(titLab, QRectF(cvx, 24, cvw, titH));
    titLab->setVisible(!empty_tit);
    double msgTop = lt_yh(titLab);
    double msgH = 0;
    if (!empty_msg) {
        // The gap belongs to the title, so without one the message moves up to y 24.
        if (!empty_tit) msgTop += 12;
        msgH = msgAbs ? std::ceil(NSString_LTABStr::contentABSH(*msgAbs, cvw))
                      : std::max(double(msgLab->height()), textHeight(msg, msgLab->font(), cvw));
    }
    setFrame(msgLab, QRectF(cvx, msgTop, cvw, msgH));
    msgLab->setVisible(!empty_msg);
    setFrame(sureBtn, QRectF(cvx, lt_yh(msgLab) + 24, cvw, 30));
    changeWindowH(lt_yh(sureBtn) + 30 + 24, vw);
}

void DPNAlertView::configText()
{
    setWinTitle(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_39")));
    configMO();
}

void DPNAlertView::changeLanguage() { configText(); }

void DPNAlertView::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    ServerAlertWindow::themeCard(continerView, sureBtn);
    // Refreshes the text colours for the new theme; sizes and positions do not depend on the
    // theme.
    configTitleAndMessage();
}

// Runs the callback and nothing more: the notice stays open unless the callback closes it. The
// copy stays valid if the callback reuses this window and so replaces btnBlock.
void DPNAlertView::sureAction()
{
    const Callback callback = btnBlock;
    if (callback) callback();
}

void DPNAlertView::closeAction()
{
    const Callback callback = shutBlock;
    // The callback may destroy or hide this window itself. The guarded pointer catches the first
    // case and the showing flag the second, so the notice is not hidden twice.
    QPointer<DPNAlertView> self(this);
    if (callback) callback();
    if (self && showing) hideAction();
}

void DPNAlertView::showAction()
{
    BaseWindow::showAction();
    changeThemeColor();
}

void DPNAlertView::showChildWindowNoneBG()
{
    BaseWindow::showChildWindowNoneBG();
    changeThemeColor();
}

void DPNAlertView::hideAction()
{
    showing = false;
    BaseWindow::hideAction();
}

// Overwrites every content field, because the window may be a reused one. Passing no styled text
// clears msgAbs; otherwise an old styled message would win over the new plain one.
DPNAlertView* DPNAlertView::present(DPNAlertView* w, bool child, const QString& title, const QString& message,
                                    std::optional<LTAttributedString> abs, const QString& btnTitle, Callback btn, Callback shut)
{
    w->btnBlock = std::move(btn);
    w->shutBlock = std::move(shut);
    w->tit = title;
    w->msg = message;
    w->msgAbs = std::move(abs);
    w->btnTit = btnTitle;
    // Lays out before showing, so the window appears at its final height.
    w->configMO();
    w->showing = true;
    if (child) w->showChildWindowNoneBG();
    else w->showAction();
    // Clears the focus from the child that holds it, so the notice does not open with a control
    // selected.
    if (QWidget* focused = w->focusWidget()) focused->clearFocus();
    return w;
}

DPNAlertView* DPNAlertView::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                       Callback shut)
{
    DPNAlertView* w = getTipWindow();
    if (!w) w = new DPNAlertView(QRectF(0, 0, 330, 282));
    return present(w, true, title, message, std::nullopt, btnTitle, std::move(btn), std::move(shut));
}

DPNAlertView* DPNAlertView::alertTitle(const QString& title, const LTAttributedString& message, const QString& btnTitle,
                                       Callback btn, Callback shut)
{
    DPNAlertView* w = getTipWindow();
    if (!w) w = new DPNAlertView(QRectF(0, 0, 330, 282));
    return present(w, true, title, message.string(), message, btnTitle, std::move(btn), std::move(shut));
}

DPNAlertView* DPNAlertView::alertTitle(const QString& title, const QString& message, const QString& btnTitle, Callback btn,
                                       Callback shut, const QString& tag)
{
    // An empty tag means the untagged notice, because getTipWindow() treats every notice with an
    // empty tag as its own.
    if (tag.isEmpty()) return alertTitle(title, message, btnTitle, std::move(btn), std::move(shut));
    DPNAlertView* w = getTipWindow(tag);
    if (!w) {
        w = new DPNAlertView(QRectF(0, 0, 330, 282));
        w->stringTag = tag;
    }
    return present(w, false, title, message, std::nullopt, btnTitle, std::move(btn), std::move(shut));
}

// Entries that are null or of another class fail the cast and are skipped. Returns the first
// match, or null.
DPNAlertView* DPNAlertView::getTipWindow()
{
    // Only an untagged notice: a tagged one belongs to the caller that tagged it.
    for (const auto& w : LTPublicData::sharedData().winArr)
        if (auto* notice = qobject_cast<DPNAlertView*>(w.data()); notice && notice->stringTag.isEmpty()) return notice;
    return nullptr;
}

DPNAlertView* DPNAlertView::getTipWindow(const QString& tag)
{
    return qobject_cast<DPNAlertView*>(LTPublicData::sharedData().windowWithStringTag(tag));
}

void DPNAlertView::shutWindow()
{
    if (DPNAlertView* w = getTipWindow()) w->hideAction();
}

void DPNAlertView::shutWindow(const QString& tag)
{
    // Follows the same rule as alertTitle: an empty tag addresses the untagged notice.
    if (tag.isEmpty()) return shutWindow();
    if (DPNAlertView* w = getTipWindow(tag)) w->hideAction();
}
