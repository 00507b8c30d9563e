#include "OrderFixture.h"

#include "order/components/MarketStopView1.h"
#include "order/components/StopTextFiled.h"

#include "foundation/DayNightThemeManager.h"
#include "model/GuadanMO.h"
#include "ui/LTPushButton.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"
#include "foundation/QtPrinters.h"

#include <QApplication>
#include <QTest>

#include <tuple>

namespace {

const char* kEurusd = R"({"code":"EURUSD","sell":"1.2000","buy":"1.2000","pointStep":"0.0001","calculatePoint":1,
    "specs":[{"id":"7","minSl":"10","maxSl":"0","minSp":"10","maxSp":"500","vmsl":"300","vmsp":"300","yk":"2.4"}]})";

void marketStopView1TypeInto(StopTextFiled* field, const QString& text)
{
    field->txf->setText(text);
    emit field->txf->textEdited(text);
}

class StopEditor : public OrderTest {
protected:
    void SetUp() override
    {
        OrderTest::SetUp();
        pmo = productFromJson(kEurusd);
        view = std::make_unique<MarketStopView1>(QRectF(0, 0, 216, 63), &host);
        view->type = 0;
        view->setLot(1);
        view->setIsSell(false);
        view->setPmo(pmo);
        view->setSpecsmo(pmo->firstSpecs());
    }
    void switchOn(LTPushButton* sw)
    {
        sw->setChecked(!sw->isChecked());
        view->imgTitleBtnAction(sw);
    }
    QWidget host;
    std::shared_ptr<ProductInfoMO> pmo;
    std::unique_ptr<MarketStopView1> view;
};

} // namespace

struct StopPriceCase { bool isSell; const char* loss; const char* profit; };
class StopPrices : public StopEditor, public ::testing::WithParamInterface<StopPriceCase> {};

TEST_P(StopPrices, FiftyPointsLieOnTheSidesOfTheReference)
{
    view->setIsSell(GetParam().isSell);
    switchOn(view->lossSwitchBtn);
    switchOn(view->profitSwitchBtn);
    view->tapField(view->loss_pipstxf);
    marketStopView1TypeInto(view->loss_pipstxf, "50");
    view->tapField(view->profit_pipstxf);
    marketStopView1TypeInto(view->profit_pipstxf, "50");
    EXPECT_EQ(view->loss_pricetxf->txf->text(), GetParam().loss);
    EXPECT_EQ(view->profit_pricetxf->txf->text(), GetParam().profit);
    EXPECT_EQ(view->stopLoss(), "50");
    EXPECT_EQ(view->stopProfit(), "50");
    EXPECT_EQ(view->loss_taketxf->txf->text(), "-$120");
    EXPECT_EQ(view->profit_taketxf->txf->text(), "+$120");
    EXPECT_FALSE(view->isErrorStop());
}
INSTANTIATE_TEST_SUITE_P(BuyAndSell, StopPrices,
                         ::testing::Values(StopPriceCase{false, "1.1950", "1.2050"}, StopPriceCase{true, "1.2050", "1.1950"}), TestSupport::CaseByFields());

TEST_F(StopEditor, SwitchingASideOnFillsTheMinimumAndOffEmptiesIt)
{
    switchOn(view->lossSwitchBtn);
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "10");
    EXPECT_EQ(view->loss_pricetxf->txf->text(), "1.1990");
    EXPECT_EQ(view->loss_taketxf->txf->text(), "-$24");
    EXPECT_EQ(view->stopLoss(), "10");
    switchOn(view->lossSwitchBtn);
    EXPECT_TRUE(view->loss_pipstxf->txf->text().isEmpty());
    EXPECT_TRUE(view->loss_pricetxf->txf->text().isEmpty());
    EXPECT_EQ(view->stopLoss(), "0");
}

TEST_F(StopEditor, HeightFollowsTheSwitches)
{
    struct { bool loss, profit; int height; } cases[] = {{false, false, 63}, {true, false, 175}, {false, true, 180}, {true, true, 292}};
    for (const auto& c : cases) {
        if (view->lossSwitchBtn->isChecked() != c.loss) switchOn(view->lossSwitchBtn);
        if (view->profitSwitchBtn->isChecked() != c.profit) switchOn(view->profitSwitchBtn);
        EXPECT_EQ(view->height(), c.height) << c.loss << c.profit;
    }
}

TEST_F(StopEditor, AnAmountBecomesWholePointsAndStays)
{
    switchOn(view->lossSwitchBtn);
    view->tapField(view->loss_taketxf);
    marketStopView1TypeInto(view->loss_taketxf, "-$25");
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "10");  // 25 / 2.4 = 10.42
    EXPECT_EQ(view->loss_taketxf->txf->text(), "-$25");
    EXPECT_EQ(view->loss_pricetxf->txf->text(), "1.1990");
    EXPECT_EQ(view->stopLoss(), "10");
}

TEST_F(StopEditor, APriceTooCloseIsTruncatedAndMarksThePriceField)
{
    switchOn(view->lossSwitchBtn);
    view->tapField(view->loss_pricetxf);
    marketStopView1TypeInto(view->loss_pricetxf, "1.19901");  // 9.9 points below a buy's reference
    EXPECT_TRUE(view->loss_pricetxf->isError());
    EXPECT_FALSE(view->loss_pipstxf->isError());
    EXPECT_TRUE(view->loss_pipstxf->txf->text().isEmpty());
    EXPECT_TRUE(view->loss_taketxf->txf->text().isEmpty());
    EXPECT_EQ(view->stopLoss(), "0");
    EXPECT_TRUE(view->isErrorStop());

    marketStopView1TypeInto(view->loss_pricetxf, "1.1980");
    EXPECT_FALSE(view->isErrorStop());
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "20");
}

TEST_F(StopEditor, ZeroMaximumIsNoUpperBoundAndTheMinimumHoldsForVouchers)
{
    view->setIsQuan(true);
    switchOn(view->lossSwitchBtn);
    view->tapField(view->loss_pipstxf);
    marketStopView1TypeInto(view->loss_pipstxf, "90000");
    EXPECT_FALSE(view->isErrorStop());
    marketStopView1TypeInto(view->loss_pipstxf, "5");
    EXPECT_TRUE(view->loss_pipstxf->isError());
    EXPECT_EQ(view->stopLoss(), "5");
    EXPECT_EQ(view->loss_pipstxf->slider()->minimum(), 0);
    EXPECT_EQ(view->loss_pipstxf->slider()->maximum(), 300);
}

TEST_F(StopEditor, AnErrorSurvivesAThemeChange)
{
    switchOn(view->profitSwitchBtn);
    view->tapField(view->profit_pipstxf);
    marketStopView1TypeInto(view->profit_pipstxf, "900");  // above maxSp 500
    ASSERT_TRUE(view->isErrorStop());
    DayNightThemeManager::sharedData().setIsDay(false);
    view->changeThemeColor();
    EXPECT_TRUE(view->isErrorStop());
    EXPECT_TRUE(view->profit_pipstxf->isError());
    marketStopView1TypeInto(view->profit_pipstxf, "400");
    EXPECT_FALSE(view->isErrorStop());
}

TEST_F(StopEditor, AQuoteOfTheProductMovesThePrices)
{
    switchOn(view->lossSwitchBtn);
    hub().deliverQuote(quote(QStringLiteral("GBPUSD"), QStringLiteral("1.3000"), QStringLiteral("1.3002")));
    EXPECT_EQ(view->loss_pricetxf->txf->text(), "1.1990");
    hub().deliverQuote(quote(QStringLiteral("EURUSD"), QStringLiteral("1.2100"), QStringLiteral("1.2102")));
    EXPECT_EQ(pmo->buy, "1.2102");
    EXPECT_EQ(view->loss_pricetxf->txf->text(), "1.2092");
    EXPECT_EQ(view->stopLoss(), "10");
}

TEST_F(StopEditor, AnotherProductClearsBothSides)
{
    switchOn(view->lossSwitchBtn);
    view->tapField(view->loss_pipstxf);
    marketStopView1TypeInto(view->loss_pipstxf, "40");
    auto other = productFromJson(kEurusd);
    other->code = QStringLiteral("GBPUSD");
    view->setPmo(other);
    EXPECT_EQ(view->lossEditIdx(), 0);
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "10");  // refilled from the new product's minimum
}

TEST_F(StopEditor, TheSliderOfThePointsCoversThePriceFieldAndSetsPoints)
{
    switchOn(view->profitSwitchBtn);
    view->profit_pipstxf->arrowAction();
    EXPECT_TRUE(view->profit_pipstxf->showSlider());
    EXPECT_FALSE(view->profit_pricetxf->isEnable());
    view->profit_pipstxf->slider()->setValue(30);
    EXPECT_EQ(view->profit_pipstxf->txf->text(), "30");
    EXPECT_EQ(view->profit_taketxf->txf->text(), "+$72");
    EXPECT_EQ(view->profit_pricetxf->txf->text(), "1.2030");
    EXPECT_EQ(view->stopProfit(), "30");
    view->hideChooseAction();
    EXPECT_FALSE(view->profit_pipstxf->showSlider());
    EXPECT_TRUE(view->profit_pricetxf->isEnable());
}

TEST_F(StopEditor, AZeroMaximumEndsTheLossSliderAtItsMinimum)
{
    switchOn(view->lossSwitchBtn);
    EXPECT_EQ(view->loss_pipstxf->slider()->maximum(), 10);
}

TEST_F(StopEditor, APendingOrderSwitchesOnItsStops)
{
    auto gmo = std::make_shared<GuadanMO>();
    gmo->productId = QStringLiteral("7");
    gmo->orderNumber = QStringLiteral("1");
    gmo->type = QStringLiteral("2");
    gmo->entrustPrice = QStringLiteral("1.2000");
    gmo->stopLossPoint = 30;
    view->setGmo(gmo);
    EXPECT_EQ(view->type, 3u);
    EXPECT_TRUE(view->lossSwitchBtn->isChecked());
    EXPECT_FALSE(view->profitSwitchBtn->isChecked());
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "30");
    EXPECT_EQ(view->loss_pricetxf->txf->text(), "1.1970");
    EXPECT_EQ(view->stopProfit(), "0");
}

TEST_F(StopEditor, NotDealableSwitchesBothSidesOff)
{
    switchOn(view->lossSwitchBtn);
    view->setIsNoDeal(true);
    EXPECT_FALSE(view->lossSwitchBtn->isChecked());
    EXPECT_FALSE(view->lossSwitchBtn->isEnabled());
    EXPECT_EQ(view->stopLoss(), "0");
    view->setIsNoDeal(false);
    EXPECT_TRUE(view->lossSwitchBtn->isEnabled());
}

TEST_F(StopEditor, Pictures_ScreenshotsInBothThemes)
{
    switchOn(view->lossSwitchBtn);
    switchOn(view->profitSwitchBtn);
    view->tapField(view->profit_pipstxf);
    marketStopView1TypeInto(view->profit_pipstxf, "900");
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        view->changeThemeColor();
        host.resize(216, view->height());
        showOnThemeBackground(host);
        TestSupport::saveScreenshot(&host, day ? "order_stop_editor_day" : "order_stop_editor_night");
    }
}

// Before the product's specs arrive one point has no value, so a typed amount gives no points.
TEST_F(OrderTest, AnAmountThatGivesNoPointsLeavesTheOtherFieldsEmpty)
{
    QWidget host;
    MarketStopView1 view(QRectF(0, 0, 216, 63), &host);
    view.setLot(1);
    view.setIsSell(false);
    view.setPmo(productFromJson(kEurusd));
    view.lossSwitchBtn->setChecked(true);
    view.imgTitleBtnAction(view.lossSwitchBtn);
    view.tapField(view.loss_taketxf);
    marketStopView1TypeInto(view.loss_taketxf, "5");
    EXPECT_EQ(view.loss_taketxf->txf->text(), "-$5");
    EXPECT_EQ(view.loss_pipstxf->txf->text(), "");
    EXPECT_EQ(view.loss_pricetxf->txf->text(), "");
    EXPECT_EQ(view.stopLoss(), "0");
    EXPECT_FALSE(view.isErrorStop());
}

// A new slider range clamps the slider's value; that must not replace the points the user typed.
namespace {
// Lot types: 7 the first, 8 with a higher minimum, 9 with a small voucher maximum.
const char* kThreeSpecs = R"({"code":"EURUSD","sell":"1.2000","buy":"1.2000","pointStep":"0.0001","calculatePoint":1,
    "specs":[{"id":"7","minSl":"10","maxSl":"5000","minSp":"10","maxSp":"500","vmsl":"300","vmsp":"300","yk":"2.4"},
             {"id":"8","minSl":"30","maxSl":"5000","minSp":"30","maxSp":"500","vmsl":"300","vmsp":"300","yk":"4.8"},
             {"id":"9","minSl":"10","maxSl":"5000","minSp":"10","maxSp":"500","vmsl":"15","vmsp":"300","yk":"2.4"}]})";
const char* kRaisedMinimum = R"({"code":"EURUSD","sell":"1.2000","buy":"1.2000","pointStep":"0.0001","calculatePoint":1,
    "specs":[{"id":"7","minSl":"30","maxSl":"5000","minSp":"30","maxSp":"500","vmsl":"300","vmsp":"300","yk":"2.4"}]})";

struct RangeCase {
    const char* name;
    bool newMode;
    int startSpec;
    bool startQuan;  // the order starts paid with a voucher (slider from 0)
    std::function<void(MarketStopView1&)> change;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
class TypedStop : public OrderTest, public ::testing::WithParamInterface<RangeCase> {};
} // namespace

TEST_P(TypedStop, KeepsTheTypedPointsWhenTheSliderRangeChanges)
{
    const RangeCase& c = GetParam();
    hub().isNewTradeMode = c.newMode;
    QWidget host;
    MarketStopView1 view(QRectF(0, 0, 216, 63), &host);
    view.type = 0;
    view.setLot(1);
    view.setIsSell(false);
    const auto pmo = productFromJson(kThreeSpecs);
    view.setPmo(pmo);
    view.setSpecsmo(pmo->specs.at(c.startSpec));
    view.setIsQuan(c.startQuan);
    view.lossSwitchBtn->setChecked(true);
    view.imgTitleBtnAction(view.lossSwitchBtn);
    // The user drops the slider and moves it to 20, then types 150 over it.
    view.loss_pipstxf->arrowAction();
    view.loss_pipstxf->slider()->setValue(20);
    ASSERT_EQ(view.loss_pipstxf->txf->text(), "20");
    view.tapField(view.loss_pipstxf);
    marketStopView1TypeInto(view.loss_pipstxf, "150");
    ASSERT_EQ(view.stopLoss(), "150");

    c.change(view);
    EXPECT_EQ(view.loss_pipstxf->txf->text(), "150") << c.name;
    EXPECT_EQ(view.stopLoss(), "150") << c.name;
    EXPECT_FALSE(view.isErrorStop()) << c.name;
    EXPECT_GE(view.loss_pipstxf->slider()->minimum(), 0);
}
INSTANTIATE_TEST_SUITE_P(Changes, TypedStop, ::testing::Values(
    // From 10 to 30: the slider at 20 is pulled up.
    RangeCase{"lot type picked", false, 0, false, [](MarketStopView1& v) { v.setSpecsmo(v.pmo()->specs.at(1)); }},
    RangeCase{"product record renewed", true, 0, false, [](MarketStopView1& v) { v.setPmo(productFromJson(kRaisedMinimum)); }},
    // From 0 to 30 up, and from 10 to at most 15 down.
    RangeCase{"voucher to balance", true, 1, true, [](MarketStopView1& v) { v.setIsQuan(false); }},
    RangeCase{"balance to voucher", false, 2, false, [](MarketStopView1& v) { v.setIsQuan(true); }}),
    [](const ::testing::TestParamInfo<RangeCase>& i) {
        QString n = QString::fromLatin1(i.param.name);
        n.replace(u' ', u'_');
        return n.toStdString();
    });

// What a person types: a press on the field, which takes the keyboard before the field sees the
// press, then keys. The field typed in is the side's edited one, and a quote keeps what was typed.
namespace {
struct KeysCase {
    const char* name;
    std::function<void(QWidget* price)> keys;
    const char* price;
    const char* points;
};
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }
class TypedKeys : public StopEditor, public ::testing::WithParamInterface<KeysCase> {};

void quoteEurusd(const char* price)
{
    auto q = std::make_shared<QuotationMO>();
    q->code = QStringLiteral("EURUSD");
    q->sell = q->buy = QString::fromLatin1(price);
    LTPublicData::sharedData().deliverQuote(q);
}
} // namespace

TEST_P(TypedKeys, ThePriceTypedStaysAndTheOtherFieldsFollowIt)
{
    const KeysCase& c = GetParam();
    host.resize(216, 300);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    switchOn(view->lossSwitchBtn);
    ASSERT_EQ(view->loss_pricetxf->txf->text(), "1.1990");
    WQTextField* price = view->loss_pricetxf->txf;
    QTest::mouseClick(price, Qt::LeftButton, Qt::NoModifier, QPoint(price->width() / 2, price->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), price);
    // The press made the price the side's edited field.
    EXPECT_EQ(view->lossEditIdx(), 1);
    c.keys(price);
    EXPECT_EQ(price->text(), c.price);
    EXPECT_EQ(view->loss_pipstxf->txf->text(), c.points);
    EXPECT_EQ(view->stopLoss(), c.points);
    EXPECT_FALSE(view->isErrorStop());

    // The market moves: the typed price stays, its points are measured from the new price.
    quoteEurusd("1.2010");
    EXPECT_EQ(price->text(), c.price);
    const int moved = QString::fromLatin1(c.points).toInt() + 10;
    EXPECT_EQ(view->loss_pipstxf->txf->text(), QString::number(moved));
    EXPECT_EQ(view->loss_taketxf->txf->text(), QStringLiteral("-$%1").arg(moved * 2.4));
}
INSTANTIATE_TEST_SUITE_P(Keys, TypedKeys, ::testing::Values(
    KeysCase{"select_all_and_type", [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, QStringLiteral("1.1950"));
    }, "1.1950", "50"},
    KeysCase{"end_and_backspace", [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClick(w, Qt::Key_Backspace);
        QTest::keyClicks(w, QStringLiteral("75"));
    }, "1.1975", "25"},
    // Quotes arrive between the keys of a fast typist.
    KeysCase{"typing_between_quotes", [](QWidget* w) {
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        for (QChar ch : QStringLiteral("1.1900")) {
            QTest::keyClick(w, ch.toLatin1());
            quoteEurusd("1.2000");
        }
    }, "1.1900", "100"}),
    [](const ::testing::TestParamInfo<KeysCase>& i) { return std::string(i.param.name); });

// A typed stop out of range stays as typed and in error through every later recompute, so the host
// keeps blocking the order until the user changes it; the defaults come back only with the switch.
namespace {
struct RecomputeCase {
    const char* name;
    std::function<void(MarketStopView1&)> change;
};
void PrintTo(const RecomputeCase& c, std::ostream* os) { *os << c.name; }
struct TypedErrorCase {
    int field;           // 1 price, 2 amount
    const char* typed;   // 9 points
};
class TypedError : public StopEditor,
                   public ::testing::WithParamInterface<std::tuple<TypedErrorCase, RecomputeCase>> {};
} // namespace

TEST_P(TypedError, StaysAsTypedAndMarkedThroughARecompute)
{
    const auto& [typed, change] = GetParam();
    switchOn(view->lossSwitchBtn);
    StopTextFiled* field = typed.field == 1 ? view->loss_pricetxf : view->loss_taketxf;
    view->tapField(field);
    marketStopView1TypeInto(field, QString::fromLatin1(typed.typed));
    ASSERT_TRUE(view->isErrorStop());
    const QString shown = field->txf->text();

    change.change(*view);
    EXPECT_EQ(field->txf->text(), shown) << change.name;
    EXPECT_TRUE(field->isError()) << change.name;
    EXPECT_TRUE(view->isErrorStop()) << change.name;
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "") << change.name;
    EXPECT_EQ(view->stopLoss(), "0") << change.name;

    // Switched off and on again, the side starts from its minimum.
    switchOn(view->lossSwitchBtn);
    switchOn(view->lossSwitchBtn);
    EXPECT_EQ(view->loss_pipstxf->txf->text(), "10");
    EXPECT_FALSE(view->isErrorStop());
}
INSTANTIATE_TEST_SUITE_P(Changes, TypedError, ::testing::Combine(
    ::testing::Values(TypedErrorCase{1, "1.19901"}, TypedErrorCase{2, "-$21.6"}),
    ::testing::Values(
        RecomputeCase{"lot", [](MarketStopView1& v) { v.setLot(1.5); }},
        RecomputeCase{"side_again", [](MarketStopView1& v) { v.setIsSell(false); }},
        RecomputeCase{"lot_type", [](MarketStopView1& v) { v.setSpecsmo(v.pmo()->firstSpecs()); }},
        RecomputeCase{"voucher", [](MarketStopView1& v) { v.setIsQuan(true); }},
        RecomputeCase{"reference_price", [](MarketStopView1& v) { v.setCurPrice(QStringLiteral("1.2000")); }},
        RecomputeCase{"quote", [](MarketStopView1&) { quoteEurusd("1.2000"); }})),
    [](const ::testing::TestParamInfo<std::tuple<TypedErrorCase, RecomputeCase>>& i) {
        return std::string(std::get<0>(i.param).field == 1 ? "price_" : "amount_") + std::get<1>(i.param).name;
    });
