/*
 * Drives the limit price editor through its setters and a simulated keystroke, then reads back the
 * field texts, the range line and the two host callbacks. A product record supplies the market
 * prices and the size of a point; from these come a proposed price and the band around it. A
 * loaded pending order brings its own price and offset, which take the place of the proposal. The
 * fixture keeps the last reported price and counts the offset reports. One test runs the older
 * editor on the same kind of order, to hold both to the same band.
 */
#include "support/CaseNames.h"
#include "OrderFixture.h"

#include "order/components/LimitPriceView.h"
#include "order/components/LimitPriceView_Old.h"

#include "model/GuadanMO.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include "foundation/QtPrinters.h"

#include <QFontMetricsF>

namespace {

// One point is pointStep times calculatePoint, 0.00001 * 10 = 0.0001. The expected prices and
// bands below are worked out from this. The default offset, 5, is deliberately under the minimum
// of 10.
const char* kProduct = R"({"code":"EURUSD","sell":"1.23450","buy":"1.23470","pointStep":"0.00001","calculatePoint":10,
    "entrustOffset":"5","entrustMinOffset":"10"})";

// Setting the text does not report a change by itself, so the helper makes the call that runs the
// filter, the error check and the callbacks.
void typeInto(LimitPriceView& view, WQTextField* field, const QString& text)
{
    field->setText(text);
    view.controlTextDidChange(field);
}

// The view is a member and so exists before SetUp; the handlers are attached there, ahead of any
// record, so that the reports made while a product loads are caught as well.
class LimitPrice : public OrderTest {
protected:
    LimitPriceView view{QRectF(0, 0, 216, 66)};
    int pipCalls = 0;
    QString lastPrice;
    void SetUp() override
    {
        OrderTest::SetUp();
        view.entrustPipChangeAction = [this] { ++pipCalls; };
        view.entrustPriceChangeAction = [this](const QString& p) { lastPrice = p; };
    }
};

} // namespace

TEST_F(LimitPrice, ANewOrderStartsTwentyPointsOffTheMarket)
{
    view.setCurMo(productFromJson(kProduct));
    // Sell proposes above the market: 1.23450 + 20 * 0.0001 = 1.23650. The proposal is also
    // reported to the host, as a typed price would be.
    EXPECT_EQ(view.priceTxf->text(), "1.23650");
    EXPECT_EQ(lastPrice, "1.23650");
    view.setIsSell(false);
    // Changing the side of a new order proposes again, now below the buy price: 1.23470 - 0.0020 =
    // 1.23270.
    EXPECT_EQ(view.priceTxf->text(), "1.23270");
}

TEST_F(LimitPrice, TheRangeTextCarriesTheBand)
{
    view.setCurMo(productFromJson(kProduct));
    EXPECT_EQ(view.floatingTxf->text(), "10");  // the minimum wins over a smaller default
    // The band is the price plus and minus the offset: 1.23650 with 10 * 0.0001 = 0.0010 on either
    // side.
    EXPECT_EQ(view.closeCostLab->text(), "Range 1.23550 to 1.23750");
    typeInto(view, view.priceTxf, QString());
    // Without a price both ends are zero, still with five decimals, and the lower one does not go
    // negative.
    EXPECT_EQ(view.closeCostLab->text(), "Range 0.00000 to 0.00000");
}

TEST_F(LimitPrice, AnOffsetBelowTheMinimumIsAnError)
{
    view.setCurMo(productFromJson(kProduct));
    EXPECT_FALSE(view.isErrorMinOffset);
    // Loading the product may already have reported, so the count is compared with its value just
    // before typing.
    const int before = pipCalls;
    typeInto(view, view.floatingTxf, QStringLiteral("3"));
    EXPECT_TRUE(view.isErrorMinOffset);
    EXPECT_EQ(pipCalls, before + 1);
    // An empty offset counts as under the minimum, while the minimum itself, 10, is accepted.
    typeInto(view, view.floatingTxf, QString());
    EXPECT_TRUE(view.isErrorMinOffset);
    typeInto(view, view.floatingTxf, QStringLiteral("10"));
    EXPECT_FALSE(view.isErrorMinOffset);
}

TEST_F(LimitPrice, AProductWithoutMinimumClearsTheErrorAndTellsTheHost)
{
    view.setCurMo(productFromJson(kProduct));
    typeInto(view, view.floatingTxf, QStringLiteral("3"));
    ASSERT_TRUE(view.isErrorMinOffset);
    const int before = pipCalls;
    // This record has no minimum offset. The host has to hear that the error is gone, or it would
    // go on acting on the old state; how many reports it gets is left open.
    view.setCurMo(productFromJson(R"({"code":"XAUUSD","sell":"2000.00","buy":"2000.50","pointStep":"0.01","calculatePoint":10})"));
    EXPECT_FALSE(view.isErrorMinOffset);
    EXPECT_GT(pipCalls, before);
}

struct TypedCase { bool price; const char* typed; const char* shown; };
class Typing : public LimitPrice, public ::testing::WithParamInterface<TypedCase> {};
TEST_P(Typing, FiltersWhatIsTyped)
{
    view.setCurMo(productFromJson(kProduct));
    WQTextField* field = GetParam().price ? view.priceTxf : view.floatingTxf;
    typeInto(view, field, QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(field->text(), QString::fromUtf8(GetParam().shown));
}
// Surplus decimals are cut, and letters and commas are dropped. A comma is no decimal separator,
// so "1,5" becomes 15, and a leading point empties the field.
INSTANTIATE_TEST_SUITE_P(Cases, Typing, ::testing::Values(
    TypedCase{true, "1.234567", "1.23456"}, TypedCase{true, "1.2a", "1.2"}, TypedCase{true, "1,5", "15"},
    TypedCase{true, ".5", ""}), TestSupport::CaseByFields());

// A new order's typed price: the order panel's forms keep the decimals of the product's sell text
// (five while it has none), the order window's panels cut it to five.
struct DecimalsCase { const char* name; bool panelForm; const char* sell; const char* typed; const char* shown; };
class NewOrderDecimals : public LimitPrice, public ::testing::WithParamInterface<DecimalsCase> {};
TEST_P(NewOrderDecimals, FollowTheHostsRule)
{
    view.setIsPanelForm(GetParam().panelForm);
    auto mo = productFromJson(kProduct);
    mo->sell = QString::fromLatin1(GetParam().sell);
    view.setCurMo(mo);
    typeInto(view, view.priceTxf, QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(view.priceTxf->text(), GetParam().shown);
    EXPECT_EQ(lastPrice, GetParam().shown);
}
// Digits are cut, not rounded: 1.23456 at four decimals gives 1.2345, where rounding would give
// 1.2346. With five allowed, 150.1234 stays whole in the window form.
INSTANTIATE_TEST_SUITE_P(Hosts, NewOrderDecimals, ::testing::Values(
    DecimalsCase{"PanelFourDecimalSell", true, "1.2345", "1.23456", "1.2345"},
    DecimalsCase{"PanelThreeDecimalSell", true, "150.123", "150.1234", "150.123"},
    DecimalsCase{"PanelFiveDecimalSell", true, "1.23450", "1.234567", "1.23456"},
    DecimalsCase{"PanelNoSell", true, "", "1.234567", "1.23456"},
    DecimalsCase{"WindowFourDecimalSell", false, "1.2345", "1.23456", "1.23456"},
    DecimalsCase{"WindowThreeDecimalSell", false, "150.123", "150.1234", "150.1234"},
    DecimalsCase{"WindowTwoDecimalSell", false, "2000.50", "2000.123456", "2000.12345"},
    DecimalsCase{"WindowNoSell", false, "", "1.234567", "1.23456"}),
    TestSupport::CaseByName());

// The order panel's forms fill the defaults again from every record of the product, also the same
// product's; after a product that could not be dealt; and nothing once the record is forgotten.
TEST_F(LimitPrice, APanelFormFillsFromEveryRecordAndForgetsItsProduct)
{
    view.setIsPanelForm(true);
    view.setCurMo(productFromJson(kProduct));
    typeInto(view, view.priceTxf, QStringLiteral("1.30000"));
    typeInto(view, view.floatingTxf, QStringLiteral("77"));
    // A separate record with the same code but other prices shows that the refill follows the
    // record: 1.25000 + 0.0020 = 1.25200, and the new minimum of 30 replaces the typed 77.
    auto later = productFromJson(kProduct);
    later->sell = QStringLiteral("1.25000");
    later->entrustMinOffset = QStringLiteral("30");
    view.setCurMo(later);
    EXPECT_EQ(view.priceTxf->text(), "1.25200");
    EXPECT_EQ(view.floatingTxf->text(), "30");

    view.setIsNoDeal(true);
    view.setCurMo(later);
    EXPECT_TRUE(view.priceTxf->text().isEmpty()) << "nothing is proposed while the product cannot be dealt";
    view.setIsNoDeal(false);
    // The record is handed over again after the flag is cleared, and that brings both defaults
    // back.
    view.setCurMo(later);
    EXPECT_EQ(view.priceTxf->text(), "1.25200");
    EXPECT_EQ(view.floatingTxf->text(), "30");
    EXPECT_EQ(view.priceStr, "1.25200");

    // The error is raised first so that forgetProduct has something to clear besides the texts.
    typeInto(view, view.floatingTxf, QStringLiteral("3"));
    ASSERT_TRUE(view.isErrorMinOffset);
    view.forgetProduct();
    EXPECT_TRUE(view.priceTxf->text().isEmpty());
    EXPECT_TRUE(view.floatingTxf->text().isEmpty());
    EXPECT_TRUE(view.priceStr.isEmpty());
    EXPECT_FALSE(view.isErrorMinOffset);
    EXPECT_EQ(view.curMo(), nullptr);
    view.setIsSell(false);
    EXPECT_TRUE(view.priceTxf->text().isEmpty()) << "no record, no default";
}

TEST_F(LimitPrice, APendingOrderKeepsItsDecimalsAndIsNotRefilled)
{
    view.setCurMo(productFromJson(kProduct));
    auto gmo = std::make_shared<GuadanMO>();
    gmo->type = QStringLiteral("1");
    gmo->entrustPrice = QStringLiteral("1.2400");
    gmo->offset = 12;
    // The order's sell text has four decimals and the product's has five. The typed 1.23456 is cut
    // to 1.2345, so the order's text decides.
    gmo->sell = QStringLiteral("1.2345");
    view.setGmo(gmo);
    EXPECT_EQ(view.priceTxf->text(), "1.2400");
    EXPECT_EQ(view.floatingTxf->text(), "12");
    typeInto(view, view.priceTxf, QStringLiteral("1.23456"));
    EXPECT_EQ(view.priceTxf->text(), "1.2345");
    // For a new order this call would propose a price again; with an order loaded, the typed one
    // must stay.
    view.setIsSell(false);
    EXPECT_EQ(view.priceTxf->text(), "1.2345");
}

TEST_F(LimitPrice, TheSameProductKeepsATypedPriceAndNotDealableEmptiesBoth)
{
    auto mo = productFromJson(kProduct);
    view.setCurMo(mo);
    typeInto(view, view.priceTxf, QStringLiteral("1.24000"));
    // This is another object with the same code, so the product cannot be recognised by its
    // pointer. Outside the panel form, that keeps the typed price.
    view.setCurMo(productFromJson(kProduct));
    EXPECT_EQ(view.priceTxf->text(), "1.24000");
    const int before = pipCalls;
    view.setIsNoDeal(true);
    EXPECT_TRUE(view.priceTxf->text().isEmpty());
    EXPECT_TRUE(view.floatingTxf->text().isEmpty());
    // Emptying the fields this way is not an edit, so the host gets no offset report.
    EXPECT_EQ(pipCalls, before);
}

TEST_F(LimitPrice, BothEditorsShowALoadedOrdersBandAtOnce)
{
    LimitPriceView_Old old(QRectF(0, 0, 300, 42));
    old.entrustPriceChangeAction = [this](const QString& p) { lastPrice = p; };
    old.setCurMo(productFromJson(kProduct));
    auto gmo = std::make_shared<GuadanMO>();
    gmo->type = QStringLiteral("1");
    gmo->entrustPrice = QStringLiteral("1.23650");
    gmo->offset = 10;
    gmo->sell = QStringLiteral("1.23450");
    // Loading the product may have reported a price; clearing it makes the next check depend on
    // setGmo alone.
    lastPrice.clear();
    old.setGmo(gmo);
    EXPECT_EQ(old.closeCostLab->text(), "Range 1.23550 to 1.23750");
    EXPECT_EQ(lastPrice, "1.23650");

    // The band the fields showed before (a new sell order's default) goes with the loaded order.
    view.setCurMo(productFromJson(kProduct));
    gmo->entrustPrice = QStringLiteral("1.30000");
    view.setGmo(gmo);
    EXPECT_EQ(view.priceTxf->text(), "1.30000");
    EXPECT_EQ(view.closeCostLab->text(), "Range 1.29900 to 1.30100");

    // An order of another product: its band waits for that product's points, then uses them.
    auto yen = std::make_shared<GuadanMO>();
    yen->type = QStringLiteral("2");
    yen->code = QStringLiteral("USDJPY");
    yen->entrustPrice = QStringLiteral("150.900");
    yen->offset = 20;
    yen->sell = QStringLiteral("151.000");
    view.setGmo(yen);
    EXPECT_EQ(view.closeCostLab->text(), "");
    // A point is now 0.001 * 10 = 0.01, so an offset of 20 spans 0.200 on either side of 150.900.
    // The arriving product completes the band but must not replace the order's price with a
    // proposal.
    view.setCurMo(productFromJson(R"({"code":"USDJPY","sell":"151.000","buy":"151.012","pointStep":"0.001","calculatePoint":10})"));
    EXPECT_EQ(view.priceTxf->text(), "150.900");
    EXPECT_EQ(view.closeCostLab->text(), "Range 150.700 to 151.100");
}

TEST_F(LimitPrice, TheRangeLineFitsUnderTheFieldsAndTheUnitStaysOnOneLine)
{
    view.setCurMo(productFromJson(kProduct));
    const QRect band = view.closeCostLab->geometry();
    EXPECT_EQ(band.y(), 24 + 24 + 4) << "4 points under the fields";
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge.
    // Starting at 52, the line has 14 points left of the 66.
    EXPECT_LE(band.bottom() + 1, view.height()) << "the 66-point editor holds the whole line, " << band.height() << " high";
    EXPECT_GE(band.height(), int(QFontMetricsF(view.closeCostLab->font()).lineSpacing()));
    // "Points" is wider than the 30-point label the unit once had: the label and the field's right
    // inset grow with it instead of wrapping the word.
    const double word = QFontMetricsF(view.pipLab->font()).horizontalAdvance(view.pipLab->text());
    // The expected width is measured from the label's own font, so the check holds whatever font
    // the platform picks.
    EXPECT_GE(view.pipLab->width(), word);
    ASSERT_NE(view.floatingTxf->rightView(), nullptr);
    EXPECT_EQ(view.floatingTxf->rightView()->width(), view.pipLab->width() + 6);
}
