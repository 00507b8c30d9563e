/*
 * Loads product records and rebates for the order forms and turns them into lot rows, figures and
 * fitted text lines. Both loaders wrap their reply in a ticket from the owner's guard and then ask
 * stillAsked, so a late reply has two checks to pass before apply runs. The functions keep no
 * state of their own; prices, cached records and remembered lots come from LTPublicData.
 * showLotRange returns the rows that applyRememberedLot expects.
 */
#include "order/panel/OrderFormParts.h"

#include "foundation/Decimal.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotLevelView.h"
#include "order/components/RebateMo.h"
#include "order/panel/MarketOrderNewView.h"
#include "platform/ReplyGuard.h"
#include "ui/WQLabel.h"

#include <QDebug>
#include <QFontMetricsF>

namespace OrderFormParts {

QString preCheckRefusal(const LTResponse& response)
{
    // Tested before the message, so a silent code shows nothing even when a text came with it. A
    // message of blanks counts as none.
    if (LTResponse::isSilentCode(response.code())) return QString();
    if (!response.message().trimmed().isEmpty()) return response.message();
    qInfo().noquote() << QStringLiteral("order pre-check failed without reaching the server: %1").arg(response.code());
    return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_23"));
}

void takeLatestQuote(ProductInfoMO& pmo)
{
    // Both sides are required so that a record does not end up with one new price and one old one.
    if (const auto q = LTPublicData::sharedData().quoCache.value(pmo.code); q && !q->sell.isEmpty() && !q->buy.isEmpty()) {
        pmo.sell = q->sell;
        pmo.buy = q->buy;
    }
}

void reqProductInfo(QObject* owner, ReplyGuard& guard, const QString& code, StillAsked stillAsked, ProductApply apply)
{
    auto& hub = LTPublicData::sharedData();
    if (const auto cached = hub.pmoCache.value(code)) {
        takeLatestQuote(*cached);
        // Here apply runs before the function returns, so the caller must be ready for it. No
        // ticket is drawn either, which leaves an earlier request's reply to be turned away by
        // stillAsked alone.
        return apply(cached);
    }
    const auto ticket = guard.next(owner);
    auto reply = [code, stillAsked = std::move(stillAsked), apply = std::move(apply)](const LTResponse& r) {
        // A reply for a product the form has left since is dropped.
        if (!r.success() || !stillAsked(code)) return;
        const auto list = ProductInfoMO::objsWithList(r.resArr());
        if (list.isEmpty() || !list.first() || list.first()->code != code) return;
        apply(list.first());
    };
    hub.reqProductInfoWithCode(code, ticket.wrap(std::move(reply)));
}

void reqRebates(QObject* owner, ReplyGuard& guard, const QString& code, StillAsked stillAsked, RebatesApply apply)
{
    const auto ticket = guard.next(owner);
    auto reply = [code, stillAsked = std::move(stillAsked), apply = std::move(apply)](const LTResponse& r) {
        if (!r.success() || !stillAsked(code)) return;
        apply(RebateMo::objsWithList(r.resArr()));
    };
    RequestCenter::reqProductRebateWithCode(code, ticket.wrap(std::move(reply)));
}

QList<std::shared_ptr<RebateMo>> rebatesPerLotType(const ProductInfoMO* pmo, const QList<std::shared_ptr<RebateMo>>& rebates)
{
    QList<std::shared_ptr<RebateMo>> perType;
    if (!pmo || rebates.isEmpty()) return perType;
    // The result runs parallel to the lot types, so one index serves both lists. With prices 8 and
    // 10 and a rebate for 10 alone it holds an empty rebate, then the matching one. The first
    // rebate with an equal price wins.
    for (const auto& s : pmo->specs) {
        std::shared_ptr<RebateMo> match;
        for (const auto& r : rebates)
            if (r && s && r->price == s->price) {
                match = r;
                break;
            }
        perType.append(match ? match : std::make_shared<RebateMo>());
    }
    return perType;
}

QVariantList lotCountList(const ProductSpecsMO* specs, const QString& ykUnit)
{
    QVariantList list;
    if (!specs) return list;
    const Decimal yk = Decimal::fromString(specs->yk);
    // The unit's text leads with a space, to follow a number directly; here a space is put between.
    const QString lots = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_9")).trimmed();
    for (int n = 1; n <= 200; ++n) {
        // A yk of 0.5 gives 1.5 in the row for 3 lots. A yk that is not a number puts a default
        // Decimal in each row instead of spreading through the product.
        const Decimal v = yk.isNaN() ? Decimal() : yk * Decimal(n);
        list.append(QVariantMap{{QStringLiteral("DKStr_Left"), QStringLiteral("%1 %2").arg(n).arg(lots)},
                                {QStringLiteral("DKStr_Right"), WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {v.toString(), ykUnit})}});
    }
    return list;
}

QVariantList showLotRange(LotLevelView* lotView, const ProductInfoMO& pmo)
{
    const QVariantList list = pmo.lotsLRList();
    lotView->setList(list);
    lotView->minValue = NSString_LTABStr::lt_doubleValue(pmo.minLot());
    lotView->maxValue = NSString_LTABStr::lt_doubleValue(pmo.maxLot());
    return list;
}

void applyRememberedLot(LotLevelView* lotView, const ProductInfoMO& pmo, const QVariantList& list, const std::function<void(double)>& setLot)
{
    const QString last = LTPublicData::sharedData().lastLotWithCode(pmo.code);
    for (qint64 i = 0; i < list.size(); ++i) {
        // The match is by text, so a remembered "1.0" does not find a row "1" and is shown as
        // typed. The list must be this product's own lot rows, since the index found is handed to
        // curLotWithIdx.
        if (list.at(i).toMap().value(QStringLiteral("DKStr_Left")).toString() == last) {
            lotView->setSelectIdx(i);
            setLot(pmo.curLotWithIdx(i));
            return;
        }
    }
    setLot(NSString_LTABStr::lt_doubleValue(last));
    lotView->setLeftDetailsTitle(last);
}

QString profitPerPoint(const QString& yk, double lot)
{
    // A yk of "0.01" and 2 lots give 2, rounded to four places because "0.01" has four characters.
    const Decimal v = Decimal::fromString(yk) * Decimal::fromDouble(lot) * Decimal(100);
    if (v.isNaN()) return QStringLiteral("0");
    return NSString_LTABStr::fmtStr_round(v.toString(), int(yk.size()));
}

QString marginText(const Decimal& total)
{
    return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_189")) + QStringLiteral("$") + MarketOrderNewView::moneyFloor2(total);
}

WQLabel* formLabel(QWidget* parent, const QRectF& frame)
{
    auto* l = new WQLabel(frame, parent);
    l->setFont(NSFont_LT::lt_autoFont(16));
    return l;
}

void showShareLine(WQLabel* label, LTAttributedString line)
{
    const QString text = line.string();
    QFont font = NSFont_LT::lt_autoFont(16);
    const int top = font.pixelSize();
    // Three quarters rounded up in whole pixels: 16 gives 12, and 15 gives 12 as well.
    const int least = (top * 3 + 3) / 4;
    // The label centres its text with a point of air above and below.
    const double room = label->width() - 4;
    const double height = label->height() - 2;
    auto fits = [&](bool wrapped) {
        const QFontMetricsF fm(font);
        if (!wrapped) return fm.horizontalAdvance(text) <= room;
        return fm.boundingRect(QRectF(0, 0, room, 1e4), Qt::TextWordWrap, text).height() <= height;
    };
    // Every size is tried on one row before wrapping is allowed: 16 down to 12, then 16 down to 12
    // wrapped. When nothing fits, the font is left at the smallest size.
    auto fitted = [&] {
        for (const bool wrapped : {false, true})
            for (int px = top; px >= least; --px) {
                font.setPixelSize(px);
                if (fits(wrapped)) return;
            }
    };
    fitted();
    // The label measures the line by the line's own fonts to centre it.
    LTTextAttributes sized;
    sized.font = font;
    line.addAttributes(line.fullRange(), sized);
    label->setFont(font);
    label->setAttributedStringValue(line);
}

void fillBackground(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without this flag Qt does not fill a child widget with its palette's window colour.
    widget->setAutoFillBackground(true);
}

} // namespace OrderFormParts
