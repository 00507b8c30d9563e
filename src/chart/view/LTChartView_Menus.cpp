// The chart view's menus: the show-lines menu and its display switches, the right-click menus
// (the chart's own and a selected drawing's), and the teardown of a chart that is let go.
#include "chart/view/LTChartView.h"
#include "foundation/Shorthands.h"

#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/CrossMenu.h"
#include "chart/view/IntervalMask.h"
#include "chart/view/IntervalMenu.h"
#include "chart/view/IntervalView.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartTool.h"
#include "chart/view/LTKLineDocumentView.h"
#include "chart/view/RightMouseView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TolTipButton.h"

#include <QApplication>
#include <QTimer>

namespace {
void track(const char* event) { TrackManager::track(QString::fromLatin1(event)); }
QString keyOf(const char* key) { return QString::fromLatin1(key); }

// Reads a stored switch, stores its negation and returns the new value.
bool toggleFlag(const char* key)
{
    const bool on = !UserSetManger::usm_getAddUserIdFlag(keyOf(key));
    UserSetManger::usm_setAddUserId(keyOf(key), on);
    return on;
}
// Base of the aTag numbers on the drawing panel's buttons: row k carries 900 + k, and
// drawRightMouseAction subtracts the base again.
constexpr int kDrawItemTag = 900;
} // namespace

// ---------------------------------------------------------------- show-lines menu

CVShowLineMenu* LTChartView::showLineMenuIfMade() const { return m_showLineMenu.data(); }
// The IfMade getters only look and give null for a view that does not exist, whereas the getters
// without that suffix build the view on first use.
QWidget* LTChartView::mouseMaskIfMade() const { return m_mouseMask.data(); }
IntervalMenu* LTChartView::intervalMenuIfMade() const { return m_intervalMenu.data(); }
IntervalView* LTChartView::intervalViewIfMade() const { return m_intervalView.data(); }
IntervalMask* LTChartView::intervalMaskIfMade() const { return m_intervalMask.data(); }
RightMouseView* LTChartView::rightMouseViewIfMade() const { return m_rightMouseView.data(); }
LTBaseView* LTChartView::drawRightMouseViewIfMade() const { return m_drawRightMouseView.data(); }


// Builds the menu on first use and returns the same one afterwards. The callbacks hold the chart
// through a QPointer, because configShowLineMenuBounds moves the menu into another view and a
// click could otherwise reach a deleted chart.
CVShowLineMenu* LTChartView::showLineMenu()
{
    if (m_showLineMenu) return m_showLineMenu;
    configShowLineMenuTitles();
    auto* menu = new CVShowLineMenu(this);
    QPointer<LTChartView> self(this);
    menu->menuItemBlock = [self](int idx, const QString&) {
        if (self) self->clickShowLineMenuIdx(idx);
    };
    menu->menuSubItemBlock = [self](int idx, int subIdx) {
        if (!self) return;
        if (idx == 2 && (subIdx == 0 || subIdx == 1)) track(subIdx == 0 ? "1_26_13" : "1_26_14");
        // The order of the arguments turns round here: the menu reports row then sub-row, while
        // the method takes sub-row then row.
        self->clickShowLineMenuSubIdx(subIdx, idx);
    };
    menu->menuEnterBlock = [](bool entered, int idx) {
        if (entered && idx == 0) track("1_58_3");
    };
    m_showLineMenu = menu;
    return menu;
}

// Fills the row titles and, for style 0, the sub-lists, keyed by row index as text. The positions
// are a contract with clickShowLineMenuIdx and clickShowLineMenuSubIdx, which switch on the bare
// index, so a row moved here must move there too.
void LTChartView::configShowLineMenuTitles()
{
    showLineSubListDict.clear();
    if (chartStyle == 0) {
        showLineMenuTitles = {lsk("LSK_3_222"), lsk("LSK_2_90"), lsk("LSK_2_59"), lsk("LSK_2_60"),
                              lsk("LSK_2_61"), lsk("LSK_2_62"), lsk("LSK_2_176")};
        showLineSubListDict.insert(QStringLiteral("0"), {lsk("LSK_3_224"), lsk("LSK_3_223")});
        showLineSubListDict.insert(QStringLiteral("1"), {lsk("LSK_2_91"), lsk("LSK_2_92")});
        showLineSubListDict.insert(QStringLiteral("2"), {lsk("LSK_2_166"), lsk("LSK_2_167"), lsk("LSK_5_25")});
    } else {
        showLineMenuTitles = {lsk("LSK_2_59"), lsk("LSK_2_60"), lsk("LSK_2_61"), lsk("LSK_2_62")};
    }
}

void LTChartView::configShowLineMenuDatas()
{
    // Has to come first: making the menu also builds the titles and sub-lists that the lines below
    // hand over, and the check marks are skipped while no menu exists.
    CVShowLineMenu* menu = showLineMenu();
    menu->setSubListDict(showLineSubListDict);
    configShowLineMenuCheckDict();
    menu->configDatas(showLineMenuTitles);
}

void LTChartView::configShowLineMenuCheckDict()
{
    // A switch can change before the menu was ever opened; the marks are then read when
    // configShowLineMenuDatas first fills it.
    if (!m_showLineMenu) return;
    QVariantMap marks = chartStyle == 0 ? UserSetManger::getUSM_SetLineDict() : UserSetManger::getUSM_SetLineDict_newbie();
    if (chartStyle == 0) {
        // The first three rows show their state in their sub-rows.
        for (const char* k : {"0", "1", "2"}) marks.insert(keyOf(k), false);
        // Row 6 is not taken from the stored switches: its mark follows the shared flag for
        // showing drawings.
        marks.insert(QStringLiteral("6"), LTPublicData::sharedData().canShowDrawLine);
    }
    m_showLineMenu->setCheckIconDict(marks);
    // A menu already filled shows the new marks at once.
    for (CVShowLineMenuItem* row : m_showLineMenu->rows()) row->checkIVShow(marks.value(QString::number(row->tagIdx)).toBool());
}

// Stretches the menu over its whole host; the visible box inside it is set apart from this through
// configContentRect. The menu ends up hidden, so callers finish with show(true).
void LTChartView::configShowLineMenuBounds(QWidget* view)
{
    if (!m_showLineMenu) return;
    if (view && m_showLineMenu->parentWidget() != view) m_showLineMenu->setParent(view);
    m_showLineMenu->setGeometry(view ? view->rect() : QRect());
    m_showLineMenu->configSubsFrame();
    m_showLineMenu->show(false);
}

void LTChartView::showLineMenuAction_Normal(double x, double y)
{
    CVShowLineMenu* menu = showLineMenu();
    QWidget* host = LTPublicData::sharedData().keyWindow.data();
    if (!host) host = window();
    const double W = host->width();
    // 270 is room for the menu and a sub-list, 135 each. In a host 1000 wide, a click at x 800
    // would need 1070, so the menu moves to 683, its right edge ends at 818 and the sub-lists open
    // to the left. A click at x 700 needs 970 and stays where it is.
    const bool left = x + 270 > W;
    if (left) x = x + 18 - 135;
    configShowLineMenuBounds(host);
    menu->setShowLeftSubs(left);
    menu->configContentRect(QRectF(x, y + 23, 135, 0));
    configShowLineMenuDatas();
    menu->show(true);
}

void LTChartView::showLineMenuAction(uint, const QPointF& p)
{
    CVShowLineMenu* menu = showLineMenu();
    QWidget* host = LTPublicData::sharedData().frontWinView();
    if (!host) host = window();
    configShowLineMenuBounds(host);
    // Right edge on the button's right edge, 5 points under the button.
    menu->configContentRect(QRectF(p.x() - 135, p.y() + 5, 135, 0));
    configShowLineMenuDatas();
    menu->show(true);
}

// Carries out a click on a main row: the action for the row stores the new state and updates the
// chart, then the check marks are read again and the change is announced with the row and the
// chart style that sent it.
void LTChartView::clickShowLineMenuIdx(int idx)
{
    auto crosshair = [this] {
        // The crosshair switch is stored as a number, 0 for off. The variable holds the new state,
        // not the old one: a stored 0 gives true, and 1 is written back.
        const bool on = UserSetManger::usm_getAddUserIdIdx(keyOf("UDk_ShowCrossLine")) == 0;
        UserSetManger::usm_setAddUserIdIdx(keyOf("UDk_ShowCrossLine"), on ? 1 : 0);
        flag_ShowCrossLine = on;
        // Switching off must also take away a crosshair that is on screen now, since the flag
        // alone removes nothing already drawn.
        if (!on) {
            showFlag_CL = false;
            crossAllSubViewShow(false);
        }
        track(on ? "1_26_3" : "1_26_4");
    };
    auto holdLines = [this] {
        flag_ShowHoldLine = toggleFlag("UDk_ShowHoldLine");
        if (flag_ShowHoldLine) czx_showHoldLines();
        else czx_removeHoldLines();
        track(flag_ShowHoldLine ? "1_26_5" : "1_26_6");
    };
    auto remindLines = [this] {
        flag_ShowRemindLine = toggleFlag("UDk_ShowRemindLine");
        if (flag_ShowRemindLine) czx_showRemindLines();
        else czx_removeRemindLines();
        track(flag_ShowRemindLine ? "1_26_9" : "1_26_10");
    };
    auto mainInd = [this] {
        // The main pane becomes the target of the right-click menu, so that its indicator entries
        // speak of the same pane as this switch.
        rightMouseChartIdx = 0;
        if (m_rightMouseView) m_rightMouseView->setChartIdx(0);
        flag_ShowMainInd = toggleFlag("UDk_ShowMainInd");
        if (m_mainLayer) m_mainLayer->setHidden(!flag_ShowMainInd);
        m_mainTool->setHideTip(!flag_ShowMainInd);
        reloadKLine();
        configIndicators(nullptr);
        track(flag_ShowMainInd ? "1_26_7" : "1_26_8");
    };
    // The same action has a different row in each style: hold lines are row 3 here and row 1 in
    // the other list. Rows 0 to 2 of style 0 act through their sub-rows, so a click on the row
    // itself changes no switch.
    if (chartStyle == 0) {
        switch (idx) {
        case 3: holdLines(); break;
        case 4: remindLines(); break;
        case 5: mainInd(); break;
        case 6: drawWin()->eyeBtnAction(); break;
        default: break;
        }
    } else {
        switch (idx) {
        case 0: crosshair(); break;
        case 1: holdLines(); break;
        case 2: remindLines(); break;
        case 3: mainInd(); break;
        default: break;
        }
    }
    // Comes after the switch, because the marks are read from the stored values.
    configShowLineMenuCheckDict();
    NotificationCenter::defaultCenter().post(NFCK_SetShowLines, QVariant(),
                                             {{QStringLiteral("idx"), idx}, {QStringLiteral("sender"), chartStyle}});
}

// Here s is the sub-row and i the main row. Row 2 sets the crosshair type, row 1 the bar drawing
// and row 0 the buy and sell lines; these rows exist in style 0 alone.
void LTChartView::clickShowLineMenuSubIdx(int s, int i)
{
    if (i == 2) {
        // Taken before the flags below are overwritten, so showCrossTip learns whether the
        // crosshair was on before this click.
        const bool before = flag_ShowCrossLine;
        UserSetManger::usm_setAddUserIdIdx(keyOf("UDk_ShowCrossLineType"), s);
        flag_ShowCrossLineType = s;
        showCrossTip(before);
        // Sub-rows 0 and 1 are two crosshair types and sub-row 2 means off: s = 2 stores type 2,
        // sets the switch to 0 and hides the crosshair.
        const bool on = s < 2;
        UserSetManger::usm_setAddUserIdIdx(keyOf("UDk_ShowCrossLine"), on ? 1 : 0);
        flag_ShowCrossLine = on;
        if (!on) {
            showFlag_CL = false;
            crossAllSubViewShow(false);
        }
        track(on ? "1_26_3" : "1_26_4");
    } else if (i == 1) {
        if (s == 0 || s == 1) {
            UserSetManger::usm_setAddUserId(keyOf("UDK_ShowBarLine"), s == 1);
            track(s == 0 ? "1_26_11" : "1_26_12");
        }
    } else if (i == 0) {
        if (s == 0 || s == 1) reqSetBuySellLineType(s == 1);
    }
    reloadWHAndKLine();
}

void LTChartView::change_BuySellPrice(bool buy)
{
    // The choice goes into the chart, the shared data and the user's settings before the post, so
    // an observer that reads any of the three already finds the new value.
    flag_BuyPrice = buy;
    LTPublicData::sharedData().buyLineTyp = buy;
    UserSetManger::usm_setAddUserId(UserSetManger::buyPriceKey(), buy);
    NotificationCenter::defaultCenter().post(NFCK_ChangeBuySellLine);
}

void LTChartView::addObserver_SetShowLines()
{
    // Registered under this object, which is how clearChart can remove it with a single
    // removeObserver call.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_SetShowLines, [this](const Notification& n) { nfc_SetShowLines(n); });
}

void LTChartView::nfc_SetShowLines(const Notification& n)
{
    // Both chart styles share the stored switches, so a choice made in the other style is not
    // applied here a second time: the sender and index are read from the object, which the
    // poster leaves empty.
    const QVariantMap info = n.object.toMap();
    if (!info.contains(QStringLiteral("sender")) || !info.contains(QStringLiteral("idx"))) return;
    const uint sender = info.value(QStringLiteral("sender")).toUInt();
    qint64 idx = info.value(QStringLiteral("idx")).toLongLong();
    if (sender == chartStyle) return;
    idx = chartStyle == 2 ? UserSetManger::lt_NormalToNewbie(idx) : UserSetManger::lt_NewbieToNormal(idx);
    if (idx < 0 || idx > 6) return;
    clickShowLineMenuIdx(int(idx));
}

// ---------------------------------------------------------------- right-click menus

void LTChartView::rightMouseDown(const QPointF& p)
{
    if (!LTUser::hasLogin()) return;
    showFlag_CL = false;
    // The crosshair goes first, so that it does not stay on screen beneath the menu that opens.
    showCrossLine(false);
    // An open editor means a drawing is selected, and its panel then takes the place of the
    // chart's menu. This holds in every chart style, while the chart's own menu below belongs to
    // style 0.
    if (m_editWin && !m_editWin->isHidden()) {
        LTBaseView* panel = drawRightMouseView();
        // The panel lives in another view than the click, so the point travels through global
        // coordinates into the panel's parent.
        const QPointF c = panel->parentWidget() ? QPointF(panel->parentWidget()->mapFromGlobal(m_docView->mapToGlobal(p.toPoint()))) : p;
        panel->show();
        panel->raise();
        reloadDrawRightMouseView();
        panel->move(c.toPoint());
        return;
    }
    if (chartStyle != 0) return;
    RightMouseView* menu = rightMouseView();
    // Must be set before configRightMouseShowInd, which picks the indicator to ask about by this
    // index.
    rightMouseChartIdx = toolIdx(p);
    menu->setChartIdx(rightMouseChartIdx);
    configRightMouseShowInd();
    menu->show(true);
    // The menu covers its whole host, so the click is converted into the menu's own coordinates
    // and setCvp receives the place inside it.
    const QPointF c = menu->mapFromGlobal(m_docView->mapToGlobal(p.toPoint()));
    menu->setCvp(c);
}

RightMouseView* LTChartView::rightMouseView()
{
    if (m_rightMouseView) return m_rightMouseView;
    auto* menu = new RightMouseView(floatingHost());
    menu->hide();
    menu->setMo(mo);
    // Assigned before the frame is set, because configFrame_rightMouseView works on the member and
    // would return at once on null.
    m_rightMouseView = menu;
    configFrame_rightMouseView();
    QPointer<LTChartView> self(this);
    menu->menuItemBlock = [self](int idx, const QString&) {
        if (self) self->rmv_mainItem(idx);
    };
    menu->menuSubBlock = [self](int idx, int subIdx, const QString&) {
        if (self) self->rmv_subItem(subIdx, idx);
    };
    return menu;
}

// Copies the host's present size into the menu, so it has to run again whenever the host is
// resized.
void LTChartView::configFrame_rightMouseView()
{
    if (!m_rightMouseView || !m_rightMouseView->parentWidget()) return;
    m_rightMouseView->configFrame(QRectF(m_rightMouseView->parentWidget()->rect()));
}

// Tells which pane a point lies in: 0 for the main chart, 1 and 2 for the lower charts. With the
// main tool at the top, mainH 400, the first lower tool ending at y 430 and viceH 100, y 390 gives
// 0, y 480 gives 1 and y 560 gives 2.
int LTChartView::toolIdx(const QPointF& p) const
{
    if (chartNum == 0) return 0;
    const double y = p.y();
    const double mainTop = m_mainTool->geometry().top();
    qDebug("_viceTool.yh===%.2f rmy===%.2f", m_viceTool->geometry().top() + viceH, y);
    if (y < mainTop + mainH) return 0;
    // QRect::bottom() is one less than the real lower edge, hence the + 1.
    if (chartNum == 2) return y < m_viceTool->geometry().bottom() + 1 + viceH ? 1 : 2;
    // With a single lower chart the height of the click says nothing about which one it is; the
    // tool bar that is showing decides.
    return m_viceTool->isHidden() ? 2 : 1;
}

void LTChartView::configRightMouseShowInd()
{
    if (!m_rightMouseView) return;
    // Stays -1 for a pane index outside 0 to 2, and the menu then keeps the state it had.
    int type = -1;
    if (rightMouseChartIdx == 0) type = mainTyp;
    else if (rightMouseChartIdx == 1) type = viceTyp;
    else if (rightMouseChartIdx == 2) type = viceTyp2;
    if (type >= 0) m_rightMouseView->setShowInd(WindowCenter::StockSettingWindow_allEnableFlagWithType(type));
}

// Handles rows 0 to 4 of the right-click menu; rows 5 to 8 have sub-lists and arrive in
// rmv_subItem. Nearly all of these actions read the product, so without one nothing happens.
void LTChartView::rmv_mainItem(int i)
{
    if (!mo) return;
    switch (i) {
    case 0: configMO(mo); break;
    case 1:
        track("1_24_18");
        WindowCenter::showCreateOrderWindow(mo->code, true);
        break;
    case 2:
        track("1_24_19");
        WindowCenter::showSchemeCreateOrderWindow(mo->code, true, false, QString());
        break;
    case 3:
        track("1_24_17");
        WindowCenter::MarketAlertWindow_showWindow(mo->code);
        break;
    case 4: {
        auto& hub = LTPublicData::sharedData();
        QPointer<LTChartView> self(this);
        // The row is a toggle. The list is changed before the post, so observers read the new
        // contents. The tip follows half a second later and does not appear if the chart is gone
        // by then.
        if (hub.isFavoriteWithCode(mo->code)) {
            hub.favoriteList_Remove(mo);
            NotificationCenter::defaultCenter().post(NFCK_RemoveFavorite);
            QTimer::singleShot(500, this, [self] {
                if (self) self->removeFavoriteSuccess_showTip();
            });
        } else {
            hub.favoriteList_Add(mo);
            NotificationCenter::defaultCenter().post(NFCK_AddFavorite);
            QTimer::singleShot(500, this, [self] {
                if (self) self->addFavoriteSuccess_showTip();
            });
        }
        break;
    }
    default: break;
    }
}

// As in clickShowLineMenuSubIdx, the sub-row comes first and the main row second.
void LTChartView::rmv_subItem(int s, int i)
{
    switch (i) {
    case 5:
        if (s == 0 || s == 1) reqSetBuySellLineType(s == 1);
        break;
    case 6: {
        // Sub-row 0 opens the settings of the pane that was clicked. Any other sub-row toggles
        // that pane's indicator: its present flag is read and the opposite is passed on, so an
        // indicator that is on is sent false.
        if (s != 0) {
            if (rightMouseChartIdx == 0) showMainInd2(!WindowCenter::StockSettingWindow_allEnableFlagWithType(mainTyp));
            else if (rightMouseChartIdx == 1) showViceInd(!WindowCenter::StockSettingWindow_allEnableFlagWithType(viceTyp));
            else if (rightMouseChartIdx == 2) showViceInd2(!WindowCenter::StockSettingWindow_allEnableFlagWithType(viceTyp2));
        } else {
            if (rightMouseChartIdx == 0) m_mainTool->menu_showSettingWindow();
            else if (rightMouseChartIdx == 1) m_viceTool->menu_showSettingWindow();
            else if (rightMouseChartIdx == 2) m_viceTool2->menu_showSettingWindow();
        }
        break;
    }
    case 7:
        // A block set by the owner replaces the chart's own change. The drawings are refreshed in
        // either case, because the number of lower charts alters the layout they lie on.
        if (rmMenuBlock_changeChartNum) rmMenuBlock_changeChartNum(s);
        else changeNumberType(s);
        refreshDrawView();
        break;
    case 8:
        if (rmMenuBlock_changeTimeInd) rmMenuBlock_changeTimeInd(s);
        else changeTimeIndicator(s);
        break;
    default: break;
    }
}

void LTChartView::addFavoriteSuccess_showTip() { NSView_SaveImg::lt_showTips(this, lsk("LSK_2_246")); }
void LTChartView::removeFavoriteSuccess_showTip() { NSView_SaveImg::lt_showTips(this, lsk("LSK_2_247")); }

// Builds the panel for a selected drawing once, inside the floating host instead of the chart, and
// returns it hidden on first use. The caller shows, fills and places it.
LTBaseView* LTChartView::drawRightMouseView()
{
    if (!m_drawRightMouseView) {
        auto* panel = new LTBaseView(QRectF(0, 0, 135, 120), floatingHost());
        panel->setObjectName(QStringLiteral("drawRightMouseView"));
        panel->hide();
        NSView_SaveImg::setLt_bgColor(panel, theme().White_MainBG());
        // The background takes every click on the panel outside its items, and does nothing.
        auto* bg = NSButton_LTInit::lt_btnWithTarget(panel, [](QWidget*) {});
        bg->setParent(panel);
        bg->setGeometry(panel->rect());
        // Assigned before the reload, which works on the member and would find no panel otherwise.
        m_drawRightMouseView = panel;
        reloadDrawRightMouseView();
        NSView_SaveImg::lt_layerRadius(panel, 3);
    }
    NSView_SaveImg::lt_defaultShadow(m_drawRightMouseView);
    return m_drawRightMouseView;
}

// Brings the four rows up to date with the theme and the selected drawing. It runs at each
// opening, because the second and third titles depend on whether the drawing is locked or hidden
// now. Buttons from an earlier run are reused.
void LTChartView::reloadDrawRightMouseView()
{
    LTBaseView* panel = m_drawRightMouseView;
    if (!panel) return;
    NSView_SaveImg::setLt_bgColor(panel, theme().White_MainBG());
    const DrawLineMoPtr drawing = m_editWin ? m_editWin->mo() : nullptr;
    const bool locked = drawing && drawing->isLock;
    const bool hidden = drawing && drawing->isHide;
    const QString titles[4] = {lsk("LSK_2_193"), lsk(locked ? "LSK_2_153" : "LSK_2_152"), lsk(hidden ? "LSK_2_54" : "LSK_2_55"),
                               lsk("LSK_5_115")};
    for (int k = 0; k < 4; ++k) {
        TolTipButton* b = nullptr;
        // Finds the row's button by its tag. A child without the property reads as 0 and cannot
        // match 900 to 903.
        for (auto* c : panel->findChildren<TolTipButton*>(Qt::FindDirectChildrenOnly))
            if (c->property("aTag").toInt() == kDrawItemTag + k) b = c;
        if (!b) {
            b = new TolTipButton(panel);
            b->setBordered(false);
            b->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            b->setProperty("aTag", kDrawItemTag + k);
            b->setAction([this](QWidget* sender) { drawRightMouseAction(sender->property("aTag").toInt()); });
            b->show();
        }
        b->setTolBgColor(theme().Line_BG());
        // Rows are 30 high and 36 apart: the first starts at y 6, the last at 114 and ends at 144.
        // The panel height set after the loop is 150, which leaves the same margin of 6 at the
        // bottom.
        b->setFrame(QRectF(6, 6 + 36 * k, panel->width() - 12, 30));
        b->setTitle(QStringLiteral("  %1").arg(titles[k]));
        NSButton_LTInit::lt_setTitleColor(b, theme().Dark_Title());
    }
    NSView_SaveImg::setSH(panel, 6 + 36 * 4);
}

void LTChartView::drawRightMouseAction(int tag)
{
    DrawEditWindow* editor = m_editWin;
    // May be null, when there is no editor or it holds no drawing; each use below tests for that,
    // and the panel closes anyway.
    const DrawLineMoPtr drawing = editor ? editor->mo() : nullptr;
    switch (tag - kDrawItemTag) {
    case 0:
        track("1_46_1");
        if (editor) editor->cloneCurLayerAction();
        break;
    case 1:
        // The event is chosen before lockAction runs, as the state read here is the one the user
        // saw in the title.
        track(drawing && drawing->isLock ? "1_46_2" : "1_46_1");
        if (editor) editor->lockAction();
        break;
    case 2:
        track(drawing && drawing->isHide ? "1_46_5" : "1_46_4");
        if (editor) editor->hideShowAction();
        break;
    case 3:
        if (editor && editor->deleteAction) editor->deleteAction();
        break;
    default: break;
    }
    if (m_drawRightMouseView) m_drawRightMouseView->hide();
}

// ---------------------------------------------------------------- teardown

void LTChartView::clearChart()
{
    m_showing = false;
    m_cleared = true;
    // Replies still in flight would rebuild the views deleted below.
    m_loadGuard.invalidate();
    m_pageGuard.invalidate();
    m_drawGuard.invalidate();
    // The timer, the quotes, the observers and the key monitor stop before the layers and views
    // go, since each of them could call back into something already deleted.
    if (m_redrawTimer) m_redrawTimer->stop();
    m_quotes.stop();
    NotificationCenter::defaultCenter().removeObserver(this);
    removeKeyMonitor();
    m_priceLayer.reset();
    m_mainLayer.reset();
    m_viceLayer2.reset();
    m_viceLayer.reset();
    // The pieces that live in other windows' views go with the chart.
    for (QWidget* w : std::initializer_list<QWidget*>{m_crossMenu.data(), m_rightMouseView.data(), m_drawRightMouseView.data(),
                                                       m_intervalView.data(), m_showLineMenu.data()})
        if (w) w->deleteLater();
    dropDrawWindows();
    // The floating pieces above wait for the event loop, so a menu whose own click led here can
    // finish handling it. The chart's children are deleted at once, and since the list holds
    // direct children only, deleting one does not free another entry.
    QList<QWidget*> subs = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    while (!subs.isEmpty()) delete subs.takeLast();
}
