// The chart's pop-up lists on their own: the show-lines menu, the right-click panels and layer,
// the drop-down list opener and the indicator bar.
#include "foundation/Shorthands.h"
#include "support/TestSupport.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/IndicatorBar.h"
#include "chart/view/KLineMenu.h"
#include "chart/view/KLineMenuManager.h"
#include "chart/view/RightMouseMenu.h"
#include "chart/view/RightMouseView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QScrollArea>
#include <memory>
#include <QWidget>

#include <gtest/gtest.h>

namespace {


// A host window with a show-lines menu over it, the list 135 wide at (100, 50).
struct MenuHost {
    // host is the parent handed to the menu, so menu stays a raw pointer and must not outlive the
    // struct. Tests that need isVisible() to be true have to show host first.
    QWidget host;
    CVShowLineMenu* menu = nullptr;
    MenuHost()
    {
        host.resize(900, 700);
        menu = new CVShowLineMenu(&host);
        menu->setGeometry(host.rect());
        menu->configSubsFrame();
        // The rect's height is passed as 0 because the list works out its own height once
        // configDatas has given it rows. Only the corner and the width of 135 matter here.
        menu->configContentRect(QRectF(100, 50, 135, 0));
    }
};

// The number in each text equals the row's index, so titles(3) gives "Row 0", "Row 1" and "Row 2",
// and a test can check a reported title against the reported index.
QStringList titles(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i) out << QStringLiteral("Row %1").arg(i);
    return out;
}

} // namespace

// Two lists stay below the limit and one passes it. One-line rows are 27 points apart, so 16 rows
// need about 16 * 27 + 8 = 440 points and are shown whole, while 40 rows need about 1088 and are
// cut to 600.
TEST(ShowLineMenu, ListIsAsHighAsItsRowsUpToSixHundredPointsThenScrolls)
{
    struct Case { int rows; bool capped; };
    for (const Case c : {Case{3, false}, Case{16, false}, Case{40, true}}) {
        SCOPED_TRACE(c.rows);
        MenuHost h;
        h.menu->configDatas(titles(c.rows));
        // The height is summed from the real rows instead of a constant, since a row's height
        // depends on its text. The list adds 8 points to that sum.
        double sum = 0;
        for (CVShowLineMenuItem* row : h.menu->rows()) sum += row->height();
        EXPECT_DOUBLE_EQ(h.menu->maxH, 600);
        // contentH() is the full height of the rows and is not capped; only listFrame() stops at
        // maxH. The difference between the two is what the user can scroll.
        EXPECT_NEAR(h.menu->contentH(), sum + 8, 1);
        EXPECT_NEAR(h.menu->listFrame().height(), c.capped ? 600 : sum + 8, 1);
    }
}

TEST(ShowLineMenu, AWrappingTitleMakesItsRowTallerAndMovesTheNextRowsDown)
{
    MenuHost h;
    h.menu->configDatas({QStringLiteral("Short"), QStringLiteral("A rather long title that cannot fit on one line of the list"),
                         QStringLiteral("Next")});
    const auto rows = h.menu->rows();
    ASSERT_EQ(rows.size(), 3);
    // The factor 1.5 asks for a second line of text without fixing a font-dependent height. The
    // first row is the one-line reference.
    EXPECT_GT(rows[1]->height(), rows[0]->height() * 1.5);
    // Rows are stacked without gaps, so a row's top has to come from the real bottom of the one
    // before it. Tops computed as index times a fixed height would let the wrapped row overlap the
    // next one.
    EXPECT_EQ(rows[2]->y(), rows[1]->y() + rows[1]->height());
}

TEST(ShowLineMenu, ChecksComeFromTheDictionaryAndAMissingKeyIsUnchecked)
{
    MenuHost h;
    // The keys are row indexes written as strings. Row 1 is left out and row 2 is stored as false,
    // so both ways of being unchecked are covered. The dictionary is set before configDatas, which
    // builds the rows.
    h.menu->setCheckIconDict({{QStringLiteral("0"), true}, {QStringLiteral("2"), false}});
    h.menu->configDatas(titles(3));
    EXPECT_TRUE(h.menu->row(0)->checked);
    EXPECT_FALSE(h.menu->row(1)->checked);
    EXPECT_FALSE(h.menu->row(2)->checked);
}

TEST(ShowLineMenu, ARowWithASubListNeitherReportsNorClosesAPlainRowDoesBoth)
{
    MenuHost h;
    QList<std::pair<int, QString>> chosen;
    // The callback keeps index and title together, so one list shows both how often the menu
    // reported and what it reported.
    h.menu->menuItemBlock = [&](int i, const QString& t) { chosen.push_back({i, t}); };
    h.menu->setSubListDict({{QStringLiteral("0"), {QStringLiteral("a"), QStringLiteral("b")}}});
    h.menu->configDatas(titles(3));
    h.menu->show(true);
    // btnAction() stands in for a mouse click. Row 0 has a sub-list, so the click must leave the
    // menu open for the pointer to move on to that sub-list.
    h.menu->row(0)->btnAction();
    EXPECT_TRUE(chosen.isEmpty());
    // isHidden() is used because the host is never shown here: isVisible() would be false for a
    // child of an unshown window whatever the menu did.
    EXPECT_FALSE(h.menu->isHidden());
    h.menu->row(2)->btnAction();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0], std::make_pair(2, QStringLiteral("Row 2")));
    EXPECT_TRUE(h.menu->isHidden());
}

TEST(ShowLineMenu, SubListFollowsThePointerAndASubRowReportsParentAndSubRow)
{
    // This stored flag decides which sub row is checked: with true it is row 1, "Bars". It is
    // written before the sub-list is made.
    UserSetManger::usm_setAddUserId(QStringLiteral("UDK_ShowBarLine"), true);
    MenuHost h;
    // The host is really shown, since the isVisible() checks below need every ancestor to be
    // visible.
    h.host.show();
    QList<std::pair<int, int>> subs;
    h.menu->menuSubItemBlock = [&](int i, int s) { subs.push_back({i, s}); };
    h.menu->setSubListDict({{QStringLiteral("1"), {QStringLiteral("Candles"), QStringLiteral("Bars")}}});
    h.menu->configDatas(titles(4));
    h.menu->show(true);
    h.menu->row(1)->mouseEntered();
    // subMenuIfMade() returns the sub-list without making one, so the assertion proves that
    // entering row 1 created it.
    CVShowLineMenu* sub = h.menu->subMenuIfMade();
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(h.menu->curIdx, 1);
    // The sub-list stands 4 points right of the main list: 100 + 135 + 4 = 239. Its top is level
    // with the parent row, one 27-point row below the list's top: 50 + 27 = 77.
    EXPECT_DOUBLE_EQ(sub->listFrame().x(), 100 + 135 + 4);
    EXPECT_DOUBLE_EQ(sub->listFrame().y(), 50 + 27);
    EXPECT_FALSE(sub->row(0)->checked) << "the stored chart type is bars";
    EXPECT_TRUE(sub->row(1)->checked);
    h.menu->row(3)->mouseEntered();
    EXPECT_FALSE(sub->isVisible()) << "a plain row closes the sub-list";
    // Entering row 1 again reopens the sub-list that row 3 has just closed, so the choice below is
    // made from an open list.
    h.menu->row(1)->mouseEntered();
    sub->row(1)->btnAction();
    ASSERT_EQ(subs.size(), 1);
    // The pair is parent row first, then sub row. Both happen to be 1 here, so this check would
    // not notice the two being swapped.
    EXPECT_EQ(subs[0], std::make_pair(1, 1));
    EXPECT_FALSE(h.menu->isVisible());
    EXPECT_FALSE(sub->isVisible());
}

TEST(ShowLineMenu, SubListsOpenToTheLeftWhenAsked)
{
    MenuHost h;
    h.menu->setShowLeftSubs(true);
    h.menu->setSubListDict({{QStringLiteral("2"), {QStringLiteral("x")}}});
    h.menu->configDatas(titles(3));
    h.menu->lt_mouseEnter(true, 2);
    // On the left side the sub-list's right edge is 4 points from the main list, so x = 100 - 4 -
    // 135 = -39. The negative value is expected: the position is not clamped to the host.
    EXPECT_DOUBLE_EQ(h.menu->subMenu()->listFrame().x(), 100 - 4 - 135);
    EXPECT_DOUBLE_EQ(h.menu->subMenu()->listFrame().y(), 50 + 2 * 27);
}

// ---------------------------------------------------------------- right-click panel

TEST(RightMousePanel, HeightIsCappedAtTheVisibleRowCountAndTheRestScrolls)
{
    struct Case { int entries; double height, content; };
    // A panel is 37 points per row plus 8. Five entries need 5 * 37 + 8 = 193 for the content but
    // show three rows, 3 * 37 + 8 = 119; two entries need 2 * 37 + 8 = 82 and fit whole.
    for (const Case c : {Case{5, 119, 193}, Case{2, 82, 82}}) {
        SCOPED_TRACE(c.entries);
        RightMouseMenu panel;
        QVariantList d;
        for (int i = 0; i < c.entries; ++i) d << QStringLiteral("e%1").arg(i);
        panel.configDatas(d);
        EXPECT_EQ(panel.height(), int(c.height));
        EXPECT_EQ(panel.docView()->height(), int(c.content));
        // Row 1 starts after the top margin of 4 and one row of 37, and the item sits 2 points
        // down inside its own row, which gives 43. The 2 is not added per row, as the content
        // heights above show.
        EXPECT_EQ(panel.itemWithIdx(1)->y(), 4 + 37 + 2);
    }
}

TEST(RightMousePanel, WidthFollowsTheWidestTextAndNeverShrinks)
{
    const QString wide = QStringLiteral("A menu entry text that is rather wide indeed");
    // The expected width is measured with the same font at run time, so the test does not depend
    // on the fonts installed on the machine.
    const double w = NSString_LTABStr::lt_boundingW(wide, 20, NSFont_LT::lt_autoFont(16));
    // A guard for the test itself: if the text fitted in the least row width of 138, the checks
    // below would see that minimum and prove nothing about measuring.
    ASSERT_GT(w + 24, 138);
    struct Case { bool icons; double extra; };
    // The extra is the room around the text: 24 points for a plain entry, 33 when an icon stands
    // beside it.
    for (const Case c : {Case{false, 24}, Case{true, 33}}) {
        SCOPED_TRACE(c.icons);
        RightMouseMenu panel;
        panel.imgAndText = c.icons;
        panel.configDatas({QStringLiteral("a")});
        // 150 is the least panel width, the 138-point row plus 12 points around it. The same 12
        // appears in the wide case below.
        EXPECT_EQ(panel.width(), 150);
        EXPECT_EQ(panel.itemWithIdx(0)->width(), 138);
        // With imgAndText an entry is a map holding the text and an image name; without it an
        // entry is the bare string.
        const QVariant entry = c.icons ? QVariant(QVariantMap{{QStringLiteral("text"), wide}, {QStringLiteral("imgName"), QStringLiteral("CV_ChartNum1")}})
                                       : QVariant(wide);
        panel.configDatas({entry});
        EXPECT_NEAR(panel.itemWithIdx(0)->width(), w + c.extra, 1);
        EXPECT_NEAR(panel.width(), w + c.extra + 12, 1);
        // The width is taken after the wide fill, and the short entry is then loaded into the same
        // panel. A fresh panel would give 150, so equality shows that the wide width was kept.
        const int wideW = panel.width();
        panel.configDatas({QStringLiteral("a")});
        EXPECT_EQ(panel.width(), wideW) << "a refilled panel keeps its width";
    }
}

TEST(RightMousePanel, DisabledEntriesReportNoClickButStillReportThePointer)
{
    RightMouseMenu panel;
    // The flag is set before configDatas, so it is in place when the rows are made.
    panel.allEnable = false;
    QList<int> clicks, enters;
    panel.menuItemBlock = [&](int i, const QString&) { clicks << i; };
    // Both directions go into one list: entering row i is stored as i and leaving it as -i - 1.
    // Row 1 therefore gives 1 and then -2, and leaving row 0 would give -1, distinct from entering
    // it.
    panel.menuEnterBlock = [&](int i, bool in) { enters << (in ? i : -i - 1); };
    panel.configDatas({QStringLiteral("a"), QStringLiteral("b")});
    panel.itemWithIdx(1)->btnAction();
    panel.itemWithIdx(1)->mouseEntered();
    panel.itemWithIdx(1)->mouseExited();
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(enters, (QList<int>{1, -2}));
}

TEST(RightMousePanel, ChoosingAnIconEntryReportsItsIndexWithoutText)
{
    RightMouseMenu panel;
    panel.imgAndText = true;
    QList<std::pair<int, QString>> got;
    panel.menuItemBlock = [&](int i, const QString& t) { got.push_back({i, t}); };
    panel.configDatas({QVariantMap{{QStringLiteral("text"), QStringLiteral("one")}, {QStringLiteral("imgName"), QStringLiteral("CV_ChartNum1")}}});
    panel.selectItem(0);
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].first, 0);
    // The entry's map does carry the text "one", yet the callback receives an empty string for an
    // icon entry. A handler has to go by the index.
    EXPECT_TRUE(got[0].second.isEmpty());
    EXPECT_TRUE(panel.itemWithIdx(0)->isSelected);
}

// ---------------------------------------------------------------- right-click layer

namespace {
// A right-click layer filling a 1000 by 700 root, for a product with the given code. The product
// and the frame are set before a test shows the layer or opens a list.
struct RightMenuHost {
    QWidget root;
    RightMouseView* menu = nullptr;
    explicit RightMenuHost(const QString& code = QStringLiteral("EURUSD"))
    {
        root.resize(1000, 700);
        menu = new RightMouseView(&root);
        auto mo = std::make_shared<QuotationMO>();
        mo->code = code;
        menu->setMo(mo);
        menu->configFrame(QRectF(root.rect()));
    }
};
} // namespace

TEST(RightMouseLayer, FavouriteRowReadsByTheProductsFavouriteState)
{
    // The favourites live in shared data, so a change made here reaches every layer built later in
    // the same process.
    auto& hub = LTPublicData::sharedData();
    auto fav = std::make_shared<QuotationMO>();
    fav->code = QStringLiteral("XAUUSD");
    hub.favoriteProducts = {fav};
    struct Case { const char* code; const char* key; };
    for (const Case c : {Case{"XAUUSD", "LSK_2_41"}, Case{"EURUSD", "LSK_2_40"}, Case{"", "LSK_2_40"}}) {
        SCOPED_TRACE(c.code);
        RightMenuHost h(QString::fromLatin1(c.code));
        // The row texts are read after show(), once the layer has compared its product's code with
        // the favourites.
        h.menu->show(true);
        EXPECT_EQ(h.menu->datas.value(RightMouseView::Favorite).toString(), lsk(c.key));
    }
    // Empties the shared list so that the favourite does not leak into later tests.
    hub.favoriteProducts.clear();
}

TEST(RightMouseLayer, AlertRowShowsTheProductsAlertCount)
{
    auto& hub = LTPublicData::sharedData();
    // Only XAUUSD gets a count. EURUSD has no entry at all, and its row must then read as zero
    // alerts instead of dropping the number.
    hub.remindNums.insert(QStringLiteral("XAUUSD"), 3);
    RightMenuHost withAlerts(QStringLiteral("XAUUSD"));
    withAlerts.menu->show(true);
    EXPECT_EQ(withAlerts.menu->datas.value(RightMouseView::Alerts).toString(), WQLanguage::localizedStr(QStringLiteral("LSK_2_66"), {QStringLiteral("3")}));
    RightMenuHost without(QStringLiteral("EURUSD"));
    without.menu->show(true);
    EXPECT_EQ(without.menu->datas.value(RightMouseView::Alerts).toString(), WQLanguage::localizedStr(QStringLiteral("LSK_2_66"), {QStringLiteral("0")}));
    // The counts are shared data as well and are cleared for the tests that follow.
    hub.remindNums.clear();
}

TEST(RightMouseLayer, IndicatorRowsAreDisabledOnlyOnThePricePaneWithItsIndicatorHidden)
{
    struct Case { bool mainShown; int pane; bool enabled; };
    // Disabling needs both conditions: pane 0 and a hidden main indicator. The other three rows
    // break one condition each, and with the indicator hidden panes 1 and 2 stay enabled.
    for (const Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 1, true}, Case{false, 2, true}}) {
        SCOPED_TRACE(testing::Message() << c.mainShown << " pane " << c.pane);
        UserSetManger::usm_setAddUserId(QStringLiteral("UDk_ShowMainInd"), c.mainShown);
        RightMenuHost h;
        h.menu->setChartIdx(c.pane);
        h.menu->show(true);
        // The pointer entering the parent row opens its sub-list, so this must come before
        // subMenu() is asked for it.
        h.menu->menuEnter(RightMouseView::Indicator, true);
        RightMouseMenu* sub = h.menu->subMenu(RightMouseView::Indicator);
        ASSERT_TRUE(sub);
        EXPECT_EQ(sub->itemWithIdx(0)->isEnabledRow(), c.enabled);
        EXPECT_EQ(sub->itemWithIdx(1)->isEnabledRow(), c.enabled);
    }
}

TEST(RightMouseLayer, AListOpenedNearTheBottomIsMovedUpToEndThere)
{
    RightMenuHost h;
    h.menu->show(true);
    h.menu->setCvp(QPointF(300, 650));
    // QRect::bottom() is y + height - 1, hence the + 1 to get the real lower edge. A list opened
    // at y = 650 would run past the 700-point root, so it is shifted up while x stays at 300.
    EXPECT_EQ(h.menu->rMenu()->geometry().bottom() + 1, 700);
    EXPECT_EQ(h.menu->rMenu()->x(), 300);
    // The same list is placed again where it fits and must take y = 100 exactly, so the earlier
    // shift is not carried over.
    h.menu->setCvp(QPointF(300, 100));
    EXPECT_EQ(h.menu->rMenu()->y(), 100);
}

TEST(RightMouseLayer, HoverSwitchesSubListsAndClickingAParentRowOnlyCloses)
{
    RightMenuHost h;
    // The root is shown because the checks below use isVisible(), which is false under a hidden
    // window.
    h.root.show();
    QList<int> mains;
    int subs = 0;
    h.menu->menuItemBlock = [&](int i, const QString&) { mains << i; };
    h.menu->menuSubBlock = [&](int, int, const QString&) { ++subs; };
    h.menu->show(true);
    h.menu->setCvp(QPointF(100, 100));
    h.menu->menuEnter(RightMouseView::Indicator, true);
    ASSERT_TRUE(h.menu->subMenu(RightMouseView::Indicator)->isVisible());
    // The sub-list is level with its parent row: list top 100, margin 4, then six rows of 37 above
    // it, which gives 326.
    EXPECT_EQ(h.menu->subMenu(RightMouseView::Indicator)->y(), 100 + 4 + 6 * 37);
    h.menu->menuEnter(RightMouseView::ChartNum, true);
    EXPECT_FALSE(h.menu->subMenu(RightMouseView::Indicator)->isVisible());
    RightMouseMenu* count = h.menu->subMenu(RightMouseView::ChartNum);
    ASSERT_TRUE(count && count->isVisible());
    EXPECT_EQ(count->geometry().bottom(), h.menu->rMenu()->geometry().bottom()) << "bottom-aligned with the main list";
    // QRect::right() is x + width - 1, so + 1 reaches the real edge and + 5 is the gap between the
    // two lists.
    EXPECT_EQ(count->x(), h.menu->rMenu()->geometry().right() + 1 + 5);
    h.menu->rMenu()->itemWithIdx(RightMouseView::ChartNum)->btnAction();
    // A click on a parent row arrives through menuItemBlock with the row's own index. menuSubBlock
    // stays silent because no sub row was chosen.
    EXPECT_EQ(mains, (QList<int>{RightMouseView::ChartNum}));
    EXPECT_EQ(subs, 0);
    EXPECT_FALSE(h.menu->isVisible());
}

TEST(RightMouseLayer, SubListsMarkTheStoredChoices)
{
    // The choices are stored before the layer is made. The two index settings reappear as selIdx
    // unchanged, while the buy-price flag is a bool and maps to row 1 when true.
    NSUserDefaults_LT::lt_setObj(qint64(4), QStringLiteral("UDK_CTInterval_SelIdx"));
    NSUserDefaults_LT::lt_setObj(qint64(1), QStringLiteral("UDK_SelectChart_Number"));
    UserSetManger::usm_setAddUserId(UserSetManger::buyPriceKey(), true);
    RightMenuHost h;
    h.menu->show(true);
    struct Case { int row, selected; };
    for (const Case c : {Case{RightMouseView::Period, 4}, Case{RightMouseView::ChartNum, 1}, Case{RightMouseView::BuyPrice, 1}}) {
        h.menu->menuEnter(c.row, true);
        EXPECT_EQ(h.menu->subMenu(c.row)->selIdx, c.selected) << c.row;
    }
}

// ---------------------------------------------------------------- drop-down lists

TEST(KLineMenus, EachCallMakesANewListOverTheMainWindowCappedAtItsRowLimit)
{
    QWidget mainWin;
    mainWin.resize(800, 600);
    // The opener takes no parent argument. It puts the list over keyWindow, so that must be set
    // before the first call.
    LTPublicData::sharedData().keyWindow = &mainWin;
    QVariantList rows;
    for (int i = 0; i < 12; ++i) rows << QStringLiteral("r%1").arg(i);
    // -1 means nothing was chosen, which keeps a missing callback apart from a choice of row 0.
    int chosen = -1;
    KLineMenu* a = KLineMenuManager::showMenu(QRectF(10, 20, 60, 0), rows, 5, [&](int i, const QVariant&) { chosen = i; });
    KLineMenu* b = KLineMenuManager::showMenu(QRectF(10, 20, 60, 0), rows, [](int, const QVariant&) {});
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parentWidget(), &mainWin);
    // Twelve rows would need 12 * 36 = 432 points, but without a limit in the call the list stops
    // at eight rows, 288 points.
    EXPECT_DOUBLE_EQ(a->listRect().height(), 8 * 36);
    EXPECT_EQ(a->idx(), 5);
    EXPECT_EQ(b->idx(), 0) << "a form without a selected row marks row 0";
    a->selectItem(7);
    EXPECT_EQ(chosen, 7);
    KLineMenu* c = KLineMenuManager::showMenu(QRectF(0, 0, 60, 0), rows, 0, 1, 3, [](int, const QVariant&) {});
    // This form of the call passes its own row limit of 3, so the height is 108 instead of the
    // default 288.
    EXPECT_DOUBLE_EQ(c->listRect().height(), 3 * 36);
    // mainWin is a local widget, so the shared pointer has to be cleared before it goes out of
    // scope or it would dangle.
    LTPublicData::sharedData().keyWindow = nullptr;
}

// ---------------------------------------------------------------- indicator bar

namespace {
// Records the tags it receives. main and vice are the answers to the respondsTo queries, so a test
// can take an operation away while the object stays alive.
struct Picks : IndicatorBarDelegate {
    bool main = true, vice = true;
    QList<uint> mains, vices;
    bool respondsToSelectMain() const override { return main; }
    bool respondsToSelectVice() const override { return vice; }
    void selectMainIndicator(uint t) override { mains << t; }
    void selectViceIndicator(uint t) override { vices << t; }
};
} // namespace

TEST(IndicatorBarChoice, TagsGoToTheirOperationAndAreAnnounced)
{
    IndicatorBar bar(QRectF(0, 0, 300, 30));
    bar.configViceIndicator();
    EXPECT_EQ(bar.indicatorCount(), 10);
    EXPECT_EQ(bar.defTag, 200);
    Picks picks;
    bar.delegate = &picks;
    auto& nc = NotificationCenter::defaultCenter();
    // Recording starts before the first selectTag, so that each announcement is kept for the
    // comparison below.
    nc.setRecording(true);
    bar.selectTag(203);
    bar.selectTag(101);
    // From here the delegate denies having the main operation. Tag 102 must then skip the call,
    // yet it still appears among the announcements below.
    picks.main = false;
    bar.selectTag(102);
    EXPECT_EQ(picks.vices, (QList<uint>{203}));
    EXPECT_EQ(picks.mains, (QList<uint>{101})) << "an operation the delegate lacks is not called";
    QList<int> posted;
    // The centre records whatever is posted, so other notifications are filtered out by name
    // before the order of the tags is compared.
    for (const Notification& n : nc.recorded())
        if (n.name == NFCK_IndicatorClick) posted << n.object.toInt();
    EXPECT_EQ(posted, (QList<int>{203, 101, 102}));
    nc.setRecording(false);
}

TEST(IndicatorBarChoice, ADelegateThatHasGoneIsNotCalled)
{
    IndicatorBar bar(QRectF(0, 0, 300, 30));
    bar.configViceIndicator();
    auto picks = std::make_unique<Picks>();
    bar.delegate = picks.get();
    bar.selectTag(201);
    ASSERT_EQ(picks->vices, (QList<uint>{201}));
    // Destroys the delegate without touching bar.delegate. The bar has to notice by itself that
    // the object is gone, since calling through the old pointer would be undefined behaviour.
    picks.reset();
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    // One tag of each kind is sent, so both delegate paths are tried with the object gone. Tag 201
    // was chosen before recording began and is not in the expected list.
    bar.selectTag(203);
    bar.selectTag(101);
    QList<int> posted;
    for (const Notification& n : nc.recorded())
        if (n.name == NFCK_IndicatorClick) posted << n.object.toInt();
    EXPECT_EQ(posted, (QList<int>{203, 101})) << "the choice is still announced";
    nc.setRecording(false);
}
