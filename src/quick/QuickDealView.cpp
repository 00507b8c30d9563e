/*
 * Lays out the quick tab as a top bar, a left list and a middle panel, requests its data when it
 * is shown and places the coach marks over it. Guides are asked for by notifications that carry a
 * number, posted here and by the hub, and showMaskWithQuickType decides whether one appears. Each
 * guide is a direct child tagged with its number, so later calls find the same one to move,
 * retitle or close. In full-chart mode the middle view covers the whole tab and the other regions
 * are not laid out.
 */
#include "quick/QuickDealView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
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
#include "quick/RecordBox_Q.h"
#include "quick/TopView_Q.h"
#include "shell/MainLeftBar.h"
#include "shell/WindowCenter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

QuickDealView::QuickDealView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setObjectName(QStringLiteral("QuickDealView"));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Only a first size for the children: configSubsFrame at the end of the constructor lays them
    // out by the view's own size. Without a screen the rectangle is empty, and the max calls below
    // keep heights and widths from going negative.
    const QRectF s = screen ? QRectF(screen->availableGeometry()) : QRectF();
    m_topView = new TopView_Q(QRectF(0, 0, s.width(), TopView_Q::kHeight), this);
    m_lefty = TopView_Q::kHeight + 6;
    m_leftView = new LeftView_Q(QRectF(0, m_lefty, LeftView_Q::SVW, std::max(0.0, s.height() - m_lefty)), this);
    m_midx = LeftView_Q::SVW + 6;
    m_midView = new MidView_Q(QRectF(m_midx, m_lefty, std::max(0.0, s.width() - m_midx - 6), std::max(0.0, s.height() - m_lefty)), this);
    // The account button is painted by the top bar; the guide points at a transparent stand-in over it.
    // The demo balance is the pay-type text of the order panel on the demo account: it follows
    // each refresh of the demo figures, not only the reloads of the real account.
    m_topView->demoFiguresChangedBlock = [this] {
        if (QPublicData::sharedData().demoAccount()) m_midView->update_payTypeMenu();
    };
    m_accountAnchor = new QWidget(m_topView);
    m_accountAnchor->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_accountAnchor->setObjectName(QStringLiteral("QuickAccountAnchor"));
    auto& nc = NotificationCenter::defaultCenter();
    // The hub posts this when an order has left the list of all orders, and the closed-order
    // notices are then requested again.
    nc.addObserver(this, NFCK_ShowHoldClosePop_Q, [this](const Notification&) { reqOptionNotifyList(); });
    // Accepts only an object that converts to a number, so a notification without one is ignored.
    // The conversion covers both the int 22 posted in this file and the unsigned 30 posted by the
    // hub.
    auto guideType = [](const Notification& n, qint64* type) {
        bool ok = false;
        *type = n.object.toLongLong(&ok);
        return ok && n.object.isValid();
    };
    nc.addObserver(this, NFCK_ShowQuickMaskView, [this, guideType](const Notification& n) {
        qint64 type = 0;
        if (guideType(n, &type)) showMaskWithQuickType(type);
    });
    nc.addObserver(this, NFCK_ShowHideMaskView, [this, guideType](const Notification& n) {
        qint64 type = 0;
        if (guideType(n, &type)) hideMaskWithQuickType(type);
    });
    nc.addObserver(this, NFCK_QuickOrderMove, [this](const Notification&) { updateMaskFrame(); });
    configSubsFrame();
}

void QuickDealView::showView(bool show)
{
    setHidden(!show);
    m_showing = show;
    // The regions are told of hiding as well as showing; the requests below are made only for
    // showing.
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
        // simulationTrade is already the new value, because the hub stores the reply before this
        // runs. The demo guide has to be tried first, since checkShowMask holds back while it is
        // visible; checkShowMask also runs after a failed request.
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
    // The hub keeps the credit itself and it is read through showQuickCredit(), so there is
    // nothing left to do on completion.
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
    // Tests the member, because mask() would create the demo guide merely to look at it.
    if (m_mask && m_mask->isVisible()) return;
    auto& nc = NotificationCenter::defaultCenter();
    // Guide 22 points at the account button, which the middle view covers in full-chart mode.
    if (!QPublicData::sharedData().fullChartView) nc.post(NFCK_ShowQuickMaskView, 22);
    nc.post(NFCK_ShowQuickMaskView, 25);
}

bool QuickDealView::hasStopPushView() const { return !m_stopPushView.isNull(); }

QuickStopPushView* QuickDealView::stopPushView()
{
    if (!m_stopPushView) {
        QWidget* host = LTPublicData::sharedData().keyWindow;
        if (!host) host = window();
        // A child of the host window, not of this view. It is placed directly below the view's
        // bottom edge and 9 from its right edge: a width of 1200 gives x = 711.
        m_stopPushView = new QuickStopPushView(QRectF(width() - 480 - 9, height(), 480, 132), host);
        m_stopPushView->hide();
    }
    return m_stopPushView;
}

void QuickDealView::configStopPushView(const QVariantList& list)
{
    if (list.isEmpty()) {
        // Checked through the member, so that no pop-up is created just to be hidden.
        if (m_stopPushView) m_stopPushView->hideView();
        return;
    }
    QList<std::shared_ptr<HoldHisMO>> compensated, others;
    // Each record goes to exactly one list. Of five records with two compensated, those two open a
    // wallet window each and the other three share one pop-up.
    for (const auto& mo : HoldHisMO::objsWithList(list)) (mo->compensateStatus ? compensated : others) << mo;
    showWalletWin(compensated);
    // With compensated records alone, a pop-up that is already there keeps its list.
    if (others.isEmpty()) return;
    auto* pop = stopPushView();
    pop->setList(others);
    pop->showView();
}

void QuickDealView::showWalletWin(const QList<std::shared_ptr<HoldHisMO>>& list)
{
    for (const auto& mo : list) WindowCenter::showQuickWalletWindow(mo->objToDict());
}

void QuickDealView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configSubsFrame();
}

void QuickDealView::configSubsFrame()
{
    const double w = width(), h = height();
    // The top bar and the left list keep their old geometry underneath, and the guides are not
    // moved.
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
    // Comes last, because the guides are placed by the geometry their targets have just received.
    updateMaskFrame();
}

namespace {
// The text key and placement of one guide; arrow, offset and distance go to showAMV unchanged.
struct GuideSpec {
    const char* key;
    uint arrow;        // 0 left, 1 right, 2 up, 3 down
    double offset;
    double distance;
};

const GuideSpec* guideSpec(qint64 type)
{
    // Static, so that the returned pointers stay valid. Null for any other number is how
    // maskWithType rejects a guide it does not know.
    static const GuideSpec k22{"LSK_13_19", 2, -48, -21}, k23{"LSK_13_21", 1, 0, 0}, k24{"LSK_13_52", 2, 0, 0},
        k25{"LSK_13_22", 2, 0, -21}, k30{"LSK_3_246", 3, 0, 0};
    switch (type) {
    case 22: return &k22;
    case 23: return &k23;
    case 24: return &k24;
    case 25: return &k25;
    case 30: return &k30;
    default: return nullptr;
    }
}

// Added to a guide's number to form its widget tag: guide 22 is tagged 822, and existingMask
// searches for that sum.
constexpr long long kMaskTagBase = 800;
} // namespace

QWidget* QuickDealView::maskTarget(qint64 type)
{
    // The order panel and its buttons are found by name, so that the guides follow whichever panel
    // the middle view holds.
    auto named = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    switch (type) {
    case 22:
        if (QWidget* btn = m_topView->findChild<QWidget*>(QStringLiteral("accountBtn"))) return btn;
        m_accountAnchor->setGeometry(m_topView->accountBtnRect().toRect());
        return m_accountAnchor;
    case 23: return m_midView->recordBox();
    case 24: return named("CreateOrderView_Q");
    case 25: return named("showBigBtn");
    case 30: return named("payTypeBtn");
    default: return nullptr;
    }
}

TaskMaskView* QuickDealView::existingMask(qint64 type) const
{
    // Relies on guides being created with this view as their host; the search does not descend
    // into the regions.
    for (TaskMaskView* m : findChildren<TaskMaskView*>(Qt::FindDirectChildrenOnly))
        if (NSView_SaveImg::aTag(m) == kMaskTagBase + type) return m;
    return nullptr;
}

TaskMaskView* QuickDealView::maskWithType(qint64 type)
{
    const GuideSpec* spec = guideSpec(type);
    if (!spec) return nullptr;
    // Switches the top bar's menu before the target is looked up, and does so even if the guide
    // already exists. Callers must therefore settle first whether guide 22 may appear.
    if (type == 22) m_topView->changeMenu_toDemo();
    QWidget* target = maskTarget(type);
    TaskMaskView* m = existingMask(type);
    if (!m) {
        // Only a new guide needs its target; an existing one is returned even if the target is
        // gone.
        if (!target) return nullptr;
        m = TaskMaskView::showAMV(spec->arrow, QString(), QString(), spec->offset, spec->distance, target, this);
        m->isTaskMask = false;
        NSView_SaveImg::setATag(m, kMaskTagBase + type);
    }
    m->typ = quint64(type);
    // Set for new and reused guides alike, which is why showAMV gets empty texts and why a reused
    // guide shows the current language.
    m->updateLabText(WQLanguage::ltLocalizedStr(QString::fromLatin1(spec->key)));
    return m;
}

void QuickDealView::showMaskWithQuickType(qint64 type)
{
    auto& hub = QPublicData::sharedData();
    // These tests stand before maskWithType because that call changes the account menu for guide
    // 22.
    if (type == 22 && (hub.fullChartView || !MainLeftBar::locShowOpion())) return;
    if (!LTUser::hasLogin() || !MaskGuide::notShow(quint64(type))) return;
    TaskMaskView* m = maskWithType(type);
    if (!m) return;
    if (type == 30 && !hub.showQuickCredit()) return;
    m->show();
}

void QuickDealView::hideMaskWithQuickType(qint64 type)
{
    // Looks only for an existing guide, so a request to hide never creates one.
    TaskMaskView* m = existingMask(type);
    if (!m) return;
    // Opening the pay-type menu marks guide 30 as seen itself; closing it here leaves the flag.
    if (type == 30) m->shut();
    else m->closeMask();
}

void QuickDealView::updateMaskFrame()
{
    for (qint64 type : {25, 24, 30}) {
        TaskMaskView* m = existingMask(type);
        if (!m || !m->showing() || m->isHidden()) continue;
        // The target is looked up afresh, since the panel in the middle view may have been
        // replaced; if none is found, the guide stays where it is.
        if (QWidget* target = maskTarget(type)) TaskMaskView::calucateMask(m, target);
    }
}

void QuickDealView::updateAllMask()
{
    for (qint64 type : {22, 23, 25, 24, 30}) {
        // Not tested for null, because all five numbers have a case in guideSpec. A number added
        // to this loop needs one there too.
        const GuideSpec* spec = guideSpec(type);
        if (TaskMaskView* m = existingMask(type)) m->updateLabText(WQLanguage::ltLocalizedStr(QString::fromLatin1(spec->key)));
    }
}

void QuickDealView::changeLanguage() { updateAllMask(); }

// The three regions follow the theme themselves.
void QuickDealView::changeThemeColor() { update(); }

void QuickDealView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Shows in the gaps between the regions. The colour is read on every paint, so a theme change
    // needs no more than update().
    p.fillRect(rect(), DayNightThemeManager::sharedData().Dark_BG());
}
