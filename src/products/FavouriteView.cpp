#include "products/FavouriteView.h"

#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/ExchangeMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "products/ProductCell.h"
#include "products/ProductFootCell.h"
#include "ui/LTTableView.h"

#include <QDebug>

namespace {
// Whether a comma-terminated key text holds the key as a whole entry.
bool keysHold(QStringView keys, QStringView key)
{
    for (QStringView entry : keys.tokenize(u',', Qt::SkipEmptyParts))
        if (entry == key) return true;
    return false;
}
} // namespace

FavouriteView::FavouriteView(QWidget* parent)
    : ProductListBase(101, 0, true, QStringLiteral("FavouriteView_SC"), parent)
{
    setObjectName(QStringLiteral("FavouriteView"));
    auto* table = tableView();
    table->numberOfRows = [] { return int(std::max<qsizetype>(LTPublicData::sharedData().favoriteProducts.size(), 1)) + 1; };
    table->heightOfRow = [this](int row) {
        if (productFootCell(row)) return footCellH;
        return LTPublicData::sharedData().favoriteProducts.isEmpty() ? kEmptyH : cellH;
    };
    table->viewForRow = [this](LTTableView*, int row) { return rowView(row); };

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_login(); });
    nc.addObserver(this, NFCK_ChangeProductMO, [this](const Notification&) { lt_reloadView(); });
    for (const QString& name : {NFCK_AddFavorite, NFCK_RemoveFavorite, NFCK_UpdateFavorite})
        nc.addObserver(this, name, [this](const Notification&) { favouritesChanged(); });

    changeLanguage();
    changeThemeColor();
}

QList<std::shared_ptr<QuotationMO>> FavouriteView::keyProducts() const { return LTPublicData::sharedData().favoriteProducts; }

bool FavouriteView::productFootCell(int row) const
{
    return row == int(std::max<qsizetype>(LTPublicData::sharedData().favoriteProducts.size(), 1));
}

LTBaseTableRow* FavouriteView::rowView(int row)
{
    const auto& favourites = LTPublicData::sharedData().favoriteProducts;
    if (productFootCell(row)) {
        auto* foot = qobject_cast<ProductFootCell*>(tableView()->makeViewWithIdentifier(QStringLiteral("ProductFootCell")));
        if (!foot) foot = new ProductFootCell(QRectF(0, 0, SVW, footCellH));
        foot->setText(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_48")));
        foot->setSelOtherBlock([] { NotificationCenter::defaultCenter().post(NFCK_ShowAllProductView); });
        return foot;
    }
    if (favourites.isEmpty()) return emptyRow(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")), QString());
    return productRow(favourites.value(row), QStringLiteral("ProductCell_Quick"), true, false);
}

void FavouriteView::setShowing(bool showing)
{
    m_showing = showing;
    if (showing) {
        qDebug("favourite showing");
        needQQ = false;
        reqFavoriteList();
    } else {
        qDebug("favourite hide");
    }
    lt_reloadView();
}

void FavouriteView::configSubsFrame()
{
    NSView_SaveImg::setFrame(tableView(), QRectF(0, 0, SVW, height()));
    configScroller((LTPublicData::sharedData().favoriteProducts.size() + 1) * cellH + footCellH);
    lt_reloadView();
}

void FavouriteView::changeLanguage()
{
    ProductListBase::changeLanguage();
    // The rows take the new language at once, not only when the list comes back from the server.
    lt_reloadView();
    needQQ = true;
    reqFavoriteList();
}

void FavouriteView::nfc_login()
{
    needUpdateFristMO = true;
    changeLanguage();
}

void FavouriteView::reqFavoriteList()
{
    if (!LTUser::hasLogin()) return;
    if (needQQ) {
        needQQ = false;
        NSView_SaveImg::showLoadingView(this);
    }
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqFavoriteList(ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        if (r.success()) configFavouritList(r.resArr());
    }));
}

void FavouriteView::configFavouritList(const QVariantList& list)
{
    auto& hub = LTPublicData::sharedData();
    const auto groups = ExchangeMO::objsWithList(list);
    hub.setFavoriteProducts(groups.isEmpty() ? QList<std::shared_ptr<QuotationMO>>() : groups.first()->codeList);

    std::shared_ptr<QuotationMO> candidate;
    for (const auto& product : hub.favoriteProducts)
        if (product && product->canDeal()) {
            candidate = product;
            break;
        }
    if (!candidate && !hub.favoriteProducts.isEmpty()) candidate = hub.favoriteProducts.first();
    if (needUpdateFristMO) {
        needUpdateFristMO = false;
        // The record itself, not its code: at a start with a kept login this list may arrive before
        // the product catalogue, so a code could not be looked up yet and the chart would get nothing.
        NotificationCenter::defaultCenter().post(NFCK_FirstLoadingProducts, candidate ? QVariant::fromValue(candidate) : QVariant());
    }
    // The announcement makes its product the selected one (no NFCK_ChangeProductMO follows), so the
    // rows are bound after it: the highlighted row is the chart's product, not the last session's.
    configSubsFrame();
    configFavouriteKeys();
}

void FavouriteView::configFavouriteKeys()
{
    auto& hub = LTPublicData::sharedData();
    QString codes, keys;
    for (const auto& product : hub.favoriteProducts) {
        if (!product) continue;
        codes += product->code + u',';
        keys += product->onlyKey() + u',';
    }
    if (hub.selProductMO && !keysHold(keys, hub.selProductMO->onlyKey())) keys += hub.selProductMO->onlyKey() + u',';
    hub.visibleOnlykeys_Fav = keys;
    qDebug().noquote() << "--- onlykey Fav ---" << keys;
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    hub.favoriteCodes = codes;
    NotificationCenter::defaultCenter().post(NFCK_OrderMenu_ConfigCodes);
    qDebug().noquote() << "user favoriteCodes =" << codes;
}

void FavouriteView::favouritesChanged()
{
    // A favourite added or removed anywhere is live at once: its keys go into the subscription now,
    // not at the next load.
    configFavouriteKeys();
    configSubsFrame();
}
