#include "shell/MainLeftBar.h"

#include "newbie/TaskMaskView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/WebTabsMo.h"
#include "net/LTResponse.h"
#include "net/LTRequest.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/LeftItemView.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"

#include <algorithm>

#include <QApplication>
#include <QWindow>
#include <QKeyEvent>
#include <QPainter>

namespace {
struct FixedTab {
    const char* titleKey;
    const char* image;
};
// In tab order: trade, quick, strategy, welfare, pending amount, messages, deposit, withdraw.
constexpr FixedTab kTabs[8] = {
    {"LSK_2_1", "LB_Trade"},         {"LSK_13_1", "LB_Quick"}, {"LSK_2_194", "LB_Tactics"},
    {"LSK_15_2", "LB_welfare"},      {"LSK_18_5", "LB_waitAmount"}, {"LSK_1_76", "LB_Msg"},
    {"LSK_5_44", "LB_Recharge"},     {"LSK_5_45", "LB_Withdraw"},
};

QString storedSwitch(const char* key)
{
    const QVariant v = NSUserDefaults_LT::lt_objFoKey(QLatin1String(key));
    return NSString_LTABStr::lt_notemptyString(v) ? v.toString().trimmed() : QString();
}
} // namespace

MainLeftBar::MainLeftBar(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("MainLeftBar"));
    createView();
    selectItem(m_items.at(0));
    NotificationCenter::defaultCenter().post(NFCK_ShowTradeView);
    reloadTabs();
    reqActivityTabs();
    qApp->installEventFilter(this);
    addObservers();
    beginTimer();
}

MainLeftBar::~MainLeftBar() { qApp->removeEventFilter(this); }

void MainLeftBar::createView()
{
    for (int i = 0; i < 8; ++i) {
        auto* item = new LeftItemView(QRectF(0, 8 + kItemH * i, 42, kItemH), this);
        NSView_SaveImg::setATag(item, kTagBase + i);
        item->tapAction = [this](long long tag) { tapAction(tag); };
        m_items.append(item);
    }
    m_items.at(3)->setIsBigIcon(true);
    m_activityView = new QWidget(this);
    m_activityView->setObjectName(QStringLiteral("activityView"));
    m_activityView->hide();
    applyImages();
    applyTitles();
}

void MainLeftBar::addObservers()
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChooseLeftTab, [this](const Notification& n) {
        if (n.object.isValid() && !n.object.isNull()) tapAction(n.object.toLongLong() + kTagBase);
    });
    nc.addObserver(this, NFCK_SelTab_Recharge, [this](const Notification& n) {
        m_rechargeInfo = n.object.toMap();
        tapIdxBtnWithIdx(6);
    });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        NotificationCenter::defaultCenter().post(NFCK_ChooseLeftTab, 0);
        reqActivityTabs();
        applyTitles();
        beginTimer();
    });
    nc.addObserver(this, NFCK_Register, [this](const Notification&) { beginTimer(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("regularFlag"));
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
        m_activityTabs.clear();
        NSView_SaveImg::lt_removeAllSubView(m_activityView);
        m_activityView->hide();
        NotificationCenter::defaultCenter().post(NFCK_ChooseLeftTab, 0);
        m_items.at(4)->setShowRedPoint_doll(false);
        clearTimer();
    });
    nc.addObserver(this, NFCK_WaitAmountRed, [this](const Notification& n) {
        const QString count = n.object.toString();
        m_items.at(4)->setShowRedPoint_doll(!count.trimmed().isEmpty() && count.toLongLong() > 0);
    });
    nc.addObserver(this, NFCK_MG_Recharge, [this](const Notification&) { showMask(QStringLiteral("LSK_8_12"), 7, 6); });
    nc.addObserver(this, NFCK_ChangeCowUser, [this](const Notification&) { showMask(QStringLiteral("LSK_9_37"), 10, 2); });
    nc.addObserver(this, NFCK_ReqNoWelfareRefresh, [this](const Notification&) { reqActivityTabs(); });
    nc.addObserver(this, NFCK_RechargeSuccess, [this](const Notification&) { reqActivityTabs(); });
    nc.addObserver(this, NFCK_Fast_LeftMain_ChangeBarIdx, [this](const Notification& n) { key_changeIdx(n.object.toBool()); });
    nc.addObserver(this, NFCK_NoWelfareRefresh, [this](const Notification&) { reloadTabs(); });
    // Panels opened from elsewhere (a success window's positions button, a message, an in-app link)
    // mark their tab too, so the bar and the hub's tab index say what is on screen.
    const std::pair<QString, int> panels[] = {{NFCK_ShowTradeView, 0},    {NFCK_ShowQuickView, 1},
                                              {NFCK_ShowTabQuickDeal, 1}, {NFCK_ShowTacticsView, 2},
                                              {NFCK_ShowWelfareView, 3},  {NFCK_ShowWaitAmoutView, 4},
                                              {NFCK_ShowRechargeView, 6}};
    for (const auto& [name, index] : panels)
        nc.addObserver(this, name, [this, index = index](const Notification&) { followPanel(index); });
}

void MainLeftBar::followPanel(int index)
{
    m_idx = index;
    LTPublicData::sharedData().curTabIdx = index;
    selectItem(m_items.at(index));
}

LeftItemView* MainLeftBar::item(int index) const { return (index >= 0 && index < m_items.size()) ? m_items.at(index) : nullptr; }

LeftItemView* MainLeftBar::activityItem(int i) const
{
    return qobject_cast<LeftItemView*>(NSView_SaveImg::viewWithATag(m_activityView, kActivityTagBase + i));
}

void MainLeftBar::applyImages()
{
    const QString prefix = DayNightThemeManager::sharedData().isDay() ? QString() : QStringLiteral("B_");
    for (int i = 0; i < 8; ++i) {
        m_items.at(i)->setImg(prefix + QLatin1String(kTabs[i].image));
        m_items.at(i)->setImgSel(prefix + QLatin1String(kTabs[i].image) + QLatin1Char('1'));
    }
}

void MainLeftBar::applyTitles()
{
    for (int i = 0; i < 8; ++i) {
        QString key = QLatin1String(kTabs[i].titleKey);
        if (i == 0 && LTPublicData::sharedData().isNewTradeMode) key = QStringLiteral("LSK_3_194");
        m_items.at(i)->setTitle(WQLanguage::ltLocalizedStr(key));
    }
}

void MainLeftBar::selectItem(LeftItemView* item)
{
    item->setIsSelect(true);
    if (m_curItem != item) {
        if (m_curItem) m_curItem->setIsSelect(false);
        m_curItem = item;
    }
}

void MainLeftBar::tapAction(long long tag)
{
    auto& hub = LTPublicData::sharedData();
    auto& nc = NotificationCenter::defaultCenter();
    hub.selRechargeTab = false;
    const long long i = tag - kTagBase;
    // Another tab closes the drop-downs left open on this one.
    nc.post(NFCK_HideChooseAction);
    if ((i >= 0 && i <= 4) || i == 6) followPanel(int(i));
    switch (i) {
    case 0:
        hub.mouseLastClick = hub.showProductIdx == 2 ? 102 : hub.showProductIdx == 1 ? 118 : 101;
        nc.post(NFCK_ShowTradeView);
        nc.post(NFCK_Tabs_Activity);
        break;
    case 1:
        hub.mouseLastClick = 115;
        nc.post(NFCK_ShowQuickView);
        nc.post(NFCK_Tabs_Activity);
        break;
    case 2:
        hub.mouseLastClick = 103;
        nc.post(NFCK_ShowTacticsView);
        TrackManager::track(QStringLiteral("28_0_1"));
        nc.post(NFCK_Tabs_Activity);
        break;
    case 3:
        TrackManager::track(QStringLiteral("24_1_1"));
        nc.post(NFCK_ShowWelfareView);
        nc.post(NFCK_Tabs_Activity);
        break;
    case 4:
        TrackManager::track(QStringLiteral("29_0_1"));
        nc.post(NFCK_ShowWaitAmoutView);
        nc.post(NFCK_Tabs_Activity);
        break;
    case 5:
        WindowCenter::MsgWindow_showWindow();
        m_items.at(5)->setIsSelect(false);
        break;
    case 6: {
        hub.selRechargeTab = true;
        const QVariantMap info = m_rechargeInfo.isEmpty()
                                     ? QVariantMap{{QStringLiteral("typ"), 100}, {QStringLiteral("rechargeSource"), QStringLiteral("pc_tab")}}
                                     : m_rechargeInfo;
        nc.post(NFCK_ShowRechargeView, info);
        m_rechargeInfo.clear();
        TrackManager::track(QStringLiteral("7_1_1"));
        break;
    }
    case 7:
        TrackManager::track(QStringLiteral("7_2_1"));
        WindowCenter::showWithdrawWindow();
        m_items.at(7)->setIsSelect(false);
        break;
    default:
        break;
    }
}

void MainLeftBar::key_changeIdx(bool up)
{
    if (up) {
        if (m_idx >= 1) tapIdxBtnWithIdx(m_idx - 1);
    } else if (m_idx == 0 || m_idx == 1) {
        tapIdxBtnWithIdx(m_idx + 1);
    }
}

bool MainLeftBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && watched == static_cast<QObject*>(QApplication::focusWindow())
        && LTPublicData::sharedData().mouseLastClick == 100) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) key_changeIdx(true);
        else if (key == Qt::Key_Down) key_changeIdx(false);
    }
    return false;
}

void MainLeftBar::configSubsFrame()
{
    m_vw = m_mouseInView ? 60.0 : 42.0;
    NSView_SaveImg::setLt_w(this, m_vw);
    const double h = height();
    // The top group (with the activity tabs under it) and the bottom group keep their 66-point tabs
    // while they fit between the 8-point top and 24-point bottom margins; in a shorter bar every tab
    // gets the same smaller share, so no two tabs overlap and each stays whole and clickable.
    const double shares = 8.0 + double(std::min<qsizetype>(m_activityTabs.size(), 2));
    m_itemH = std::clamp((h - 8.0 - 24.0) / shares, 1.0, kItemH);
    for (int i = 0; i < 4; ++i) NSView_SaveImg::setFrame(m_items.at(i), QRectF(0, 8 + m_itemH * i, m_vw, m_itemH));
    for (int i = 4; i < 8; ++i) NSView_SaveImg::setFrame(m_items.at(i), QRectF(0, h - 24 - m_itemH * (8 - i), m_vw, m_itemH));
    for (auto* item : m_items) item->setShowLab(m_mouseInView);
    if (m_mouseInView) raise();
    configActivityTabs();
}

void MainLeftBar::enterEvent(QEnterEvent*)
{
    m_mouseInView = true;
    configSubsFrame();
}

void MainLeftBar::leaveEvent(QEvent*)
{
    m_mouseInView = false;
    configSubsFrame();
}

void MainLeftBar::mousePressEvent(QMouseEvent*)
{
    LTPublicData::sharedData().mouseLastClick = 100;
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
}

void MainLeftBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), DayNightThemeManager::sharedData().Tab_BG());
}

void MainLeftBar::changeThemeColor()
{
    applyImages();
    for (auto* item : m_items) item->setIsSelect(item == m_curItem);
    update();
}

void MainLeftBar::changeLanguage()
{
    applyTitles();
    // The coach marks read in the new language too, where they stand.
    for (const auto& [typ, textKey] : {std::pair{7, "LSK_8_12"}, std::pair{10, "LSK_9_37"}})
        if (TaskMaskView* mask = m_masks.value(typ)) mask->updateLabText(WQLanguage::ltLocalizedStr(QLatin1String(textKey)));
    reqActivityTabs();
}

void MainLeftBar::showMask(const QString& textKey, int typ, int targetIndex)
{
    LeftItemView* target = item(targetIndex);
    if (!target || !window()) return;
    // One guide per type: a second request while it shows only moves it to the item again.
    QPointer<TaskMaskView>& mask = m_masks[typ];
    if (mask && mask->showing()) return TaskMaskView::calucateMask(mask, target);
    delete mask.data();
    mask = TaskMaskView::showAMV_arrowL(WQLanguage::ltLocalizedStr(textKey), QString(), 0, -3, target, window());
    mask->isTaskMask = false;
    mask->typ = quint64(typ);
    mask->show();
}

// ---- unread messages

void MainLeftBar::beginTimer()
{
    if (!LTUser::hasLogin()) return;
    clearTimer();
    m_timer.start(this, 10.0, [this] { reqMsgUnRead(); });
    reqMsgUnRead();
}

void MainLeftBar::clearTimer() { m_timer.stop(); }

void MainLeftBar::reqMsgUnRead()
{
    if (LTRequest::isOffline()) return;
    QPointer<MainLeftBar> self(this);
    LTPublicData::sharedData().reqMsgUnRead([self](const LTResponse& r) {
        if (!self || !r.success()) return;
        self->m_items.at(5)->setShowRedPoint(r.resDict().value(QStringLiteral("totalCount")).toString().toLongLong() >= 1);
        NotificationCenter::defaultCenter().post(NFCK_ReceivedUnreadMsg);
    });
}

// ---- server switches and activity tabs

bool MainLeftBar::locShowWait()
{
    const QString v = storedSwitch("regularFlag");
    return v.isEmpty() || v == QLatin1String("1");
}

bool MainLeftBar::locShowOpion() { return storedSwitch("option") == QLatin1String("1"); }

bool MainLeftBar::locShowOpionDemo() { return storedSwitch("optionDemo") == QLatin1String("1"); }

bool MainLeftBar::locShowWelfare() const
{
    const QString v = storedSwitch("welfareArea");
    return v.isEmpty() || v == QLatin1String("1");
}

void MainLeftBar::reqActivityTabs()
{
    QPointer<MainLeftBar> self(this);
    const ReplyGuard::Ticket generation = m_tabsGuard.next(this);
    RequestCenter::reqTabs([self, generation](const LTResponse& r) {
        if (!generation.current() || !r.success()) return;
        self->applyReply(r);
    });
}

void MainLeftBar::applyReply(const LTResponse& r)
{
    const QVariantMap d = r.resDict();
    auto text = [&d](const char* key) {
        const QVariant v = d.value(QLatin1String(key));
        return NSString_LTABStr::lt_notemptyString(v) ? v.toString() : QString();
    };
    auto& hub = LTPublicData::sharedData();
    hub.saveIsNoWelfareFlag(text("noWelfareFlag"));
    for (const char* key : {"regularFlag", "option", "optionDemo"})
        if (!text(key).isEmpty()) NSUserDefaults_LT::lt_setObj(text(key), QLatin1String(key));
    auto& nc = NotificationCenter::defaultCenter();
    nc.post(NFCK_Option_TypeRefresh);
    if (!text("welfareArea").isEmpty()) {
        NSUserDefaults_LT::lt_setObj(text("welfareArea"), QStringLiteral("welfareArea"));
        const QVariantList titles = d.value(QStringLiteral("welfareTitleList")).toList();
        if (!titles.isEmpty()) {
            NSUserDefaults_LT::lt_setObj(titles, QStringLiteral("welfareTitleList"));
            hub.updateWelfareTitleList(WebTabsMo::objsWithList(titles));
            nc.post(NFCK_WelfareViewReload);
        }
    }
    m_activityTabs = TabsMo::objsWithList(d.value(QStringLiteral("tabs")).toList());
    reloadTabs();
}

void MainLeftBar::reloadTabs()
{
    m_items.at(4)->setVisible(locShowWait());
    m_items.at(1)->setVisible(true);
    m_items.at(3)->setVisible(locShowWelfare() && !LTPublicData::sharedData().isNoWelfare);
    m_activityView->setVisible(!m_activityTabs.isEmpty());
    // A change in the number of activity tabs can change the tabs' height in a short bar.
    if (height() > 0) configSubsFrame();
    else if (!m_activityTabs.isEmpty()) configActivityTabs();
}

void MainLeftBar::configActivityTabs()
{
    const int n = int(m_activityTabs.size());
    if (n == 0) {
        m_activityView->hide();
        return;
    }
    m_activityView->show();
    const double top = locShowWelfare() ? NSView_SaveImg::lt_bottom(m_items.at(3)) : NSView_SaveImg::lt_bottom(m_items.at(2));
    NSView_SaveImg::setFrame(m_activityView, QRectF(0, top, m_vw, std::min(n, 2) * m_itemH));
    for (int i = 0; i < n; ++i) {
        const auto& tab = m_activityTabs.at(i);
        LeftItemView* it = activityItem(i);
        if (!it) {
            it = new LeftItemView(QRectF(0, m_itemH * i, m_vw, m_itemH), m_activityView);
            NSView_SaveImg::setATag(it, kActivityTagBase + i);
            it->show();
        }
        NSView_SaveImg::setFrame(it, QRectF(0, m_itemH * i, m_vw, m_itemH));
        it->setImg(tab->icon);
        it->setImgSel(tab->iconSelect.isEmpty() ? tab->icon : tab->iconSelect);
        it->setTitle(tab->title);
        it->setIsSelect(it == m_curItem);
        it->setShowLab(m_mouseInView);
        it->tapAction = [this](long long tag) { tapActivityAction(tag); };
    }
}

void MainLeftBar::tapActivityAction(long long tag)
{
    const long long i = tag - kActivityTagBase;
    const TabsMo::Ptr tab = (i >= 0 && i < m_activityTabs.size()) ? m_activityTabs.at(int(i)) : nullptr;
    LeftItemView* it = activityItem(int(i));
    if (it) it->setIsSelect(true);
    if (tab && it && !SchemeCenter::isInAppLink(tab->link)) selectItem(it);
    if (tab) NotificationCenter::defaultCenter().post(NFCK_Tabs_Activity, tab->objToDict());
}
