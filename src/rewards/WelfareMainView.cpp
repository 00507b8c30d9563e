/*
 * Decides when the daily gift pop-up stands over the tabbed welfare pages. Replies to
 * reqDayWelfareInfo fill m_rewardList and the alert, and then checkShowAlert applies giftShows and
 * either takes a turn in PopupQueue or withdraws. Tab clicks, showing the page and a received gift
 * lead to the same check, so a change to the list or the tabs should be followed by it. Logout
 * empties the state directly.
 */
#include "rewards/WelfareMainView.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/WebTabsMo.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "rewards/DayWelfareView.h"
#include "rewards/WelfareDayMo.h"
#include "ui/PopupQueue.h"
#include "web/WebTabsView.h"

#include <QHideEvent>

using namespace NSView_SaveImg;

namespace {
// Presenting and withdrawing must use this same key to mean the same queue entry.
const QString kDailyGiftPopup = QStringLiteral("dailyGift");
} // namespace

WelfareMainView::WelfareMainView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("WelfareMainView"));
    m_webTabsView = new WebTabsView(QRectF(0, 0, frame.width(), frame.height()), this);
    QPointer<WelfareMainView> self(this);
    m_webTabsView->setTapTabBlock([self](long long tag) {
        if (!self) return;
        // Checks at once with the gifts already held; on the first tab the request then brings
        // fresh ones and checks again.
        self->checkShowAlert();
        if (tag == 0) self->reqDayWelfareInfo();
    });
    reqDayWelfareInfo();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_WelfareDayReviced, [this](const Notification&) { dayWelfareReviced(); });
    // An offer asked for before a logout belongs to the account that left.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { logout(); });
}

void WelfareMainView::logout()
{
    // Comes first so that a late reply cannot refill the list cleared below. A turn still waiting
    // in the queue finds the list empty and shows nothing.
    m_giftGuard.invalidate();
    m_rewardList.clear();
    if (m_welAlertView) {
        m_welAlertView->setWelfareKey(QString());
        m_welAlertView->setRewardList(m_rewardList);
        m_welAlertView->hide();
    }
}

void WelfareMainView::resizeEvent(QResizeEvent*)
{
    m_webTabsView->setGeometry(rect());
    if (m_welAlertView && m_welAlertView->isVisible()) m_welAlertView->placeInPage();
}

DayWelfareView* WelfareMainView::welAlertView()
{
    if (!m_welAlertView) {
        m_welAlertView = new DayWelfareView(QRectF(0, 0, 330, 372), this);
        m_welAlertView->hide();
        m_welAlertView->setRewardList(m_rewardList);
        QPointer<WelfareMainView> self(this);
        m_welAlertView->setSuccessReviceAction([self] { if (self) self->dayWelfareReviced(); });
        m_welAlertView->claimUnknownAction = [self] { if (self) self->reqDayWelfareInfo(); };
    }
    m_welAlertView->raise();
    return m_welAlertView;
}

DayWelfareView* WelfareMainView::welAlertViewIfMade() const { return m_welAlertView; }

void WelfareMainView::showView()
{
    show();
    reqDayWelfareInfo();
    LTPublicData& hub = LTPublicData::sharedData();
    // The stored tab titles serve only while the shared list is empty, so they do not overwrite
    // newer ones.
    if (hub.welfareTitleList.isEmpty()) {
        const QVariantList stored = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("welfareTitleList")).toList();
        if (!stored.isEmpty()) hub.updateWelfareTitleList(WebTabsMo::objsWithList(stored));
    }
    // With fewer than three tabs the gift cannot show, so the page just returns to its first tab.
    if (hub.welfareTitleList.size() < 3) m_webTabsView->setCurIdx(0);
    else checkShowAlert();
    m_webTabsView->setWelfareTitleList(hub.welfareTitleList);
}

void WelfareMainView::reqDayWelfareInfo()
{
    const auto ticket = m_giftGuard.next(this);
    RequestCenter::reqDayWelfareInfo(ticket.wrap([this](const LTResponse& r) {
        // A failed request leaves the previous gifts and the alert as they were.
        if (!r.success()) return;
        const QVariantMap d = r.resDict();
        DayWelfareView* alert = welAlertView();
        alert->setWelfareKey(d.value(QStringLiteral("welfareKey")).toString());
        if (alert->welfareKey.isNull()) alert->welfareKey = QStringLiteral("");
        alert->setIsAll(d.value(QStringLiteral("selectType")).toBool());
        m_rewardList = WelfareDayMo::objsWithList(d.value(QStringLiteral("rewardList")));
        // Key, selection mode and gifts are all set before the check below, which may put the
        // alert on screen at once.
        alert->setRewardList(m_rewardList);
        checkShowAlert();
    }));
}

bool WelfareMainView::giftShows() const
{
    return m_webTabsView->curIdx() == 0 && !m_rewardList.isEmpty() && LTPublicData::sharedData().welfareTitleList.size() >= 3;
}

void WelfareMainView::checkShowAlert()
{
    if (!giftShows()) {
        PopupQueue::withdraw(kDailyGiftPopup);
        if (m_welAlertView) m_welAlertView->hide();
        return;
    }
    // The gift takes its turn after the pop-ups that opened by themselves before it (the login
    // prize, the deposit offer), which stand in the same place; the rule still holds when it comes.
    QPointer<WelfareMainView> self(this);
    const bool now = PopupQueue::present(kDailyGiftPopup, [self]() -> QWidget* {
        if (!self || !self->giftShows()) return nullptr;
        DayWelfareView* alert = self->welAlertView();
        alert->showView();
        return alert;
    });
    // While the turn has not come, an alert still visible from before is hidden, so it does not
    // cover the pop-up ahead of it.
    if (!now && m_welAlertView) m_welAlertView->hide();
}

void WelfareMainView::hideEvent(QHideEvent* event)
{
    LTBaseView::hideEvent(event);
    // Left with the page: it comes back through its turn when the page shows again.
    if (!event->spontaneous() && m_welAlertView) m_welAlertView->hide();
}

// Reached from the notification and from the alert's success action. Running twice for one claim
// does no harm, as the list is already empty the second time.
void WelfareMainView::dayWelfareReviced()
{
    m_rewardList.clear();
    if (m_welAlertView) m_welAlertView->setRewardList(m_rewardList);
    checkShowAlert();
}

// Gift texts such as the voucher name come with the reply, so they are requested again.
void WelfareMainView::changeLanguage() { reqDayWelfareInfo(); }
