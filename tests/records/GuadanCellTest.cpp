// The pending-order row: its columns, header titles by trade mode, the live margin, the click that
// selects and switches the product, and the arrow-key walk of the records tables.
#include "foundation/DayNightThemeManager.h"
#include "foundation/Shorthands.h"
#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/GuadanCell.h"
#include "records/RecordKeySwitch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {


// Drives pending-order rows, the product switch and the arrow-key handler directly as widgets,
// with no broker behind them. order() builds a filled record, a test binds it to a GuadanCell, and
// the result is read back as column texts, notifications or changes in the hub,
// LTPublicData::sharedData(). The hub is shared by the whole process and carries the trade mode,
// the last clicked table and the selected order and product. The trade mode therefore has to be
// set before a row that depends on it is built and bound.
class PendingRow : public ::testing::Test {
protected:
    // The language is fixed because one check compares a column with the English literal "Sell";
    // the lsk() comparisons would follow whatever language is set.
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
};

class ProductSwitch : public ::testing::Test {
protected:
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
};

// Builds a new record on each call, so a test may change its copy without touching another test's.
// Column 8 gets no value from here, which is why the data-row test expects a dash there.
std::shared_ptr<GuadanMO> order()
{
    auto g = std::make_shared<GuadanMO>();
    g->orderId = QStringLiteral("77");
    g->orderNum = QStringLiteral("E77");
    g->code = QStringLiteral("XAUUSD");
    g->type = QStringLiteral("1");
    g->orderNumber = QStringLiteral("0.5");
    g->lever = QStringLiteral("100");
    // Three decimals on purpose: the row must cut to 12.34, where rounding would give 12.35.
    g->buyMoney = QStringLiteral("12.349");
    g->entrustPrice = QStringLiteral("2010.50");
    g->entrustTime = QStringLiteral("1700000000");
    g->expireTime = QStringLiteral("1700600000000");
    g->stopLoss = QStringLiteral("2000.00");
    g->buy = QStringLiteral("2011.00");
    g->sell = QStringLiteral("2010.80");
    return g;
}

TEST_F(PendingRow, ColumnsEndAt1062)
{
    // The comparison loop in the margin test walks these same 11 columns, and the screenshot test
    // uses 1062 as its row width, so a new column has to be carried into both.
    EXPECT_EQ(GuadanCell::columnWidths().size(), 11);
    EXPECT_EQ(GuadanCell::columnsWidth(), 1062);
}

TEST_F(PendingRow, DataRowShowsTheOrderWithDashesForWhatIsMissing)
{
    // The row is not told the mode through setIsNewTradeMode() here, so it has to take it from the
    // hub.
    LTPublicData::sharedData().isNewTradeMode = true;
    GuadanCell cell;
    cell.bindData(order());
    const QStringList t = cell.columnTexts();
    EXPECT_EQ(t[0], "XAUUSD");
    EXPECT_EQ(t[1], QStringLiteral("Sell"));
    EXPECT_EQ(t[2], "0.5" + lsk("LSK_3_9"));
    EXPECT_EQ(t[3], "1:100");
    // The two trailing spaces are part of the column's text.
    EXPECT_EQ(t[4], "$12.34  ");
    EXPECT_EQ(t[5], "2010.50");
    EXPECT_EQ(t[7], "2000.00");
    EXPECT_EQ(t[8], "-");
    EXPECT_EQ(t[10], "E77");
    EXPECT_FALSE(cell.showsVoucher());

    // A record with nothing filled in except the voucher mark. Text columns fall back to a dash,
    // while the money column turns the missing amount into $0.00. Columns 1, 2 and 10 are not
    // checked for it.
    auto empty = std::make_shared<GuadanMO>();
    empty->isJuan = 1;
    LTPublicData::sharedData().isNewTradeMode = false;
    GuadanCell oldMode;
    oldMode.bindData(empty);
    const QStringList e = oldMode.columnTexts();
    for (int i : {0, 5, 6, 7, 8, 9}) EXPECT_EQ(e[i], "-") << i;
    EXPECT_EQ(e[4], "$0.00  ");
    EXPECT_TRUE(oldMode.showsVoucher());
    EXPECT_EQ(e[3], lsk("LSK_3_7"));
}

TEST_F(PendingRow, HeaderTitlesFollowTheTradeMode)
{
    GuadanCell header;
    header.configHeaderData();
    // The mode is switched after the header was configured, so the setter itself has to refresh
    // the titles; configHeaderData() is not called again between the two modes.
    header.setIsNewTradeMode(true);
    EXPECT_EQ(header.columnTexts()[2], lsk("LSK_3_191"));
    EXPECT_EQ(header.columnTexts()[3], lsk("LSK_3_184"));
    header.setIsNewTradeMode(false);
    EXPECT_EQ(header.columnTexts()[2], lsk("LSK_3_8"));
    EXPECT_EQ(header.columnTexts()[3], lsk("LSK_3_6"));
    // A header click takes the focus and closes the choosers but selects nothing.
    int hides = 0;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_HideChooseAction, [&](const Notification&) { ++hides; });
    header.clickWithCount(1);
    // 110 is the same code the ArrowKeys fixture hands to its switches: a click on this table,
    // even on its header, makes it the one the arrow keys step through.
    EXPECT_EQ(LTPublicData::sharedData().mouseLastClick, 110u);
    EXPECT_EQ(hides, 1);
    // The header click leaves the selection as it found it, so this check needs selPid_Gd to be
    // empty when the test starts.
    EXPECT_TRUE(LTPublicData::sharedData().selPid_Gd.isEmpty());
}

TEST_F(PendingRow, OnlyItsOwnProductsQuotesRewriteTheMargin)
{
    LTPublicData::sharedData().isNewTradeMode = true;
    GuadanCell cell;
    auto o = order();
    o->weight = QStringLiteral("100");
    cell.bindData(o);
    const QStringList before = cell.columnTexts();
    auto other = std::make_shared<QuotationMO>();
    other->code = QStringLiteral("EURUSD");
    other->buy = QStringLiteral("1.1");
    // A quote for another code must leave both the drawn texts and the bound order's own prices
    // alone.
    LTPublicData::sharedData().deliverQuote(other);
    EXPECT_EQ(cell.columnTexts(), before);
    EXPECT_EQ(o->buy, QStringLiteral("2011.00"));
    auto quote = std::make_shared<QuotationMO>();
    quote->code = QStringLiteral("XAUUSD");
    quote->buy = QStringLiteral("2100.00");
    quote->sell = QStringLiteral("2099.50");
    LTPublicData::sharedData().deliverQuote(quote);
    // The price is read through the test's own pointer, so the quote has to be written into the
    // bound record itself and not only into the row's texts.
    EXPECT_EQ(o->sell, QStringLiteral("2099.50"));
    const QStringList after = cell.columnTexts();
    // Column 4 holds the margin, which the new quote may rewrite, so it is left out; the other ten
    // columns must stay exactly as they were.
    for (int i = 0; i < 11; ++i) {
        if (i == 4) continue;
        EXPECT_EQ(after[i], before[i]) << i;
    }
}

TEST_F(PendingRow, ClickSelectsAndSwitchesDoubleClickAsksForTheWindow)
{
    auto& hub = LTPublicData::sharedData();
    GuadanCell cell;
    auto o = order();
    cell.bindData(o);
    QObject watcher;
    int reloads = 0;
    QVariantList changes;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(&watcher, NFCK_RecordReload_Gd, [&](const Notification&) { ++reloads; });
    nc.addObserver(&watcher, NFCK_SW_Change_GD, [&](const Notification& n) { changes.append(n.object); });
    cell.clickWithCount(1);
    EXPECT_EQ(hub.selPid_Gd, QStringLiteral("77"));
    EXPECT_EQ(reloads, 1);
    // An ASSERT, since the checks below dereference the selected product.
    ASSERT_TRUE(hub.selProductMO);
    // A code the hub does not know gets a record of its own, named after it and tradable.
    EXPECT_EQ(hub.selProductMO->name, QStringLiteral("XAUUSD"));
    EXPECT_EQ(hub.selProductMO->sell, QStringLiteral("2010.80"));
    EXPECT_EQ(hub.selProductMO->tradeFlag, 1);
    // The background is worked out from the current selection when this is called, so it has to
    // follow the click that selects order 77.
    cell.checkShowBgColor();
    EXPECT_EQ(cell.backgroundColor(), DayNightThemeManager::sharedData().Medium_BG2());
    cell.clickWithCount(2);
    // One entry after both clicks shows that the single click did not ask for the window. The
    // notification carries the very record the row is bound to, not a copy.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.first().value<std::shared_ptr<GuadanMO>>(), o);
}

TEST_F(ProductSwitch, TheHubsRecordKeepsItsPricesAndTradeFlag)
{
    auto& hub = LTPublicData::sharedData();
    auto shared = std::make_shared<QuotationMO>();
    shared->code = QStringLiteral("XAUUSD");
    shared->buy = QStringLiteral("2011.00");
    shared->sell = QStringLiteral("2010.80");
    shared->tradeFlag = 0;   // market closed
    hub.setProducts({shared});
    // Empty price texts mean "keep the record's prices". The last argument is true, yet the flag
    // stays 0, because the hub's own record decides whether the product can be traded.
    RecordKeySwitch::changeProduct("XAUUSD", QString(), QString(), true);
    EXPECT_EQ(hub.selProductMO, shared);
    EXPECT_EQ(shared->buy, QStringLiteral("2011.00"));
    EXPECT_EQ(shared->tradeFlag, 0);
    // Prices that are given do overwrite the hub's record, still without touching its trade flag.
    RecordKeySwitch::changeProduct("XAUUSD", "2012.00", "2011.80", true);
    EXPECT_EQ(shared->buy, QStringLiteral("2012.00"));
    EXPECT_EQ(shared->tradeFlag, 0);
    // For a code the hub does not hold, the last argument does count: a new record is made and
    // false gives it tradeFlag 0, where the row click above ended with 1.
    RecordKeySwitch::changeProduct("NEW1", QString(), QString(), false);
    EXPECT_EQ(hub.selProductMO->code, QStringLiteral("NEW1"));
    EXPECT_EQ(hub.selProductMO->tradeFlag, 0);
}

// Two tables in two windows, each with its own switch, and a text field beside the first.
class ArrowKeys : public ::testing::Test {
protected:
    // Both switches get the same table code, 110, and the hub's last click is set to it, so only
    // the window a key arrives in can tell the two tables apart. Tables and text fields belong to
    // their window through the layout, which is why raw pointers to them are enough.
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        for (int i = 0; i < 2; ++i) {
            windows[i] = std::make_unique<QWidget>();
            auto* layout = new QVBoxLayout(windows[i].get());
            tables[i] = new QWidget;
            layout->addWidget(tables[i]);
            fields[i] = new QLineEdit;
            layout->addWidget(fields[i]);
            switches[i] = new RecordKeySwitch(tables[i], 110, [this, i](bool up) { steps[i].append(up); });
            // The window must be shown before release() is used: a widget's windowHandle() is null
            // until its native window exists.
            windows[i]->show();
        }
        LTPublicData::sharedData().mouseLastClick = 110;
    }
    // Sends the release to the QWindow, as a real key press would arrive, instead of to a widget.
    // sendEvent() delivers it before returning, so the recorded steps can be checked straight
    // away.
    void release(int window, int key, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(windows[window]->windowHandle(), &event);
    }
    std::unique_ptr<QWidget> windows[2];
    QWidget* tables[2] = {};
    QLineEdit* fields[2] = {};
    RecordKeySwitch* switches[2] = {};
    QList<bool> steps[2];
};

TEST_F(ArrowKeys, OnlyTheTablesOwnWindowSteps)
{
    release(0, Qt::Key_Down);
    release(0, Qt::Key_Up);
    release(1, Qt::Key_Down);
    // true stands for a step up and false for a step down, in the order the keys were released.
    EXPECT_EQ(steps[0], (QList<bool>{false, true}));
    EXPECT_EQ(steps[1], (QList<bool>{false}));
}

TEST_F(ArrowKeys, OtherFocusCodeRepeatsOtherKeysAndTextFieldsDoNothing)
{
    release(0, Qt::Key_Down, true);
    release(0, Qt::Key_Left);
    // Any code other than the switch's own 110 must block it. It is put back before the text-field
    // case, so that there only the focus can be what stops the key.
    LTPublicData::sharedData().mouseLastClick = 102;
    release(0, Qt::Key_Down);
    LTPublicData::sharedData().mouseLastClick = 110;
    windows[0]->activateWindow();
    // Qt reports a focus widget only for the active window, so without this wait focusWidget()
    // could still be null below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(windows[0].get()));
    fields[0]->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), fields[0]);
    release(0, Qt::Key_Down);
    EXPECT_TRUE(steps[0].isEmpty());
    switches[0]->mouseDown(QStringLiteral("MouseLastClick_Record_Orders"));
    EXPECT_EQ(LTPublicData::sharedData().mouseLastClick, 110u);
}

TEST_F(PendingRow, Pictures_Screenshots)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        QWidget host;
        // Three rows of 27 stacked at 0, 27 and 54. They are children of the host and go with it
        // at the end of each pass, so each theme gets rows built after it was set.
        host.resize(1062, 27 * 3);
        auto* header = new GuadanCell(&host);
        header->configHeaderData();
        header->configFrame(QRectF(0, 0, 1062, 27));
        auto* row = new GuadanCell(&host);
        row->bindData(order());
        row->configFrame(QRectF(0, 27, 1062, 27));
        auto* voucher = new GuadanCell(&host);
        auto o = order();
        o->type = QStringLiteral("2");
        o->isJuan = 1;
        voucher->bindData(o);
        voucher->configFrame(QRectF(0, 54, 1062, 27));
        TestSupport::saveScreenshot(&host, QStringLiteral("pending_rows_%1").arg(day ? "day" : "night"));
    }
    // The theme is shared by the whole process, so the day theme is put back for the tests that
    // follow.
    theme.changeTheme(true);
}

} // namespace
