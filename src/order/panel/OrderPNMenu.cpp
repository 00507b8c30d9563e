/*
 * Fills the product drop-down from the shared product data and turns a pick into a notification.
 * Opening it marks the current product and, when few codes are held, also requests the catalogue.
 * The reply goes into the shared data first, and the codes read back from there become the rows.
 * The base class's row count stays 0 until the list has a width.
 */
#include "order/panel/OrderPNMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "model/ExchangeMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

namespace {
constexpr int kReloadBelow = 20;
} // namespace

OrderPNMenu::OrderPNMenu(QWidget* parent) : OrderDropMenu(QStringLiteral("OrderPNMenu"), parent) {}

void OrderPNMenu::configDatas(const QStringList& codes)
{
    m_codes = codes;
    m_rows = 0;
    m_selRow = -1;
    m_hover = -1;
    m_offset = 0;
    update();
    // Without a width the codes are only stored; rectConfigured calls this again with the same
    // codes, and the rows are counted then.
    if (m_rect.width() <= 1) return;
    m_rows = int(m_codes.size());
}

QString OrderPNMenu::rowTitle(int row) const { return QStringLiteral("  %1").arg(m_codes.value(row)); }

void OrderPNMenu::show(bool shown)
{
    setVisible(shown);
    if (!shown) {
        NotificationCenter::defaultCenter().post(NFCK_HideVCBg_OCodeMenu);
        return;
    }
    raise();
    if (m_codes.size() < kReloadBelow) reqQuotitionList();
    configSelCode();
}

void OrderPNMenu::configSelCode()
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    // Cleared first, so no row is marked when no product is selected or its code is not among the
    // rows.
    m_selRow = -1;
    if (sel) {
        for (int i = 0; i < m_rows; ++i)
            if (m_codes.at(i) == sel->code) m_selRow = i;
    }
    update();
}

void OrderPNMenu::selAction(int row)
{
    if (row < 0 || row >= m_codes.size()) return;
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelCode, m_codes.at(row));
    show(false);
}

void OrderPNMenu::reqQuotitionList()
{
    const auto ticket = m_listGuard.next(this);
    RequestCenter::reqQuotationList(ticket.wrap([this](const LTResponse& r) {
        // A failed request leaves the current catalogue and rows as they were.
        if (!r.success()) return;
        const QVariantList list = r.resArr();
        LTPublicData::sharedData().allExchangeList = list;
        configCodeList(list);
    }));
}

void OrderPNMenu::configCodeList(const QVariantList& list)
{
    auto& hub = LTPublicData::sharedData();
    QList<std::shared_ptr<QuotationMO>> products;
    for (const auto& group : ExchangeMO::objsWithList(list)) {
        for (const auto& product : group->codeList) {
            products.append(product);
            hub.typeNameCache.insert(product->code, group->exchangeName);
        }
    }
    // Must come before orderCodes, which is read from the same hub that takes the new products
    // here.
    hub.setProducts(products);
    configDatas(hub.orderCodes());
}

QColor OrderPNMenu::restingColor() const { return DayNightThemeManager::sharedData().White_MainBG(); }
