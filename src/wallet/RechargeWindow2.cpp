/*
 * Presents the second-deposit offer and leads from its pay button to the questionnaire page or the
 * payment window. showWindow reuses the open window or makes one, hands it the offer and shows it;
 * configRmoText turns the offer into texts and layoutBody fits the window height to them. The body
 * is painted through an event filter with the drawing helpers of RechargeGiftWindow. A click runs
 * payAction, which reports it to the server, and payAction1 continues on success. Hiding the
 * window invalidates both reply guards, so late answers no longer act on it.
 */
#include "wallet/RechargeWindow2.h"
#include "foundation/Shorthands.h"

#include "wallet/PaywayWindow.h"
#include "wallet/RechargeGiftWindow.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RechargeMO2.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_MouseTip.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>

namespace {
constexpr double kLeft = 30;
constexpr double kBoxY = 30;
} // namespace

RechargeWindow2* RechargeWindow2::current()
{
    return qobject_cast<RechargeWindow2*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("RechargeWindow2")));
}

RechargeWindow2* RechargeWindow2::showWindow(const std::shared_ptr<RechargeMO2>& offer, bool fromWebBlock)
{
    RechargeWindow2* w = current();
    if (!w) w = new RechargeWindow2(QRectF(0, 0, 360, 300));
    // The offer and the origin go in before showAction, which builds the texts from the one and
    // picks the tracking events by the other.
    w->setRmo(offer);
    w->fromWebBlock = fromWebBlock;
    w->showAction();
    if (QWidget* f = w->focusWidget()) f->clearFocus();
    return w;
}

void RechargeWindow2::shutWindow()
{
    if (RechargeWindow2* w = current()) w->hideAction();
}

RechargeWindow2::RechargeWindow2(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    closeOnEscape();
    changeTitleBarH32();
    m_body = new QWidget(continerView);
    m_body->setGeometry(continerView->rect());
    // m_body is a plain widget, so its paint events are caught in eventFilter and drawn by
    // paintBody.
    m_body->installEventFilter(this);
    payBtn = new LTPushButton(m_body);
    payBtn->setFont(NSFont_LT::lt_autoMediumFontSize(20));
    QPointer<RechargeWindow2> self(this);
    payBtn->setAction([self](QWidget*) { if (self) self->payAction(); });
    // The button follows the guard: disabled while a click report is out, enabled when its token
    // finishes.
    m_payGuard.setBusyChanged([self](bool busy) { if (self) self->payBtn->setEnabled(!busy); });
    layoutBody();
    changeThemeColor();
}

RechargeWindow2::~RechargeWindow2() = default;

void RechargeWindow2::setRmo(const std::shared_ptr<RechargeMO2>& offer)
{
    m_rmo = offer;
    LTPublicData::sharedData().rechargeMo2 = offer;
}

void RechargeWindow2::showAction()
{
    TrackManager::track(QStringLiteral("12_10001_1"));
    if (fromWebBlock) TrackManager::track(QStringLiteral("10_2_45"));
    BaseWindow::showAction();
    followMainWindow();
    changeThemeColor();
    showing = true;
    // The questionnaire status is requested when the shared data holds none yet; payAction1
    // depends on it through needShowAY.
    if (LTPublicData::sharedData().ayStatusMO) configRmoText();
    else reqRechargeAYStatus();
    NSView_SaveImg::hideMouseTip();
}

void RechargeWindow2::hideAction()
{
    if (fromWebBlock) TrackManager::track(QStringLiteral("10_2_46"));
    TrackManager::track(QStringLiteral("12_10001_3"));
    showing = false;
    // Must happen on hiding: a click reply arriving later would otherwise open the payment window
    // for an offer the user has closed.
    m_replies.invalidate();
    m_clicks.invalidate();
    BaseWindow::hideAction();
    NSView_SaveImg::hideMouseTip();
}

void RechargeWindow2::reqRechargeAYStatus()
{
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_replies.next(this);
    LTPublicData::sharedData().reqAYStatusMO(ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(continerView);
        // On failure the texts stay as they are and no tip is shown.
        if (r.success()) configRmoText();
    }));
}

void RechargeWindow2::configRmoText()
{
    // The constructor gets here through changeThemeColor before an offer is set, so a null offer
    // is a normal case.
    if (!m_rmo) return;
    const QString sym = m_rmo->currencySymbol;
    setWinTitle(lsk("LSK_3_120"));
    titleText = lsk("LSK_3_120");
    offerText = LTAttributedString(lsk("LSK_3_154"));
    priceText = RechargeGiftWindow::priceLine(sym, m_rmo->rechargeAmount, m_rmo->giveAmount);
    payBtn->setTitle(WQLanguage::localizedStr(QStringLiteral("LSK_3_122"),
                                              {RechargeGiftWindow::payTotal(sym, m_rmo->rechargeAmount, m_rmo->giveAmount)}));
    // The offer text may now need another height, so the button and the window are laid out again.
    layoutBody();
}

void RechargeWindow2::payAction()
{
    BusyGuard::Token token = m_payGuard.begin();
    // The token is empty while an earlier click is still being reported, which makes a second call
    // do nothing.
    if (!token) return;
    NSView_SaveImg::showLoadingView(continerView);
    const auto ticket = m_clicks.next(this);
    RequestCenter::reqRechargeCheckBtn(ticket.wrap([this, token](const LTResponse& r) mutable {
        NSView_SaveImg::hideLoadingView(continerView);
        qInfo().noquote() << "second deposit click" << r.rawJson();
        // Finished before the branches, so the button works again after an error and also when the
        // questionnaire opens and this window stays.
        token.finish();
        if (r.success()) {
            payAction1();
        } else if (r.code() == u"80043") {
            // The offer may no longer be taken: say so where the user is, and go.
            NSView_SaveImg::lt_showTips(LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow), lsk("LSK_7_27"));
            // The tip above went to the key window's content, since this window closes now. Other
            // errors keep the window open and show their tip inside it.
            hideAction();
        } else if (!LTResponse::isSilentCode(r.code())) {
            NSView_SaveImg::lt_showTips(continerView, r.message());
        }
    }));
}

void RechargeWindow2::payAction1()
{
    if (!m_rmo) return;
    if (m_rmo->needShowAY()) {
        // The questionnaire first; the prompt stays behind its page.
        const QString url = LTUser::profileUrl() + QStringLiteral("?dialogtype=%1&sourceOfEntry=ay_depostit_dialog_pc").arg(6);
        WindowCenter::webWindowWithUrl(url, lsk("LSK_1_21"));
        return;
    }
    // The offer's values are read before hideAction, as the window is released once hidden.
    PaywayWindow::showWindow(m_rmo->rechargeAmount, kRechargeSource, m_rmo->packageId);
    hideAction();
}

void RechargeWindow2::layoutBody()
{
    const double W = continerView->width();
    m_offerH = RechargeGiftWindow::offerTextHeight(offerText, W);
    // The button sits 18 below the offer box and 66 is left under it. With a box 150 high, payY is
    // 30 + 150 + 18 = 198 and the window height 198 + 30 + 66 = 294.
    const double payY = kBoxY + RechargeGiftWindow::offerBoxHeight(m_offerH) + 18;
    NSView_SaveImg::setFrame(payBtn, QRectF(kLeft, payY, W - 2 * kLeft, 30));
    changeWindowH(payY + 30 + 66);
    // Taken after the height change, so that the body covers the container at its new size.
    m_body->setGeometry(continerView->rect());
    m_body->update();
}

bool RechargeWindow2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_body && event->type() == QEvent::Paint) {
        QPainter p(m_body);
        p.setRenderHint(QPainter::Antialiasing);
        paintBody(p);
        // Reports the event as handled, so the widget's own painting does not run after paintBody.
        return true;
    }
    return BaseWindow::eventFilter(watched, event);
}

void RechargeWindow2::paintBody(QPainter& p)
{
    const double W = m_body->width();
    // Uses the height measured in layoutBody; a text changed without a new layout would be painted
    // into a box of the old size.
    RechargeGiftWindow::paintOfferBox(p, QRectF(kLeft, kBoxY, W - 2 * kLeft, RechargeGiftWindow::offerBoxHeight(m_offerH)), W, m_offerH,
                                      titleText, offerText, priceText);
    // Drawn on the body at the button's place; the button is a child of the body and paints on top
    // of it.
    RechargeGiftWindow::paintPayGround(p, payBtn->geometry());
}

void RechargeWindow2::changeLanguage()
{
    configRmoText();
    // A hidden window gets its new texts above but sends no request.
    if (showing) reqRechargeAYStatus();
    NSView_SaveImg::hideMouseTip();
}

void RechargeWindow2::changeThemeColor()
{
    BaseWindow::changeThemeColor();
    NSView_SaveImg::setLt_bgColor(continerView, theme().White_MainBG3());
    payBtn->setContentTintColor(theme().White_Title());
    configRmoText();
    m_body->update();
}
