#pragma once
#include "foundation/Decimal.h"

#include <QString>

#include <functional>
#include <optional>

class GuadanMO;
class ProductInfoMO;
class ProductSpecsMO;
class QuotationMO;
class WQTextField;

// The points, price and amount arithmetic that the stop editors share, and the reference price the
// stop prices are taken from. Points are whole numbers.
namespace StopArithmetic {

Decimal truncated(const Decimal& value);
// The whole points a points text holds; 0 for an empty text.
Decimal pointsOf(const QString& text);
// "-$" or "+$" and points × one point's value, cut to four decimals; the prefix and "0" for nothing.
QString amountText(const QString& prefix, const Decimal& points, const Decimal& onePointValue);
// The points of a stop price against the reference, cut toward zero; nothing when the product has
// no point size.
std::optional<Decimal> pointsFromPrice(const QString& price, const QString& reference, const ProductInfoMO& pmo,
                                       bool isSell, bool isLoss);
// An amount in points to the nearest whole point; nothing without a point value.
std::optional<Decimal> pointsFromAmount(const QString& amount, const Decimal& onePointValue);
// Whether the points lie outside [min, max]; `zeroMaxIsOpen`: a maximum of 0 means no upper bound.
bool outOfRange(const std::optional<Decimal>& points, const QString& min, const QString& max, bool zeroMaxIsOpen);

// The side's points range of the specs, as texts.
const QString& minPoints(const ProductSpecsMO& specsmo, bool isLoss);
const QString& maxPoints(const ProductSpecsMO& specsmo, bool isLoss);
// Whether the points lie outside the side's range of the specs (see outOfRange).
bool outOfRange(const std::optional<Decimal>& points, const ProductSpecsMO& specsmo, bool isLoss, bool zeroMaxIsOpen);

// A quote of the product taken into it: bid, ask and the two changes.
void takeQuote(ProductInfoMO& pmo, const QuotationMO& quote);
// The reference price for the host kind: the side's quote on the market hosts (0, 6, 17), the order's
// limit price for a pending order (3) when it has one, otherwise `current` as it is.
QString referencePrice(uint type, bool isSell, const ProductInfoMO& pmo, const GuadanMO* gmo, const QString& current);

// "-$" for the loss side, "+$" for the profit side.
QString prefix(bool isLoss);
// One point of the product as a price distance.
Decimal onePriceStep(const ProductInfoMO& pmo);
// One point's value for the lot; the product's specs may be missing.
Decimal onePipTake(const ProductInfoMO& pmo, const ProductSpecsMO* specsmo, const Decimal& lot, bool isSell);
// The stop price `points` away from the reference; empty without a product.
QString stopPrice(const QString& reference, const ProductInfoMO* pmo, const Decimal& points, bool isSell, bool isLoss);

// The points that the edited field of a side (0 points, 1 price, 2 amount) holds. An edited amount
// is written back cleaned, behind the side's prefix.
std::optional<Decimal> editedPoints(WQTextField* edited, int editIdx, const QString& reference, const ProductInfoMO& pmo,
                                    bool isSell, bool isLoss, const Decimal& onePipTake);
// Writes the two fields that were not edited from the points `p`: `price` and `amount` give the
// price and amount texts of a number of points.
void writeLinked(WQTextField* const (&fields)[3], int editIdx, const Decimal& p,
                 const std::function<QString(const Decimal&)>& price, const std::function<QString(const Decimal&)>& amount);

} // namespace StopArithmetic
