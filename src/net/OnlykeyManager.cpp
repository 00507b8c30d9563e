#include "net/OnlykeyManager.h"

#include "foundation/NSString_LTABStr.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/ZeroSpreadMo.h"
#include "net/SocketManager.h"

const QString OnlykeyManager::kDefaultKeys = QStringLiteral(
    "QORVEX|USOIL,QORVEX|GBPUSD,QORVEX|EURUSD,QORVEX|BTCUSD,QORVEX|USDX,QORVEX|AUDUSD,QORVEX|USDJPY");

OnlykeyManager& OnlykeyManager::sharedData()
{
    static OnlykeyManager instance;
    return instance;
}

bool OnlykeyManager::containsOnlykey(QStringView key) const
{
    for (QStringView entry : QStringView(onlykeys).tokenize(u',', Qt::SkipEmptyParts))
        if (entry == key) return true;
    return false;
}

void OnlykeyManager::addOnlykey(const QString& key)
{
    if (!key.contains(u'|')) return;
    const auto& spread = LTPublicData::sharedData().zeroSpread;
    const QString mapped = spread ? spread->newOnlyKey(key) : key;
    // Whole keys: "QORVEX|EUR" is its own key next to "QORVEX|EURUSD".
    if (containsOnlykey(mapped)) return;
    onlykeys += mapped + u',';
}

void OnlykeyManager::addOnlykeys(const QString& keys)
{
    for (QStringView piece : QStringView(keys).tokenize(u',')) addOnlykey(piece.toString());
}

void OnlykeyManager::updateOnlykeys_Products()
{
    const LTPublicData& hub = LTPublicData::sharedData();
    QString list;
    if (hub.showProductIdx == 0) list = hub.visibleOnlykeys_Fav;
    else if (hub.showProductIdx == 2) list = hub.visibleOnlykeys;
    if (!hub.visibleOnlykeys_3.isEmpty()) list = list.isEmpty() ? hub.visibleOnlykeys_3 : list + u',' + hub.visibleOnlykeys_3;
    addOnlykeys(list);
    addOnlykeys_Chart_Product();
    addOnlykeys_Record_Product();
}

void OnlykeyManager::updateOnlykeys_Quick()
{
    if (quickOnlykeysSource) addOnlykeys(quickOnlykeysSource());
}

void OnlykeyManager::addOnlykeys_Chart_Product()
{
    const auto& product = LTPublicData::sharedData().selProductMO;
    if (product) addOnlykey(product->onlyKey());
}

void OnlykeyManager::addOnlykeys_Record_Product()
{
    const LTPublicData& hub = LTPublicData::sharedData();
    if (hub.recordType == 0) addOnlykeys(hub.onlykeys_hold);
    else if (hub.recordType == 1) addOnlykeys(hub.onlykeys_order);
}

void OnlykeyManager::updateOnlykeys_Copy()
{
    addOnlykey(LTPublicData::sharedData().onlykey_copy);
    SocketManager::sendRTC(onlykeys);
}

void OnlykeyManager::insertRTC(const QString& keys)
{
    OnlykeyManager& m = sharedData();
    m.addOnlykeys(keys);
    SocketManager::sendRTC(m.onlykeys);
}

void OnlykeyManager::insertRTC(const QStringList& keys)
{
    OnlykeyManager& m = sharedData();
    for (const QString& key : keys) m.addOnlykey(key);
    SocketManager::sendRTC(m.onlykeys);
}

void OnlykeyManager::sendRTC_Def()
{
    sharedData().addOnlykeys(kDefaultKeys);
    sendRTC_UpdateOnlykeys();
}

void OnlykeyManager::sendRTC_UpdateOnlykeys()
{
    OnlykeyManager& m = sharedData();
    const QString before = m.onlykeys;
    m.onlykeys.clear();
    m.onlykeyList.clear();
    if (LTPublicData::sharedData().mainTabType == 1) {
        m.updateOnlykeys_Quick();
    } else {
        m.updateOnlykeys_Products();
    }
    for (const QString& keys : std::as_const(windowOnlykeys)) m.addOnlykeys(keys);
    // An empty set is never sent (the server keeps the last one until a non-empty set goes out).
    if (m.onlykeys != before) SocketManager::sendRTC(m.onlykeys);
}

void OnlykeyManager::sendRTC(const QString& text) { SocketManager::sendRTC(text); }

QStringList OnlykeyManager::onlykeysToArray(const QString& text)
{
    if (NSString_LTABStr::lt_emptyString(text)) return {};
    if (!text.contains(u',') && text.contains(u'|')) return {text};
    return text.chopped(1).split(u',');
}
