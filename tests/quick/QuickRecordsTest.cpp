// The quick records area: the open-order and closed-order rows, the filter bar and its menu, the
// closed-orders list against the simulated broker, the tab switch and the screenshots.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "support/TextFit.h"
#include "ApiServer.h"
#include "PeerMarket.h"
#include "PeerTrading.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldHisMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/HoldCell_Q.h"
#include "quick/HoldHisCell_Q.h"
#include "quick/HoldHisView_Q.h"
#include "quick/HoldView_Q.h"
#include "quick/QPublicData.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"
#include "quick/RecordMenu_Q.h"
#include "quick/RecordTable_Q.h"
#include "quick/RecordTool_Q.h"
#include "quick/RecordView_Q.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTMenuItem.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QScrollArea>
#include <QTest>

#include <functional>
#include <memory>

namespace {


// Checks the quick records area from the single row up to the whole box. The row tests bind
// hand-made orders and read back texts, colours and icons without a broker. QuickClosed then adds
// a logged-in user, a broker clock that the tests move and a closed-orders list, so that orders
// are placed, end and come back through real requests. The products, the account in use, the
// record type and the theme are shared state that the fixtures set and reset around each test.
// Line and scroller tests look at the rendered pixels, because a stray line cannot be seen in a
// widget's properties.
const QString kHistory = QStringLiteral("api/option/history/list");

std::shared_ptr<ProductMO> quickProduct(const char* contract, const char* point, const char* step)
{
    auto p = std::make_shared<ProductMO>();
    p->contract = QString::fromLatin1(contract);
    p->name = p->contract;
    p->calculatePoint = QString::fromLatin1(point);
    p->pointStep = QString::fromLatin1(step);
    return p;
}

// The profit and loss amounts are fixed at 8.50 and -10.00, so a test can tell from the result
// column which of the two was chosen. The empty default for change stands for an order that has
// had no quote yet. No stop prices are set, which matters to tests of those columns.
std::shared_ptr<HoldMO> hold(const char* contract, qint64 buyType, const char* open, const char* change = "")
{
    auto h = std::make_shared<HoldMO>();
    h->ID = QStringLiteral("Q1");
    h->contract = QString::fromLatin1(contract);
    h->buyType = buyType;
    h->createPrice = QString::fromLatin1(open);
    h->changePoint = QString::fromLatin1(change);
    h->stopProfitAmount = QStringLiteral("8.50");
    h->stopLossAmount = QStringLiteral("-10.00");
    h->amount = QStringLiteral("10");
    h->orderNum = QStringLiteral("1001");
    return h;
}

// The longest run of pixels of exactly that colour along one pixel row of the image.
int longestRun(const QImage& image, int y, const QColor& colour)
{
    int best = 0, run = 0;
    for (int x = 0; x < image.width(); ++x) {
        // A pixel of another colour sets the run back to 0, while best keeps the longest so far:
        // two matches, a gap and three matches give 3. Comparing rgb() leaves transparency out of
        // it.
        run = image.pixelColor(x, y).rgb() == colour.rgb() ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

std::shared_ptr<QuotationMO> quote(const char* code, const char* sell)
{
    auto q = std::make_shared<QuotationMO>();
    // The row takes its current price from sell, so no other price is filled in.
    q->code = QString::fromLatin1(code);
    q->excode = QStringLiteral("QORVEX");
    q->sell = QString::fromLatin1(sell);
    return q;
}

class QuickRecords : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        // Set after the reset, which would otherwise clear them again. ZERO has a step of 0 to
        // test the case without a usable pip size; GBPUSD, NONE and XAUUSD are left out on
        // purpose, so tests can use them as codes that are not quick products.
        QPublicData::sharedData().products = {quickProduct("EURUSD", "0.0001", "1"), quickProduct("ZERO", "0.0001", "0")};
        TrackManager::clearTrackedEvents();
        // The expected colours in the tables are read from the theme while a test runs, so each
        // test starts from the day theme whatever ran before it.
        theme().changeTheme(true);
    }
    void TearDown() override
    {
        QPublicData::sharedData().resetForTests();
        theme().changeTheme(true);
        NetTest::TearDown();
    }
};

// ---------------------------------------------------------------- open-order row

TEST_F(QuickRecords, PipsRoundOneDecimalTiesTowardZero)
{
    // The distance from the open price is divided by the pip size of 0.0001: 1.2357 - 1.2345 =
    // 0.0012 gives 12.0. Zero and small gains carry a plus sign, while a small loss that rounds to
    // zero carries none. The ties depend on decimal arithmetic, since 1.234505 - 1.2345 is not
    // exactly half a step in binary floating point.
    struct Case { const char* contract; qint64 buyType; const char* open; const char* sell; const char* pips; };
    const Case cases[] = {
        {"EURUSD", 2, "1.2345", "1.2345", "+0.0"},
        {"EURUSD", 2, "1.2345", "1.2357", "+12.0"},
        {"EURUSD", 1, "1.2345", "1.2333", "+12.0"},     // a down order gains as the price falls
        {"EURUSD", 2, "1.2345", "1.234495", "0.0"},     // -0.05: no sign, never "-0.0"
        {"EURUSD", 2, "1.2345", "1.234506", "+0.1"},    // 0.06
        {"EURUSD", 2, "1.2345", "1.234505", "+0.0"},    // 0.05: the tie goes toward zero
        {"EURUSD", 2, "1.2345", "1.234485", "-0.1"},    // -0.15 -> -0.1
        {"EURUSD", 2, "1.2345", "1.234484", "-0.2"},
        {"ZERO", 2, "1.2345", "1.2400", "-"},           // a step of 0
        {"NONE", 2, "1.2345", "1.2400", "-"},           // not a quick product
        {"EURUSD", 2, "", "1.2400", "-"},               // no open price
    };
    for (const Case& c : cases) {
        const auto h = hold(c.contract, c.buyType, c.open);
        EXPECT_EQ(HoldCell_Q::changePoint(*h, QString::fromLatin1(c.sell)), QString::fromLatin1(c.pips)) << c.contract << " " << c.sell;
    }
}

TEST_F(QuickRecords, ResultColumnFollowsTheSignOfTheChange)
{
    // The column shows the amount the order would bring if it ended now: the profit amount for a
    // change of zero or more and the loss amount for a negative one. A voucher order in loss shows
    // zero in the dark colour with the extra hint instead. The two trailing spaces in that text
    // belong to the expected value.
    struct Case { const char* change; bool juan; const char* text; QColor color; bool lossMore; };
    const Case cases[] = {
        {"", false, "$8.50", theme().Green_Title(), false},      // before any quote: counts as 0
        {"+0.0", false, "$8.50", theme().Green_Title(), false},
        {"0.0", false, "$8.50", theme().Green_Title(), false},   // -0.05 rounded: counts as 0
        {"-3.5", false, "-$10.00", theme().Red_Title(), false},
        {"-3.5", true, "$0.00  ", theme().Dark_Title(), true},
        {"+2.0", true, "$8.50", theme().Green_Title(), false},
    };
    for (const Case& c : cases) {
        HoldCell_Q row;
        auto h = hold("EURUSD", 2, "1.2345", c.change);
        // This model takes a bool here, while the closed-order model used further down stores the
        // same flag as text.
        h->isJuan = c.juan;
        row.bindData(h);
        EXPECT_EQ(row.text(HoldCell_Q::PL), QString::fromLatin1(c.text)) << c.change << c.juan;
        EXPECT_EQ(row.color(HoldCell_Q::PL), c.color) << c.change << c.juan;
        EXPECT_EQ(row.isShowLossMore(), c.lossMore);
        EXPECT_EQ(row.cyIcon().shown, c.juan) << "the voucher mark";
    }
}

TEST_F(QuickRecords, RowColumnsFallBackToADash)
{
    HoldCell_Q row;
    auto h = hold("", 1, "");
    // With the contract empty the symbol column falls back to the code. The other fields left
    // empty show a dash.
    h->code = QStringLiteral("EURUSD");
    h->orderNum.clear();
    h->isTest = 1;
    row.bindData(h);
    EXPECT_EQ(row.text(HoldCell_Q::Typ), lsk("LSK_13_3"));
    EXPECT_EQ(row.text(HoldCell_Q::Symbol), QStringLiteral("EURUSD"));
    EXPECT_EQ(row.text(HoldCell_Q::Direction), lsk("LSK_3_5"));
    EXPECT_EQ(row.imageAfter(HoldCell_Q::Direction), QStringLiteral("OV_Sell"));
    // The order does have profit and loss amounts, yet the TP and SL columns show a dash: they
    // show the stop prices, which hold() does not set.
    for (int col : {HoldCell_Q::Pips, HoldCell_Q::TP, HoldCell_Q::SL, HoldCell_Q::CurrentPrice, HoldCell_Q::OpenPrice, HoldCell_Q::OpenTime,
                    HoldCell_Q::OrderID})
        EXPECT_EQ(row.text(col), QStringLiteral("-")) << col;
    EXPECT_EQ(row.text(HoldCell_Q::Investment), QStringLiteral("$10"));
}

TEST_F(QuickRecords, MarkIconCopyWinsOverPendingAndVoucher)
{
    // Each row switches off the winner of the row before and leaves the weaker marks on, which
    // proves the order copied, own, pending, voucher. In the last row the voucher image is still
    // set although nothing is shown, so the image name alone does not tell whether there is a
    // mark.
    struct Case { qint64 copyId; bool self; qint64 entrust; bool juan; const char* icon; bool shown; };
    const Case cases[] = {
        {1, false, 1, true, "cy_hold", true},
        {0, true, 1, true, "cy_pub", true},
        {0, false, 1, true, "cy_gd", true},
        {0, false, 0, true, "OV_Icon0", true},
        {0, false, 0, false, "OV_Icon0", false},
    };
    for (const Case& c : cases) {
        HoldCell_Q row;
        auto h = hold("EURUSD", 2, "1.2345");
        h->copyId = c.copyId;
        h->isSelf = c.self;
        h->isEntrust = c.entrust;
        h->isJuan = c.juan;
        row.bindData(h);
        EXPECT_EQ(row.cyIcon().image, QString::fromLatin1(c.icon));
        EXPECT_EQ(row.cyIcon().shown, c.shown);
        // Nine pixels in from the icon's left edge, so the tip is asked for over the icon itself.
        // There must be a tip exactly when the icon is shown.
        const double x = row.cyIcon().x + 9;
        EXPECT_EQ(row.tipAtX(x).isEmpty(), !c.shown) << c.icon;
    }
}

TEST_F(QuickRecords, ClockShowsOnlyBeyondEightyPercentToTheStop)
{
    // The limit itself does not count. With 0.0100 from the open price to the take profit, 1.2080
    // is exactly 80 % and shows no clock, while 1.2081 does. Marked is the column expected to
    // change colour, or -1 for neither.
    struct Case { qint64 buyType; const char* sell; bool clock; int marked; };
    // Up order from 1.2000, take profit 1.2100, stop loss 1.1900; 80 % is 0.0080 either way.
    const Case cases[] = {
        {2, "1.2080", false, -1},
        {2, "1.2081", true, HoldCell_Q::TP},
        {2, "1.1920", false, -1},
        {2, "1.1919", true, HoldCell_Q::SL},
        {1, "1.1919", true, HoldCell_Q::TP},     // a down order's profit lies below
    };
    for (const Case& c : cases) {
        HoldCell_Q row;
        auto h = hold("EURUSD", c.buyType, "1.2000");
        // For a down order the two stop prices change places, so a falling price moves towards the
        // profit.
        h->stopProfitPrice = c.buyType == 2 ? QStringLiteral("1.2100") : QStringLiteral("1.1900");
        h->stopLossPrice = c.buyType == 2 ? QStringLiteral("1.1900") : QStringLiteral("1.2100");
        row.bindData(h);
        row.updateMO(*quote("EURUSD", c.sell));
        EXPECT_EQ(row.clockShown(), c.clock) << c.sell;
        // The row writes the new change into the very order it was bound to, so the sign can be
        // read back from h after updateMO. That sign picks the colour for the marked stop and for
        // the pips alike.
        const bool gaining = !h->changePoint.startsWith(u'-');
        const QColor mark = gaining ? theme().Green_Title() : theme().Red_Title();
        for (int col : {int(HoldCell_Q::TP), int(HoldCell_Q::SL)})
            EXPECT_EQ(row.color(col), col == c.marked ? mark : theme().Dark_Title2()) << c.sell << " " << col;
        EXPECT_EQ(row.color(HoldCell_Q::Pips), c.clock ? mark : theme().Dark_Title2());
    }
}

TEST_F(QuickRecords, RowFollowsOnlyItsOwnProductsQuotes)
{
    HoldCell_Q row;
    auto h = hold("EURUSD", 2, "1.2345", "+1.0");
    h->currentPrice = QStringLiteral("1.2355");
    row.bindData(h);
    // The quote goes through the dispatcher and not straight to the row, so the row's own
    // filtering by product is what is tested.
    QuoteObserver::dispatch(quote("XAUUSD", "2000.00"));
    EXPECT_EQ(row.text(HoldCell_Q::CurrentPrice), QStringLiteral("1.2355"));
    EXPECT_EQ(row.text(HoldCell_Q::Pips), QStringLiteral("+1.0"));
    // 1.2330 - 1.2345 = -0.0015, which is -15.0 pips. The change of sign also moves the result
    // column from the profit to the loss amount.
    QuoteObserver::dispatch(quote("EURUSD", "1.2330"));
    EXPECT_EQ(row.text(HoldCell_Q::CurrentPrice), QStringLiteral("1.2330"));
    EXPECT_EQ(row.text(HoldCell_Q::Pips), QStringLiteral("-15.0"));
    EXPECT_EQ(row.text(HoldCell_Q::PL), QStringLiteral("-$10.00"));
}

TEST_F(QuickRecords, ClickSelectsAndSwitchesProductDoubleClickOnlySelects)
{
    QList<std::shared_ptr<ProductMO>> posted;
    int reloads = 0;
    QObject owner;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(&owner, NFCK_ChangeProductMO_Q, [&](const Notification& n) { posted << n.object.value<std::shared_ptr<ProductMO>>(); });
    nc.addObserver(&owner, NFCK_RecordReload_Cz_Q, [&](const Notification&) { ++reloads; });
    HoldCell_Q row;
    auto h = hold("GBPUSD", 2, "1.2345");
    h->currentPrice = QStringLiteral("1.3000");
    row.bindData(h);
    // The double click comes first, while nothing has been posted, so it is clear that it selects
    // the order and asks for a reload but leaves the product on the chart side alone.
    row.clickWithCount(2);
    EXPECT_EQ(QPublicData::sharedData().selPid_Cz, QStringLiteral("Q1"));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(posted.isEmpty());
    row.clickWithCount(1);
    // GBPUSD is not among the quick products, so the row has to make up a product from its own
    // data, with the order's current price as its sell price. The same object is both posted and
    // stored as the selected product.
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.at(0)->contract, QStringLiteral("GBPUSD")) << "a product made from the code";
    EXPECT_EQ(posted.at(0)->sell, QStringLiteral("1.3000"));
    EXPECT_EQ(QPublicData::sharedData().selProductMO_Q, posted.at(0));
    EXPECT_EQ(LTPublicData::sharedData().mouseLastClick, 116);
    // The count stays at 2, one reload for each of the two clicks on the order row. A header row
    // has no order behind it and must not touch the selection.
    HoldCell_Q header;
    header.configHeaderData();
    header.clickWithCount(1);
    EXPECT_EQ(reloads, 2) << "the header row selects nothing";
}

// ---------------------------------------------------------------- closed-order row

TEST_F(QuickRecords, ClosedRowResultFeeAndCloseType)
{
    // A voucher loss keeps its amount here, unlike in the open-order row where it becomes zero;
    // what changes is the colour and the added tip. A gain has a plus sign and zero has none.
    struct Case { const char* pl; const char* isJuan; const char* text; QColor color; bool tip; };
    const Case cases[] = {
        {"8.5", "0", "+$8.50  ", theme().Green_Title(), false},
        {"0", "0", "$0.00  ", theme().Dark_Title2(), false},
        {"-10", "0", "-$10.00  ", theme().Red_Title(), false},
        {"-10", "1", "-$10.00  ", theme().Dark_Title2(), true},
    };
    for (const Case& c : cases) {
        HoldHisCell_Q row;
        auto r = std::make_shared<HoldHisMO>();
        r->profitLoss = QString::fromLatin1(c.pl);
        r->isJuan = QString::fromLatin1(c.isJuan);
        // Type 7 has no text of its own, so the column shows the raw value. Types 4 and 5 are the
        // ones with a translated text, checked at the end of the test.
        r->closeType = QStringLiteral("7");
        r->amount = QStringLiteral("10");
        row.bindData(r);
        EXPECT_EQ(row.text(HoldHisCell_Q::PL), QString::fromLatin1(c.text)) << c.pl;
        EXPECT_EQ(row.color(HoldHisCell_Q::PL), c.color) << c.pl;
        EXPECT_EQ(row.canShowPLTip(), c.tip);
        EXPECT_EQ(row.imageAfter(HoldHisCell_Q::PL).isEmpty(), !c.tip);
        // The fee was left empty and is shown as zero money, whereas the empty symbol and the
        // unset times show a dash. A time of 0 must not be printed as a date.
        EXPECT_EQ(row.text(HoldHisCell_Q::Commission), QStringLiteral("$0.00"));
        EXPECT_EQ(row.text(HoldHisCell_Q::CloseType), QStringLiteral("7"));
        EXPECT_EQ(row.text(HoldHisCell_Q::OpenTime), QStringLiteral("-")) << "no 1970";
        EXPECT_EQ(row.text(HoldHisCell_Q::CloseTime), QStringLiteral("-"));
        EXPECT_EQ(row.text(HoldHisCell_Q::Symbol), QStringLiteral("-"));
    }
    HoldHisCell_Q row;
    auto r = std::make_shared<HoldHisMO>();
    for (auto [type, key] : {std::pair{"5", "LSK_3_11"}, std::pair{"4", "LSK_3_12"}}) {
        r->closeType = QString::fromLatin1(type);
        // The row has to be bound again after the order object is changed, even though it is the
        // same object: the texts are made while binding.
        row.bindData(r);
        EXPECT_EQ(row.text(HoldHisCell_Q::CloseType), lsk(key));
    }
}

// ---------------------------------------------------------------- filter bar and menu

TEST_F(QuickRecords, FilterBarPlacesItsButtonsByRecordType)
{
    RecordTool_Q bar;
    bar.configFrame(QRectF(0, 0, 600, 36));
    bar.setRecordType(0);
    // With a margin of 6 the second button starts at 6 + 165 + 6 = 177, and 24 high buttons in a
    // bar of 36 leave 6 above and below. Record type 1 has no direction filter, so that button is
    // hidden there.
    EXPECT_EQ(bar.productBtn()->geometry(), QRect(6, 6, 165, 24));
    EXPECT_EQ(bar.directionBtn()->geometry(), QRect(177, 6, 165, 24));
    EXPECT_FALSE(bar.directionBtn()->isHidden());
    EXPECT_EQ(bar.productBtn()->btnTitle(), lsk("LSK_3_37"));
    EXPECT_EQ(bar.directionBtn()->btnTitle(), lsk("LSK_3_38"));
    bar.setRecordType(1);
    EXPECT_EQ(QPublicData::sharedData().recordType, 1u);
    EXPECT_TRUE(bar.directionBtn()->isHidden());
    bar.setMo_czHis_p({2, QStringLiteral("XAUUSD"), 1, 0});
    EXPECT_EQ(bar.productBtn()->btnTitle(), QStringLiteral("XAUUSD"));
    bar.setRecordType(5);
    EXPECT_EQ(bar.productBtn()->geometry(), QRect(6, 6, 165, 24)) << "another type leaves the buttons";
    EXPECT_EQ(QPublicData::sharedData().recordType, 5u);
    int clicks = 0;
    // The first press comes before a closure is set and must simply do nothing. That is why one
    // click is counted after two presses.
    bar.productAction();
    bar.showMenuProduct = [&] { ++clicks; };
    bar.productAction();
    EXPECT_EQ(clicks, 1);
}

TEST_F(QuickRecords, MenuEntriesHeightAndChoice)
{
    auto withContracts = [](const QStringList& contracts) {
        QList<std::shared_ptr<HoldMO>> holds;
        for (const QString& c : contracts) {
            auto h = std::make_shared<HoldMO>();
            h->contract = c;
            holds << h;
        }
        QPublicData::sharedData().holds_Q = holds;
    };
    // The first entry stands for all products, followed by the contracts in order of first
    // appearance without repeats, so B, A, B gives B and A. An entry is 36 high and the menu stops
    // growing at four: three entries give 108, while six would need 216 and get 144 with
    // scrolling.
    struct Case { QStringList contracts; QStringList entries; double vh; };
    const Case cases[] = {
        {{}, {lsk("LSK_3_37")}, 36},
        {{"B", "A", "B"}, {lsk("LSK_3_37"), "B", "A"}, 108},
        {{"A", "B", "C", "D", "E"}, {lsk("LSK_3_37"), "A", "B", "C", "D", "E"}, 144},
    };
    QWidget list;
    list.resize(600, 300);
    for (const Case& c : cases) {
        withContracts(c.contracts);
        QPublicData::sharedData().recordType = 0;
        // showInList fills this pointer with the menu it creates. It starts empty in each pass,
        // and the menu is deleted at the end, so the entries are built anew from the holds just
        // set.
        QPointer<RecordMenu_Q> menu;
        QList<RecordMenuMO_Q> chosen;
        RecordMenu_Q::showInList(menu, &list, nullptr, 36, 0, 0, [&](const RecordMenuMO_Q& mo) { chosen << mo; });
        EXPECT_EQ(menu->datas(), c.entries);
        EXPECT_EQ(menu->vh(), c.vh);
        EXPECT_EQ(menu->scrollView()->height(), int(c.vh));
        EXPECT_EQ(menu->docView()->findChildren<LTMenuItem*>().size(), c.entries.size());
        // A click outside the entries closes without a choice.
        menu->bgBtn()->click();
        EXPECT_TRUE(menu->isHidden());
        EXPECT_TRUE(chosen.isEmpty());
        // The click on the background has hidden the menu, so it is shown again before an entry is
        // chosen.
        menu->show(true);
        menu->selectItem(c.entries.size() - 1);
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen.at(0).idx, c.entries.size() - 1);
        EXPECT_EQ(chosen.at(0).name, c.entries.last());
        // The last entry is the one for all products just when it is also the only one, which
        // happens in the first row, where there are no holds.
        EXPECT_EQ(chosen.at(0).isAll(), c.entries.size() == 1);
        EXPECT_TRUE(menu->isHidden());
        delete menu;
    }
    // Without a closure the choice goes out as a notification; an index out of range has no name.
    RecordMenu_Q menu;
    QList<RecordMenuMO_Q> posted;
    QObject owner;
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_ChangeRecord_Sel_Q,
                                                    [&](const Notification& n) { posted << n.object.value<RecordMenuMO_Q>(); });
    // The type has to be set before the index, because setting the index sends the choice at once
    // and the notification carries the type.
    menu.setTyp(1);
    menu.setIdx(9);
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted.at(0).typ, 1u);
    EXPECT_TRUE(posted.at(0).name.isEmpty());
}

// ---------------------------------------------------------------- closed orders against the broker

class QuickClosed : public QuickRecords {
protected:
    void SetUp() override
    {
        QuickRecords::SetUp();
        peer.market().setClock([this] { return now; });
        peer.trading().addUser(kUser, QStringLiteral("tok-quick-closed"));
        logIn(kUser, QStringLiteral("tok-quick-closed"));
        // Created after the login, so the list starts out with a user. Its frame is 900 by 250,
        // and no window is shown for it.
        view = std::make_unique<HoldHisView_Q>();
        view->configFrame(QRectF(0, 0, 900, 250));
    }
    void TearDown() override
    {
        // The list goes first, while the shared data and the broker it works with are still in
        // place. The clock is then taken away from the broker because its lambda reads the member
        // now of this fixture.
        view.reset();
        peer.market().setClock({});
        QuickRecords::TearDown();
    }
    void place(const char* contract, bool demo)
    {
        // A failed ASSERT leaves place() but not the test that called it, so the test goes on with
        // one order fewer.
        ASSERT_TRUE(completion([=](LTResponseBlock f) {
            RequestCenter::reqOptionCreateOrder({{"contract", contract}, {"type", "2"}, {"simulation", demo ? "1" : "0"}, {"amount", "10"}}, f);
        }).success());
    }
    int count() { return int(peer.api().requestsTo(kHistory).size()); }
    QStringList contracts() const
    {
        QStringList out;
        for (const auto& h : view->list()) out << h->contract;
        return out;
    }
    const QString kUser = QStringLiteral("u-quick-closed");
    qint64 now = 1'800'000'000'000;
    std::unique_ptr<HoldHisView_Q> view;
};

TEST_F(QuickClosed, ListsTheClosedOrdersOfTheAccountInUse)
{
    place("EURUSD", true);
    place("XAUUSD", false);
    place("EURUSD", false);
    // Moving the clock past the end of the orders is what closes them. An order placed after such
    // a move remains open, which later tests use to have one of each kind.
    now = quickOrdersEndedMs(peer, kUser);
    for (uint account : {0u, 1u}) {
        QPublicData::sharedData().accountMenuType = account;
        const int before = count();
        NotificationCenter::defaultCenter().post(NFCK_ChangeAccountMenuType_Q);
        // The count shows that the broker has the request, and loading() that its reply has been
        // used. With the first condition alone the list could still be that of the previous
        // account.
        ASSERT_TRUE(TestSupport::waitUntil([&] { return count() == before + 1 && !view->loading(); }));
        const QJsonObject body = lastParams(peer, kHistory);
        EXPECT_EQ(body.value("simulation").toVariant().toInt(), int(account));
        EXPECT_EQ(body.value("pageSize").toVariant().toInt(), 1000);
        EXPECT_EQ(body.value("page").toVariant().toInt(), 1);
        EXPECT_EQ(body.value("contract").toString(), QString());
        // The list runs from the newest order to the oldest: XAUUSD was placed before the second
        // EURUSD order on the real account. The first EURUSD order is the demo one and appears on
        // its own under account 1.
        EXPECT_EQ(contracts(), account == 0 ? QStringList({"EURUSD", "XAUUSD"}) : QStringList({"EURUSD"}));
        EXPECT_EQ(QPublicData::sharedData().holdHistory_Q.size(), view->list().size());
    }
    const auto& first = view->list().at(0);
    EXPECT_FALSE(first->closePrice.isEmpty());
    EXPECT_TRUE(first->closeType == u"4" || first->closeType == u"5");
    EXPECT_GT(first->closeTime, 0);
}

TEST_F(QuickClosed, AChosenProductFiltersAndTheNextLoadAsksForItOnly)
{
    place("EURUSD", false);
    place("XAUUSD", false);
    now = quickOrdersEndedMs(peer, kUser);
    view->showView(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->list().size() == 2; }));
    view->showMenuProduct();
    ASSERT_TRUE(view->productMenu());
    // The products come from the loaded list, newest first, so EURUSD, which was placed first,
    // stands at index 2.
    EXPECT_EQ(view->productMenu()->datas(), QStringList({lsk("LSK_3_37"), "XAUUSD", "EURUSD"}));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("20_14_3")));
    view->productMenu()->selectItem(2);
    EXPECT_EQ(contracts(), QStringList({"EURUSD"})) << "filtered at once, nothing sent";
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(view->recordTool()->productBtn()->btnTitle(), QStringLiteral("EURUSD"));
    NotificationCenter::defaultCenter().post(NFCK_ReloadDatas_CzHis_Q);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return count() == 2 && !view->loading(); }));
    EXPECT_EQ(lastParams(peer, kHistory).value("contract").toString(), QStringLiteral("EURUSD"));
    view->showMenuProduct();
    // The reload asked for EURUSD alone, so XAUUSD is no longer in the loaded list and drops out
    // of the menu as well.
    EXPECT_EQ(view->productMenu()->datas(), QStringList({lsk("LSK_3_37"), "EURUSD"}));
}

TEST_F(QuickClosed, StaleRepliesAreDroppedAndLogoutClears)
{
    place("EURUSD", false);
    now = quickOrdersEndedMs(peer, kUser);
    // With both replies held, the test decides their order. The first request is for the real
    // account, which has a closed order, and the second for the demo account, which has none; any
    // entry in the list at the end can therefore only come from the outdated reply.
    peer.api().holdPath(kHistory, true);
    view->loadDatas();
    QPublicData::sharedData().accountMenuType = 1;
    view->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    // The demo reply (empty) comes first, then the superseded real one.
    ASSERT_TRUE(peer.api().releaseHeld(1));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->loading(); }));
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(100);
    EXPECT_TRUE(view->list().isEmpty()) << "the real account's reply came after the switch";
    QPublicData::sharedData().accountMenuType = 0;
    view->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    logOut();
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    // Logging out ends the loading state at once, without waiting for the reply that is still
    // held.
    EXPECT_FALSE(view->loading());
    // This is the third request held in the test. The numbers go on counting after a release, so
    // it is 2 although it is the only one waiting.
    ASSERT_TRUE(peer.api().releaseHeld(2));
    TestSupport::spin(100);
    EXPECT_TRUE(view->list().isEmpty()) << "a reply from before the logout";
    peer.api().holdPath(kHistory, false);
    const int before = count();
    view->loadDatas();
    TestSupport::spin(50);
    EXPECT_EQ(count(), before) << "nothing is asked without a user";
    // A load without a user must not leave the list in its loading state, as no reply would come
    // to end it.
    EXPECT_FALSE(view->loading());
}

TEST_F(QuickClosed, AReplyAfterTheListIsGoneIsDropped)
{
    peer.api().holdPath(kHistory, true);
    view->loadDatas();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // The list is destroyed while its request is under way. Nothing is compared afterwards: the
    // test passes if the late reply is handled without reaching for the deleted list. The later
    // reset in TearDown then finds an empty pointer, which is harmless.
    view.reset();
    ASSERT_TRUE(peer.api().releaseHeld(0));
    TestSupport::spin(100);
    peer.api().holdPath(kHistory, false);
}

TEST_F(QuickClosed, AtMostAThousandOrdersAreListedAndAReplyWithoutOrdersEmpties)
{
    QVariantList orders;
    // The ids start at 0, so with a limit of 1000 the last order listed has the id 999 and the one
    // with id 1000 is cut off.
    for (int i = 0; i < 1001; ++i) orders << QVariantMap{{"id", QString::number(i)}, {"contract", "EURUSD"}, {"isTest", 0}};
    view->configTableData(orders);
    EXPECT_EQ(view->list().size(), 1000);
    EXPECT_EQ(view->list().last()->ID, QStringLiteral("999"));
    view->configTableData({});
    EXPECT_TRUE(view->list().isEmpty());
    // An empty list still has one table row, the one that says there is nothing to show, so the
    // number of rows does not tell whether there are orders.
    EXPECT_EQ(view->table()->tableView()->numberOfRowsCached(), 1) << "the empty row";
}

TEST_F(QuickClosed, RecordViewShowsTheListOfTheSelectedTab)
{
    place("EURUSD", false);
    now = quickOrdersEndedMs(peer, kUser);
    RecordView_Q records;
    records.configFrame(QRectF(0, 0, 900, 200));
    // Selecting the tab also starts the load; the test sends no request of its own and just waits
    // for the order to arrive.
    records.setRecordType(1);
    EXPECT_TRUE(records.holdHisView()->showing());
    EXPECT_FALSE(records.holdView()->showing());
    EXPECT_EQ(QPublicData::sharedData().recordType, 1u);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return records.holdHisView()->list().size() == 1; }));
    records.setRecordType(0);
    // The box itself is not on screen, so isVisible() would be false for either list. isVisibleTo
    // asks whether the list would show if its parent did.
    EXPECT_FALSE(records.holdHisView()->isVisibleTo(&records));
    EXPECT_TRUE(records.holdView()->showing());
    EXPECT_EQ(QPublicData::sharedData().recordType, 0u);
    records.setRecordType(7);
    EXPECT_TRUE(records.holdView()->showing()) << "other values change neither list";
}

TEST_F(QuickClosed, AnOverfullHistoryFromTheBrokerListsTheFirstThousandWithAFewRowViews)
{
    peer.trading().quick.historyOrders = 1001;
    struct Case { const char* name; uint account; };
    for (const Case& c : {Case{"real", 0}, Case{"demo", 1}}) {
        QPublicData::sharedData().accountMenuType = c.account;
        // Asks the broker directly first, to prove that the reply really holds 1001 orders.
        // Otherwise a list of 1000 might be the broker's doing and not the list's own limit.
        const LTResponse reply = completion([&](LTResponseBlock f) {
            RequestCenter::reqOptionHistorys({{"contract", ""}, {"simulation", int(c.account)}}, f);
        });
        ASSERT_TRUE(reply.success()) << c.name;
        EXPECT_EQ(reply.resDict().value("orders").toList().size(), 1001) << c.name << ": the broker sends more than a page";

        const int before = count();
        view->loadDatas();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return count() == before + 1 && !view->loading(); })) << c.name;
        ASSERT_EQ(view->list().size(), 1000) << c.name;
        EXPECT_EQ(view->list().first()->ID, QStringLiteral("H1")) << c.name;
        EXPECT_EQ(view->list().last()->ID, QStringLiteral("H1000")) << c.name << ": the first 1,000 of the reply, in its order";
        EXPECT_EQ(QPublicData::sharedData().holdHistory_Q.size(), 1000) << c.name;
        EXPECT_EQ(view->list().last()->accountDemo(), c.account == 1) << c.name;

        // The table binds only the rows in sight, at the top and after scrolling to the last one.
        LTTableView* table = view->table()->tableView();
        const auto [first, last] = table->visibleRows();
        const int inSight = last - first;
        EXPECT_LE(inSight, 10) << c.name;
        // Scrolling to the end forces the table to bind rows far from the top, which shows whether
        // it reuses row views or adds new ones along the way.
        table->scrollRowToVisible(999);
        auto* lastRow = qobject_cast<HoldHisCell_Q*>(table->rowViewAtRow(999));
        ASSERT_NE(lastRow, nullptr) << c.name;
        EXPECT_EQ(lastRow->mo()->ID, QStringLiteral("H1000")) << c.name;
        // Allows one set of views for the top, one for the bottom and two to spare: with 8 rows in
        // sight, at most 18 views for 1000 orders.
        EXPECT_LE(table->rowViewCount(), 2 * inSight + 2) << c.name << ": row views are reused, not made per order";
        table->scrollRowToVisible(0);
    }
}

// ---------------------------------------------------------------- scrollers and lines, both themes

TEST_F(QuickClosed, TheSidewaysScrollerOfBothListsFollowsTheTheme)
{
    place("EURUSD", false);
    now = quickOrdersEndedMs(peer, kUser);
    // Placed after the clock has moved, so it is still open while the EURUSD order has ended. Each
    // tab thus has exactly one row.
    place("XAUUSD", false);
    RecordBox_Q box(QRectF(0, 0, 1000, 260));
    box.show();
    auto* open = box.recordView()->holdView();
    auto* closed = box.recordView()->holdHisView();
    box.recordHead()->configSelIdx(0);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return open->holdList().size() == 1; }));
    box.recordHead()->configSelIdx(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return closed->list().size() == 1 && !closed->loading(); }));
    struct Case { const char* name; int tab; RecordTable_Q* table; };
    const Case cases[] = {{"open", 0, open->table()}, {"closed", 1, closed->table()}};
    // The fade runs on the clock: stepped by hand, the scroller shows for as long as the test looks.
    Clock::useManualClock(now);
    // Made by day, then switched: the scroller follows the switch both ways.
    for (bool day : {false, true}) {
        theme().changeTheme(day);
        for (const Case& c : cases) {
            box.recordHead()->configSelIdx(c.tab);
            auto* scroller = qobject_cast<LTBaseScroller*>(c.table->hScroll());
            ASSERT_NE(scroller, nullptr) << c.name;
            ASSERT_TRUE(scroller->isVisibleTo(&box)) << c.name << ": rows 1,223 or more wide in a list 1,000 wide";
            ASSERT_GT(scroller->maximum(), 0) << c.name;
            // Moving to the far end starts the fade-in, and puts the knob on the right so that the
            // left end of the track is bare. Both pixel checks below rely on that.
            scroller->setValue(scroller->maximum());
            // The manual clock stands still until it is advanced; this step is long enough for the
            // scroller to reach full opacity.
            Clock::advance(150);
            EXPECT_DOUBLE_EQ(scroller->alphaValue(), 1) << c.name << ": scrolling shows it";
            // The header has to move with the rows, or the titles would stand over the wrong
            // columns.
            EXPECT_DOUBLE_EQ(c.table->header()->offsetX(), double(scroller->maximum())) << c.name;
            const QImage image = c.table->grab().toImage();
            // One point lies 2 pixels from the left end, on the bare track, which must have the
            // page colour of the current theme. The other lies 30 pixels from the right end, on
            // the knob, and must differ from it.
            const QPoint track = scroller->mapTo(c.table, QPoint(2, scroller->height() / 2));
            const QPoint knob = scroller->mapTo(c.table, QPoint(scroller->width() - 30, scroller->height() / 2));
            EXPECT_EQ(image.pixelColor(track).rgb(), theme().White_MainBG().rgb()) << c.name << (day ? " by day" : " by night");
            EXPECT_NE(image.pixelColor(knob).rgb(), theme().White_MainBG().rgb()) << c.name << ": the knob shows";
            TestSupport::saveScreenshot(&box, QStringLiteral("quick_records_scroller_%1_%2").arg(c.name, day ? "day" : "night"));
            // Back to the start, so that in the next pass going to the maximum is a change again
            // and wakes the scroller.
            scroller->setValue(0);
        }
    }
}

TEST_F(QuickClosed, NoLineCrossesTheFirstRowOrTheEmptyRow)
{
    // The empty pass has to come first, since orders once placed stay with the user's account.
    for (bool empty : {true, false}) {
        if (!empty) {
            // One closed order and one open.
            place("EURUSD", false);
            now = quickOrdersEndedMs(peer, kUser);
            place("XAUUSD", false);
        }
        const qsizetype rows = empty ? 0 : 1;
        for (bool day : {true, false}) {
            theme().changeTheme(day);
            RecordBox_Q box(QRectF(0, 0, 1000, 260));
            box.show();
            auto* open = box.recordView()->holdView();
            auto* closed = box.recordView()->holdHisView();
            struct Case { const char* name; int tab; RecordTable_Q* table; std::function<bool()> loaded; };
            const Case cases[] = {{"open", 0, open->table(), [&] { return open->holdList().size() == rows; }},
                                  {"closed", 1, closed->table(), [&] { return !closed->loading() && closed->list().size() == rows; }}};
            for (const Case& c : cases) {
                box.recordHead()->configSelIdx(c.tab);
                const std::string what = std::string(c.name) + (empty ? " empty" : " one order") + (day ? " by day" : " by night");
                ASSERT_TRUE(TestSupport::waitUntil(c.loaded)) << what;
                LTTableView* table = c.table->tableView();
                // One row is right in both passes: the order itself, or the row that stands in for
                // an empty list.
                ASSERT_EQ(table->numberOfRowsCached(), 1) << what;
                // The whole table, with whatever lies over its rows, as a person sees it.
                const QImage image = table->grab().toImage();
                // The rows begin at the viewport's top, which need not be the top of the table, so
                // the row positions are shifted by this much to match the picture.
                const int top = table->viewport()->mapTo(table, QPoint(0, 0)).y();
                // A row's own line is its last pixel row; nothing else may draw a line across its top.
                const int rowBottom = top + int(table->rectOfRow(0).height()) - 1;
                // Stops before the row's own line at rowBottom and after 40 pixels at most. A run
                // shorter than 40 is accepted, because letters or icons may contain a few pixels
                // of the line colour; a drawn line would be far longer.
                for (int y = top; y < std::min(rowBottom, top + 40); ++y) {
                    EXPECT_LT(longestRun(image, y, theme().Line_BG()), 40) << what << ", a line at y " << y;
                }
                if (!empty) {
                    // The row's own line must still be there, over more than 900 pixels of a box
                    // 1000 wide. Without this check a table that drew no lines at all would pass.
                    EXPECT_GT(longestRun(image, rowBottom, theme().Line_BG()), 900) << what << ": the row's bottom line";
                }
                TestSupport::saveScreenshot(&box, QStringLiteral("quick_records_row_%1_%2_%3").arg(c.name, empty ? "empty" : "one", day ? "day" : "night"));
            }
        }
    }
}

// ---------------------------------------------------------------- screenshots

TEST_F(QuickClosed, ScreenshotsOfTheRecordsArea)
{
    place("EURUSD", false);
    place("XAUUSD", false);
    now = quickOrdersEndedMs(peer, kUser);
    // Placed after the first two have ended, so the open tab has one order and the closed tab two,
    // which are the counts waited for below.
    place("EURUSD", false);
    for (bool day : {true, false}) {
        theme().changeTheme(day);
        RecordBox_Q box(QRectF(0, 0, 1000, 260));
        auto* open = box.recordView()->holdView();
        box.recordHead()->configSelIdx(0);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return open->holdList().size() == 1; }));
        // A voucher order in loss and a copied one beside the broker's order.
        auto loss = hold("EURUSD", 1, "1.08000", "-4.2");
        loss->isJuan = true;
        loss->ID = QStringLiteral("Q9");
        auto copied = hold("XAUUSD", 2, "2000.00", "+12.5");
        copied->copyId = 3;
        copied->stopProfitPrice = QStringLiteral("2001.00");
        copied->stopLossPrice = QStringLiteral("1990.00");
        // The price has gone 0.90 of the 1.00 up to the take profit, which is past the 80 % at
        // which a row marks the stop it is nearing.
        copied->currentPrice = QStringLiteral("2000.90");
        // The list takes its orders as dictionaries, the form they have in a reply, so the
        // hand-made ones are converted and put behind the broker's own.
        QVariantList orders{open->holdList().at(0)->objToDict(), loss->objToDict(), copied->objToDict()};
        open->configHoldList(orders);
        box.show();
        TestSupport::saveScreenshot(&box, day ? "quick_records_open_day" : "quick_records_open_night");
        open->showMenuDirection();
        TestSupport::saveScreenshot(&box, day ? "quick_records_open_menu_day" : "quick_records_open_menu_night");
        box.recordHead()->configSelIdx(1);
        auto* closed = box.recordView()->holdHisView();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return closed->list().size() == 2 && !closed->loading(); }));
        TestSupport::saveScreenshot(&box, day ? "quick_records_closed_day" : "quick_records_closed_night");
        closed->showMenuProduct();
        TestSupport::saveScreenshot(&box, day ? "quick_records_closed_menu_day" : "quick_records_closed_menu_night");
    }
}

TEST(QuickRecordHeaders, TitlesAreWholeInTheirColumnsInEveryLanguage)
{
    for (const QString& code : TextFit::languages()) {
        WQLanguage::setLanguage(code);
        HoldCell_Q open;
        open.configHeaderData();
        HoldHisCell_Q closed;
        closed.configHeaderData();
        // The two rows are of different types, so both pointers are cast to the common base to fit
        // in one list.
        for (const RecordRow_Q* row : {static_cast<const RecordRow_Q*>(&open), static_cast<const RecordRow_Q*>(&closed)}) {
            // The first column without a title ends the loop, so the open and the closed row need
            // no column count here although theirs may differ.
            for (int column = 0; !row->text(column).isEmpty(); ++column) {
                // The shown text differs from the full one when a title had to be shortened. The
                // width is then measured separately with the cell's font, so the test does not
                // rely on the row's own shortening alone.
                EXPECT_EQ(row->shownText(column), row->text(column)) << code.toStdString();
                EXPECT_LE(QFontMetricsF(row->cellFont(column)).horizontalAdvance(row->text(column)), row->columnWidth(column)) << code.toStdString();
            }
        }
        closed.resize(1400, 27);
        TestSupport::saveScreenshot(&closed, QStringLiteral("quick_history_header_%1").arg(code));
    }
    // The language is shared by the whole program and this test has no fixture to put it back, so
    // later tests would otherwise run in the last language of the list.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

} // namespace
