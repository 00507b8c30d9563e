// The position window: its layout, the stop editors' arithmetic and memories, the update body, and
// the whole change against the simulated broker (busy until the reply, refusals keep the edits,
// one request per press, a held reply keeps its position).
#include "support/CaseNames.h"
#include "support/NetFixture.h"
#include "ModifyBody.h"
#include "support/ShownTexts.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "order/components/StopTextFiled.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "records/ConfirmOrderWindow.h"
#include "records/modify/HoldModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/TolTipButton.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

const QString kHoldModifyWindowUser = QStringLiteral("u-modify-hold");
const QString kHoldModifyWindowToken = QStringLiteral("tok-modify-hold");
const QString kHoldModifyWindowUpdate = QStringLiteral("api/trade/positions/update");

// Adds or removes the product's code record in the shared cache. The window shows its close button
// faded while that record is missing, so tests that need a normal window put it there first.
void codeRecord(const QString& code, bool present = true)
{
    auto& hub = LTPublicData::sharedData();
    if (!present) {
        hub.codeSysbolCache.remove(code);
        return;
    }
    auto mo = std::make_shared<ProductCodeMO>();
    mo->code = code;
    hub.codeSysbolCache.insert(code, mo);
}

// EURUSD bought at 1.10000, one lot; one pip is 0.0001 and worth yk 5: one point is $5.
std::shared_ptr<HoldMO> position(const std::function<void(HoldMO&)>& change = nullptr)
{
    // The figures agree with each other: a pip is 10 × 0.00001 = 0.0001, so the loss at 1.09700 is
    // 30 pips under the open price and the profit at 1.10400 is 40 above it. Both lie within the
    // limits of 5 and 500. Sell equals the open price, so a distance taken from either is the
    // same.
    const QString json = QStringLiteral(
                             R"({"orderId":"501","orderNum":"P501","type":"2","code":"EURUSD","createPrice":"1.10000",
        "orderNumber":"1","yk":"5","calculatePoint":10,"pointStep":0.00001,"buy":"1.10020","sell":"1.10000",
        "stopLoss":"1.09700","stopProfit":"1.10400","stopLossPoint":"30","stopProfitPoint":"40","minStopLoss":"5",
        "maxStopLoss":500,"minStopProfit":"5","maxStopProfit":500,"slType":1,"isDeferred":true})");
    auto h = HoldMO::objWithDict(QJsonDocument::fromJson(json.toUtf8()).toVariant());
    // Runs after parsing, on the finished record, so a test can set a single field to a value of
    // its own; an empty function leaves the position as it is.
    if (change) change(*h);
    return h;
}

class HoldModify : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The language is set for every test here, so one that switches it cannot affect the next.
        // The code record is put in place before the window is made.
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        LTPublicData::sharedData().isNewTradeMode = false;
        codeRecord(QStringLiteral("EURUSD"));
        window = std::make_unique<HoldModifyWindow2>(QRectF(0, 0, 600, 540));
    }
    void TearDown() override { window.reset(); }

    // A click makes the field the one that drives the other two, so the begin-editing call goes
    // first. Pass false when the test has made the field the driver in some other way and wants to
    // prove that this was enough.
    void type(StopTextFiled* field, const QString& text, bool click = true)
    {
        if (click) window->textFieldShouldBeginEditing(field->txf);
        field->txf->setText(text);
        window->controlTextDidChange(field->txf);
    }

    std::unique_ptr<HoldModifyWindow2> window;
};

TEST_F(HoldModify, LaysOutTheContentAsSpecified)
{
    EXPECT_DOUBLE_EQ(window->continerView->width(), 600);
    // The content is 24 lower than the 540 window, and the buttons start 60 above its lower edge,
    // at 456.
    EXPECT_DOUBLE_EQ(window->continerView->height(), 516);
    EXPECT_DOUBLE_EQ(window->lfW, 262.5);
    EXPECT_DOUBLE_EQ(window->headLabW, 144);
    EXPECT_EQ(window->confirmBtn->width(), 258);
    EXPECT_EQ(window->cancleBtn->width(), 258);
    EXPECT_EQ(window->confirmBtn->y(), 516 - 60);
}

TEST_F(HoldModify, PositionWithoutStopLossOpensWithThatSideOffAndSendsZero)
{
    window->setMo(position([](HoldMO& h) {
        // A dash in place of the price together with empty points is a position without a stop
        // loss. The profit side keeps its 40, so the two sides are seen to be handled apart.
        h.stopLoss = "-";
        h.stopLossPoint.clear();
        h.slType = 2;
    }));
    EXPECT_FALSE(window->isSetLoss);
    EXPECT_TRUE(window->isSetProfit);
    EXPECT_EQ(window->lossView->height(), 42);
    EXPECT_TRUE(window->lossTxfView->isHidden());
    EXPECT_TRUE(window->lossCreatePriceBtn->isHidden());
    const QVariantMap body = window->updateParams();
    // A side that is off still sends its key, as "0", and keeps its kind; only the stop price is
    // left out.
    EXPECT_EQ(body.value("stopLoss"), QVariant(QStringLiteral("0")));
    EXPECT_EQ(body.value("slType"), QVariant(qint64(2)));  // the position's stored kind, trailing
    EXPECT_FALSE(body.contains("stopLossPrice"));
    EXPECT_EQ(body.value("stopProfit"), QVariant(QStringLiteral("40")));
    EXPECT_EQ(body.value("updateType"), QVariant(0));
}

TEST_F(HoldModify, OvernightIsSentAsTheSwitchStandsAndVoucherPositionsAlwaysSendZero)
{
    window->setMo(position());
    EXPECT_EQ(window->updateParams().value("deferred"), QVariant(1));
    // The record still says isDeferred, so the 0 comes from the voucher rule and not from the
    // position's own state.
    window->setMo(position([](HoldMO& h) { h.isJuan = true; }));
    EXPECT_FALSE(window->overNightSwitchBtn->isEnabled());
    EXPECT_EQ(window->updateParams().value("deferred"), QVariant(0));
}

TEST_F(HoldModify, TypedAmountBecomesWholePointsOnBothSides)
{
    window->setMo(position());
    // $13 at $5 a point is 2.6 points, rounded to 3. The amount is then rewritten from the points
    // as 3 × 5 = 15, and the price becomes 1.10000 − 0.00030 = 1.09970.
    type(window->loss_taketxf, QStringLiteral("13"));
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "3");
    EXPECT_EQ(window->loss_taketxf->txf->text(), "-$15");
    EXPECT_EQ(window->loss_pricetxf->txf->text(), "1.09970");
    // The sign and the currency mark may be typed along; they are ignored when the number is read,
    // so the result is the same 3 points.
    type(window->profit_taketxf, QStringLiteral("+$13"));
    EXPECT_EQ(window->profit_pipstxf->txf->text(), "3");
    EXPECT_EQ(window->profit_taketxf->txf->text(), "+$15");
    // A large amount is written out, never in exponent form.
    type(window->loss_pipstxf, QStringLiteral("246913"));
    // 246913 × 5 = 1234565. The points are far over the limit of 500, but the amount is still
    // worked out and shown.
    EXPECT_EQ(window->loss_taketxf->txf->text(), "-$1234565");
}

TEST_F(HoldModify, PointsAreCheckedByTheirWholePartAndAnErrorBlocksConfirm)
{
    struct Case { const char* points; bool error; };
    // With a largest value of 12.5, "12.7" passes because its whole part 12 is compared, while 13
    // is over. At the lower end 4.9 counts as 4, under the minimum of 5, and an empty field is an
    // error too.
    const Case cases[] = {{"12.7", false}, {"12", false}, {"13", true}, {"5", false}, {"4.9", true}, {"", true}};
    window->setMo(position([](HoldMO& h) { h.maxStopLoss = 12.5; }));
    for (const Case& c : cases) {
        window->loss_pipstxf->txf->setText(QString::fromLatin1(c.points));
        // The text is set from code, so beginning to edit is what runs the check here. The error
        // marks the points and the amount together, and the confirm button follows it.
        window->textFieldShouldBeginEditing(window->loss_pipstxf->txf);
        EXPECT_EQ(window->loss_pipstxf->isError(), c.error) << c.points;
        EXPECT_EQ(window->loss_taketxf->isError(), c.error) << c.points;
        EXPECT_EQ(window->confirmBtn->isEnabled(), !c.error) << c.points;
    }
    // A side that is off does not block.
    window->imgTitleBtnAction(window->lossSwitchBtn);
    EXPECT_TRUE(window->confirmBtn->isEnabled());
}

TEST_F(HoldModify, EachKindFirstShowsTheMinimumThenThePointsItWasLeftWith)
{
    window->setMo(position());
    // Makes the points field the driver, so the numbers below are read as points and not worked
    // back from a price.
    window->textFieldShouldBeginEditing(window->loss_pipstxf->txf);
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "30");
    window->imgTitleBtnAction(window->lossTrailingPriceBtn);
    EXPECT_EQ(window->stopLossType, 2);
    // The trailing kind has no points of its own yet, so it starts from minStopLoss, 5, and not
    // from the 30 of the kind just left.
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "5");
    type(window->loss_pipstxf, QStringLiteral("44"));
    window->imgTitleBtnAction(window->lossCreatePriceBtn);
    // Each kind remembers its own points: going back restores 30 although 44 was typed last, and
    // the trailing kind then finds its 44 again.
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "30");
    window->imgTitleBtnAction(window->lossTrailingPriceBtn);
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "44");
    EXPECT_EQ(window->updateParams().value("slType"), QVariant(qint64(2)));
}

TEST_F(HoldModify, KindOneSendsTheStopPriceAndWhichFieldWasTypedLast)
{
    // The number sent and the window's own number differ: slType 3 is stopLossType 1, while 2 is 2
    // in both. The body has to be turned back into the first form.
    window->setMo(position([](HoldMO& h) { h.slType = 3; }));
    EXPECT_EQ(window->stopLossType, 1);
    // The kind-1 first fill lets the price drive from the position's stop loss.
    EXPECT_TRUE(window->isEdit_lossPrice);
    EXPECT_EQ(window->loss_pricetxf->txf->text(), "1.09700");
    // When the price drives, the points are shown with a tenth: 0.00300 / 0.0001 gives "30.0", not
    // the stored "30".
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "30.0");
    QVariantMap body = window->updateParams();
    EXPECT_EQ(body.value("slType"), QVariant(qint64(3)));
    EXPECT_EQ(body.value("stopLossPrice"), QVariant(QStringLiteral("1.09700")));
    // Tells the server which field had the last word: 2 for the price, 1 once an amount has been
    // typed.
    EXPECT_EQ(body.value("slTypeLastPrice"), QVariant(2));
    // An amount typed in kind 1 also refreshes the amount and the range check.
    type(window->loss_taketxf, QStringLiteral("-$1000"));
    // 1000 / 5 = 200 points, within the limit of 500. The next amount gives 100000 / 5 = 20000,
    // which must be marked and block confirm in this kind as well.
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "200.0");
    EXPECT_EQ(window->updateParams().value("slTypeLastPrice"), QVariant(1));
    type(window->loss_taketxf, QStringLiteral("-$100000"));
    EXPECT_TRUE(window->loss_pipstxf->isError());
    EXPECT_FALSE(window->confirmBtn->isEnabled());
}

TEST_F(HoldModify, KeyboardFocusOnThePriceLetsTheTypedPriceDrive)
{
    window->setMo(position());
    // Makes the amount the driver first, so that isEdit_lossPrice can only become true through the
    // focus event that follows.
    window->textFieldShouldBeginEditing(window->loss_taketxf->txf);
    window->show();
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    // Sent straight to the field, so the test does not depend on the window system making the
    // window active.
    QCoreApplication::sendEvent(window->loss_pricetxf->txf, &tabbedIn);
    EXPECT_TRUE(window->isEdit_lossPrice);
    // No click is simulated: reaching the field with the Tab key must be enough. 0.00100 is 10
    // points, and 10 × 5 is $50.
    type(window->loss_pricetxf, QStringLiteral("1.09900"), false);
    EXPECT_EQ(window->loss_pricetxf->txf->text(), "1.09900");
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "10.0");
    EXPECT_EQ(window->loss_taketxf->txf->text(), "-$50");
    window->hideAction();
}

// A stop price typed with the keys after a click into the field of an active window (where the field
// takes the keyboard before it sees the press) stays as typed and drives its side's points and amount.
struct TypedPriceCase {
    const char* name;
    bool loss;
    const char* typed;
    // The expected points carry one decimal and the amount its sign and currency mark, exactly as
    // the fields show them.
    const char* points;
    const char* amount;
};
void PrintTo(const TypedPriceCase& c, std::ostream* os) { *os << c.name; }

class HoldModifyTypedPrice : public HoldModify, public ::testing::WithParamInterface<TypedPriceCase> {};

TEST_P(HoldModifyTypedPrice, APriceTypedAfterAClickStaysAndItsSideFollows)
{
    const TypedPriceCase& c = GetParam();
    window->setMo(position());
    window->show();
    window->activateWindow();
    // Keyboard focus is given only inside an active window, so the focus check below would fail if
    // the click came earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    StopTextFiled* row = c.loss ? window->loss_pricetxf : window->profit_pricetxf;
    WQTextField* price = row->txf;
    QTest::mouseClick(price, Qt::LeftButton, Qt::NoModifier, QPoint(price->width() / 2, price->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), price);
    // Selects the whole old price so that the keys replace it instead of being inserted into it.
    QTest::keyClick(price, Qt::Key_A, Qt::ControlModifier);
    // The keys arrive one at a time, so the change handling runs on every unfinished price such as
    // "1.0". It must not rewrite the field being typed in, or the following keys would land in
    // other text.
    QTest::keyClicks(price, QString::fromLatin1(c.typed));
    EXPECT_EQ(price->text(), c.typed);
    StopTextFiled* points = c.loss ? window->loss_pipstxf : window->profit_pipstxf;
    StopTextFiled* amount = c.loss ? window->loss_taketxf : window->profit_taketxf;
    EXPECT_EQ(points->txf->text(), c.points);
    EXPECT_EQ(amount->txf->text(), c.amount);
    // The points keep the tenth a price between two points gives, so they give the typed price back.
    TestSupport::spin(20);
    const QString shot = TestSupport::saveScreenshot(window.get(), QStringLiteral("hold_typed_price_") + QString::fromLatin1(c.name).replace(u' ', u'_'));
    EXPECT_FALSE(shot.isEmpty());
    // The field's value was checked above; this looks at what is painted, so a tenth that is cut
    // off in the narrow field is found too.
    EXPECT_TRUE(ShownTexts::within(points->txf).contains(QString::fromLatin1(c.points))) << ShownTexts::within(points->txf).join(u'|').toStdString();
    window->hideAction();
}

INSTANTIATE_TEST_SUITE_P(Sides, HoldModifyTypedPrice, ::testing::Values(
    TypedPriceCase{"stop loss", true, "1.09900", "10.0", "-$50"},
    TypedPriceCase{"take profit", false, "1.10500", "50.0", "+$250"},
    TypedPriceCase{"stop loss part of a pip", true, "1.09834", "16.6", "-$83"},
    TypedPriceCase{"stop loss under half a pip", true, "1.09836", "16.4", "-$82"},
    TypedPriceCase{"take profit part of a pip", false, "1.10167", "16.7", "+$83.5"},
    TypedPriceCase{"take profit half a pip", false, "1.10165", "16.5", "+$82.5"}), TestSupport::CaseByName());

TEST_F(HoldModify, SliderSetsThePointsAndTracksItsField)
{
    window->setMo(position());
    window->show();
    // 100 stands for the loss side and 200 for the profit side. The slider starts at the side's
    // present points.
    window->configSliderShow(100, true);
    EXPECT_TRUE(window->lossSliderShown());
    EXPECT_EQ(window->lossSlider()->value(), 30);
    EXPECT_TRUE(window->loss_pricetxf->txf->isReadOnly());  // covered by the slider
    window->lossSlider()->setValue(25);
    // The slider writes whole points, without the tenth a typed price gives, and the amount
    // follows: 25 × 5 = 125.
    EXPECT_EQ(window->loss_pipstxf->txf->text(), "25");
    EXPECT_EQ(window->loss_taketxf->txf->text(), "-$125");
    // Only one slider is open at a time: showing the profit one closes the loss one and makes the
    // price field it covered writable again.
    window->configSliderShow(200, true);
    EXPECT_FALSE(window->lossSliderShown());
    EXPECT_TRUE(window->profitSliderShown());
    EXPECT_FALSE(window->loss_pricetxf->txf->isReadOnly());
    window->hideAction();
}

TEST_F(HoldModify, MissingTradingRecordKeepsOneRecheckAndNoneWhileHidden)
{
    codeRecord(QStringLiteral("EURUSD"), false);
    // Tasks left over from other tests would fall into the count taken below.
    Scheduler::shared().dropPendingForTests();
    window->setMo(position());
    EXPECT_TRUE(window->closeFaded());
    EXPECT_FALSE(window->xsCheckPending());  // hidden: no chain
    window->showAction();
    // Counted after the window is shown, when its one recheck is already waiting. A theme change
    // goes through the same check of the record, and the count must not grow, or every change
    // would start another chain.
    const int pending = Scheduler::shared().pendingCount();
    EXPECT_TRUE(window->xsCheckPending());
    window->changeThemeColor();
    window->changeThemeColor();
    EXPECT_EQ(Scheduler::shared().pendingCount(), pending);
    codeRecord(QStringLiteral("EURUSD"));
    // Nothing tells the window that the record is back; the waiting recheck has to find it, hence
    // the longer limit of 4000 ms. After that the chain ends.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !window->closeFaded(); }, 4000));
    EXPECT_FALSE(window->xsCheckPending());
    window->hideAction();
}

TEST_F(HoldModify, Pictures_ScreenshotsInBothThemes)
{
    for (const bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        window->setMo(position());
        window->showAction();
        // Opens the profit slider, so each picture of the first kind shows one side with its
        // slider and the other with its price field.
        window->configSliderShow(200, true);
        window->resize(600, 540);
        TestSupport::saveScreenshot(window.get(), day ? "modify_hold_day_kind0" : "modify_hold_night_kind0");
        window->imgTitleBtnAction(window->lossCurrentPriceBtn);
        window->configSliderShow(100, true);
        TestSupport::saveScreenshot(window.get(), day ? "modify_hold_day_kind1" : "modify_hold_night_kind1");
        window->imgTitleBtnAction(window->lossTrailingPriceBtn);
        TestSupport::saveScreenshot(window.get(), day ? "modify_hold_day_kind2" : "modify_hold_night_kind2");
        window->hideAction();
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

// The close button and the stop kind titles, open price included, are drawn whole in every
// language the client ships (the font steps down before anything is cut).
TEST_F(HoldModify, CloseButtonAndKindTitlesAreDrawnWholeInEveryLanguage)
{
    const char* const codes[] = {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};
    for (const char* c : codes) {
        WQLanguage::setLanguage(QLatin1String(c));
        // Filled again after each language change, so that all titles are set in the new language
        // before they are measured.
        window->setMo(position());
        window->showAction();
        for (LTPushButton* kind : {window->lossCreatePriceBtn, window->lossCurrentPriceBtn}) {
            window->imgTitleBtnAction(kind);
            // The cast gives the list one element type, since the close button is declared with a
            // class of its own.
            for (LTPushButton* b : {static_cast<LTPushButton*>(window->closeBtn), window->lossCreatePriceBtn,
                     window->lossCurrentPriceBtn, window->lossTrailingPriceBtn, window->profitCreatePriceBtn}) {
                const QStringList shown = ShownTexts::within(b);
                EXPECT_TRUE(shown.contains(b->title())) << c << " \"" << b->title().toStdString() << "\" drawn: " << shown.join(" | ").toStdString();
                // U+2026 is the ellipsis that shortened text ends with, so this finds a title that
                // was cut instead of being drawn in a smaller font.
                for (const QString& t : shown) EXPECT_FALSE(t.contains(QChar(0x2026))) << c << " cut: " << t.toStdString();
            }
        }
        TestSupport::saveScreenshot(window.get(), QStringLiteral("modify_hold_%1").arg(QLatin1String(c)));
        window->hideAction();
    }
}

// ---------------------------------------------------------------- against the broker

class HoldModifyPeer : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        LTPublicData::sharedData().isNewTradeMode = false;
        codeRecord(QStringLiteral("EURUSD"));
        peer.trading().addUser(kHoldModifyWindowUser, kHoldModifyWindowToken);
        logIn(kHoldModifyWindowUser, kHoldModifyWindowToken);
        account = peer.trading().accountOf(kHoldModifyWindowUser);
        ASSERT_NE(account, nullptr);
        WindowCenter::clearOpened();
    }
    void TearDown() override
    {
        // The window is kept between uses, so it is deleted here for the next test to get a new
        // one without this test's position, edits or callbacks.
        delete ModifyWindows::holdModifyWindow();
        NetTest::TearDown();
    }
    // Opens one lot bought without stops and reads it back from the broker's JSON. It returns the
    // newest position, so two calls give two separate ones.
    std::shared_ptr<HoldMO> open()
    {
        const auto* p = peer.market().product(QStringLiteral("EURUSD"));
        const auto r = peer.trading().open(*account, p->id, "2", "1", "", "", false, false, "100");
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return HoldMO::objWithDict(QJsonValue(peer.trading().positionJson(account->positions.last())).toVariant());
    }
    // The fourth callback runs when the window hides. It keeps the pointer to the caller's
    // counter, so that counter must live as long as the window may still hide; null means that no
    // one counts.
    HoldModifyWindow2* show(const std::shared_ptr<HoldMO>& hold, int* hides = nullptr)
    {
        WindowCenter::showHoldModifyWindow(hold, nullptr, nullptr, [hides] { if (hides) ++*hides; }, nullptr);
        return ModifyWindows::holdModifyWindow();
    }
    int updates() { return int(peer.api().requestsTo(kHoldModifyWindowUpdate).size()); }

    PeerTrading::Account* account = nullptr;
};

TEST_F(HoldModifyPeer, ChangeIsSentExactlyAndHidesOnceOnSuccess)
{
    const auto hold = open();
    int hides = 0;
    HoldModifyWindow2* w = show(hold, &hides);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isSetLoss);  // the broker's position has no stops yet
    // Both sides start switched off, and points typed into a side that is off would not be sent.
    w->imgTitleBtnAction(w->lossSwitchBtn);
    w->imgTitleBtnAction(w->profitSwitchBtn);
    w->textFieldShouldBeginEditing(w->loss_pipstxf->txf);
    w->loss_pipstxf->txf->setText(QStringLiteral("30"));
    w->controlTextDidChange(w->loss_pipstxf->txf);
    w->profit_pipstxf->txf->setText(QStringLiteral("40"));
    w->controlTextDidChange(w->profit_pipstxf->txf);
    QStringList posted;
    QObject o;
    NotificationCenter::defaultCenter().addObserver(&o, NFCK_ReloadHoldList, [&](const Notification&) { posted << NFCK_ReloadHoldList; });
    w->confirmAction();
    w->confirmAction();  // a second press does nothing
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isSending());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isSending(); }));
    EXPECT_EQ(updates(), 1);
    const QJsonObject body = changeBody(peer, kHoldModifyWindowUpdate);
    // The whole body is compared. The first kind sends the points only, so a stopLossPrice or
    // slTypeLastPrice key would fail here.
    EXPECT_EQ(body, (QJsonObject{{"orderId", hold->orderId},
                                 {"deferred", 0},
                                 {"stopProfit", "40"},
                                 {"stopLoss", "30"},
                                 {"slType", 1},
                                 {"updateType", 0}}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(posted, QStringList{NFCK_ReloadHoldList});
    const auto& changed = account->positions.last();
    // The broker keeps prices in points, ten to a pip: 30 pips are 300 points under the open price
    // and 40 pips are 400 above it.
    EXPECT_EQ(changed.stopLoss, changed.openPoints - 300);
    EXPECT_EQ(changed.stopProfit, changed.openPoints + 400);
}

TEST_F(HoldModifyPeer, RefusedChangeKeepsTheWindowAndItsEdits)
{
    const auto hold = open();
    account->refuseUpdates.insert(kHoldModifyWindowUpdate, {QStringLiteral("30099"), QStringLiteral("Stops are frozen")});
    HoldModifyWindow2* w = show(hold);
    w->imgTitleBtnAction(w->lossSwitchBtn);
    w->textFieldShouldBeginEditing(w->loss_pipstxf->txf);
    w->loss_pipstxf->txf->setText(QStringLiteral("55"));
    w->controlTextDidChange(w->loss_pipstxf->txf);
    w->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isSending(); }));
    EXPECT_TRUE(w->isVisible());
    // The refusal must not refill the window from the position, which has no stop at all, or the
    // typed 55 would be lost; the button works again for another try.
    EXPECT_EQ(w->loss_pipstxf->txf->text(), "55");
    EXPECT_TRUE(w->confirmBtn->isEnabled());
    EXPECT_EQ(WindowCenter::openedNames().count(QStringLiteral("ErrorReqWindow")), 1);
    EXPECT_EQ(account->positions.last().stopLoss, 0);
}

TEST_F(HoldModifyPeer, AnotherPositionWhileTheReplyIsHeldKeepsTheFirst)
{
    const auto first = open();
    const auto second = open();
    peer.api().holdPath(kHoldModifyWindowUpdate, true);
    int firstHides = 0;
    HoldModifyWindow2* w = show(first, &firstHides);
    w->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    int secondHides = 0;
    // Asks for another position while the first one's reply is out. The window must refuse the
    // callbacks along with the record, or the second counter would go up for the first position's
    // change.
    show(second, &secondHides);
    EXPECT_EQ(w->mo(), first);
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isSending(); }));
    EXPECT_EQ(firstHides, 1);  // the first position's closures stayed with it
    EXPECT_EQ(secondHides, 0);
    EXPECT_EQ(changeBody(peer, kHoldModifyWindowUpdate).value("orderId").toString(), first->orderId);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(HoldModifyPeer, ClosedWhileTheReplyIsHeldHidesOnlyOnce)
{
    const auto hold = open();
    peer.api().holdPath(kHoldModifyWindowUpdate, true);
    int hides = 0;
    HoldModifyWindow2* w = show(hold, &hides);
    w->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    w->hideAction();  // the title bar's close button
    // Hiding by hand already ran the callback. The successful reply hides the window again, and
    // this second hide must not report once more.
    EXPECT_EQ(hides, 1);
    ASSERT_TRUE(peer.api().releaseHeld(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !w->isSending(); }));
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(updates(), 1);
}

TEST_F(HoldModifyPeer, CloseButtonAsksFirstThenClosesThroughThePositionsCallback)
{
    const auto hold = open();
    std::shared_ptr<HoldMO> closed;
    // The last callback is the one that closes the position; the test only records what it is
    // given.
    WindowCenter::showHoldModifyWindow(hold, nullptr, nullptr, nullptr, [&](const std::shared_ptr<HoldMO>& h) { closed = h; });
    HoldModifyWindow2* w = ModifyWindows::holdModifyWindow();
    // Without one-click trading the confirmation window asks first.
    w->closeOrderAction();
    ConfirmOrderWindow* confirm = WindowCenter::recordsConfirm(QStringLiteral("holdConfirm"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_TRUE(confirm->isVisible());
    // Nothing may be closed by the press alone. Only the confirmation's sureBlock hands over the
    // position, the same object that was shown, and hides this window.
    EXPECT_EQ(closed, nullptr);
    ASSERT_TRUE(confirm->sureBlock);
    confirm->sureBlock();
    EXPECT_EQ(closed, hold);
    EXPECT_FALSE(w->isVisible());
}

} // namespace
