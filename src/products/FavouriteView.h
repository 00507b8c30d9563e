#pragma once
#include "platform/ReplyGuard.h"
#include "products/ProductListBase.h"

#include <QVariantList>

// The favourites tab: the logged-in user's favourite products, all subscribed to live quotes, then
// a footer that switches the panel to all products.
class FavouriteView final : public ProductListBase {
    Q_OBJECT
public:
    explicit FavouriteView(QWidget* parent = nullptr);

    static constexpr double footCellH = 90;
    bool needUpdateFristMO = true;
    bool needQQ = false;

    void setShowing(bool showing) override;
    void configSubsFrame() override;
    void changeLanguage() override;

    void reqFavoriteList();
    void configFavouritList(const QVariantList& list);
    // Rebuilds the favourites' codes and quote keys from the hub's list and sends the subscription.
    void configFavouriteKeys();
    bool productFootCell(int row) const;
    void nfc_login();

    QList<std::shared_ptr<QuotationMO>> keyProducts() const override;

protected:
    void resizeEvent(QResizeEvent* event) override { configSubsFrame(); }

private:
    LTBaseTableRow* rowView(int row);
    void favouritesChanged();

    ReplyGuard m_listGuard;
};
