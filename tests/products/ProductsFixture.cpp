/*
 * Builds the records and the starting state that the product tests share. The hub outlives a
 * single test, so the fixtures run the reset both before and after one, and a test then fills in
 * just what it needs. The records are new objects at each call, so a test may change one without
 * touching another.
 */
#include "ProductsFixture.h"

#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "net/OnlykeyManager.h"
#include "platform/Clock.h"

void resetProductState()
{
    auto& hub = LTPublicData::sharedData();
    hub.selProductMO = nullptr;
    hub.allExchangeList.clear();
    hub.products.clear();
    hub.quoCache.clear();
    hub.typeNameCache.clear();
    hub.codeSysbolCache.clear();
    hub.codeSysbols.clear();
    hub.favoriteProducts.clear();
    hub.favoriteCodes.clear();
    hub.holds.clear();
    hub.holdProducts.clear();
    hub.holdNums.clear();
    hub.stockOnlykeys.clear();
    hub.visibleOnlykeys.clear();
    hub.visibleOnlykeys_Fav.clear();
    hub.showProductIdx = 0;
    hub.mouseLastClick = 0;
    hub.zeroSpread = nullptr;
    hub.buyLineTyp = false;
    // The keys live in a manager of their own, which clearing the hub does not reach.
    OnlykeyManager::sharedData().onlykeys.clear();
}

std::shared_ptr<QuotationMO> product(const QString& code, const QString& margin, qint8 tradeFlag)
{
    auto mo = std::make_shared<QuotationMO>();
    mo->excode = "QORVEX";
    mo->code = code;
    mo->name = code;
    // Differs from the name, so a test can tell the two texts apart.
    mo->webName = code + " full";
    mo->sell = "1.08500";
    mo->buy = "1.08512";
    mo->margin = margin;
    mo->tradeFlag = tradeFlag;
    return mo;
}

std::shared_ptr<ProductCodeMO> closedRecord(const QString& code)
{
    auto mo = std::make_shared<ProductCodeMO>();
    mo->code = code;
    const qint64 now = Clock::nowMs();
    // Runs from one hour before now to one hour after, 3,600,000 ms each way, so the market stays
    // closed however long a test takes within that hour.
    mo->closeTimes = QVariantList{QVariantMap{{"start", now - 3'600'000}, {"end", now + 3'600'000}}};
    return mo;
}

QVariantMap group(const QString& name, qint64 type, const QList<std::pair<QString, int>>& products)
{
    QVariantList list;
    for (const auto& [code, flag] : products)
        list.append(QVariantMap{{"code", code}, {"excode", "QORVEX"}, {"name", code}, {"tradeFlag", flag}});
    return {{"exchangeName", name}, {"excode", "QORVEX"}, {"type", type}, {"codeList", list}};
}
