#include "quick/QuickDealView.h"

#include "foundation/DayNightThemeManager.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Newbie.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/LeftView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickDemoGuid.h"
#include "quick/QuickStopPushView.h"
#include "quick/TopView_Q.h"
#include "shell/WindowCenter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

QuickDealView::QuickDealView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("QuickDealView"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRectF s = screen ? QRectF(screen->availableGeometry()) : QRectF();
    m_topView = new TopView_Q(QRectF(0, 0, s.width(), TopView_Q::kHeight), this);
    m_lefty = TopView_Q::kHeight + 6;
    m_leftView = new LeftView_Q(QRectF(0, m_lefty, LeftView_Q::SVW, std::max(0.0, s.height() - m_lefty)), this);
    m_midx = LeftView_Q::SVW + 6;
    m_midView = new MidView_Q(QRectF(m_midx, m_lefty, std::max(0.0, s.width() - m_midx - 6), std::max(0.0, s.height() - m_lefty)), this);
    NotificationCenter::defaultCenter().addObserver(this, NFCK_ShowHoldClosePop_Q, [this](const Notification&) { reqOptionNotifyList(); });
    configSubsFrame();
}

void QuickDealView::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
    m_topView->setShowing(show);
    m_leftView->setShowing(show);
    m_midView->setShowing(show);
    if (!show) return;
    loadData();
    QPublicData::sharedData().checkQuickDeal_Paytype();
}

void QuickDealView::loadData()
{
    TrackManager::track(QStringLiteral("18_0_1"));
    m_leftView->configSubsFrame();
    m_leftView->loadData();
    reqOptionData();
    reqOptionNotifyList();
    reqQuickCanCredit();
}

void QuickDealView::reqOptionData()
{
    const auto ticket = m_initGuard.next(this);
    QPublicData::sharedData().reqOptionInit(ticket.wrap([this](const LTResponse& r) {
        if (r.success() && !QPublicData::sharedData().simulationTrade) showMask();
        checkShowMask();
    }));
}

void QuickDealView::reqOptionNotifyList()
{
    const auto ticket = m_notifyGuard.next(this);
    RequestCenter::reqOptionNotifyList(ticket.wrap([this](const LTResponse& r) {
        if (r.success()) configStopPushView(r.resArr());
    }));
}

void QuickDealView::reqQuickCanCredit()
{
    QPublicData::sharedData().reqQuickCanCredit([](const LTResponse&) {});
}

QuickDemoGuid* QuickDealView::mask()
{
    if (!m_mask) m_mask = new QuickDemoGuid(this);
    return m_mask;
}

void QuickDealView::showMask()
{
    if (QuickDemoGuid::maskShowed()) return;
    mask()->showView();
}

void QuickDealView::checkShowMask()
{
    if (m_mask && m_mask->isVisible()) return;
    auto& nc = NotificationCenter::defaultCenter();
    if (!QPublicData::sharedData().fullChartView) nc.post(NFCK_ShowQuickMaskView, 22);
    nc.post(NFCK_ShowQuickMaskView, 25);
}

bool QuickDealView::hasStopPushView() const { return !m_stopPushView.isNull(); }

QuickStopPushView* QuickDealView::stopPushView()
{
    if (!m_stopPushView) {
        QWidget* host = LTPublicData::sharedData().keyWindow;
        if (!host) host = window();
        m_stopPushView = new QuickStopPushView(QRectF(width() - 480 - 9, height(), 480, 132), host);
        m_stopPushView->hide();
    }
    return m_stopPushView;
}

void QuickDealView::configStopPushView(const QVariantList& list)
{
    if (list.isEmpty()) {
        if (m_stopPushView) m_stopPushView->hideView();
        return;
    }
    QList<std::shared_ptr<HoldHisMO>> compensated, others;
    for (const auto& mo : HoldHisMO::objsWithList(list)) (mo->compensateStatus ? compensated : others) << mo;
    showWalletWin(compensated);
    if (others.isEmpty()) return;
    auto* pop = stopPushView();
    pop->setList(others);
    pop->showView();
}

void QuickDealView::showWalletWin(const QList<std::shared_ptr<HoldHisMO>>& list)
{
    for (const auto& mo : list) WindowCenter::showQuickWalletWindow(mo->objToDict());
}

void QuickDealView::configSubsFrame()
{
    const double w = width(), h = height();
    if (QPublicData::sharedData().fullChartView) {
        m_midView->setGeometry(QRect(0, 0, int(w), int(h)));
        m_midView->raise();
        m_midView->configSubsFrame();
        return;
    }
    m_topView->setGeometry(QRectF(0, 0, w, TopView_Q::kHeight).toRect());
    m_topView->configSubsFrame();
    m_leftView->setGeometry(QRectF(0, m_lefty, LeftView_Q::SVW, std::max(0.0, h - m_lefty)).toRect());
    m_leftView->configSubsFrame();
    m_midView->setGeometry(QRectF(m_midx, m_lefty, std::max(0.0, w - m_midx - 6), std::max(0.0, h - m_lefty)).toRect());
    m_midView->configSubsFrame();
}

// The three regions follow the theme themselves.
void QuickDealView::changeThemeColor() { update(); }

void QuickDealView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DayNightThemeManager::sharedData().Dark_BG());
}
