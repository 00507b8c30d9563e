// The closed-positions tab against the simulated broker: the first page of 100, the product asked
// by name, the newest request's reply only, nothing asked while logged out.
#include "support/NetFixture.h"
#include "support/PlacedTexts.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/RecordMenuMO.h"

#include <QJsonArray>

#include <memory>

namespace {

// Checks the closed-position rows on their own and the history tab against the simulated broker.
// closeOne() opens and closes a position on the broker, make() builds the view and waits for its
// first page, and the filter tests then compare the parameters of the last request with the rows
// shown. Positions must be closed before make() or they are missing from that page. The row tests
// need no login and use plain TEST, so they look after the language themselves.
const QString kHoldHisViewUser = QStringLiteral("u-history-1");
const QString kHoldHisViewToken = QStringLiteral("tok-history-1");
const QString kHoldHisViewHistory = QStringLiteral("api/trade/positions/history/list");

class ClosedPositions : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kHoldHisViewUser, kHoldHisViewToken);
        logIn(kHoldHisViewUser, kHoldHisViewToken);
        account = peer.trading().accountOf(kHoldHisViewUser);
    }
    void TearDown() override
    {
        // The view is dropped while the fixture it sends its requests through is still up.
        view.reset();
        NetTest::TearDown();
    }
    // Opening and closing at once leaves only a history entry. A failed ASSERT leaves this helper
    // but not the calling test, which would go on with fewer rows.
    void closeOne(const char* code)
    {
        const auto* p = peer.market().product(QString::fromLatin1(code));
        const auto r = peer.trading().open(*account, p->id, "2", "0.1", "", "", false, false, "100");
        ASSERT_TRUE(r.ok());
        ASSERT_TRUE(peer.trading().close(*account, r.orderId).ok());
    }
    void make()
    {
        view = std::make_unique<HoldHisView>();
        view->configFrame(QRectF(0, 0, 1100, 300));
        view->show();
        view->showView(true);
        // Relies on showView(true) having started the load by the time it returns; otherwise
        // loading() would be false at once and the wait would pass before any reply.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    }
    int requests() { return int(peer.api().requestsTo(kHoldHisViewHistory).size()); }
    PeerTrading::Account* account = nullptr;
    std::unique_ptr<HoldHisView> view;
};

TEST(ClosedRow, ColumnsEndAt1643InBothModes)
{
    EXPECT_EQ(HoldHisCell::rowWidth(true), 1643);
    EXPECT_EQ(HoldHisCell::rowWidth(false), 1643);
}

// A copied sale's direction word shows whole in every language, its arrow and copy mark after it
// and the next column's text clear of them, in both trade modes.
TEST(ClosedRow, TheDirectionWordShowsWholeBeforeItsArrowAndCopyMarkInEveryLanguage)
{
    // Kept so that the language can be put back at the end, since it is shared by the whole
    // process.
    const QString before = WQLanguage::curLanguage();
    const char* const codes[] = {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};
    for (const char* code : codes) {
        WQLanguage::setLanguage(QLatin1String(code));
        for (const bool sell : {true, false}) {
            auto r = std::make_shared<HoldHisMO>();
            r->type = sell ? QStringLiteral("1") : QStringLiteral("0");
            // A non-zero copy id is what gives the row its copy mark, making this the widest case
            // after the word.
            r->copyId = 7;
            r->productName = QStringLiteral("Gold");
            r->orderNumber = QStringLiteral("0.50");
            r->lever = QStringLiteral("50");
            r->profitLoss = QStringLiteral("313.00");
            HoldHisCell cell;
            cell.bindData(r);
            // Sized to the full row so that no column is cut off by the widget's edge.
            cell.resize(int(HoldHisCell::rowWidth(cell.isNewTradeMode())), 27);
            const QString word = WQLanguage::ltLocalizedStr(QLatin1String(sell ? "LSK_3_5" : "LSK_3_4"));
            EXPECT_EQ(cell.shownText(HoldHisCell::Direction), word) << code;
            PlacedTextDevice device(cell.size());
            // Rendered into a device that notes each text with its box, so positions can be
            // compared as numbers instead of pixels. The flags leave out DrawChildren, so only
            // what the cell itself paints is recorded.
            cell.render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            const auto order = HoldHisCell::columnOrder(cell.isNewTradeMode());
            // The neighbour is looked up in the column order instead of being named, so the check
            // still fits after columns move, as long as Direction is not the last one.
            const auto next = order.at(order.indexOf(HoldHisCell::Direction) + 1);
            const QString nextShown = cell.shownText(next);
            // -1 stands for "not drawn" and makes the ASSERTs below fail. With both found, a word
            // ending at 70 needs the next text to start at 99 or later, 2 + 12 + 3 + 12 = 29
            // further on.
            double wordRight = -1, nextLeft = -1;
            for (const auto& item : device.engine.placed) {
                if (item.text == word) wordRight = item.box.right();
                if (item.text == nextShown) nextLeft = item.box.left();
            }
            ASSERT_GE(wordRight, 0) << code << " draws no whole \"" << word.toStdString() << '"';
            ASSERT_GE(nextLeft, 0) << code;
            // The arrow (2 + 12) and the copy mark (3 + 12) follow the word.
            EXPECT_LE(wordRight + 29, nextLeft) << code << ": the marks run into " << nextShown.toStdString();
            if (QLatin1String(code) == u"de-DE" && sell) TestSupport::saveScreenshot(&cell, QStringLiteral("closed-row-direction-de"));
        }
    }
    WQLanguage::setLanguage(before);
}

TEST_F(ClosedPositions, FirstPageOfAHundredAndTheProductAskedByName)
{
    // 52 XAUUSD and 51 EURUSD closes, three more than one page holds, so a list of 100 proves the
    // limit.
    for (int i = 0; i < 103; ++i) closeOne(i % 2 ? "EURUSD" : "XAUUSD");
    make();
    EXPECT_EQ(view->list().size(), 100);
    QJsonObject p = lastParams(peer, kHoldHisViewHistory);
    EXPECT_EQ(p.value("page").toInt(), 1);
    EXPECT_EQ(p.value("pageSize").toInt(), 100);
    // The key has to be sent even with no product chosen. The next check alone would not show
    // that, as a missing key also reads as an empty string.
    EXPECT_TRUE(p.contains("code"));
    EXPECT_EQ(p.value("code").toString(), QString());
    EXPECT_EQ(LTPublicData::sharedData().holdHistory.size(), 100);
    // The name comes from a row the broker sent, so the filter is sure to match something; it is
    // sent under the key "code".
    const QString name = view->list().first()->productName;
    ASSERT_FALSE(name.isEmpty());
    auto product = RecordMenuMO::create();
    product->idx = 1;
    product->name = name;
    const int before = requests();
    view->changeRecord_Sel(product);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(lastParams(peer, kHoldHisViewHistory).value("code").toString(), name);
    for (const auto& r : view->list()) EXPECT_EQ(r->productName, name);
    EXPECT_EQ(LTPublicData::sharedData().holdHistory.size(), 100);   // a filtered reply leaves the hub's copy
    // A menu record left at its defaults stands for "all products" and makes the request go out
    // with an empty code again.
    view->changeRecord_Sel(RecordMenuMO::create());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    EXPECT_EQ(lastParams(peer, kHoldHisViewHistory).value("code").toString(), QString());
}

TEST_F(ClosedPositions, OnlyTheNewestRequestsReplyApplies)
{
    closeOne("EURUSD");
    make();
    // Set after make(), so the first page loads normally and both range requests stay open
    // together.
    peer.api().route(kHoldHisViewHistory, [](const ApiCall&) { return ApiReply::held(); });
    auto range = RecordMenuMO::create();
    range->typ = 2;
    range->idx = 1;
    view->changeRecord_Sel(range);
    range = RecordMenuMO::create();
    range->typ = 2;
    range->idx = 2;
    // Unlike a repeated reload of the pending list, a second choice does not wait for the first
    // reply: both requests are out at once.
    view->changeRecord_Sel(range);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    QJsonArray three;
    for (int i = 0; i < 3; ++i) three.append(QJsonObject{{"orderId", QString::number(i)}, {"productName", "X"}});
    // The newer request, index 1, is answered first with one row, and the older one afterwards
    // with three. The row count therefore tells which reply was applied.
    ASSERT_TRUE(peer.api().answerHeld(1, ApiReply::ok(QJsonObject{{"orders", QJsonArray{QJsonObject{{"orderId", "new"}}}}})));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(QJsonObject{{"orders", three}})));
    // Gives the late reply time to arrive; if it were applied, the list would grow to three rows.
    TestSupport::spin(150);
    ASSERT_EQ(view->list().size(), 1);
    EXPECT_EQ(view->list().first()->orderId, QStringLiteral("new"));
}

TEST_F(ClosedPositions, AFailedLoadKeepsTheRowsAndLogoutAsksNothing)
{
    closeOne("EURUSD");
    make();
    ASSERT_EQ(view->list().size(), 1);
    // The view has one row by now, and a refused load must keep it instead of showing an empty
    // list.
    peer.api().route(kHoldHisViewHistory, [](const ApiCall&) { return ApiReply::error(QStringLiteral("50001"), QStringLiteral("busy")); });
    view->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    EXPECT_EQ(view->list().size(), 1);
    const int before = requests();
    // Logged out first and announced second, so the view already finds no user when it handles the
    // notice. It clears its rows without asking the broker.
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    TestSupport::spin(100);
    EXPECT_EQ(requests(), before);
    EXPECT_TRUE(view->list().isEmpty());
    EXPECT_EQ(view->listType(), 0);
}

// The volume column shows what the position traded, lots x 100 x the contract per hundredth, as
// the order panel named it: 0.10 lots of EURUSD are 10000 EUR.
TEST_F(ClosedPositions, VolumeIsTheQuantityTheLotsTraded)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    struct Trade { const char* code; const char* lots; const char* volume; };
    // By the rule above, 0.1 x 100 x 1000 gives 10000EUR, 1 x 100 x 1000 gives 100000USD and 0.05
    // x 100 x 1 gives 5oz.
    const Trade trades[] = {{"EURUSD", "0.1", "10000EUR"}, {"USDJPY", "1", "100000USD"}, {"XAUUSD", "0.05", "5oz"}};
    // Keyed by order number on both sides, so the order in which the rows are shown does not
    // matter.
    QHash<QString, QString> expected;   // order number -> volume
    for (const Trade& t : trades) {
        const auto* p = peer.market().product(QString::fromLatin1(t.code));
        const auto r = peer.trading().open(*account, p->id, "2", QString::fromLatin1(t.lots), "", "", false, false, "100");
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        ASSERT_TRUE(peer.trading().close(*account, r.orderId).ok());
        expected.insert(r.orderId, QString::fromLatin1(t.volume));
    }
    make();
    view->configFrame(QRectF(0, 0, 1700, 200));   // wide enough to show the volume column
    TestSupport::saveScreenshot(view.get(), QStringLiteral("closed_positions_volume"));
    QHash<QString, QString> shown;
    // Reads the row widgets that exist right now, hence the wide frame above. Cells whose order
    // number is not one of the three are passed over.
    for (HoldHisCell* row : view->findChildren<HoldHisCell*>())
        if (expected.contains(row->text(HoldHisCell::OrderID))) shown.insert(row->text(HoldHisCell::OrderID), row->shownText(HoldHisCell::Volume));
    // Comparing the whole maps also fails when a row is missing, not only when a volume is wrong.
    EXPECT_EQ(shown, expected);
}

TEST_F(ClosedPositions, Pictures_Screenshots)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    closeOne("EURUSD");
    closeOne("XAUUSD");
    make();
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        view->changeThemeColor();
        TestSupport::saveScreenshot(view.get(), QStringLiteral("closed_positions_%1").arg(day ? "day" : "night"));
    }
    theme.changeTheme(true);
}

} // namespace
