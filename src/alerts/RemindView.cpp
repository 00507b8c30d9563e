#include "alerts/RemindView.h"
#include "foundation/Shorthands.h"

#include "alerts/RemindCell.h"
#include "alerts/RemindChangeWindow.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RemindMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Alerts.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordMenu.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "shell/WindowCenter.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"
#include "ui/NSScrollView_LT.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
const QString kInWindow = QStringLiteral("showInWindow");
} // namespace

RemindView::RemindView(QWidget* parent) : LTChartBaseView(parent)
{
    setObjectName(QStringLiteral("RemindView"));
    setAutoFillBackground(true);
    m_mo0 = RecordMenuMO::create();
    m_tool = new RecordTool(this);
    m_tool->setRecordType(4);
    m_tool->showMenuProduct = [this] { showMenuProduct(); };
    m_header = new RemindCell(this);
    m_header->configHeaderData();
    m_headerR = new RemindCell(this);
    m_headerR->setActionOnly(true);
    m_headerR->configHeaderData();
    m_table = makeTable(QStringLiteral("RemindView_SC"), false);
    m_tableR = makeTable(QStringLiteral("RemindView_SCR"), true);
    // The left table never shows a vertical scroller; the right one carries it for both.
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_hScroll = new LTBaseScroller(Qt::Horizontal, this);
    m_hScroll->setFixedHeight(int(LTBaseScroller::scrollerWidthForControlSize()));
    m_hScroll->setObjectName(QStringLiteral("RemindView_H"));
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this] {
        if (m_rightMenu) m_rightMenu->shut();
        applyOffsetX();
    });
    m_keys = new RecordKeySwitch(this, 113, [this](bool up) { key_changeMO(up); });

    auto& nc = NotificationCenter::defaultCenter();
    for (const QString& name : {NFCK_ReloadRemindList, NFCK_Login, NFCK_Register})
        nc.addObserver(this, name, [this](const Notification&) { reqList(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        resetFilter();
        m_isReq = false;
        m_datas.clear();
        m_list.clear();
        reloadData_Tables();
    });
    nc.addObserver(this, NFCK_ChangeRecord_Sel, [this](const Notification& n) {
        const auto mo = n.object.value<std::shared_ptr<RecordMenuMO>>();
        if (mo && mo->recordType == 4 && !m_showInWindow) changeRecord_Sel(mo);
    });
    nc.addObserver(this, NFCK_SW_Change_HQTX, [this](const Notification& n) {
        if (!mine(n)) return;
        if (!m_showInWindow) TrackManager::track(QStringLiteral("3_18_2"));
        RemindChangeWindow::showWindow(n.object.value<std::shared_ptr<RemindMO>>());
    });
    nc.addObserver(this, NFCK_SW_Close_HQTX, [this](const Notification& n) {
        if (!mine(n)) return;
        if (!m_showInWindow) TrackManager::track(QStringLiteral("3_18_3"));
        closeItem(n.object.value<std::shared_ptr<RemindMO>>());
    });
    nc.addObserver(this, NFCK_SW_CloseAll_Record, [this](const Notification& n) {
        const QVariantList pair = n.object.toList();
        if (pair.size() != 2 || pair.at(0).toInt() != 4 || pair.at(1).toBool() != m_showInWindow) return;
        if (!m_showInWindow) TrackManager::track(QStringLiteral("3_18_4"));
        closeAll();
    });
    nc.addObserver(this, NFCK_DeleteRemindSuccess, [this](const Notification& n) {
        const QString pid = n.object.toString();
        m_datas.removeIf([&](const auto& r) { return r->pid == pid; });
        NotificationCenter::defaultCenter().post(NFCK_DeleteRemindSuccessToWindow, pid);
        filterDatas();
    });
    nc.addObserver(this, NFCK_ChangeRemindSuccess, [this](const Notification&) { filterDatas(); });
    // Both records views (and the hub) ask at every reload and the hub applies only the newest
    // reply: a view whose own reply was outdated takes the list when the newest lands.
    nc.addObserver(this, NFCK_LoadRemindListSuccess, [this](const Notification&) {
        if (!m_isReq && LTUser::hasLogin()) configList();
    });
    nc.addObserver(this, NFCK_ShowRightMenu_HQTX, [this](const Notification& n) {
        if (mine(n)) showRightMenu(n.object.toPoint(), n.userInfo);
    });
    nc.addObserver(this, NFCK_SwithRecord_ShutMenu, [this](const Notification&) {
        if (m_rightMenu) m_rightMenu->shut();
    });
    nc.addObserver(this, NFCK_RecordReload_Hqtx, [this](const Notification&) {
        m_table->reloadData();
        m_tableR->reloadData();
    });
    changeThemeColor();
}

RemindView::~RemindView() = default;

LTTableView* RemindView::makeTable(const QString& name, bool actions)
{
    auto* table = new LTTableView(this);
    table->setObjectName(name);
    table->setHeaderView(nullptr);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->rowHeight = kRowH;
    table->numberOfRows = [this] { return std::max<int>(1, int(m_list.size())); };
    table->heightOfRow = [this](int) { return m_list.isEmpty() ? kEmptyRowH : kRowH; };
    // The placeholder spans both tables, so its text stands in the middle of the two.
    table->widthOfRow = [this, table](int) {
        const double own = table->viewport()->width();
        return m_list.isEmpty() && m_tableR ? double(m_table->width() + m_tableR->width()) : own;
    };
    table->viewForRow = [this, actions](LTTableView* t, int row) -> LTBaseTableRow* {
        if (m_list.isEmpty()) {
            auto* empty = qobject_cast<EmptyCell*>(t->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
            if (!empty) empty = new EmptyCell(QRectF(0, 0, t->viewport()->width(), kEmptyRowH));
            // The text stands in the left table, which shows the middle of the two.
            empty->setMsg(actions ? QString() : lsk("LSK_5_27"));
            empty->setTextColor(theme().Light_Title());
            return empty;
        }
        const QString id = actions ? QStringLiteral("RecordR_Remind") : QStringLiteral("Record_Remind");
        auto* cell = qobject_cast<RemindCell*>(t->makeViewWithIdentifier(id));
        if (!cell) {
            cell = new RemindCell;
            cell->setActionOnly(actions);
        }
        cell->setShowInWindow(m_showInWindow);
        cell->setOffsetX(actions || !m_hScroll ? 0 : m_hScroll->value());
        cell->bindData(m_list.at(row));
        return cell;
    };
    if (actions) NSScrollView_LT::lt_customScrollerV(table);
    // The two tables scroll up and down together.
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, table](int value) {
        if (m_rightMenu) m_rightMenu->shut();
        if (m_reSizing) return;
        LTTableView* other = table == m_table ? m_tableR : m_table;
        if (other && other->verticalScrollBar()->value() != value) other->verticalScrollBar()->setValue(value);
    });
    return table;
}

void RemindView::applyOffsetX()
{
    const double x = m_hScroll->value();
    m_header->setOffsetX(x);
    const auto [first, last] = m_table->visibleRows();
    for (int r = first; r < last; ++r)
        if (auto* cell = qobject_cast<RemindCell*>(m_table->rowViewAtRow(r))) cell->setOffsetX(x);
}

void RemindView::configTables()
{
    // The action table shows its scroller only when the rows are taller than the tables.
    const bool tall = double(m_list.size()) * kRowH + kRowH > m_table->height();
    m_tableR->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_table->reloadData();
    m_tableR->reloadData();
    m_tableR->verticalScrollBar()->setValue(m_table->verticalScrollBar()->value());
}

bool RemindView::mine(const Notification& n) const
{
    // A poster that names its view reaches that one only; an unnamed one (the chart) the panel's.
    if (n.userInfo.contains(kInWindow)) return n.userInfo.value(kInWindow).toBool() == m_showInWindow;
    return !m_showInWindow;
}

// ---------------------------------------------------------------- layout and showing

void RemindView::configFrame(const QRectF& rect)
{
    m_reSizing = true;
    setGeometry(rect.toRect());
    const double w = width(), h = height();
    m_tool->configFrame(QRectF(0, 0, w, kToolH));
    // The alerts' columns (max(557, width) wide) scroll sideways in the left table; the 57-point
    // action table stands at the right edge.
    m_tipCellW = std::max(kMinRowW, w);
    const double leftW = std::max(0.0, w - 6 - kActionW);
    const double scrollH = m_hScroll->height();
    const double tableH = std::max(0.0, h - kToolH - kRowH - scrollH);
    m_header->configFrame(QRectF(6, kToolH, leftW, kRowH));
    m_headerR->configFrame(QRectF(w - kActionW, kToolH, kActionW, kRowH));
    m_table->setGeometry(QRectF(6, kToolH + kRowH, leftW, tableH).toRect());
    m_tableR->setGeometry(QRectF(w - kActionW, kToolH + kRowH, kActionW, tableH).toRect());
    m_hScroll->setGeometry(QRectF(6, h - scrollH, leftW, scrollH).toRect());
    m_hScroll->setRange(0, int(std::ceil(std::max(0.0, m_tipCellW - leftW))));
    m_hScroll->setPageStep(int(std::max(1.0, leftW)));
    m_hScroll->setVisible(m_tipCellW > leftW);
    configTables();
    applyOffsetX();
    m_reSizing = false;
}

void RemindView::showView(bool show)
{
    setVisible(show);
    if (!show) return;
    // A shown tab lists its rows: a count-only load still under way fills the list as well.
    m_onlyGetNum = false;
    reqList();
    m_tool->setRecordType(4);
    m_header->configHeaderData();
    m_headerR->configHeaderData();
    configFrame(geometry());
    reqList();
}

void RemindView::setShowInWindow(bool showInWindow)
{
    m_showInWindow = showInWindow;
    m_tool->setShowInWindow(showInWindow);
    m_tool->setHideFull(showInWindow);
    m_header->setShowInWindow(showInWindow);
    m_headerR->setShowInWindow(showInWindow);
}

// ---------------------------------------------------------------- list

void RemindView::loadNum()
{
    m_onlyGetNum = true;
    reqList();
}

void RemindView::reqList()
{
    if (!LTUser::hasLogin() || m_isReq) return;
    m_isReq = true;
    QPointer<RemindView> self(this);
    LTPublicData::sharedData().reqRemindRecords([self](const LTResponse& r) {
        if (!self) return;
        self->m_isReq = false;
        // The hub holds the newest list it applied (never an outdated reply).
        if (r.success()) self->configList();
    });
}

void RemindView::configList()
{
    m_datas = LTPublicData::sharedData().reminds;
    if (m_onlyGetNum) {
        m_onlyGetNum = false;
        m_list = m_datas;
        postNum();
        m_list.clear();
        return;
    }
    filterDatas();
}

void RemindView::filterDatas()
{
    LTPublicData::sharedData().reminds = m_datas;
    m_list.clear();
    for (const auto& r : m_datas)
        if (m_mo0->isAll() || r->productCode == m_mo0->name) m_list.append(r);
    reloadData_Tables();
}

void RemindView::postNum()
{
    NotificationCenter::defaultCenter().post(NFCK_ChangeNum_HQTX, qint64(m_list.size()),
                                             {{kChangeNumCountedView, QVariant::fromValue<QObject*>(this)}});
}

void RemindView::reloadData_Tables()
{
    postNum();
    m_tool->setCloseAllEnable(!m_list.isEmpty());
    configTables();
}

void RemindView::resetFilter()
{
    if (m_productMenu) m_productMenu->setIdx(0);
    m_mo0 = RecordMenuMO::create();
    m_tool->setMo_hq_p(m_mo0);
    m_tool->setRecordType(4);
}

void RemindView::changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo)
{
    if (!mo) return;
    if (mo->typ == 0) {
        m_mo0 = mo;
        m_tool->setMo_hq_p(mo);
    }
    filterDatas();
}

void RemindView::showMenuProduct()
{
    TrackManager::track(QStringLiteral("3_18_1"));
    if (!m_productMenu) {
        m_productMenu = new RecordMenu(this);
        m_productMenu->setShowInWindow(true);
        m_productMenu->setFromType(4);
        m_productMenu->selBlock = [this](const std::shared_ptr<RecordMenuMO>& mo) { changeRecord_Sel(mo); };
    }
    m_productMenu->setGeometry(rect());
    m_productMenu->setTyp(0);
    m_productMenu->configContentRect(QRectF(6, kToolH, 140, 144));
    m_productMenu->show(true);
}

// ---------------------------------------------------------------- deleting

void RemindView::closeItem(const std::shared_ptr<RemindMO>& alert)
{
    if (!alert) return;
    BusyGuard::Token token = m_deleteBusy.begin();
    if (!token) return;
    NSView_SaveImg::showLoadingView(this);
    QPointer<RemindView> self(this);
    LTPublicData::sharedData().deleteRemind(alert->pid, [self, token](const LTResponse& r) mutable {
        token.finish();
        if (!self) return;
        NSView_SaveImg::hideLoadingView(self);
        if (!r.success() && !LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(self, r.message());
        WindowCenter::hideRecordsConfirm(kConfirmTag);
    });
}

void RemindView::closeAll()
{
    if (m_deleteAllBusy.busy()) return;
    QPointer<RemindView> self(this);
    WindowCenter::showRecordsConfirm(kConfirmTag, 16, {}, [self] { if (self) self->reqRemindDeleteAll(); }, nullptr);
}

void RemindView::reqRemindDeleteAll()
{
    BusyGuard::Token token = m_deleteAllBusy.begin();
    if (!token) return;
    if (!m_showInWindow) TrackManager::track(QStringLiteral("3_20_3"));
    QStringList pids;
    for (const auto& r : m_list) pids.append(r->pid);
    NSView_SaveImg::showLoadingView(this);
    QPointer<RemindView> self(this);
    LTPublicData::sharedData().deleteAllRemind(pids.join(u','), [self, token](const LTResponse& r) mutable {
        token.finish();
        if (self) NSView_SaveImg::hideLoadingView(self);
        if (r.success()) NotificationCenter::defaultCenter().post(NFCK_DeleteAllRemindSuccessToWindow);
        else if (self && !LTResponse::isSilentCode(r.code())) NSView_SaveImg::lt_showTips(self, r.message());
        WindowCenter::hideRecordsConfirm(kConfirmTag);
    });
}

// ---------------------------------------------------------------- right-click menu

void RemindView::showRightMenu(const QPoint& globalPos, const QVariantMap& alert)
{
    m_rmo = RemindMO::objWithDict(alert);
    if (!m_rightMenu) {
        m_rightMenu = new LTBaseMenu(this);
        m_rightMenu->changeStyle_RightMenu();
        m_rightMenu->maxCount = 2;
        m_rightMenu->menuItemBlock = [this](qint64 idx, const QString&) { rightMenuItem(idx); };
    }
    m_rightMenu->setGeometry(rect());
    m_rightMenu->configSubsFrame();
    const QPoint at = mapFromGlobal(globalPos);
    m_rightMenu->configContentRect(QRectF(at.x(), at.y(), 90, 10));
    m_rightMenu->configDatas({lsk("LSK_2_78"), lsk("LSK_2_79")});
    m_rightMenu->show(true);
}

void RemindView::rightMenuItem(qint64 idx)
{
    if (!m_rmo) return;
    if (idx == 0) closeItem(m_rmo);
    else if (idx == 1) RemindChangeWindow::showWindow(m_rmo);
}

// ---------------------------------------------------------------- keys

void RemindView::mousePressEvent(QMouseEvent*) { m_keys->mouseDown(QStringLiteral("MouseLastClick_Record_Remind")); }

void RemindView::key_changeMO(bool up)
{
    auto& hub = LTPublicData::sharedData();
    qsizetype at = -1;
    for (qsizetype i = 0; i < m_list.size(); ++i)
        if (m_list.at(i)->pid == hub.selPid_Hqtx) {
            at = i;
            break;
        }
    if (at < 0) return;
    const auto& alert = m_list.at(std::clamp<qsizetype>(at + (up ? -1 : 1), 0, m_list.size() - 1));
    hub.selPid_Hqtx = alert->pid;
    RecordKeySwitch::changeProduct(alert->productCode, QString(), QString(), false);
    m_table->reloadData();
    m_tableR->reloadData();
}

// ---------------------------------------------------------------- texts and colours

void RemindView::changeLanguage()
{
    m_tool->setMo_hq_p(m_mo0);
    m_header->configHeaderData();
    m_headerR->configHeaderData();
    // A language changes no count: a tab that only counted the alerts (its list left empty) keeps
    // the count it posted, so the rows are laid out again without posting one.
    m_tool->setCloseAllEnable(!m_list.isEmpty());
    configTables();
}

void RemindView::changeThemeColor()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, theme().White_MainBG());
    pal.setColor(QPalette::Base, theme().White_MainBG());
    setPalette(pal);
    for (LTTableView* table : {m_table, m_tableR}) {
        table->viewport()->setPalette(pal);
        table->viewport()->setAutoFillBackground(true);
        NSScrollView_LT::lt_changeColor_Scroller(table, theme().White_MainBG());
    }
    NSView_SaveImg::setLt_bgColor(m_hScroll, theme().White_MainBG());
    m_tool->changeThemeColor();
    if (m_rightMenu) m_rightMenu->changeStyle_RightMenu();
    if (m_productMenu) m_productMenu->changeThemeColor();
    m_header->update();
    m_headerR->update();
    m_table->reloadData();
    m_tableR->reloadData();
}
