/*
 * Fills a table from the hub's holdProducts, read afresh in each table callback, so the view has
 * no copy that could go stale. Notifications, language changes and showing lead to
 * configSubsFrame, which sizes and reloads, or to lt_reloadView alone.
 */
#include "products/HoldProductView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTTableView.h"

#include <QDebug>

HoldProductView::HoldProductView(QWidget* parent)
    : ProductListBase(118, 1, true, QStringLiteral("HoldProductView_SC"), parent)
{
    setObjectName(QStringLiteral("HoldProductView"));
    auto* table = tableView();
    // An empty list still gives one row, which rowView fills with the placeholder; three products
    // give three rows.
    table->numberOfRows = [] { return int(std::max<qsizetype>(LTPublicData::sharedData().holdProducts.size(), 1)); };
    table->heightOfRow = [](int) { return LTPublicData::sharedData().holdProducts.isEmpty() ? kEmptyH : cellH; };
    table->viewForRow = [this](LTTableView*, int row) { return rowView(row); };

    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ReloadHoldProductList, [this](const Notification&) { loadHoldProducts(); });
    // A login arrives as a language change, which refreshes the texts and then loads the rows.
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_login(); });
    // The hub forgot the account's held products: the rows go with them.
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { configSubsFrame(); });
    nc.addObserver(this, NFCK_ChangeProductMO, [this](const Notification&) { lt_reloadView(); });

    // Has to follow the table callbacks above, since with a logged-in user it already lays out and
    // reloads the table.
    changeLanguage();
    changeThemeColor();
}

QList<std::shared_ptr<QuotationMO>> HoldProductView::keyProducts() const { return LTPublicData::sharedData().holdProducts; }

LTBaseTableRow* HoldProductView::rowView(int row)
{
    const auto& held = LTPublicData::sharedData().holdProducts;
    if (held.isEmpty()) {
        const bool day = DayNightThemeManager::sharedData().isDay();
        return emptyRow(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_248")),
                        day ? QStringLiteral("p_hold_empty") : QStringLiteral("p_hold_empty_b"));
    }
    // value() returns a null pointer for a row past the end, where indexing would be invalid if
    // the list had shrunk.
    return productRow(held.value(row), QStringLiteral("ProductCell_Quick"), false, true);
}

void HoldProductView::loadHoldProducts()
{
    // Without a login nothing is laid out here, which is why the logout observer calls
    // configSubsFrame directly.
    if (!LTUser::hasLogin()) return;
    configSubsFrame();
}

void HoldProductView::setShowing(bool showing)
{
    m_showing = showing;
    if (showing) {
        qDebug("holdproducts showing");
        loadHoldProducts();
    } else {
        qDebug("holdproducts hide");
    }
    // Still needed after loadHoldProducts: that call reloads nothing without a login, and hiding
    // the view does not reach it.
    lt_reloadView();
}

void HoldProductView::configSubsFrame()
{
    NSView_SaveImg::setFrame(tableView(), QRectF(0, 0, SVW, height()));
    // The height allows one row more than there are products, so three products give four times
    // cellH.
    configScroller((LTPublicData::sharedData().holdProducts.size() + 1) * cellH);
    lt_reloadView();
}

void HoldProductView::changeLanguage()
{
    ProductListBase::changeLanguage();
    loadHoldProducts();
}

void HoldProductView::changeThemeColor() { ProductListBase::changeThemeColor(); }
