#pragma once
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class Decimal;
class LTAttributedString;
class LTResponse;
class LotLevelView;
class QColor;
class QRectF;
class QWidget;
class WQLabel;
class ProductInfoMO;
class ProductSpecsMO;
class QObject;
class RebateMo;
class ReplyGuard;

// What the order window's panels and the copy-order windows share: loading a product record and
// its rebates, the lot lists of both trade modes and the figures shown under the lot.
namespace OrderFormParts {

using ProductApply = std::function<void(const std::shared_ptr<ProductInfoMO>&)>;
using RebatesApply = std::function<void(const QList<std::shared_ptr<RebateMo>>&)>;
// Whether the code a reply answers is still the one the form shows.
using StillAsked = std::function<bool(const QString& code)>;

// What an order press shows when its pre-order check fails: nothing for the request core's own
// refusals (offline, told already; a guard's, nothing asked), the server's message, and for a
// failure that reached no server (a stopped or unreachable broker: no message) the offline tip.
QString preCheckRefusal(const LTResponse& response);

// A cached record holds the prices of when it was fetched: it takes the hub's latest quote of its
// product, when the hub holds one with both sides.
void takeLatestQuote(ProductInfoMO& pmo);

// Loads the record of `code`: from the product cache at once (with the latest quote), else from the server. A reply applies
// only while the guard's ticket is current and `stillAsked(code)` holds, and only a record of that code.
void reqProductInfo(QObject* owner, ReplyGuard& guard, const QString& code, StillAsked stillAsked, ProductApply apply);

// Asks for the rebates of `code`; a reply applies only while the guard's ticket is current and
// `stillAsked(code)` holds, so rebates of another product never reach this one's lot types.
void reqRebates(QObject* owner, ReplyGuard& guard, const QString& code, StillAsked stillAsked, RebatesApply apply);
// One rebate per lot type of the product, matched by price (an empty one where none matches);
// nothing when there are no rebates.
QList<std::shared_ptr<RebateMo>> rebatesPerLotType(const ProductInfoMO* pmo, const QList<std::shared_ptr<RebateMo>>& rebates);

// Old trade mode: the 200 rows of the lot-count chooser for a lot type ("n lots", profit per point
// of n lots); empty without a lot type.
QVariantList lotCountList(const ProductSpecsMO* specs, const QString& ykUnit);

// New trade mode: the product's lot rows in the lot field, with its smallest and largest lot; the rows.
QVariantList showLotRange(LotLevelView* lotView, const ProductInfoMO& pmo);
// New trade mode: selects the row of the lot remembered for the product and takes that lot, else
// takes the remembered lot as typed and shows it in the field.
void applyRememberedLot(LotLevelView* lotView, const ProductInfoMO& pmo, const QVariantList& list, const std::function<void(double)>& setLot);

// The profit per point of a lot type and lot: yk × lot × 100, to as many places as yk has characters.
QString profitPerPoint(const QString& yk, double lot);
// The margin line under the leverage: the caption and the amount in dollars, floored to cents.
QString marginText(const Decimal& total);

// A text line of the forms, in the forms' 16 px font.
WQLabel* formLabel(QWidget* parent, const QRectF& frame);
// Shows the share-of-traders line in `label`: in font 16, or where one row of the label does not
// hold it a pixel smaller at a time down to three quarters of that; a line still too wide wraps in
// the largest of those sizes whose rows stay inside the label, so it keeps clear of the side
// buttons above it.
void showShareLine(WQLabel* label, LTAttributedString line);
// The widget paints its whole background in `color`.
void fillBackground(QWidget* widget, const QColor& color);

} // namespace OrderFormParts
