/*
 * Builds a message box of fixed width whose height follows its text, fills it through the setters
 * and shows it, all within one static call. Both buttons and hideAction end in superHide, which
 * lets the base hide run once; confirm gets there only while sureClose is set. The buttons run
 * their callback before the hide, hideAction runs the cancel callback after it.
 */
#include "ui/AlertWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "ui/NSButton_LTInit.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

#include <QPointer>

#include <algorithm>

using namespace NSView_SaveImg;

namespace {
constexpr double kWidth = 352;
}

AlertWindow::AlertWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    // The base hide then calls deleteLater, so a pointer returned by the static calls must not be
    // used once the alert was hidden.
    releasedWhenClosed = true;
    sureClose = true;
    createViews();
    QPointer<AlertWindow> self(this);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ShutAY_PreWin, [self](const Notification&) {
        if (self) self->nfc_ShutAY_PreWin();
    });
}

double AlertWindow::windowH(const QString& text)
{
    if (NSString_LTABStr::lt_emptyString(text)) return 240;
    // 292 is the width of 352 less the label's two margins of 30, so the text is measured as wide
    // as it is drawn. A text 100 high gives 286; one 40 high gives 226, raised to 240.
    const double textH = NSString_LTABStr::lt_boundingH(text, 292, NSFont_LT::lt_autoFont(18));
    return std::max(240.0, textH + 186);
}

void AlertWindow::createViews()
{
    const auto& t = DayNightThemeManager::sharedData();
    const double W = width(), H = height();
    messageLab = wq_labF(QRectF(30, 24, W - 60, H - 102), NSFont_LT::lt_autoFont(18), t.Dark_Title(), kTextAlignCenter);
    messageLab->setParent(continerView);
    // Three margins of 30 are taken off: at width 352 each button is 131 wide, the left one from
    // 30 to 161, the right one from 191 to 322.
    const double bw = (W - 90) / 2;
    QPointer<AlertWindow> self(this);
    cancleBtn = wq_btnF(QRectF(30, H - 78, bw, 30), QString(), this, [self](QWidget*) { if (self) self->canclePressed(); });
    cancleBtn->setParent(continerView);
    NSButton_LTInit::lt_setTitleColor(cancleBtn, t.ColorTitle_CancleBtn());
    lt_layerRadius(cancleBtn, 3, t.Border_CancleBtn(), 1);
    confirmBtn = wq_btnF(QRectF(W - bw - 30, H - 78, bw, 30), QString(), this, [self](QWidget*) { if (self) self->confirmPressed(); });
    confirmBtn->setParent(continerView);
    NSButton_LTInit::lt_setTitleColor(confirmBtn, t.White_Title());
    lt_layerRadius(confirmBtn, 3, t.Blue_Title());
    for (LTPushButton* b : {cancleBtn, confirmBtn}) b->setFont(NSFont_LT::lt_autoFont(16));
}

void AlertWindow::setMessage(const QString& text)
{
    message = NSString_LTABStr::lt_notemptyString(text) ? text : QString();
    // The label keeps its area; the text is centred in it.
    const QRectF area = frame(messageLab);
    messageLab->setText(message);
    setFrame(messageLab, area);
}

void AlertWindow::setSureTitle(const QString& title)
{
    sureTitle = NSString_LTABStr::lt_notemptyString(title) ? title : WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_14"));
    confirmBtn->setTitle(sureTitle);
}

void AlertWindow::setCancleTitle(const QString& title)
{
    cancleTitle = NSString_LTABStr::lt_notemptyString(title) ? title : WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_13"));
    cancleBtn->setTitle(cancleTitle);
}

void AlertWindow::setOnlyBtn(bool only)
{
    onlyBtn = only;
    if (!only) return;
    // The confirm button takes over the whole row, from margin to margin. Passing false only
    // records the flag.
    cancleBtn->hide();
    setLt_x(confirmBtn, 30);
    setLt_w(confirmBtn, lt_w(continerView) - 60);
}

void AlertWindow::confirmPressed()
{
    QPointer<AlertWindow> self(this);
    if (sureAction) sureAction();
    // The action may have destroyed the alert, hence the guard. sureClose is read after the
    // action, so the action can still change it.
    if (self && sureClose) superHide();
}

void AlertWindow::canclePressed()
{
    // The local copy keeps the callable alive even if the callback destroys the alert.
    const Callback callback = cancleAction;
    cancleAction = nullptr;  // the hide that follows must not run it again
    QPointer<AlertWindow> self(this);
    if (callback) callback();
    if (self) superHide();
}

void AlertWindow::hideAction()
{
    // A hidden alert is never shown again; a later logout before its release reports nothing.
    if (m_hidden) return;
    // Copied first, so that after the hide the callback runs without reading the alert again.
    const Callback callback = cancleAction;
    superHide();
    if (callback) callback();
}

void AlertWindow::superHide()
{
    if (m_hidden) return;
    // Set before the base hide, so a call that comes back during it stops at the check above.
    m_hidden = true;
    // The qualified call is needed: a virtual one would reach the override, which returns at once
    // because m_hidden is set, and the window would stay up.
    BaseWindow::hideAction();
}

void AlertWindow::nfc_ShutAY_PreWin()
{
    const QString tag = LTPublicData::sharedData().AYPreWin_StringTag;
    if (tag.isNull()) return;
    // The alert that hears the notification need not be the one closed; the tag decides. With
    // several alerts open each looks it up, and m_hidden makes the repeats harmless.
    if (auto* alert = qobject_cast<AlertWindow*>(LTPublicData::sharedData().windowWithStringTag(tag))) alert->superHide();
}

AlertWindow* AlertWindow::make(const QString& title, const QString& text)
{
    auto* alert = new AlertWindow(QRectF(0, 0, kWidth, windowH(text)));
    alert->setWinTitle(title);
    alert->setMessage(text);
    return alert;
}

AlertWindow* AlertWindow::alertWithTitle(const QString& title, const QString& text, Callback sure)
{
    return alertWithTitle(title, text, QString(), QString(), std::move(sure), [] {});
}

AlertWindow* AlertWindow::alertWithTitle(const QString& title, const QString& text, Callback sure, Callback cancle)
{
    return alertWithTitle(title, text, QString(), QString(), std::move(sure), std::move(cancle));
}

AlertWindow* AlertWindow::alertWithTitle(const QString& title, const QString& text, const QString& sureT,
                                         const QString& cancleT, Callback sure, Callback cancle)
{
    AlertWindow* a = make(title, text);
    a->setSureTitle(sureT);
    a->setCancleTitle(cancleT);
    a->sureAction = std::move(sure);
    a->cancleAction = std::move(cancle);
    a->showAction();
    return a;
}

AlertWindow* AlertWindow::alertSingleWithTitle(const QString& title, const QString& text, const QString& sureT, Callback sure)
{
    AlertWindow* a = make(title, text);
    a->setSureTitle(sureT);
    a->sureAction = std::move(sure);
    a->setOnlyBtn(true);
    a->showAction();
    return a;
}

AlertWindow* AlertWindow::alertSingleWithTitle(const QString& title, const QString& text, const QString& sureT, Callback sure,
                                               Callback close, bool sureCloses, const QString& tag)
{
    AlertWindow* a = make(title, text);
    a->setSureTitle(sureT);
    a->sureAction = std::move(sure);
    a->cancleAction = std::move(close);
    a->setOnlyBtn(true);
    a->sureClose = sureCloses;
    // Set before the alert shows and joins the registry, as nfc_ShutAY_PreWin finds its window by
    // this tag.
    a->stringTag = tag;
    a->showAction();
    return a;
}
