// The order panel of the right column: its form pairs by trade mode, the tabs, folding, and the
// figures of the market forms (old-mode fee table, new-mode margin cut to two decimals, the
// publish limit), with screenshots of both forms against the simulated broker.
#include "support/CaseNames.h"
#include "support/Hub.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "order/panel/BuyBtn.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OTypeMenu.h"
#include "order/panel/OrderingView.h"
#include "support/TestSupport.h"

#include <QMouseEvent>
#include <QTest>
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QDir>

#include <memory>

namespace {


// The stored text is the reverse of the argument: "0" stands for the new mode and "1" for the old
// one. Only the setting is written here; the hub's isNewTradeMode follows when NFCK_Login is
// posted.
void setTradeMode(bool newMode)
{
    NSUserDefaults_LT::lt_setObj(newMode ? QStringLiteral("0") : QStringLiteral("1"), QStringLiteral("isTraditionModel"));
}

class OrderPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        // Must be set before a view is built, because the constructor creates only the form pair
        // of the current mode.
        hub().isNewTradeMode = true;
    }
    void TearDown() override
    {
        // The view is destroyed before the mode flag changes, so no live form sees a mode it was
        // not made for.
        view.reset();
        hub().isNewTradeMode = false;
    }
    std::unique_ptr<OrderingView> view;
};

// The height comes from the title bar, 30 pixels, plus whichever form is shown. Folding leaves
// just the bar and hides the content, and unfolding has to return to exactly the earlier height.
TEST_F(OrderPanel, FoldsToItsTitleBarAndBackToTheChosenForm)
{
    view = std::make_unique<OrderingView>();
    ASSERT_NE(view->marketView_new(), nullptr);
    const int unfolded = view->height();
    // QRect::bottom() is the last row inside the rectangle, top + height - 1, so 1 is added to
    // turn it into a height. A form at y 0 that is 400 high has its bottom at 399 and gives 430.
    EXPECT_EQ(unfolded, 30 + view->marketView_new()->geometry().bottom() + 1);
    QVariantList told;
    QObject o;
    // Registered after the view is built, so the list holds just the two folding steps: false for
    // folded, then true for open again.
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_OrderingTipShow, [&](const Notification& n) { told << n.object; });
    view->topBarShowAction();
    EXPECT_FALSE(view->topShow());
    EXPECT_EQ(view->height(), 30);
    EXPECT_TRUE(view->contentView()->isHidden());
    view->topBarShowAction();
    EXPECT_EQ(view->height(), unfolded);
    EXPECT_EQ(told, (QVariantList{false, true}));
    // Changing the tab must also resize the panel, since the limit form has its own height.
    view->limitAction();
    EXPECT_EQ(view->height(), 30 + view->limitView_new()->geometry().bottom() + 1);
}

// Four forms can exist, two for each mode, and one at most may be visible. The mode picks the pair
// and the tab picks the form within it, so a login that changes the mode must not reset the tab.
TEST_F(OrderPanel, LoginSwitchesTheFormPairAndKeepsTheChosenTab)
{
    view = std::make_unique<OrderingView>();
    // The old pair is not built until the old mode is first used.
    EXPECT_EQ(view->marketView(), nullptr);
    view->limitAction();
    setTradeMode(false);
    // Writing the setting alone changes nothing on screen; this notification is what makes the
    // panel take over the stored mode.
    NotificationCenter::defaultCenter().post(NFCK_Login);
    EXPECT_FALSE(hub().isNewTradeMode);
    ASSERT_NE(view->marketView(), nullptr);
    ASSERT_NE(view->limitView(), nullptr);
    EXPECT_TRUE(view->marketView_new()->isHidden());
    EXPECT_TRUE(view->limitView_new()->isHidden());
    EXPECT_TRUE(view->marketView()->isHidden());
    // The limit tab was chosen in the new mode and is still chosen in the old one. The tests ask
    // isHidden() because the view itself is never shown, and isVisible() would be false for every
    // child of an unshown window.
    EXPECT_FALSE(view->limitView()->isHidden());
    view->marketAction();
    EXPECT_FALSE(view->marketView()->isHidden());
    EXPECT_EQ(view->shownForm(), view->marketView());
    // Back to the new mode: the forms made before are shown again, none is made anew.
    auto* firstNew = view->marketView_new();
    setTradeMode(true);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    EXPECT_EQ(view->marketView_new(), firstNew);
    EXPECT_FALSE(firstNew->isHidden());
    EXPECT_TRUE(view->marketView()->isHidden());
}

TEST_F(OrderPanel, MarketTabSendsItsTwoEventsLimitTabNone)
{
    view = std::make_unique<OrderingView>();
    // Cleared after construction, so events sent while the view was being built cannot count as
    // tab presses.
    TrackManager::clearTrackedEvents();
    view->limitAction();
    EXPECT_TRUE(TrackManager::trackedEvents().isEmpty());
    view->marketAction();
    // Lists compare in order, so "2_12_2" has to be sent before "2_12_1".
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"2_12_2", "2_12_1"}));
}

// One row of the fee table. Prices and fees are kept as text so that they reach Decimal without
// passing through a binary floating-point number. An empty discount means the full fee is charged.
struct FeeCase {
    const char* price;
    const char* sxf;
    const char* discount;
    double lots;
    bool isQuan;
    const char* allfee;
    const char* fee;
    const char* total;
};
class OldModeFees : public ::testing::TestWithParam<FeeCase> {};

// The full fee is sxf times lots, the charged fee is that times the discount, and the total is
// price times lots plus the charged fee. With isQuan set both fees are zero and the total is the
// bare amount.
TEST_P(OldModeFees, AmountAndFeesAreExact)
{
    const FeeCase& c = GetParam();
    ProductSpecsMO specs;
    specs.price = QString::fromLatin1(c.price);
    specs.sxf = QString::fromLatin1(c.sxf);
    specs.sxfDiscount = QString::fromLatin1(c.discount);
    const auto f = MarketOrderView::figures(&specs, c.lots, c.isQuan);
    // Both sides are exact decimals, so plain equality works once the result is rounded to two
    // places.
    EXPECT_EQ(f.allfee.rounded(2, Decimal::RoundingMode::Plain), Decimal::fromString(QString::fromLatin1(c.allfee)));
    EXPECT_EQ(f.fee.rounded(2, Decimal::RoundingMode::Plain), Decimal::fromString(QString::fromLatin1(c.fee)));
    EXPECT_EQ(f.total.rounded(2, Decimal::RoundingMode::Plain), Decimal::fromString(QString::fromLatin1(c.total)));
}
INSTANTIATE_TEST_SUITE_P(Table, OldModeFees, ::testing::Values(
    FeeCase{"100", "2", "0.5", 3, false, "6", "3", "303"},
    FeeCase{"100", "2", "0.5", 3, true, "0", "0", "300"},
    FeeCase{"0.1", "0.2", "", 3, false, "0.6", "0.6", "0.9"},   // no single-precision drift
    FeeCase{"100", "5", "0.5", 3, false, "15", "7.5", "307.5"}), TestSupport::CaseByFields());

struct FloorCase {
    const char* margin;
    const char* shown;
};
class MarginCut : public ::testing::TestWithParam<FloorCase> {};

// Digits past the second are dropped and not rounded, so the margin shown is never higher than the
// real one for these amounts.
TEST_P(MarginCut, MarginIsCutDownToTwoDecimals)
{
    EXPECT_EQ(MarketOrderNewView::moneyFloor2(Decimal::fromString(QString::fromLatin1(GetParam().margin))),
              QString::fromLatin1(GetParam().shown));
}
// 12.999 tells cutting from rounding: a cut gives 12.99, rounding would give 13.00. The rows "0"
// and "7" show that two decimals are always written out, even for whole amounts.
INSTANTIATE_TEST_SUITE_P(Table, MarginCut, ::testing::Values(
    FloorCase{"12.3456", "12.34"}, FloorCase{"12.3499", "12.34"}, FloorCase{"12.999", "12.99"}, FloorCase{"0", "0.00"},
    FloorCase{"7", "7.00"}), TestSupport::CaseByFields());

struct PublishCase {
    bool isQuan;
    const char* amount;
    const char* limit;
    bool can;
};
class PublishRule : public ::testing::TestWithParam<PublishCase> {};

// The amount is compared as a number and must be strictly above the limit. An order with isQuan
// set is refused whatever its amount, which is why 500 against a limit of 100 still fails.
TEST_P(PublishRule, OnlyBalanceOrdersStrictlyAboveTheLimit)
{
    const PublishCase& c = GetParam();
    EXPECT_EQ(CopyPubView::amountCanPublish(c.isQuan, Decimal::fromString(QString::fromLatin1(c.amount)), QString::fromLatin1(c.limit)), c.can);
}
INSTANTIATE_TEST_SUITE_P(Table, PublishRule, ::testing::Values(
    PublishCase{false, "100.00", "100", false}, PublishCase{false, "100.01", "100", true}, PublishCase{true, "500", "100", false},
    PublishCase{false, "0.1", "abc", true}, PublishCase{false, "100.1", "100.1", false}), TestSupport::CaseByFields());

// The tick follows the publish rule until the user removes it. From then on the box remembers the
// choice and does not tick itself again when a later amount qualifies.
TEST(PublishBox, TicksByDefaultUntilTheUserUnticks)
{
    auto info = std::make_shared<AccountInfoMO>();
    info->canPubCopy = true;
    info->aCopyLimit = QStringLiteral("100");
    // The hub and the test share this one object, so the later change to canPubCopy takes effect
    // at the next applyPublishRule without being set again.
    hub().accountInfo = info;
    CopyPubView box(QRectF(0, 0, 240, 78));
    EXPECT_TRUE(box.applyPublishRule(false, Decimal::fromString("100.01")));
    EXPECT_TRUE(box.canPub());
    EXPECT_TRUE(box.isSelect());
    // The tap both clears the tick and sets isCanleSelect, and that memory is what keeps the tick
    // off when 200 is applied next.
    box.tapCheeck();
    EXPECT_FALSE(box.isSelect());
    EXPECT_TRUE(box.isCanleSelect());
    box.applyPublishRule(false, Decimal::fromString("200"));
    EXPECT_FALSE(box.isSelect());
    // Exactly at the limit is not above it, so the order stops being publishable and the following
    // tap has nothing to switch.
    box.applyPublishRule(false, Decimal::fromString("100"));
    EXPECT_FALSE(box.canPub());
    box.tapCheeck();  // not publishable: nothing changes
    EXPECT_FALSE(box.isSelect());
    // Without the account's permission the amount no longer matters: the rule returns false and
    // the whole box is hidden.
    info->canPubCopy = false;
    EXPECT_FALSE(box.applyPublishRule(false, Decimal::fromString("500")));
    EXPECT_TRUE(box.isHidden());
    hub().accountInfo.reset();
}

// Each box type reports hovering under its own pair of event ids. A null pointer means that no
// event is expected for that icon.
struct HoverCase {
    uint type;
    const char* check;  // the pointer entering the check icon of a box that cannot be ticked
    const char* help;   // the pointer entering the help icon
};
// GoogleTest finds this by overload and prints a failing case by its type; without it the struct
// would be printed as raw bytes.
void PrintTo(const HoverCase& c, std::ostream* os) { *os << "type " << c.type; }
class PublishBoxHover : public ::testing::TestWithParam<HoverCase> {};

// The pointer moves through the shown box as a person's would: over the check icon while the order
// is below the copy limit, away, over it again after the order may be published, then over the
// help icon and about inside it.
TEST_P(PublishBoxHover, EachIconTellsOnceAnEntryWhileItHasATip)
{
    const HoverCase& c = GetParam();
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    auto info = std::make_shared<AccountInfoMO>();
    info->canPubCopy = true;
    info->aCopyLimit = QStringLiteral("100");
    hub().accountInfo = info;
    // Declared before the box on purpose: locals are destroyed in reverse order, so the box leaves
    // its parent first. The other way round, the host would try to delete a child that lives on
    // the stack.
    QWidget host;
    host.resize(240, 78);
    CopyPubView box(QRectF(0, 0, 240, 78), &host);
    box.type = c.type;
    // 50 is below the limit of 100, so the box cannot be ticked and its check icon has a tip to
    // show.
    box.applyPublishRule(false, Decimal::fromString("50"));
    ASSERT_FALSE(box.checkTip().isEmpty());
    host.show();
    // The moves below go to the native window, which has to be on screen before it can take them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The move is sent to the window and not to the box, so Qt itself works out which widget is
    // entered or left. Running the event queue after each step keeps two moves from being handled
    // together.
    const auto move = [&](QPoint p) {
        QTest::mouseMove(host.windowHandle(), p);
        QCoreApplication::processEvents();
    };
    // A spot away from both icons. Going there before the events are cleared gives a known start
    // that counts for nothing.
    move(QPoint(120, 60));
    TrackManager::clearTrackedEvents();
    move(QPoint(17, 17));
    move(QPoint(19, 18));  // still on the icon
    move(QPoint(120, 60));
    // Two moves on the icon form a single entry, so one event at most is expected, and none for a
    // type without an id.
    QStringList expected;
    if (c.check) expected << QString::fromLatin1(c.check);
    EXPECT_EQ(TrackManager::trackedEvents(), expected) << "a box that cannot be ticked, with the copy limit as its tip";
    // 150 is above the limit, so the tip disappears, and with it the event for entering the check
    // icon.
    box.applyPublishRule(false, Decimal::fromString("150"));
    ASSERT_TRUE(box.checkTip().isEmpty());
    move(QPoint(17, 17));
    move(QPoint(120, 60));
    EXPECT_EQ(TrackManager::trackedEvents(), expected) << "no tip over the check icon of a box that may be ticked";
    move(QPoint(240 - 18, 41));
    move(QPoint(240 - 16, 43));
    move(QPoint(120, 60));
    move(QPoint(240 - 18, 41));
    // The help icon is entered twice with a step away in between, while the small move inside it
    // adds nothing, which makes two events.
    if (c.help) expected << QString::fromLatin1(c.help) << QString::fromLatin1(c.help);
    EXPECT_EQ(TrackManager::trackedEvents(), expected);
    hub().accountInfo.reset();
}
// Four types have ids of their own. Type 5 has none, so the same pointer path must leave the event
// list empty.
INSTANTIATE_TEST_SUITE_P(Types, PublishBoxHover, ::testing::Values(
    HoverCase{0, "2_1_32", "2_1_33"}, HoverCase{3, "2_4_31", "2_4_32"}, HoverCase{17, "2_6_32", "2_6_33"},
    HoverCase{18, "2_7_31", "2_7_32"}, HoverCase{5, nullptr, nullptr}), TestSupport::CaseByFields());

// Two states decide the look: the selected button shows its own colour, but a button that cannot
// deal shows the line colour instead and ignores clicks. Lifting that block brings the selected
// colour back without selecting again.
TEST(PriceButton, LooksFollowSelectionAndDealability)
{
    auto& theme = DayNightThemeManager::sharedData();
    BuyBtn b(QRectF(0, 0, 108, 42));
    b.setHBgColor(theme.Red_Title());
    int clicks = 0;
    b.buyBtnBlock = [&] { ++clicks; };
    b.selectBtn(true);
    EXPECT_EQ(b.bgColor(), theme.Red_Title());
    b.setCanNotDeal(true);
    EXPECT_EQ(b.bgColor(), theme.Line_BG());
    // Calls the click handler directly, so it is the handler itself that must refuse, not a
    // disabled widget.
    b.btnAction();
    EXPECT_EQ(clicks, 0);
    b.setCanNotDeal(false);
    EXPECT_EQ(b.bgColor(), theme.Red_Title());
    b.btnAction();
    EXPECT_EQ(clicks, 1);
}

// The menu hides on both kinds of click, but only a click on a row posts a pick. A click elsewhere
// posts just the hide notification.
TEST(LotTypeMenu, PickAnnouncesTheRowAndAClickOutsideOnlyCloses)
{
    QWidget column;
    column.resize(240, 600);
    OTypeMenu menu(&column);
    menu.setGeometry(column.rect());
    QVariantList rows;
    for (int i = 0; i < 4; ++i) rows << QVariantMap{{"DKStr_Left", QString::number(i + 1)}, {"DKStr_Right", "lot"}};
    menu.configDatas(rows);  // before the list box has a width: kept for the first rectangle
    QList<Notification> picks;
    int hidden = 0;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ChangeOrder_SelType, [&](const Notification& n) { picks << n; });
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_HideVCBg_OType, [&](const Notification&) { ++hidden; });
    // The first rectangle supplies the width, and the rows kept from the call above are built now.
    menu.configContentRect(QRectF(12, 100, 216, 144));
    EXPECT_EQ(menu.datas().size(), 4);
    EXPECT_EQ(menu.rowTitle(2), "3 lot");
    menu.show(true);
    column.show();
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(menu.isHidden());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(picks.isEmpty());
    menu.show(true);
    // Box top at 100, two row pitches, the inner top margin and 10 pixels more reach into the
    // third row. Its idx is 2, and its left text is "3" because the labels count from 1.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(40, int(100 + 2 * OTypeMenu::kRowPitch + OTypeMenu::kTop + 10)));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks.first().object.toMap().value("idx").toLongLong(), 2);
    EXPECT_EQ(picks.first().object.toMap().value("dict").toMap().value("DKStr_Left").toString(), "3");
    EXPECT_TRUE(menu.isHidden());
}

// ---------------------------------------------------------------- against the broker, with screenshots

const QString kOrderPanelUser = QStringLiteral("u-panel-1");
// The same pair is registered at the simulated broker and used to log in, so both places must keep
// using these constants.
const QString kOrderPanelToken = QStringLiteral("tok-panel-1");

class OrderPanelLive : public NetTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because it provides the peer, and the user must exist there
        // before logIn is called.
        NetTest::SetUp();
        peer.trading().addUser(kOrderPanelUser, kOrderPanelToken);
        logIn(kOrderPanelUser, kOrderPanelToken);
        auto sel = std::make_shared<QuotationMO>();
        sel->code = QStringLiteral("EURUSD");
        sel->name = QStringLiteral("EURUSD");
        sel->tradeFlag = 1;
        // Selected product and account figures are placed in the hub before a test builds its
        // view.
        hub().selProductMO = sel;
        auto info = std::make_shared<AccountInfoMO>();
        info->freeMargin = QStringLiteral("10000");
        info->balance = QStringLiteral("10000");
        hub().accountInfo = info;
    }
    void TearDown() override
    {
        // The forms go before the account data and the connection they work with.
        view.reset();
        hub().accountInfo.reset();
        hub().isNewTradeMode = false;
        NetTest::TearDown();
    }
    // Fixes the width at 240 and keeps the height the panel worked out for itself. The short spin
    // lets pending layout and painting finish before the grab, and a picture that cannot be
    // written fails the test.
    void shot(const QString& name)
    {
        view->resize(240, view->height());
        view->show();
        TestSupport::spin(50);
        const QString path = QDir::tempPath() + QStringLiteral("/") + name;
        EXPECT_TRUE(view->grab().save(path));
    }
    std::unique_ptr<OrderingView> view;
};

TEST_F(OrderPanelLive, NewModeMarketFormScreenshot)
{
    hub().isNewTradeMode = true;
    view = std::make_unique<OrderingView>();
    MarketOrderNewView* form = view->marketView_new();
    // Specifications, the sell price and permission to confirm are awaited together, since a
    // picture taken before they are all there would show an unfinished form.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->curSpecs() && !form->pmo()->sell.isEmpty() && form->canConfirm(); }));
    view->configSubsFrame();
    // Just the caption at the start is compared; the figure after it depends on the broker's data.
    EXPECT_EQ(form->marginText().left(WQLanguage::ltLocalizedStr("LSK_3_189").size()), WQLanguage::ltLocalizedStr("LSK_3_189"));
    shot(QStringLiteral("orderpanel-market-new.png"));
    DayNightThemeManager::sharedData().setIsDay(false);
    // The flag is changed first and announced second, so whoever handles the notification already
    // reads the new theme.
    NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
    shot(QStringLiteral("orderpanel-market-new-night.png"));
    DayNightThemeManager::sharedData().setIsDay(true);
    NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
}

TEST_F(OrderPanelLive, OldModeMarketFormScreenshot)
{
    // The mode is set before the view is built, so here the constructor creates the old pair and
    // marketView() is not null.
    hub().isNewTradeMode = false;
    view = std::make_unique<OrderingView>();
    MarketOrderView* form = view->marketView();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->curSpecs() && form->canConfirm(); }));
    form->setLot(3);
    view->configSubsFrame();
    shot(QStringLiteral("orderpanel-market-old.png"));
}

} // namespace
