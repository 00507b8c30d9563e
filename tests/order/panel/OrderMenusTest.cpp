// The order panel's lot-count and product drop-downs: building rows, publishing picks, the product
// reload against the broker, and how the right column drives them.
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "order/panel/ONumMenu.h"
#include "order/panel/OrderPNMenu.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include <QTest>

#include <memory>

namespace {


// Labels count from 1 while menu indices count from 0, so the row with idx 2 reads "3 lot". The
// click tests rely on that offset to tell an index from a label.
QVariantList lotRows(int n)
{
    QVariantList rows;
    for (int i = 0; i < n; ++i) rows << QVariantMap{{"DKStr_Left", QString::number(i + 1)}, {"DKStr_Right", "lot"}};
    return rows;
}

// Codes count from 0, so a code's number is also its row: "C21" sits at row 21. The pick and
// highlight tests compare the two directly.
QStringList someCodes(int n)
{
    QStringList codes;
    for (int i = 0; i < n; ++i) codes << QStringLiteral("C%1").arg(i);
    return codes;
}

// Counts the notifications a menu posts while the test runs.
struct Heard {
    // Stands as the observer for both registrations. A QObject cannot be copied, so neither can
    // this struct, and the this pointer captured by the handlers keeps naming the same object.
    QObject owner;
    QList<Notification> picks;
    int hidden = 0;
    // Counting starts at construction. Whatever a menu posted earlier, such as the announcement
    // made when its rows are built, is not in the numbers, so where a test creates this struct
    // decides what its expected counts mean.
    Heard(const QString& pick, const QString& hide)
    {
        auto& nc = NotificationCenter::defaultCenter();
        nc.addObserver(&owner, pick, [this](const Notification& n) { picks << n; });
        nc.addObserver(&owner, hide, [this](const Notification&) { ++hidden; });
    }
};

class OrderMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        column = std::make_unique<QWidget>();
        column->resize(240, 600);
    }
    void TearDown() override
    {
        // The menus are created with new and handed the column as their parent, so destroying the
        // column destroys them too. That is why the tests in this fixture never delete a menu
        // themselves.
        column.reset();
        // The selected product lives in the shared hub and would otherwise decide which row is
        // highlighted in the next test.
        hub().selProductMO.reset();
    }
    std::unique_ptr<QWidget> column;
};

// Rows cannot be laid out before the list box has a width, so configDatas keeps its list and
// configContentRect builds from it. Until then there are no rows and no pick is announced.
TEST_F(OrderMenus, LotRowsWaitForTheFirstRectangleAndKeepTheirWidthAfter)
{
    auto* menu = new ONumMenu(column.get());
    menu->setGeometry(column->rect());
    Heard heard(NFCK_ChangeOrder_SelNum, NFCK_HideVCBg_ONum);
    menu->configDatas(lotRows(3));
    EXPECT_EQ(menu->rowCount(), 0);
    EXPECT_TRUE(heard.picks.isEmpty());
    menu->configContentRect(QRectF(12, 100, 216, 144));
    EXPECT_EQ(menu->rowCount(), 3);
    // The button width is 16 less than the rectangle: 216 gives 200. The narrower rectangle below
    // would give 104 by the same sum, yet the width stays at 200 because only the first rectangle
    // sets it.
    EXPECT_EQ(menu->btnw(), 200);
    EXPECT_EQ(menu->rowTitle(2), "3 lot");
    menu->configContentRect(QRectF(20, 80, 120, 144));
    EXPECT_EQ(menu->btnw(), 200);
    // Every rebuild announces the current row again.
    ASSERT_EQ(heard.picks.size(), 1);
    // With a rectangle already in place the rows are rebuilt at once, which adds the second
    // announcement. The index is still 0, as no row has been picked.
    menu->configDatas(lotRows(5));
    ASSERT_EQ(heard.picks.size(), 2);
    EXPECT_EQ(heard.picks.last().object.toMap().value("idx").toLongLong(), 0);
    // An empty list changes nothing.
    menu->configDatas({});
    EXPECT_EQ(menu->rowCount(), 5);
    EXPECT_EQ(heard.picks.size(), 2);
}

// The menu has two rows, so index 1 is the last valid one, 2 is one past the end and -1 lies
// before the start. All three post a notification, but the last two carry an empty map instead of
// idx and dict.
TEST_F(OrderMenus, LotSelectionPublishesTheRowOrAnEmptyDictionary)
{
    struct Case { qint64 idx; bool hasRow; };
    auto* menu = new ONumMenu(column.get());
    menu->configContentRect(QRectF(12, 100, 216, 144));
    menu->configDatas({QVariantMap{{"DKStr_Left", "2"}}, QVariantMap{{"DKStr_Right", "x"}}});
    EXPECT_EQ(menu->rowTitle(0), "2 ");  // a missing key reads as the empty text
    EXPECT_EQ(menu->rowTitle(1), " x");
    for (const Case c : {Case{1, true}, Case{2, false}, Case{-1, false}}) {
        // A fresh counter for each case starts at zero and leaves out the announcement already
        // posted by configDatas.
        Heard heard(NFCK_ChangeOrder_SelNum, NFCK_HideVCBg_ONum);
        menu->setIdx(c.idx);
        ASSERT_EQ(heard.picks.size(), 1);
        const QVariantMap object = heard.picks.first().object.toMap();
        EXPECT_EQ(object.isEmpty(), !c.hasRow) << c.idx;
        if (c.hasRow) {
            EXPECT_EQ(object.value("idx").toLongLong(), c.idx);
            EXPECT_EQ(object.value("dict").toMap().value("DKStr_Right").toString(), "x");
        }
    }
}

TEST_F(OrderMenus, ClicksPickARowOrCloseTheMenu)
{
    auto* menu = new ONumMenu(column.get());
    // The menu covers the whole column while its list box starts at (12, 100). Without this size
    // the click at (5, 5) would not fall on the menu's own empty area.
    menu->setGeometry(column->rect());
    menu->configContentRect(QRectF(12, 100, 216, 144));
    menu->configDatas(lotRows(4));
    column->show();
    menu->show(true);
    Heard heard(NFCK_ChangeOrder_SelNum, NFCK_HideVCBg_ONum);
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu->isHidden());
    EXPECT_EQ(heard.hidden, 1);
    EXPECT_TRUE(heard.picks.isEmpty());
    // Hiding a hidden menu still tells its backdrop.
    menu->show(false);
    EXPECT_EQ(heard.hidden, 2);
    menu->show(true);
    // The height is the box top at 100, plus two full rows, plus the button's offset inside its
    // row, plus 10 pixels to land inside the button. That hits the third row, idx 2.
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(40, int(100 + 2 * ONumMenu::menuh + ONumMenu::btny + 10)));
    ASSERT_EQ(heard.picks.size(), 1);
    EXPECT_EQ(heard.picks.first().object.toMap().value("idx").toLongLong(), 2);
    EXPECT_EQ(menu->idx(), 2);
    EXPECT_TRUE(menu->isHidden());
    // Three hides were announced in all: the click outside, the direct show(false) and the pick,
    // which closes the menu as well.
    EXPECT_EQ(heard.hidden, 3);
}

// Unlike the lot menu, which ignores an empty list, this one drops its rows and codes when given
// one. Its pick also carries the bare code string and not a map.
TEST_F(OrderMenus, ProductMenuEmptiesOnAnEmptyListAndPicksByRow)
{
    auto* menu = new OrderPNMenu(column.get());
    menu->setGeometry(column->rect());
    // With 25 codes the menu stays clear of the reload that opening starts for fewer than 20,
    // which matters because this fixture has no broker.
    menu->configDatas(someCodes(25));
    EXPECT_EQ(menu->rowCount(), 0);
    menu->configContentRect(QRectF(12, 100, 216, 216));
    EXPECT_EQ(menu->rowCount(), 25);
    EXPECT_EQ(menu->rowTitle(3), "  C3");
    Heard heard(NFCK_ChangeOrder_SelCode, NFCK_HideVCBg_OCodeMenu);
    column->show();
    menu->show(true);
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(40, int(100 + 3 * OrderPNMenu::menuh + OrderPNMenu::btny + 10)));
    ASSERT_EQ(heard.picks.size(), 1);
    EXPECT_EQ(heard.picks.first().object.toString(), "C3");
    EXPECT_TRUE(menu->isHidden());
    EXPECT_EQ(heard.hidden, 1);
    menu->configDatas({});
    EXPECT_EQ(menu->rowCount(), 0);
    EXPECT_TRUE(menu->codes().isEmpty());
}

// The highlight is worked out when the menu opens, by looking up the hub's selected code among the
// rows. Building the rows leaves it at -1, even when the selected code is in the list.
TEST_F(OrderMenus, OnlyTheSelectedProductIsHighlightedWhenTheMenuOpens)
{
    auto sel = std::make_shared<QuotationMO>();
    sel->code = QStringLiteral("C21");
    hub().selProductMO = sel;
    auto* menu = new OrderPNMenu(column.get());
    menu->setGeometry(column->rect());
    menu->configContentRect(QRectF(12, 100, 216, 216));
    menu->configDatas(someCodes(30));
    EXPECT_EQ(menu->highlightedRow(), -1);
    menu->show(true);  // 30 codes: no reload
    EXPECT_EQ(menu->highlightedRow(), 21);
    // A rebuild (a new code list) highlights nothing until the next opening.
    menu->configDatas(someCodes(30));
    EXPECT_EQ(menu->highlightedRow(), -1);
    menu->show(false);
}

TEST_F(OrderMenus, Pictures_MenusScreenshot)
{
    auto sel = std::make_shared<QuotationMO>();
    sel->code = QStringLiteral("C1");
    hub().selProductMO = sel;
    auto* num = new ONumMenu(column.get());
    num->setGeometry(column->rect());
    num->configContentRect(QRectF(12, 40, 216, 144));
    QVariantList rows;
    for (const char* l : {"0.01", "0.1", "1", "10 with a long explanation of the lot"})
        rows << QVariantMap{{"DKStr_Left", l}, {"DKStr_Right", "lots"}};
    num->configDatas(rows);
    // Moves the selection off the first row, so the picture shows a chosen row between plain ones.
    num->setIdx(1);
    auto* codes = new OrderPNMenu(column.get());
    codes->setGeometry(column->rect());
    codes->configContentRect(QRectF(12, 260, 216, 216));
    codes->configDatas(someCodes(30));
    column->show();
    num->show(true);
    codes->show(true);
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        column->update();
        TestSupport::saveScreenshot(column.get(), day ? QStringLiteral("order-menus-day") : QStringLiteral("order-menus-night"));
    }
    // The theme object is shared by the whole test program, so later tests need it back on day.
    DayNightThemeManager::sharedData().setIsDay(true);
}

// ---------------------------------------------------------------- the product reload, against the broker

class OrderMenusLive : public NetTest {
protected:
    void TearDown() override
    {
        // The menus go first, so none is left alive while the hub's lists are emptied and the base
        // fixture shuts the connection down.
        column.reset();
        hub().allExchangeList.clear();
        hub().setProducts({});
        NetTest::TearDown();
    }
    std::unique_ptr<QWidget> column = std::make_unique<QWidget>();
};

// The two cases sit on either side of the limit: 20 codes open without a request, 19 start a
// reload.
TEST_F(OrderMenusLive, OpeningWithFewerThanTwentyCodesReloadsTheCatalogue)
{
    struct Case { int codes; bool reloads; };
    for (const Case c : {Case{20, false}, Case{19, true}}) {
        // Both cases talk to the same peer, so requests recorded earlier must not count for this
        // one.
        peer.api().clearRequests();
        auto* menu = new OrderPNMenu(column.get());
        menu->configContentRect(QRectF(12, 100, 216, 216));
        menu->configDatas(someCodes(c.codes));
        menu->show(true);
        if (c.reloads) {
            // A finished reload shows itself by replacing the menu's codes, so the wait ends when
            // the list differs from the one given above.
            ASSERT_TRUE(TestSupport::waitUntil([&] { return menu->codes() != someCodes(c.codes); })) << c.codes;
            EXPECT_EQ(peer.api().requestsTo("api/quotation/symbol/list").size(), 1);
            // One reply feeds several places: the hub's exchange list, its products and its type
            // name cache are filled, and the menu's list equals the hub's order codes.
            EXPECT_EQ(menu->codes(), hub().orderCodes());
            EXPECT_FALSE(hub().allExchangeList.isEmpty());
            ASSERT_FALSE(hub().products.isEmpty());
            EXPECT_TRUE(hub().typeNameCache.contains(hub().products.first()->code));
        } else {
            // A request that must not happen cannot be waited for, so the event loop runs for 100
            // ms to give a wrong one time to arrive.
            TestSupport::spin(100);
            EXPECT_TRUE(peer.api().requestsTo("api/quotation/symbol/list").isEmpty());
        }
        delete menu;
    }
}

TEST_F(OrderMenusLive, AFailedReloadKeepsTheRowsAndAReplyAfterTheMenuIsGoneIsDropped)
{
    // Holding the path keeps each request unanswered at the peer, which lets the test choose when
    // the reply comes and what the menu's state is by then.
    peer.api().holdPath("api/quotation/symbol/list", true);
    auto* menu = new OrderPNMenu(column.get());
    menu->configContentRect(QRectF(12, 100, 216, 216));
    menu->configDatas(someCodes(3));
    menu->show(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::error(QStringLiteral("500"), QStringLiteral("down"))));
    TestSupport::spin(200);
    EXPECT_EQ(menu->codes(), someCodes(3));
    // Closing and opening again with the same three codes sends a second request, so a failed
    // reload does not block the next attempt.
    menu->show(false);
    menu->show(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The request is still unanswered here, so its reply will arrive for a menu that no longer
    // exists.
    delete menu;
    peer.api().holdPath("api/quotation/symbol/list", false);
    ASSERT_TRUE(peer.api().releaseHeld(1));
    TestSupport::spin(200);  // the reply finds no menu and changes nothing
    // A reload that is carried through fills this list, as the test above shows, so an empty list
    // means the late reply was dropped.
    EXPECT_TRUE(hub().allExchangeList.isEmpty());
}

} // namespace
