// The fee and holdings pop-ups of a published order: the fee lines by the profit setting, the
// holdings list's heights in both forms, and closing a copied position from its row against the
// simulated broker, once per confirmation.
#include "foundation/Shorthands.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "copy/CopyFeeView.h"
#include "copy/CopyHoldCell.h"
#include "copy/CopyHoldView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "records/ConfirmOrderWindow.h"
#include "settings/SettingWindow.h"
#include "ui/LTBaseIV.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QScrollArea>

namespace {


// Builds copy and holding records from dictionaries, hands them to the pop-up widgets and reads
// back their texts, colours, heights and positions. The holdings pop-up picks its rows out of the
// hub's shared list by the copied order's id, so a test fills that list before it calls setMo, and
// the fixtures empty it again afterwards. The closing tests go further: control runs from a row's
// button through the confirmation window to the simulated broker, whose answer can be held back to
// check the state in between.
std::shared_ptr<HoldMO> copyPopupsHold(const QString& orderId, qint64 copyId, const QString& profit = QStringLiteral("1.5"))
{
    return HoldMO::objWithDict(QVariantMap{{"orderId", orderId}, {"copyId", copyId}, {"code", "EURUSD"}, {"type", "2"},
                                           {"createPrice", "1.08500"}, {"realTimeProfitLoss", profit}, {"plFeeAmount", profit}});
}

class CopyPopups : public ::testing::Test {
protected:
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
    // The holdings and the profit setting live outside the fixture, so whatever a test leaves in
    // them would reach the next one. Both are put back here even when an assertion has ended the
    // test early.
    void TearDown() override
    {
        hub().holds.clear();
        SettingWindow::setIsNetValue(false);
    }
};

TEST_F(CopyPopups, TheFeeLinesFollowTheProfitSetting)
{
    // The profit of 0.001 is too small to show in two decimals but is still above zero, which
    // separates the sign from the rounded amount. No deferred fee is given, so the swap line has
    // to fall back to a zero amount.
    const auto mo = CopyMo::objWithDict(QVariantMap{{"realTimeProfitLoss", "0.001"}, {"orderProfitNoFee", "0.001"}, {"fee", "1.5"}});
    CopyFeeView fee;
    EXPECT_EQ(fee.plLab->text(), "-");
    SettingWindow::setIsNetValue(true);
    // The lines are filled in by setMo, so the setting has to be changed before the call; the same
    // record is set a second time below to show the other form.
    fee.setMo(mo);
    EXPECT_EQ(fee.plTip->text(), lsk("LSK_10_19"));
    EXPECT_EQ(fee.plLab->text(), "$0.00");
    EXPECT_EQ(fee.commissionLab->text(), "$1.5");
    EXPECT_EQ(fee.swapLab->text(), "$0.00");
    SettingWindow::setIsNetValue(false);
    fee.setMo(mo);
    EXPECT_EQ(fee.plTip->text(), lsk("LSK_3_80"));
    // The sign comes from the unrounded 0.001, not from the 0.00 that is shown: this form writes a
    // plus, while the net form above shows the same amount without one.
    EXPECT_EQ(fee.plLab->text(), "+$0.00");
    fee.setMousePoint(QPointF(40, 50));
    EXPECT_EQ(fee.pos(), QPoint(40, 50));
}

// Expected sizes for one form and row count. A row adds 26 to a card of 27, so two rows give 27 +
// 2 * 26 = 79. The down form stops at six rows, 27 + 6 * 26 = 183, which is what seven rows get;
// the other form stops at 148. Around the card the view adds 21 in the down form and 35 in the
// other.
struct HeightCase {
    const char* name;
    bool down;
    int rows;
    int cardH;
    int viewH;
};
class CopyHoldHeights : public CopyPopups, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(CopyHoldHeights, TheCardGrowsWithTheRowsUpToTheLimit)
{
    const HeightCase c = GetParam();
    for (int i = 0; i < c.rows; ++i) hub().holds.append(copyPopupsHold(QStringLiteral("p%1").arg(i), 8801));
    // Two holdings that must not be listed: one copies a different order and one has the copy id
    // 0. If either got through, the row count and the heights would both be wrong.
    hub().holds.append(copyPopupsHold(QStringLiteral("other"), 9999));
    hub().holds.append(copyPopupsHold(QStringLiteral("plain"), 0));
    CopyHoldView view(c.down);
    view.setMo(CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", "EURUSD"}}));
    EXPECT_EQ(view.list().size(), c.rows);
    EXPECT_EQ(view.card()->height(), c.cardH);
    EXPECT_EQ(view.height(), c.viewH);
    if (c.down) {
        view.setMousePoint(QPointF(300, 400));
        // The down form ends at the pointer: with two rows the view is 100 high, so its top is at
        // 400 - 100 = 300. That makes its position depend on the height, and setMo has to come
        // before setMousePoint.
        EXPECT_EQ(view.pos(), QPoint(300 - 225, 400 - c.viewH));
    } else {
        view.setMousePoint(QPointF(300, 400));
        // This form starts 8 below the pointer whatever its height, so seven rows and no rows give
        // the same position.
        EXPECT_EQ(view.pos(), QPoint(300 - 225, 408));
    }
}
INSTANTIATE_TEST_SUITE_P(Forms, CopyHoldHeights,
                         ::testing::Values(HeightCase{"DownEmpty", true, 0, 27, 48}, HeightCase{"DownTwo", true, 2, 79, 100},
                                           HeightCase{"DownSeven", true, 7, 183, 204}, HeightCase{"UpEmpty", false, 0, 27, 62},
                                           HeightCase{"UpSeven", false, 7, 148, 183}),
                         [](const ::testing::TestParamInfo<HeightCase>& i) { return std::string(i.param.name); });

TEST_F(CopyPopups, ARowColoursItsProfitBySign)
{
    // The rows keep the order of the hub's list, so rows 0, 1 and 2 are the loss, the zero and the
    // gain. Zero is a case of its own and takes the neutral title colour.
    hub().holds = {copyPopupsHold("a", 1, "-2"), copyPopupsHold("b", 1, "0"), copyPopupsHold("c", 1, "3")};
    CopyHoldView view(true);
    view.setMo(CopyMo::objWithDict(QVariantMap{{"orderId", "1"}, {"code", "EURUSD"}}));
    auto& t = DayNightThemeManager::sharedData();
    EXPECT_EQ(view.rowAt(0)->plLab->textColor(), t.Red_Title());
    EXPECT_EQ(view.rowAt(1)->plLab->textColor(), t.Dark_Title());
    EXPECT_EQ(view.rowAt(2)->plLab->textColor(), t.Green_Title());
    EXPECT_EQ(view.rowAt(0)->openPriceLab->text(), "1.08500");
}

// Logs a user in on the simulated broker and gives the hub a root and key window for the
// confirmation to appear on. The account pointer belongs to the broker and is used to change or
// inspect its state directly, past the client.
class CopyHoldClose : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        peer.trading().addUser(QStringLiteral("u-copyhold"), QStringLiteral("tok-copyhold"));
        logIn(QStringLiteral("u-copyhold"), QStringLiteral("tok-copyhold"));
        account = peer.trading().accountOf(QStringLiteral("u-copyhold"));
        root = std::make_unique<QWidget>();
        hub().rootView = root.get();
        hub().keyWindow = root.get();
    }
    void TearDown() override
    {
        // Deleting one window may take others with it: collect them first.
        QList<QPointer<BaseWindow>> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<BaseWindow*>(top)) shown << b;
        // A QPointer turns null when its window is destroyed, so a window that went away together
        // with an earlier one is skipped here instead of being deleted twice.
        for (const auto& b : shown)
            if (b) delete b.data();
        hub().holds.clear();
        // The hub holds plain pointers to the root widget, so they are cleared before the widget
        // itself is destroyed.
        hub().rootView = nullptr;
        hub().keyWindow = nullptr;
        root.reset();
        NetTest::TearDown();
    }
    // A position opened on the broker as a copy of the published order 8801.
    std::shared_ptr<HoldMO> openCopied()
    {
        const auto r = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"), QString(),
                                           QString(), false, false, QString());
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        // The copy id is written into the broker's position before it is turned into JSON, so the
        // client's record carries it too and the pop-up for order 8801 finds it.
        account->positions.last().copyId = QStringLiteral("8801");
        auto h = HoldMO::objWithDict(peer.trading().positionJson(account->positions.last()).toVariantMap());
        hub().holds.append(h);
        return h;
    }
    // Returns nullptr when no confirmation is showing. One that still exists but has been closed
    // is passed over, so a leftover window is not mistaken for the current one.
    ConfirmOrderWindow* shownConfirm()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* w = qobject_cast<ConfirmOrderWindow*>(top); w && w->showing) return w;
        return nullptr;
    }
    int requestsTo(const char* path) { return int(peer.api().requestsTo(QString::fromLatin1(path)).size()); }

    PeerTrading::Account* account = nullptr;
    std::unique_ptr<QWidget> root;
};

TEST_F(CopyHoldClose, ClosingTheLastRowClosesThePositionOnceAndHidesTheList)
{
    openCopied();
    CopyHoldView view(false, root.get());
    view.show();
    view.setMo(CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", "EURUSD"}}));
    ASSERT_EQ(view.list().size(), 1);
    CopyHoldCell* row = view.rowAt(0);
    // With the close route held, the position stays open on the broker and the client stays in the
    // middle of its request, which is the moment the second confirmation has to meet.
    peer.api().holdPath(QStringLiteral("api/trade/positions/close/V2"), true);
    row->closeBtnAction();
    ConfirmOrderWindow* confirm = shownConfirm();
    ASSERT_NE(confirm, nullptr);
    confirm->sureBlock();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    EXPECT_EQ(lastParams(peer, QStringLiteral("api/trade/ask/price")).value("tradeType").toInt(), 2);
    // A second confirmation while the close runs sends nothing more.
    confirm->sureBlock();
    TestSupport::spin(200);
    // A confirmation asks for the price first and closes afterwards, so a second run would show up
    // here as a second price request even while the close is still held.
    EXPECT_EQ(requestsTo("api/trade/ask/price"), 1);
    // Lifting the hold affects later requests; the one already held still has to be released by
    // its index.
    peer.api().holdPath(QStringLiteral("api/trade/positions/close/V2"), false);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.list().isEmpty(); }));
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(account->positions.isEmpty());
    // The close has to reach three places: the pop-up's own list, the broker's positions and the
    // hub's shared holdings.
    EXPECT_TRUE(hub().holds.isEmpty());
    EXPECT_EQ(requestsTo("api/trade/positions/close/V2"), 1);
}

TEST_F(CopyHoldClose, APriceThatIsNotExecutableClosesNothing)
{
    openCopied();
    // With this status the broker still answers the price request, but the client must not go on
    // to the close.
    account->priceStatus = 0;
    CopyHoldView view(true, root.get());
    view.setMo(CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", "EURUSD"}}));
    view.rowAt(0)->closeBtnAction();
    ASSERT_NE(shownConfirm(), nullptr);
    shownConfirm()->sureBlock();
    // Both conditions are needed: the price request having arrived shows that the confirmation
    // took effect, and the row no longer being busy shows that its reply was handled.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return requestsTo("api/trade/ask/price") == 1 && !view.rowAt(0)->isReq(); }));
    // Leaves time for a close request that should not come; without it the count of 0 could be
    // read too early.
    TestSupport::spin(100);
    EXPECT_EQ(requestsTo("api/trade/positions/close/V2"), 0);
    EXPECT_EQ(account->positions.size(), 1);
    EXPECT_EQ(view.list().size(), 1);
}

TEST_F(CopyHoldClose, Pictures_ScreenshotsOfBothPopupsInBothThemes)
{
    openCopied();
    openCopied();
    for (const bool day : {true, false}) {
        // The theme is set before the widgets are made, so they are built in its colours. Both
        // pop-ups are children of the host and go with it at the end of the pass.
        DayNightThemeManager::sharedData().setIsDay(day);
        QWidget host;
        host.resize(520, 320);
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, DayNightThemeManager::sharedData().White_MainBG2());
        host.setPalette(pal);
        auto* fee = new CopyFeeView(&host);
        fee->setMo(CopyMo::objWithDict(QVariantMap{{"realTimeProfitLoss", "12.345"}, {"fee", "1.5"}, {"deferredFee", "0.3"}}));
        fee->setMousePoint(QPointF(20, 20));
        auto* holds = new CopyHoldView(false, &host);
        holds->setMo(CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", "EURUSD"}}));
        holds->setMousePoint(QPointF(260, 100));
        host.show();
        TestSupport::spin(100);
        TestSupport::saveScreenshot(&host, day ? QStringLiteral("copypopups-day") : QStringLiteral("copypopups-night"));
    }
    // The theme manager is shared by the whole process, so the day theme is put back for the tests
    // that follow.
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
