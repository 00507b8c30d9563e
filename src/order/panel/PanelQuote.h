#pragma once
#include <QVariant>

#include <memory>

class QuotationMO;

namespace PanelQuote {
// The product a product-change notification names: its quote record, or for a code the selected
// product's record, the product list's, or a new record with only that code.
std::shared_ptr<QuotationMO> fromObject(const QVariant& object);
} // namespace PanelQuote
