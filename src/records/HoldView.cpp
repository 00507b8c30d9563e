/*
 * Turns the account's positions into table rows and carries close orders from a click to the
 * server's reply. Data runs one way: configHoldList shares or builds m_holdList, filterDatas
 * derives m_list from it, and reloadData_Tables shows m_list. Rows, key stepping and close-all
 * work on m_list; counts and quote keys come from m_holdList. A single close runs through
 * startSingleClose, askPrice, sendClose and runCloseQueue, which returns to askPrice while
 * m_closeArr still has ids to close, and one BusyGuard token is handed along that chain. Reply
 * callbacks hold the tab through a QPointer, because it may be gone when they run.
 */
#include "records/HoldView.h"
#include "foundation/Shorthands.h"
#include "records/RecordListParts.h"
#include "records/RecordScrollers.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/HoldCell.h"
#include "records/RecordKeySwitch.h"
#include "records/RecordMenu.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "settings/SettingWindow.h"
#include "shell/WindowCenter.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTTableView.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

namespace {
// The single-close and close-all confirm windows share this tag, so one
// hideRecordsConfirm(kConfirmTag) serves every path of a close, whichever of the two was opened.
const QString kConfirmTag = QStringLiteral("holdConfirm");

QWidget* mainView() { return LTPublicData::sharedData().rootView; }
QWidget* tipView(bool inWindow) { return inWindow ? LTPublicData::sharedData().frontWinView() : mainView(); }
} // namespace

// The filter entries must exist before createView, which ends in loadDatas and so reaches
// filterDatas, where m_mo0 and m_mo1 are dereferenced. changeThemeColor comes last because it
// needs the table, the scroll bar and the tool bar.
HoldView::HoldView(QWidget* parent) : RecordListView(parent)
{
    setObjectName(QStringLiteral("HoldView"));
    m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
    m_mo0 = RecordMenuMO::create();
    m_mo1 = RecordMenuMO::create();
    m_tradeTypeMo = RecordMenuMO::create();
    createView();
    changeThemeColor();
}

HoldView::~HoldView() = default;

// Defined here and not in the header: turning the QPointer into a raw pointer needs LTBaseMenu as
// a complete type, and the header only declares it forward.
LTBaseMenu* HoldView::rightMenu() const { return m_rightMenu; }

void HoldView::createView()
{
    setAutoFillBackground(true);
    m_tool = new RecordTool(this);
    m_tool->setRecordType(0);
    m_header = new HoldCell(this);
    m_headerRow = m_header;
    m_header->setIsNewTradeMode(m_isNewTradeMode);
    m_header->configHeaderData();
    // The header row is the tab's own HoldCell above the table.
    makeTable([this] { return int(m_list.size()); }, kEmptyRowH, "LSK_2_248", [this](LTTableView* t, int row) -> LTBaseTableRow* {
        auto* cell = qobject_cast<HoldCell*>(t->makeViewWithIdentifier(QStringLiteral("Record_Hold")));
        if (!cell) cell = new HoldCell;
        // A reused row still carries the state of its last use and a new one has none, so mode,
        // window flag and horizontal offset are set each time. Without the offset, a row made
        // while the table is scrolled sideways would not line up with the header.
        cell->setIsNewTradeMode(m_isNewTradeMode);
        cell->setShowInWindow(m_showInWindow);
        cell->setOffsetX(m_hScroll->value());
        cell->bindData(m_list.at(row));
        return cell;
    }, QStringLiteral("HoldView_SC"));
    // Sideways movement belongs to m_hScroll, which moves the header and the rows together; a bar
    // of the table's own would move the rows alone.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->rowHeight = kRowH;
    // The row menu stands at a fixed point of the screen, so it is shut once its row scrolls away
    // from under it.
    connect(m_table->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_rightMenu) m_rightMenu->shut();
    });
    RecordListParts::followAcross(this, m_hScroll, m_header, m_table, [this] {
        if (m_rightMenu) m_rightMenu->shut();
    });
    m_keys = new RecordKeySwitch(this, 109, [this](bool up) { key_changeMO(up); });

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadAccount, [this](const Notification&) { loadDatas(); });
    nc.addObserver(this, NFCK_RecordReload_Cz, [this](const Notification&) { nfc_RecordReload(); });
    nc.addObserver(this, NFCK_UpdatePLValue, [this](const Notification&) {
        m_header->updatePLTip();
        nfc_RecordReload();
    });
    // Only the panel's tab takes a broadcast filter choice. A tab in a window ignores it and keeps
    // its own filters.
    nc.addObserver(this, NFCK_ChangeRecord_Sel, [this](const Notification& n) {
        if (const auto mo = RecordListParts::menuChoice(n, 0); mo && !m_showInWindow) changeRecord_Sel(mo);
    });
    nc.addObserver(this, NFCK_ChangeToHoldListCode, [this](const Notification& n) { changeToHoldListCode(n.object); });
    nc.addObserver(this, NFCK_SW_Change_CZ, [this](const Notification& n) {
        TrackManager::track(QStringLiteral("3_4_1"));
        changeItem(n.object.value<std::shared_ptr<HoldMO>>());
    });
    // The panel's tab and a window's tab both receive this notification, and each has its own
    // m_closeBusy. Without the comparison one click would start a close in both.
    nc.addObserver(this, NFCK_SW_Close_CZ, [this](const Notification& n) {
        const auto hold = n.object.value<std::shared_ptr<HoldMO>>();
        if (hold && hold->showInWindow == m_showInWindow) closeItem(hold);
    });
    // The object is a pair of record type and window flag: (0, true) closes all in the window's
    // positions tab and is ignored by the panel's. Lists of another length are ignored as well.
    nc.addObserver(this, NFCK_SW_CloseAll_Record, [this](const Notification& n) {
        const QVariantList pair = n.object.toList();
        if (pair.size() == 2 && pair.at(0).toInt() == 0 && pair.at(1).toBool() == m_showInWindow) closeAll();
    });
    nc.addObserver(this, NFCK_ShowRightMenu_CZ, [this](const Notification& n) { showRightMenu(n.object.toPoint(), n.userInfo); });
    nc.addObserver(this, NFCK_SwithRecord_ShutMenu, [this](const Notification&) {
        if (m_rightMenu) m_rightMenu->shut();
    });
    // The mode is taken over before filtering, because filterDatas leaves a filtered list empty
    // while the tab's mode differs from the hub's.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) {
        m_isNewTradeMode = LTPublicData::sharedData().isNewTradeMode;
        filterDatas();
        m_header->setIsNewTradeMode(m_isNewTradeMode);
    });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        for (RecordMenu* menu : {m_productMenu.data(), m_directionMenu.data(), m_tradeTypeMenu.data()})
            if (menu) menu->resetIdx();
        if (m_rightMenu) m_rightMenu->shut();
        resetFilters();
        m_holdList.clear();
        // Zero stands for "not built", so the next load after a login builds the list in full and
        // cannot be mistaken for a live pass.
        m_builtVersion = 0;
        m_list.clear();
        // A close still waiting for its order reply then finds nothing queued, and its chain ends
        // there.
        m_closeArr.clear();
        reloadData_Tables();
    });
    loadDatas();
}

// ---------------------------------------------------------------- layout

void HoldView::resetFilters()
{
    // A fresh entry counts as "all". The tool bar is handed the same three objects, as its
    // captions would otherwise go on naming the old choice.
    m_mo0 = RecordMenuMO::create();
    m_mo1 = RecordMenuMO::create();
    m_tradeTypeMo = RecordMenuMO::create();
    m_tool->setMo_cz_p(m_mo0);
    m_tool->setMo_cz_d(m_mo1);
    m_tool->setMo_cz_t(m_tradeTypeMo);
    m_tool->setRecordType(0);
}

void HoldView::layoutTable()
{
    m_tipCellW = std::max(double(width()), 1644.0);
    layoutParts(HoldCell::kActionW, HoldCell::rowWidth(m_isNewTradeMode));
}

void HoldView::showView(bool show)
{
    if (!startShowing(show, 0)) return;
    m_header->configHeaderData();
    layoutTable();
    // Forces the full path of configHoldList. A live pass would only rebind rows and never reach
    // configOnlykeys, where a quote subscription held back while the tab was hidden is sent.
    m_builtVersion = 0;
    loadDatas();
}

void HoldView::setShowInWindow(bool showInWindow)
{
    setToolInWindow(showInWindow);
    m_header->setHideFull(showInWindow);
    // Only a tab in a window gets its menu callbacks here; for the panel's tab the work is done.
    if (!showInWindow) return;
    m_tool->showMenuProduct = RecordListParts::guarded(this, &HoldView::showMenuProduct);
    m_tool->showMenuDirection = RecordListParts::guarded(this, &HoldView::showMenuDirection);
    m_tool->showMenuTradeType = RecordListParts::guarded(this, &HoldView::showMenuTradeType);
}

// The last number names the filter: 0 product, 1 direction, 4 trade type. changeRecord_Sel tells
// the choices apart by the same numbers in typ, so the two places must change together.
void HoldView::showMenuProduct() { RecordListParts::showFilterMenu(m_productMenu, this, m_tool->productBtn(), 0, 0); }
void HoldView::showMenuDirection() { RecordListParts::showFilterMenu(m_directionMenu, this, m_tool->directionBtn(), 0, 1); }
void HoldView::showMenuTradeType() { RecordListParts::showFilterMenu(m_tradeTypeMenu, this, m_tool->tradeTypeBtn(), 0, 4); }

void HoldView::showRightMenu(const QPoint& globalPos, const QVariantMap& position)
{
    // The row that was clicked lives in one of the two tabs: only that tab opens its menu.
    if (!RecordListParts::clickIsOnList(this, globalPos)) return;
    const auto rmo = HoldMO::objWithDict(position);
    if (!rmo) return;
    m_rmo = RecordListParts::liveRecord(m_list, rmo);
    QPointer<HoldView> self(this);
    // The index follows the order of the titles, 0 to close and 1 to modify, so reordering them
    // means changing the tests below. m_rmo is read when an entry is picked, and the local copy
    // keeps that record alive even if the member is replaced during the call.
    RecordListParts::showRowMenu(this, m_rightMenu, globalPos, {lsk("LSK_3_52"), lsk("LSK_3_51")}, [self](qint64 idx) {
        if (!self || !self->m_rmo) return;
        const auto hold = self->m_rmo;
        if (idx == 0) {
            self->closeItem(hold);
            TrackManager::track(self->m_showInWindow ? QStringLiteral("3_3_10") : QStringLiteral("3_1_15"));
        } else if (idx == 1) {
            self->changeItem(hold);
            TrackManager::track(self->m_showInWindow ? QStringLiteral("3_3_11") : QStringLiteral("3_1_16"));
        }
    });
    if (!m_showInWindow) TrackManager::track(QStringLiteral("3_1_14"));
}

// ---------------------------------------------------------------- list

void HoldView::loadDatas() { configHoldList(); }

// Takes one of three ways by version number. Say the account is at version 7: the first tab builds
// the records and stamps the hub with 7; the second has built nothing yet, sees 7 on the hub and
// shares its list; later calls at 7 only rebind the shown rows. When the account moves to 8, the
// next call builds again.
void HoldView::configHoldList()
{
    auto& hub = LTPublicData::sharedData();
    if (!LTUser::hasLogin()) {
        m_holdList.clear();
        m_builtVersion = 0;
        filterDatas();
        return;
    }
    const auto& account = hub.accountInfo;
    // Zero means there is no account. It never passes the two version tests below, so that case
    // always takes the build branch and ends with an empty list.
    const quint64 version = account ? account->holdListVersion() : 0;
    auto& nc = NotificationCenter::defaultCenter();
    // The hub's version is compared too: if it has moved on, this tab's pointers are no longer the
    // records the hub recomputes, and rebinding them would show old figures.
    if (version != 0 && version == m_builtVersion && version == hub.holdsVersion) {
        // A live pass: the same positions, whose records the hub's profit loop has recomputed in
        // place. Only the shown rows take the new figures; the chart's lines show them too.
        refreshShownRows();
        nc.post(NFCK_ReloadHoldLines);
        return;
    }
    if (version != 0 && version == hub.holdsVersion) {
        // The other positions tab has built the hub's records of this account already: share them.
        m_holdList = hub.holds;
    } else {
        m_holdList = account ? HoldMO::objsWithList(account->holdList()) : QList<std::shared_ptr<HoldMO>>();
        hub.config_holds(m_holdList);
        hub.holdsVersion = version;
    }
    m_builtVersion = version;
    // The empty test comes first, so the guide's state is not asked for while there is no position
    // to point at.
    if (!m_holdList.isEmpty() && WindowCenter::MaskGuide_notShow(5)) nc.post(NFCK_MG_Hold);
    nc.post(NFCK_ReloadHoldLines);
    // Cleared first, or each build would add to the last one's sums and closed products would keep
    // a count. Two positions of one code and one of another give 2 and 1, taken from the whole
    // list whatever the filters hide.
    hub.holdNums.clear();
    for (const auto& hold : m_holdList) hub.holdNums[hold->code] += 1;
    nc.post(NFCK_ReSingleHoldNum);
    filterDatas();
    configOnlykeys();
}

void HoldView::refreshShownRows()
{
    // The range excludes last. The second limit in the loop keeps m_list.at in bounds when the
    // table still reports more rows than the list has: with rows 0 to 8 and five positions, rows 0
    // to 4 are bound. A row without a HoldCell is passed over.
    const auto [first, last] = m_table->visibleRows();
    for (int row = first; row < last && row < m_list.size(); ++row)
        if (auto* cell = qobject_cast<HoldCell*>(m_table->rowViewAtRow(row))) cell->bindData(m_list.at(row));
}

void HoldView::configOnlykeys()
{
    // The hub's live pass finds the held products by these keys whichever records tab shows, so a
    // position that opens while another tab shows (a pending order filling) moves the account's
    // figures with its quotes. The quote subscription follows them only while the tab shows.
    auto& hub = LTPublicData::sharedData();
    QString text;
    QSet<QString> seen;
    // Keeps the order of first appearance and drops empty and repeated keys: X, Y, X becomes
    // "X,Y,". The text is compared as a whole below, so a different order also counts as a change.
    auto add = [&](const QString& key) {
        if (key.isEmpty() || seen.contains(key)) return;
        seen.insert(key);
        text += key + u',';
    };
    for (const auto& hold : m_holdList) {
        add(hold->onlykey());
        // The product is looked up by contract when the position has no code. If it names a
        // plSymbol and isSameCode() is false, that symbol's key is added too, so one position can
        // contribute two keys.
        const auto codeMo = hub.codeMoWitCode(hold->code.isEmpty() ? hold->contract : hold->code);
        if (codeMo && !codeMo->plSymbol.isEmpty() && !codeMo->isSameCode()) add(QStringLiteral("QORVEX|") + codeMo->plSymbol);
    }
    // One flag for every positions tab (the panel's and a detached window's): they share the hub's keys.
    static bool keysUnsubscribed = false;
    // The flag remembers a change apart from the text. A hidden tab stores the new text on the
    // hub, so a later comparison finds no difference; without the flag the tab that shows next
    // would never subscribe to the new keys.
    if (text != hub.onlykeys_hold) {
        hub.onlykeys_hold = text;
        keysUnsubscribed = true;
    }
    if (!m_showing || !keysUnsubscribed) return;
    keysUnsubscribed = false;
    OnlykeyManager::insertRTC(text);
}

void HoldView::filterDatas()
{
    // With both filters at "all" the whole list is shown. Otherwise the tab's trade mode must
    // equal the hub's, or the list stays empty. For direction, 0 is either, 1 sell and 2 buy: a
    // product with 1 passes only its sell positions, and with product "all" the direction alone
    // decides.
    m_list.clear();
    if (m_mo0->isAll() && m_mo1->isAll()) {
        m_list = m_holdList;
    } else if (m_isNewTradeMode == LTPublicData::sharedData().isNewTradeMode) {
        for (const auto& hold : m_holdList) {
            const qint64 d = m_mo1->idx;
            const bool direction = (d == 1 && hold->isSell()) || (d == 2 && !hold->isSell());
            const bool pass = !m_mo0->isAll() ? hold->code == m_mo0->name && (d == 0 || direction) : direction;
            if (pass) m_list.append(hold);
        }
    }
    reloadData_Tables();
}

void HoldView::reloadData_Tables()
{
    // The count posted is of all positions, not the filtered ones, and goes out under a separate
    // name for a tab in a window. The close-all button follows m_list instead, since that is what
    // closeAll acts on.
    NotificationCenter::defaultCenter().post(m_showInWindow ? NFCK_ChangeNum_CZ2 : NFCK_ChangeNum_CZ, qint64(m_holdList.size()));
    m_tool->setCloseAllEnable(!m_list.isEmpty());
    m_table->reloadData();
}

void HoldView::changeRecord_Sel(const std::shared_ptr<RecordMenuMO>& mo)
{
    if (!mo) return;
    if (mo->typ == 0) {
        m_mo0 = mo;
        m_tool->setMo_cz_p(mo);
    } else if (mo->typ == 1) {
        m_mo1 = mo;
        m_tool->setMo_cz_d(mo);
    } else if (mo->typ == 4) {
        m_tradeTypeMo = mo;
        m_tool->setMo_cz_t(mo);
        // A tradeType of 0 stands for the new trade mode, and filterDatas compares the result with
        // the hub's mode.
        m_isNewTradeMode = mo->tradeType == 0;
    }
    filterDatas();
}

void HoldView::changeToHoldListCode(const QVariant& object)
{
    // Without a code (the copy-order success window posts it so) the product filter goes back to all.
    QString code;
    // The code arrives either as plain text or as a map with a "code" entry; a map that is not
    // empty has the last word.
    if (object.canConvert<QString>()) code = object.toString();
    if (const auto map = object.toMap(); !map.isEmpty()) code = map.value(QStringLiteral("code")).toString();
    auto entry = RecordMenuMO::create();
    entry->typ = 0;
    if (!code.isEmpty()) {
        const QStringList titles = m_showInWindow ? LTPublicData::sharedData().recordsMenu(0, 0) : LTPublicData::sharedData().recordsMenu(0);
        const qsizetype at = titles.indexOf(code);
        // A code third in the titles gets index 2. One that is missing gives -1, and a match at 0
        // is not accepted either; in both cases the present index stays and only the name changes,
        // which is what filterDatas compares.
        entry->idx = at >= 1 ? at : m_mo0->idx;
        entry->name = code;
    }
    changeRecord_Sel(entry);
    m_tool->configText_Proudct(code);
}

void HoldView::changeItem(const std::shared_ptr<HoldMO>& hold)
{
    if (!hold) return;
    // Such a position cannot be modified: the user gets a message and the modify window does not
    // open.
    if (hold->useJuan()) {
        WindowCenter::errorWindow(lsk("LSK_3_117"), QString(), lsk("LSK_3_94"));
        return;
    }
    QPointer<HoldView> self(this);
    WindowCenter::showHoldModifyWindow(
        hold, [] { TrackManager::track(QStringLiteral("3_4_4")); }, [] { TrackManager::track(QStringLiteral("3_4_3")); },
        [] { TrackManager::track(QStringLiteral("3_4_2")); },
        [self](const std::shared_ptr<HoldMO>& h) {
            // Another close may have begun while the modify window was open, so the busy state is
            // checked at this moment. From here the close goes straight to startSingleClose, with
            // no confirm window.
            if (!self || self->refuseWhileClosing() || !h) return;
            self->m_curMo = h;
            self->startSingleClose(h);
        });
}

// ---------------------------------------------------------------- keys

void HoldView::mousePressEvent(QMouseEvent*) { m_keys->mouseDown(QStringLiteral("MouseLastClick_Record_Hold")); }

void HoldView::key_changeMO(bool up)
{
    TrackManager::track(QStringLiteral("5_12_5"));
    // Steps through the filtered rows, starting from the hub's selected id. Without a result the
    // current product stays.
    const auto hold = RecordListParts::stepSelection(m_list, LTPublicData::sharedData().selPid_Cz, up);
    if (!hold) return;
    RecordKeySwitch::changeProduct(hold->code, hold->buy, hold->sell, false);
    nfc_RecordReload();
}

// ---------------------------------------------------------------- closing

bool HoldView::onlyCheckXS(const HoldMO& hold) const
{
    // True when the market is closed, by either the hub's view of the code or the record's own
    // isClosed value of 2. runCloseQueue skips such positions, and closeAll gives up when all
    // shown ones are like this.
    return LTPublicData::sharedData().isClosedWitCode(hold.code) || hold.isClosed.toInt() == 2;
}

bool HoldView::refuseWhileClosing()
{
    // Only reads the state and shows the tip; it reserves nothing. A caller that goes on to close
    // must still get a token from begin().
    if (!m_closeBusy.busy()) return false;
    NSView_SaveImg::lt_showTips(tipView(m_showInWindow), lsk("LSK_3_241"));
    return true;
}

void HoldView::closeItem(const std::shared_ptr<HoldMO>& hold)
{
    if (!hold || refuseWhileClosing()) return;
    m_curMo = hold;
    // With this setting on, the confirm window is skipped. Otherwise time passes before the user
    // confirms, which is why startSingleClose checks the busy state again.
    if (SettingWindow::yjjy_jd()) return startSingleClose(hold);
    QPointer<HoldView> self(this);
    WindowCenter::showRecordsConfirm(
        kConfirmTag, 1, QVariant::fromValue(hold),
        [self, hold] {
            if (self) self->startSingleClose(hold);
        },
        [self] {
            // Cancelling empties the queue only while no close runs. During one, the queue may
            // hold positions waiting behind it, and clearing it would drop them.
            if (self && !self->m_closeBusy.busy()) self->m_closeArr.clear();
        });
}

void HoldView::startSingleClose(const std::shared_ptr<HoldMO>& hold)
{
    // Taken before m_curMo and m_closeArr are changed: a running chain reads both, so a refused
    // call must leave them alone.
    BusyGuard::Token token = m_closeBusy.begin();
    if (!token) {
        NSView_SaveImg::lt_showTips(tipView(m_showInWindow), lsk("LSK_3_241"));
        return;
    }
    TrackManager::track(QStringLiteral("3_12_3"));
    TrackManager::track(QStringLiteral("3_6_3"));
    m_curMo = hold;
    if (!m_curMo) {
        WindowCenter::hideRecordsConfirm(kConfirmTag);
        return;
    }
    // The queue holds this one position: the price is asked once and the close acts on it alone.
    m_closeArr = {m_curMo->orderId};
    // The hub's record of the same order replaces the caller's, which may come from an older build
    // and no longer be recomputed. If the hub has none, the caller's record stays.
    for (const auto& held : LTPublicData::sharedData().holds)
        if (held && held->orderId == m_curMo->orderId) {
            m_curMo = held;
            break;
        }
    askPrice(std::move(token));
}

void HoldView::askPrice(BusyGuard::Token token)
{
    // Needs m_curMo to be set; both callers see to that. The local pointer keeps the record alive
    // until the reply.
    const std::shared_ptr<HoldMO> mo = m_curMo;
    // buyType is 1 for a sell position and 2 for a buy, the numbering of the direction filter.
    // createPrice is the price of the position's own side, whereas sendClose uses the opposite
    // side.
    const QVariantMap body{{QStringLiteral("buyType"), mo->isSell() ? 1 : 2},
                           {QStringLiteral("code"), mo->code},
                           {QStringLiteral("tradeType"), 2},
                           {QStringLiteral("productId"), mo->productId},
                           {QStringLiteral("createPrice"), mo->isSell() ? mo->sell : mo->buy}};
    QPointer<HoldView> self(this);
    RequestCenter::reqBuySellPrice(body, [self, mo, token](const LTResponse& r) mutable {
        // Each way out of this callback finishes the token or hands it on to sendClose, because
        // the tab counts as closing until the token is finished.
        if (!r.success()) {
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            WindowCenter::errorReqWindow(r, lsk("LSK_3_92"));
            token.finish();
            return;
        }
        const QVariantMap d = r.resDict();
        // sendClose takes its price from this same record, so both fresh prices must be stored
        // before it is called.
        mo->buy = d.value(QStringLiteral("buy")).toString();
        mo->sell = d.value(QStringLiteral("sell")).toString();
        if (!self) {
            // The tab is gone before the close was sent: nothing is closed.
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            token.finish();
            return;
        }
        // Sent back with the order, so the close carries the time belonging to the price just
        // quoted.
        self->m_requestTime = d.value(QStringLiteral("requestTime")).toString();
        self->sendClose(std::move(token));
    });
}

void HoldView::sendClose(BusyGuard::Token token)
{
    const std::shared_ptr<HoldMO> mo = m_curMo;
    // A position closes at the opposite side's price. With buy at 10.2 and sell at 10.0, a sell
    // position closes at 10.2 and a buy position at 10.0.
    const QString price = mo->isSell() ? mo->buy : mo->sell;
    const QString orderId = mo->orderId;
    NSView_SaveImg::lt_mainShowLoadingView(mainView(), {{QStringLiteral("title"), lsk("LSK_3_241")}, {QStringLiteral("msg"), mo->code}});
    QPointer<HoldView> self(this);
    // Copied now because the success toast has to pick its place even when the tab is gone by the
    // time of the reply.
    const bool inWindow = m_showInWindow;
    // Logging out and in again while the order is under way changes this number, say from 4 to 5.
    // The reply then leaves the new session's account alone.
    const quint64 session = LTUser::sessionGeneration();
    RequestCenter::reqOrderCloseWithOrderId(orderId, price, m_requestTime, false,
                                            [self, mo, orderId, price, inWindow, session, token](const LTResponse& r) mutable {
        // Done ahead of the success test, so the loading view goes away on both outcomes.
        NSView_SaveImg::lt_hideLoadingView();
        auto& nc = NotificationCenter::defaultCenter();
        if (r.success()) {
            const QVariantMap d = r.resDict();
            const QString msg = d.value(QStringLiteral("msg")).toString();
            const QString closePrice = d.value(QStringLiteral("closePrice")).toString();
            // An empty msg falls back to the standard title, and an empty closePrice to the price
            // that was sent.
            const QString title = msg.isEmpty() ? lsk("LSK_3_91") : msg;
            const QString shownPrice = closePrice.isEmpty() ? price : closePrice;
            const QString push = d.value(QStringLiteral("pushDlgUrl")).toString();
            if (!push.isEmpty()) WindowCenter::webWindowWithUrl(push, QStringLiteral("Qorvex Vantro"));
            nc.post(NFCK_DeleteSuccess_CZ, orderId);
            if (d.value(QStringLiteral("profitLoss")).toBool() && mo->useJuan() && WindowCenter::MaskGuide_notShow(7))
                nc.post(NFCK_MG_Recharge);
            if (self) {
                self->m_list.removeIf([&](const auto& h) { return h->orderId == orderId; });
                // Has to happen before runCloseQueue, which starts with the first id left. If A is
                // closing when a close-all queues A, B and C, removing A here leaves B and C to
                // follow, and A is not sent twice.
                self->m_closeArr.removeAll(orderId);
                self->m_curMo = nullptr;
            }
            // The position leaves the account record, every list and the chart at once (the hub's
            // NFCK_ReloadAccount rebuilds this tab); the account is fetched again for the balance
            // that now holds the realised profit.
            if (LTUser::hasLogin() && session == LTUser::sessionGeneration()) {
                LTPublicData::sharedData().dropClosedHolds({orderId});
                nc.post(NFCK_ReloadAccountInfo);
            }
            const QVariantMap compensation = d.value(QStringLiteral("compensationModel")).toMap();
            if (!compensation.isEmpty()) {
                WindowCenter::showCloseLossWindow(compensation);
            } else {
                const QVariantMap toast{{QStringLiteral("title"), title}, {QStringLiteral("price"), shownPrice}, {QStringLiteral("code"), mo->code}};
                if (inWindow) NSView_SaveImg::lt_showSuccessView(toast);
                else NSView_SaveImg::lt_mainShowSuccessView(toast);
            }
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            // Positions queued by a close-all confirmed meanwhile are closed next, one by one.
            if (self) self->runCloseQueue(std::move(token));
            else token.finish();
            return;
        }
        // A failed close ends the chain: runCloseQueue is not called, so positions queued behind
        // it are not sent. The next close to start replaces the queue.
        WindowCenter::errorReqWindow(r, lsk("LSK_3_92"));
        WindowCenter::hideRecordsConfirm(kConfirmTag);
        token.finish();
    });
}

void HoldView::runCloseQueue(BusyGuard::Token token)
{
    // A queued position that is gone or whose market is closed is skipped.
    const auto& holds = LTPublicData::sharedData().holds;
    // With A, B and C queued, A gone and B's market closed, both are dropped and C goes to
    // askPrice. C's id stays in the queue until its own success reply removes it. The token is
    // finished here only once the queue runs empty.
    while (!m_closeArr.isEmpty()) {
        const QString id = m_closeArr.constFirst();
        const auto it = std::find_if(holds.cbegin(), holds.cend(), [&](const auto& h) { return h && h->orderId == id; });
        if (it == holds.cend() || onlyCheckXS(**it)) {
            m_closeArr.removeFirst();
            continue;
        }
        m_curMo = *it;
        askPrice(std::move(token));
        return;
    }
    token.finish();
}

void HoldView::closeAll()
{
    // During a single close the shown positions are queued behind it; a running close-all refuses.
    if (m_batchRunning && refuseWhileClosing()) return;
    QSet<QString> ids;
    int closed = 0;
    for (const auto& hold : m_list) {
        if (ids.contains(hold->orderId)) continue;
        ids.insert(hold->orderId);
        if (onlyCheckXS(*hold)) ++closed;
    }
    // Gives up only when every distinct order shown is in a closed market: three of three stops
    // here, two of three goes on.
    if (!ids.isEmpty() && closed == ids.size()) {
        NSView_SaveImg::lt_showTips(mainView(), lsk("LSK_3_161"));
        return;
    }
    QPointer<HoldView> self(this);
    // Runs after the confirm, so it looks at the state afresh. Behind a single close the shown
    // positions are queued, and that chain picks them up after its reply. If a batch is running,
    // begin() yields no token and the tip shows. When idle, one batch request is sent.
    auto start = [self] {
        if (!self) return;
        if (self->m_closeBusy.busy() && !self->m_batchRunning) {
            TrackManager::track(QStringLiteral("3_1_5"));
            self->queueShownPositions();
            WindowCenter::hideRecordsConfirm(kConfirmTag);
            return;
        }
        BusyGuard::Token token = self->m_closeBusy.begin();
        if (!token) {
            NSView_SaveImg::lt_showTips(tipView(self->m_showInWindow), lsk("LSK_3_241"));
            return;
        }
        TrackManager::track(QStringLiteral("3_1_5"));
        self->sendCloseAll(std::move(token));
    };
    if (SettingWindow::yjjy_jd()) return start();
    WindowCenter::showRecordsConfirm(kConfirmTag, 2, {}, start, [self] {
        if (self && !self->m_closeBusy.busy()) self->m_closeArr.clear();
    });
}

void HoldView::queueShownPositions()
{
    // Replaces the queue instead of extending it, so it mirrors the rows shown at this moment, in
    // table order and with each order once.
    m_closeArr.clear();
    for (const auto& hold : m_list)
        if (!m_closeArr.contains(hold->orderId)) m_closeArr.append(hold->orderId);
}

void HoldView::sendCloseAll(BusyGuard::Token token)
{
    QStringList ids;
    for (const auto& hold : m_list) ids.append(hold->orderId);
    queueShownPositions();
    // Tells a batch from a single close, as m_closeBusy is busy in both. closeAll queues behind a
    // single close but refuses during a batch.
    m_batchRunning = true;
    NSView_SaveImg::lt_showLoadingViewMsg(tipView(m_showInWindow), lsk("LSK_3_241"));
    QPointer<HoldView> self(this);
    const bool inWindow = m_showInWindow;
    const quint64 session = LTUser::sessionGeneration();
    // No price is asked for first, unlike a single close: the ids go out in one request with the
    // current time.
    RequestCenter::reqOrderCloseWithOrderIds(ids, NSDate_LT::curMSString(), 0, [self, ids, inWindow, session, token](const LTResponse& r) mutable {
        // Reset on success and failure alike. Left true, a later single close would be taken for a
        // batch, and closeAll would refuse where it should queue.
        if (self) self->m_batchRunning = false;
        NSView_SaveImg::lt_hideLoadingView();
        WindowCenter::hideRecordsConfirm(kConfirmTag);
        if (r.success()) {
            const QVariantMap d = r.resDict();
            const qint64 fail = d.value(QStringLiteral("failNum")).toLongLong();
            const qint64 ok = d.value(QStringLiteral("successNum")).toLongLong();
            // Every position sent was closed: they leave the lists at once; otherwise the fetch
            // below tells which are left.
            if (ok >= 1 && fail == 0 && LTUser::hasLogin() && session == LTUser::sessionGeneration()) {
                LTPublicData::sharedData().dropClosedHolds(ids);
                if (self) self->m_closeArr.clear();
            }
            NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
            QString tip;
            // Two closed and one failed gives the message with both numbers; with only one kind
            // the plain success or failure text is used. If both counts are 0, no tip appears.
            if (ok >= 1 && fail >= 1) tip = WQLanguage::localizedStr(QStringLiteral("LSK_3_245"), {QString::number(ok), QString::number(fail)});
            else if (ok >= 1) tip = lsk("LSK_3_91");
            else if (fail >= 1) tip = lsk("LSK_3_244");
            if (!tip.isEmpty()) NSView_SaveImg::lt_showTips(tipView(inWindow), tip);
            const QVariantMap compensation = d.value(QStringLiteral("compensationModel")).toMap();
            if (!compensation.isEmpty()) WindowCenter::showCloseLossWindow(compensation);
        } else {
            WindowCenter::errorReqWindow(r, lsk("LSK_3_92"));
        }
        // One finish covers both outcomes. The queue is not run afterwards, since all its ids went
        // out in the batch.
        token.finish();
    });
}

// ---------------------------------------------------------------- texts and colours

void HoldView::changeLanguage()
{
    // The choices have not changed; setting them again lets the tool bar write its captions in the
    // new language. The header's titles come before layoutTable, which measures by them.
    m_tool->setMo_cz_p(m_mo0);
    m_tool->setMo_cz_d(m_mo1);
    m_tool->setMo_cz_t(m_tradeTypeMo);
    m_header->configHeaderData();
    // The columns' widths follow the language's titles.
    layoutTable();
    reloadData_Tables();
}

void HoldView::changeThemeColor()
{
    RecordScrollers::applyTheme(this, m_table, m_hScroll);
    m_tool->changeThemeColor();
    // These pointers are null until a menu has been opened, and again once it is destroyed, so
    // each is tested first.
    for (RecordMenu* menu : {m_productMenu.data(), m_directionMenu.data(), m_tradeTypeMenu.data()})
        if (menu) menu->changeThemeColor();
    if (m_rightMenu) m_rightMenu->changeStyle_RightMenu();
    nfc_RecordReload();
}
