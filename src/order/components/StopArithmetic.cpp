#include "order/components/StopArithmetic.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Validation.h"
#include "model/GuadanMO.h"
#include "model/LTDecimalText.h"
#include "model/LTUtils.h"
#include "model/ProductCodeMO.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "ui/WQTextField.h"

namespace StopArithmetic {

Decimal truncated(const Decimal& value)
{
    return value.rounded(0, value.isNegative() ? Decimal::RoundingMode::Up : Decimal::RoundingMode::Down);
}

Decimal pointsOf(const QString& text) { return truncated(LTDecimalText::value(NSString_LTABStr::numberString(text))); }

QString amountText(const QString& prefix, const Decimal& points, const Decimal& onePointValue)
{
    const Decimal amount = points * onePointValue;
    if (amount.isZero() || amount.isNaN()) return prefix + QStringLiteral("0");
    return prefix + NSString_LTABStr::lt_float4Length(LTDecimalText::text(amount));
}

std::optional<Decimal> pointsFromPrice(const QString& price, const QString& reference, const ProductInfoMO& pmo,
                                       bool isSell, bool isLoss)
{
    if (onePriceStep(pmo).isZero()) return std::nullopt;
    const double points = ProductInfoMO::stopPointCaculate(price, LTUtils::leadingNumber(reference), pmo, isSell, isLoss);
    return truncated(Decimal::fromDouble(points));
}

std::optional<Decimal> pointsFromAmount(const QString& amount, const Decimal& onePointValue)
{
    const auto q = LTDecimalText::value(amount).dividedBy(onePointValue);
    if (!q || q->isNaN()) return std::nullopt;
    return q->rounded(0, Decimal::RoundingMode::Plain);
}

bool outOfRange(const std::optional<Decimal>& points, const QString& min, const QString& max, bool zeroMaxIsOpen)
{
    if (!points || points->isNaN()) return true;
    const Decimal hi = LTDecimalText::value(max);
    if ((!zeroMaxIsOpen || !hi.isZero()) && points->compare(hi) == 1) return true;
    return points->compare(LTDecimalText::value(min)) == -1;
}

const QString& minPoints(const ProductSpecsMO& specsmo, bool isLoss) { return isLoss ? specsmo.minSl : specsmo.minSp; }
const QString& maxPoints(const ProductSpecsMO& specsmo, bool isLoss) { return isLoss ? specsmo.maxSl : specsmo.maxSp; }

bool outOfRange(const std::optional<Decimal>& points, const ProductSpecsMO& specsmo, bool isLoss, bool zeroMaxIsOpen)
{
    return outOfRange(points, minPoints(specsmo, isLoss), maxPoints(specsmo, isLoss), zeroMaxIsOpen);
}

void takeQuote(ProductInfoMO& pmo, const QuotationMO& quote)
{
    pmo.sell = quote.sell;
    pmo.buy = quote.buy;
    pmo.margin = quote.margin;
    pmo.mp = quote.mp;
}

QString referencePrice(uint type, bool isSell, const ProductInfoMO& pmo, const GuadanMO* gmo, const QString& current)
{
    if (type == 0 || type == 6 || type == 17) return isSell ? pmo.sell : pmo.buy;
    if (type == 3 && gmo && !gmo->entrustPrice.isEmpty()) return gmo->entrustPrice;
    return current;
}

QString prefix(bool isLoss) { return isLoss ? QStringLiteral("-$") : QStringLiteral("+$"); }

Decimal onePriceStep(const ProductInfoMO& pmo)
{
    return LTDecimalText::value(pmo.pointStep) * Decimal::fromDouble(pmo.calculatePoint);
}

Decimal onePipTake(const ProductInfoMO& pmo, const ProductSpecsMO* specsmo, const Decimal& lot, bool isSell)
{
    const Decimal yk = specsmo ? LTDecimalText::value(specsmo->yk) : Decimal();
    return ProductCodeMO::onePipTakeAmount(pmo.code, yk, lot, isSell);
}

QString stopPrice(const QString& reference, const ProductInfoMO* pmo, const Decimal& points, bool isSell, bool isLoss)
{
    if (!pmo) return QString();
    return ProductInfoMO::stopPriceCaculate(reference, *pmo, points.toDouble(), isSell, isLoss);
}

std::optional<Decimal> editedPoints(WQTextField* edited, int editIdx, const QString& reference, const ProductInfoMO& pmo,
                                    bool isSell, bool isLoss, const Decimal& onePipTake)
{
    if (editIdx == 0) return pointsOf(edited->text());
    if (editIdx == 1) return pointsFromPrice(edited->text(), reference, pmo, isSell, isLoss);
    const QString cleaned =
        NSString_LTABStr::numberString(NSString_LTABStr::lt_replacStr(edited->text(), prefix(isLoss), QStringLiteral("")));
    const std::optional<Decimal> p = pointsFromAmount(cleaned, onePipTake);
    // Written back only when that changes it, so a quote does not move the cursor of a typed amount.
    const QString rewritten = prefix(isLoss) + NSString_LTABStr::lt_float4Length(cleaned);
    if (rewritten != edited->text()) edited->setText(rewritten);
    return p;
}

void writeLinked(WQTextField* const (&fields)[3], int editIdx, const Decimal& p,
                 const std::function<QString(const Decimal&)>& price, const std::function<QString(const Decimal&)>& amount)
{
    const Decimal whole = p.rounded(0, Decimal::RoundingMode::Plain);
    if (editIdx == 2) {
        fields[0]->setText(LTDecimalText::text(whole));
        fields[1]->setText(price(p));
    } else if (editIdx == 1) {
        fields[0]->setText(LTDecimalText::text(whole));
        fields[2]->setText(amount(whole));
    } else {
        fields[2]->setText(amount(pointsOf(fields[0]->text())));
        fields[1]->setText(price(p));
    }
}

} // namespace StopArithmetic
