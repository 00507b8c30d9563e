/*
 * Shows loss and profit distances as points, price and money, and recomputes them whenever an
 * input changes. The setters for product, specs, lots and direction, as well as live quotes, each
 * store their value and end in configStopLossValue, which writes the texts and steps of all six
 * fields. It does nothing until both product and specs are present, so the setters may come in any
 * order. The point texts it leaves in m_stopLoss and m_stopProfit are what the getters return.
 */
#include "newbie/NewbieStopView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/Decimal.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "order/components/StepTextFiled.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <cmath>

namespace {
// Tags that identify the six input fields inside this view: the 100s are the loss side, the 200s
// the profit side, with matching last digits for the same row.
constexpr int kLossPips = 100, kLossPrice = 101, kLossTake = 102, kProfitPips = 200, kProfitPrice = 201, kProfitTake = 202;


// Money printed plainly: no exponent, no trailing zeros.
QString moneyText(const Decimal& amount) { return amount.isNaN() ? QStringLiteral("0") : amount.toString(); }
} // namespace

// createView comes first because the other two calls look the fields up by tag and use them
// unchecked.
NewbieStopView::NewbieStopView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    createView();
    changeLanguage();
    changeThemeColor();
}

void NewbieStopView::createView()
{
    const auto& t = DayNightThemeManager::sharedData();
    m_stopLossBtn = NSView_SaveImg::wq_labF(QRectF(3, 0, 144, 24), NSFont_LT::lt_autoFont(16), t.Dark_Title());
    m_stopProfitBtn = NSView_SaveImg::wq_labF(QRectF(152, 0, 144, 24), NSFont_LT::lt_autoFont(16), t.Dark_Title());
    for (WQLabel* l : {m_stopLossBtn, m_stopProfitBtn}) l->setParent(this);
    const double w = width();
    // Two columns with a gap of 18: at width 300 each field is 141 wide and the right one starts
    // at 159. Rows start at 36, 68 and 100.
    const double fw = (w - 18) / 2;
    double y = 24 + 12;
    const int tags[3][2] = {{kLossPips, kProfitPips}, {kLossPrice, kProfitPrice}, {kLossTake, kProfitTake}};
    for (const auto& row : tags) {
        for (int side = 0; side < 2; ++side) {
            auto* f = new StepTextFiled(QRectF(side == 0 ? 0 : w - fw, y, fw, 24), this);
            f->setIsEnable(true);
            f->newbieConfig();
            NSView_SaveImg::setATag(f, row[side]);
        }
        y += 32;
    }
    // Points move in whole units, so their step is fixed here; price and money steps depend on the
    // product and are set in configStopLossValue.
    field(kLossPips)->step = 1;
    field(kProfitPips)->step = 1;
    field(kLossTake)->prexString = QStringLiteral("-$");
    field(kProfitTake)->prexString = QStringLiteral("+$");
}

// Returns null for a tag that belongs to no field. Callers in this class use the result directly,
// so they must pass one of the six constants.
StepTextFiled* NewbieStopView::field(int tag) const { return qobject_cast<StepTextFiled*>(NSView_SaveImg::viewWithATag(this, tag)); }

// A sell order takes the sell quote and a buy order the buy quote. It has to run before
// configStopLossValue, which works from the stored m_curPrice.
void NewbieStopView::takeCurPrice() { m_curPrice = m_pmo ? (m_isSell ? m_pmo->sell : m_pmo->buy) : QString(); }

void NewbieStopView::setPmo(const std::shared_ptr<ProductInfoMO>& pmo)
{
    m_pmo = pmo;
    takeCurPrice();
    // Only this product's quotes move the stops.
    m_quotes.observe(this, pmo ? pmo->code : QString(), [this](const std::shared_ptr<QuotationMO>& q) {
        if (!m_pmo || !q || q->code != m_pmo->code) return;
        // The quote is written into the shared product object itself, so other holders of the same
        // pointer see the new prices too.
        m_pmo->sell = q->sell;
        m_pmo->buy = q->buy;
        m_pmo->margin = q->margin;
        m_pmo->mp = q->mp;
        takeCurPrice();
        configStopLossValue();
    });
    configStopLossValue();
}

void NewbieStopView::setSpecsmo(const std::shared_ptr<ProductSpecsMO>& specs)
{
    m_specs = specs;
    configStopLossValue();
}

void NewbieStopView::setLot(double lot)
{
    // The conversion drops any fraction, so 2.7 counts as 2.
    m_lot = qint64(lot);
    configStopLossValue();
}

void NewbieStopView::setIsSell(bool isSell)
{
    m_isSell = isSell;
    takeCurPrice();
    configStopLossValue();
}

void NewbieStopView::configStopLossValue()
{
    if (!m_pmo || !m_specs) return;
    // A lot of the guided order is one contract of the lot type, as its lot-count row writes the
    // pip value (yk per lot); the new trade mode counts a hundredth of a lot per contract.
    const Decimal contractLots = Decimal::fromDouble(double(m_lot))
                                 * (LTPublicData::sharedData().isNewTradeMode ? Decimal::fromString(QStringLiteral("0.01")) : Decimal(1));
    // The money value of one point for the whole order. With m_lot 3 the lots passed in are 3, or
    // 0.03 in the new trade mode. A result that is not a number is replaced by a default Decimal,
    // so it does not spread into the steps and amounts.
    const Decimal a = ProductCodeMO::onePipTakeAmount(m_pmo->code, Decimal::fromString(m_specs->yk), contractLots, m_isSell);
    const Decimal onePoint = a.isNaN() ? Decimal() : a;

    const Decimal slRaw = Decimal::fromString(m_specs->noviceVoucherPointSl);
    // The loss distance is rounded to whole points before use, for example 49.6 to 50, so the
    // points field and the stop price rest on the same figure.
    const Decimal sl = slRaw.isNaN() ? Decimal() : slRaw.rounded(0, Decimal::RoundingMode::Plain);
    field(kLossPips)->txf->setText(moneyText(sl));
    field(kLossPrice)->txf->setText(ProductInfoMO::stopPriceCaculate(m_curPrice, *m_pmo, sl.toDouble(), m_isSell, true));
    const QString lossText = field(kLossPips)->txf->text();
    m_stopLoss = lossText.isEmpty() ? QStringLiteral("0") : lossText;
    // One price step is pointStep times calculatePoint, for example 0.01 * 10 = 0.1.
    const double priceStep = Decimal::fromString(m_pmo->pointStep).toDouble() * m_pmo->calculatePoint;
    field(kLossPrice)->step = priceStep;
    field(kProfitPrice)->step = priceStep;
    field(kLossTake)->step = onePoint.toDouble();
    field(kProfitTake)->step = onePoint.toDouble();
    // Points times the value of one point: 50 points at 0.5 give -$25. Zero or an unusable number
    // prints as -$0.
    const Decimal lossAmount = Decimal::fromString(lossText) * onePoint;
    field(kLossTake)->txf->setText(QStringLiteral("-$") + (lossAmount.isNaN() || lossAmount.isZero() ? QStringLiteral("0") : moneyText(lossAmount)));

    // A nonzero voucher type selects the other profit rule. setVoucherType only stores the type,
    // so a change shows up at the next recalculation.
    const QString sp = m_voucherType != 0 ? m_specs->noviceVoucher4actPointSp : m_specs->noviceVoucherPointSp;
    field(kProfitPips)->txf->setText(sp);
    const Decimal spValue = Decimal::fromString(sp);
    // An unreadable profit distance counts as 0 for the price, while the points field shows the
    // text as it came.
    field(kProfitPrice)->txf->setText(
        ProductInfoMO::stopPriceCaculate(m_curPrice, *m_pmo, spValue.isNaN() ? 0 : spValue.toDouble(), m_isSell, false));
    m_stopProfit = sp.isEmpty() ? QStringLiteral("0") : sp;
    const Decimal profitAmount = onePoint * spValue;
    field(kProfitTake)->txf->setText(QStringLiteral("+$") + (profitAmount.isNaN() || profitAmount.isZero() ? QStringLiteral("0") : moneyText(profitAmount)));
}

void NewbieStopView::changeLanguage()
{
    m_stopLossBtn->setText(lsk("LSK_3_11"));
    m_stopProfitBtn->setText(lsk("LSK_3_12"));
    field(kLossPips)->setTitle(lsk("LSK_3_13"));
    field(kProfitPips)->setTitle(lsk("LSK_3_13"));
    field(kLossPrice)->setTitle(lsk("LSK_3_14"));
    field(kProfitPrice)->setTitle(lsk("LSK_3_14"));
    field(kLossTake)->setTitle(lsk("LSK_3_16"));
    field(kProfitTake)->setTitle(lsk("LSK_3_15"));
}

void NewbieStopView::changeThemeColor()
{
    // The labels were given a fixed colour when created, so a theme switch has to set it again.
    const QColor c = DayNightThemeManager::sharedData().Dark_Title();
    m_stopLossBtn->setTextColor(c);
    m_stopProfitBtn->setTextColor(c);
    for (int tag : {kLossPips, kLossPrice, kLossTake, kProfitPips, kProfitPrice, kProfitTake}) field(tag)->changeThemeColor();
}
