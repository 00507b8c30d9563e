/*
 * Resolves a notification's payload to a quote record by falling through a fixed chain of sources.
 */
#include "order/panel/PanelQuote.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"

namespace PanelQuote {

std::shared_ptr<QuotationMO> fromObject(const QVariant& object)
{
    if (auto q = object.value<std::shared_ptr<QuotationMO>>()) return q;
    const QString code = object.toString();
    auto& hub = LTPublicData::sharedData();
    // A payload without a code means the selected product, so the result can be null here.
    if (code.isEmpty()) return hub.selProductMO;
    if (hub.selProductMO && hub.selProductMO->code == code) return hub.selProductMO;
    if (auto q = hub.productFromCode(code)) return q;
    auto q = std::make_shared<QuotationMO>();
    q->code = code;
    q->name = code;
    return q;
}

} // namespace PanelQuote
