#pragma once
#include "products/ProductListBase.h"

// The held-products tab: one quote row per product with open positions, from the data hub's
// holdProducts; it sends no request of its own.
class HoldProductView final : public ProductListBase {
    Q_OBJECT
public:
    explicit HoldProductView(QWidget* parent = nullptr);

    void setShowing(bool showing) override;
    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    void loadHoldProducts();
    void nfc_login() { changeLanguage(); }

    QList<std::shared_ptr<QuotationMO>> keyProducts() const override;

protected:
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    LTBaseTableRow* rowView(int row);
};
