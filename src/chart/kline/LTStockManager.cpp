/*
 * Supplies the chart code with its indicator settings: periods as text, on/off switches and line
 * colours, read from the settings store with a built-in default when nothing usable is stored. A
 * base key first gets the logged-in user's id appended, so two users on one machine keep separate
 * settings; the ADX pair is the exception and uses plain keys. Captions and colours read the store
 * at each call. The calculations instead take currentParams(), a parsed snapshot that is read
 * again after a store change or a change of user. That snapshot is shared state without a lock, so
 * it belongs to the main thread.
 */
#include "chart/kline/LTStockManager.h"

#include "chart/kline/LTStockParams.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "platform/DefaultsStore.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QIODevice>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <array>
#include <atomic>
#include <initializer_list>

namespace {

// Default line colours, picked by position. The StockColor_ definitions below pass indexes 0 to 5
// into it, so reordering the entries recolours lines for which the user has saved no colour.
const std::array<QColor, 6> kPalette = {QColor(0xC0, 0x00, 0x1C), QColor(0x00, 0x87, 0xFF),
                                        QColor(0x7A, 0xC7, 0x00), QColor(0xFF, 0x9C, 0x00),
                                        QColor(0x70, 0x2F, 0x00), QColor(0xC4, 0x00, 0xED)};

// Chooses the parser in readParams(): Period goes through periodFromText, Value through
// intFromText.
enum class Kind { Period, Value };

// One row ties a stored setting to the LTStockParams member it fills. The default is kept as text
// because it serves twice: as the text used when nothing is stored, and, converted to a number, as
// the parser's fallback.
struct ParamEntry {
    // Without the user suffix; param() adds it at read time, so the table stays valid when the
    // user changes.
    const char* baseKey;
    const char* defaultText;
    // A pointer to member, which lets one loop in readParams() fill differently named fields. A
    // new engine parameter needs a row here, otherwise its field keeps whatever LTStockParams
    // starts with.
    int LTStockParams::* field;
    Kind kind;
};

// Every parameter the engine reads, with its key and default.
const ParamEntry kParams[] = {
    {"UDK_MA_N1", "5", &LTStockParams::numMAN1, Kind::Period},
    {"UDK_MA_N2", "10", &LTStockParams::numMAN2, Kind::Period},
    {"UDK_MA_N3", "20", &LTStockParams::numMAN3, Kind::Period},
    {"UDK_MA_N4", "60", &LTStockParams::numMAN4, Kind::Period},
    {"UDK_MA_N5", "120", &LTStockParams::numMAN5, Kind::Period},
    {"UDK_MA_N6", "250", &LTStockParams::numMAN6, Kind::Period},
    {"UDK_EMA_N1", "5", &LTStockParams::numEMAN1, Kind::Period},
    {"UDK_EMA_N2", "10", &LTStockParams::numEMAN2, Kind::Period},
    {"UDK_EMA_N3", "20", &LTStockParams::numEMAN3, Kind::Period},
    {"UDK_EMA_N4", "60", &LTStockParams::numEMAN4, Kind::Period},
    {"UDK_BollN", "20", &LTStockParams::numBollN, Kind::Period},
    {"UDK_BollP", "2", &LTStockParams::numBollP, Kind::Value},
    {"UDK_SAR_N1", "2", &LTStockParams::numSARN1, Kind::Value},
    {"UDK_SAR_N2", "20", &LTStockParams::numSARN2, Kind::Value},
    {"UDK_BBI_N1", "3", &LTStockParams::numBBIN1, Kind::Period},
    {"UDK_BBI_N2", "6", &LTStockParams::numBBIN2, Kind::Period},
    {"UDK_BBI_N3", "12", &LTStockParams::numBBIN3, Kind::Period},
    {"UDK_BBI_N4", "24", &LTStockParams::numBBIN4, Kind::Period},
    {"UDK_ENE_N", "25", &LTStockParams::numENE, Kind::Period},
    {"UDK_ENE_N1", "6", &LTStockParams::numENE1, Kind::Value},
    {"UDK_ENE_N2", "6", &LTStockParams::numENE2, Kind::Value},
    {"UDK_KC_N", "20", &LTStockParams::numKC, Kind::Period},
    {"UDK_KC_N1", "14", &LTStockParams::numKC1, Kind::Period},
    {"UDK_MACD_N1", "26", &LTStockParams::numMACDN1, Kind::Period},
    {"UDK_MACD_N2", "12", &LTStockParams::numMACDN2, Kind::Period},
    {"UDK_MACD_N3", "9", &LTStockParams::numMACDN3, Kind::Period},
    {"UDK_KDJ_N1", "9", &LTStockParams::numKDJN1, Kind::Period},
    {"UDK_KDJ_N2", "3", &LTStockParams::numKDJN2, Kind::Period},
    {"UDK_KDJ_N3", "3", &LTStockParams::numKDJN3, Kind::Period},
    {"UDK_RSI_N1", "6", &LTStockParams::numRSIN1, Kind::Period},
    {"UDK_RSI_N2", "12", &LTStockParams::numRSIN2, Kind::Period},
    {"UDK_RSI_N3", "24", &LTStockParams::numRSIN3, Kind::Period},
    {"UDK_ATR_N", "14", &LTStockParams::numATRN, Kind::Period},
    {"UDK_CCI_N", "14", &LTStockParams::numCCIN, Kind::Period},
    {"UDK_BIAS_N1", "6", &LTStockParams::numBIASN1, Kind::Period},
    {"UDK_BIAS_N2", "12", &LTStockParams::numBIASN2, Kind::Period},
    {"UDK_BIAS_N3", "30", &LTStockParams::numBIASN3, Kind::Period},
    {"UDK_numWRN", "10", &LTStockParams::numWRN, Kind::Period},
    {"UDK_numWRN2", "24", &LTStockParams::numWRN2, Kind::Period},
    {"UDK_ARBR_N", "26", &LTStockParams::numARBR, Kind::Period},
    {"UDK_CR_N", "26", &LTStockParams::numCR, Kind::Period},
    {"UDK_CR_N1", "5", &LTStockParams::numCR1, Kind::Period},
    {"UDK_CR_N2", "10", &LTStockParams::numCR2, Kind::Period},
    {"UDK_CR_N3", "20", &LTStockParams::numCR3, Kind::Period},
    {"UDK_CR_N4", "60", &LTStockParams::numCR4, Kind::Period},
    {"UDK_OSC_N", "20", &LTStockParams::numOSC, Kind::Period},
    {"UDK_OSC_N1", "6", &LTStockParams::numOSC1, Kind::Period},
};

// Text of a setting for the current user. With user id 42 logged in, "UDK_MA_N1" is looked up as
// "UDK_MA_N1_42"; if that holds nothing the result is the default "5". The plain key is not tried
// as a second choice.
QString param(const char* baseKey, const char* defaultText)
{
    return LTStockManager::countWithKey(LTStockManager::userStockCountEnableKey(QLatin1String(baseKey)),
                                        QLatin1String(defaultText));
}

// The switch counterpart of param(): same user suffix, but a stored value counts only if it is a
// bool or a number.
bool flag(const char* baseKey, bool defaultFlag)
{
    return LTStockManager::enableWithKey(LTStockManager::userStockCountEnableKey(QLatin1String(baseKey)),
                                         defaultFlag);
}

// A line's colour is filed under the key of its on/off switch, so switch and colour must keep
// using the same base key. The index is not range-checked here and has to be 0 to 5;
// paletteColor() is the variant that clamps.
QColor colour(const char* switchBaseKey, int paletteIndex)
{
    return LTStockManager::colorWithKey(LTStockManager::userStockCountEnableKey(QLatin1String(switchBaseKey)),
                                        kPalette[size_t(paletteIndex)]);
}

// A reset deletes the stored values instead of writing defaults, so later reads fall back to the
// defaults in the code. Only the current user's keys are touched. Saved colours live under
// "stockColor_" keys and therefore survive a reset.
void removeUserKeys(std::initializer_list<const char*> baseKeys)
{
    for (const char* key : baseKeys)
        NSUserDefaults_LT::lt_removeObjFoKey(LTStockManager::userStockCountEnableKey(QLatin1String(key)));
}

int intOf(const QString& text) { return LTStockParams::intFromText(text, 0); }

// Tells a real stored bool or number from other types. A text such as "0" does not count, and
// neither does a missing value, whose QVariant has no type; enableWithKey() then uses the default.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Double: case QMetaType::Float: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The kept snapshot and what it was read for.
struct Snapshot {
    LTStockParams params;
    // The id the values were read under. A login or logout changes the keys without changing the
    // store, so the store's signal alone would not reveal that the snapshot is out of date.
    QString userId;
    // Starts false, which forces the first read even when the user id is empty and so equals the
    // initial userId.
    bool valid = false;
    // Set once the change signal is connected, so that repeated calls do not add further
    // connections.
    bool watching = false;
};

// A function-local static, built at first use. The signal handler in currentParams() reaches it
// through this function too, so it needs to capture nothing.
Snapshot& snapshot()
{
    static Snapshot s;
    return s;
}

} // namespace

// ---------------------------------------------------------------- parameters

#define LT_PARAM(name, key, def) \
    QString LTStockManager::name() { return param(key, def); }
// These accessors return the setting as text, unparsed, for captions and the like. Keys and
// defaults are repeated in kParams, and the two lists must agree: if they differ, a caption shows
// one period while the chart is calculated with another. numSARN has no row in kParams, so its
// value does not reach the snapshot.
LT_PARAM(numMAN1, "UDK_MA_N1", "5")
LT_PARAM(numMAN2, "UDK_MA_N2", "10")
LT_PARAM(numMAN3, "UDK_MA_N3", "20")
LT_PARAM(numMAN4, "UDK_MA_N4", "60")
LT_PARAM(numMAN5, "UDK_MA_N5", "120")
LT_PARAM(numMAN6, "UDK_MA_N6", "250")
LT_PARAM(numEMAN1, "UDK_EMA_N1", "5")
LT_PARAM(numEMAN2, "UDK_EMA_N2", "10")
LT_PARAM(numEMAN3, "UDK_EMA_N3", "20")
LT_PARAM(numEMAN4, "UDK_EMA_N4", "60")
LT_PARAM(numBollN, "UDK_BollN", "20")
LT_PARAM(numBollP, "UDK_BollP", "2")
LT_PARAM(numSARN1, "UDK_SAR_N1", "2")
LT_PARAM(numSARN2, "UDK_SAR_N2", "20")
LT_PARAM(numSARN, "UDK_SAR_N", "10")
LT_PARAM(numBBIN1, "UDK_BBI_N1", "3")
LT_PARAM(numBBIN2, "UDK_BBI_N2", "6")
LT_PARAM(numBBIN3, "UDK_BBI_N3", "12")
LT_PARAM(numBBIN4, "UDK_BBI_N4", "24")
LT_PARAM(numENE, "UDK_ENE_N", "25")
LT_PARAM(numENE1, "UDK_ENE_N1", "6")
LT_PARAM(numENE2, "UDK_ENE_N2", "6")
LT_PARAM(numKC, "UDK_KC_N", "20")
LT_PARAM(numKC1, "UDK_KC_N1", "14")
LT_PARAM(numMACDN1, "UDK_MACD_N1", "26")
LT_PARAM(numMACDN2, "UDK_MACD_N2", "12")
LT_PARAM(numMACDN3, "UDK_MACD_N3", "9")
LT_PARAM(numKDJN1, "UDK_KDJ_N1", "9")
LT_PARAM(numKDJN2, "UDK_KDJ_N2", "3")
LT_PARAM(numKDJN3, "UDK_KDJ_N3", "3")
LT_PARAM(numRSIN1, "UDK_RSI_N1", "6")
LT_PARAM(numRSIN2, "UDK_RSI_N2", "12")
LT_PARAM(numRSIN3, "UDK_RSI_N3", "24")
LT_PARAM(numATRN, "UDK_ATR_N", "14")
LT_PARAM(numCCIN, "UDK_CCI_N", "14")
LT_PARAM(numBIASN1, "UDK_BIAS_N1", "6")
LT_PARAM(numBIASN2, "UDK_BIAS_N2", "12")
LT_PARAM(numBIASN3, "UDK_BIAS_N3", "30")
LT_PARAM(numWRN, "UDK_numWRN", "10")
LT_PARAM(numWRN2, "UDK_numWRN2", "24")
LT_PARAM(numARBR, "UDK_ARBR_N", "26")
LT_PARAM(numCR, "UDK_CR_N", "26")
LT_PARAM(numCR1, "UDK_CR_N1", "5")
LT_PARAM(numCR2, "UDK_CR_N2", "10")
LT_PARAM(numCR3, "UDK_CR_N3", "20")
LT_PARAM(numCR4, "UDK_CR_N4", "60")
LT_PARAM(numOSC, "UDK_OSC_N", "20")
LT_PARAM(numOSC1, "UDK_OSC_N1", "6")
#undef LT_PARAM

QString LTStockManager::numADXN1() { return countWithKey(QStringLiteral("UDK_ADX_N1"), QStringLiteral("14")); }

// The longest of the four BBI periods, 24 with the defaults 3, 6, 12 and 24. It reads the store
// directly and passes 0 as the parser's fallback, whereas the snapshot falls back to the setting's
// default.
int LTStockManager::BBI_MaxN()
{
    return std::max({intOf(numBBIN4()), intOf(numBBIN1()), intOf(numBBIN2()), intOf(numBBIN3())});
}

// ---------------------------------------------------------------- switches

#define LT_SWITCH(name, key, def) \
    bool LTStockManager::name() { return flag(key, def); }
LT_SWITCH(enable_numMAN1, "UDK_ENABLE_MA_N1", true)
LT_SWITCH(enable_numMAN2, "UDK_ENABLE_MA_N2", true)
LT_SWITCH(enable_numMAN3, "UDK_ENABLE_MA_N3", true)
LT_SWITCH(enable_numMAN4, "UDK_ENABLE_MA_N4", false)
LT_SWITCH(enable_numMAN5, "UDK_ENABLE_MA_N5", false)
LT_SWITCH(enable_numMAN6, "UDK_ENABLE_MA_N6", false)
LT_SWITCH(enable_numEMAN1, "UDK_Enable_EMA_N1", true)
LT_SWITCH(enable_numEMAN2, "UDK_Enable_EMA_N2", true)
LT_SWITCH(enable_numEMAN3, "UDK_Enable_EMA_N3", true)
LT_SWITCH(enable_numEMAN4, "UDK_Enable_EMA_N4", true)
LT_SWITCH(enable_numBollMid, "UDK_ENABLE_BOLL_MID", true)
LT_SWITCH(enable_numBollUp, "UDK_ENABLE_BOLL_UP", true)
LT_SWITCH(enable_numBollLower, "UDK_ENABLE_BOLL_LOWER", true)
LT_SWITCH(enable_numSARN, "UDK_ENABLE_numSARN", true)
LT_SWITCH(enable_BBI, "UDK_enable_BBI", true)
LT_SWITCH(enable_ENEN, "UDK_enable_ENEN", true)
LT_SWITCH(enable_ENEN1, "UDK_enable_ENEN1", true)
LT_SWITCH(enable_ENEN2, "UDK_enable_ENEN2", true)
LT_SWITCH(enable_CDP, "UDK_enable_CDP", true)
LT_SWITCH(enable_CDP1, "UDK_enable_CDP1", true)
LT_SWITCH(enable_CDP2, "UDK_enable_CDP2", true)
LT_SWITCH(enable_CDP3, "UDK_enable_CDP3", true)
LT_SWITCH(enable_CDP4, "UDK_enable_CDP4", true)
LT_SWITCH(enable_KCN, "UDK_enable_KCN", true)
LT_SWITCH(enable_KCN1, "UDK_enable_KCN1", true)
LT_SWITCH(enable_KCN2, "UDK_enable_KCN2", true)
LT_SWITCH(enable_numMACDN1, "UDK_ENABLE_numMACDN1", true)
LT_SWITCH(enable_numMACDN2, "UDK_ENABLE_numMACDN2", true)
LT_SWITCH(enable_numMACDN3, "UDK_ENABLE_numMACDN3", true)
LT_SWITCH(numKDJN1_enable, "UDK_ENABLE_numKDJN1", true)
LT_SWITCH(numKDJN2_enable, "UDK_ENABLE_numKDJN2", true)
LT_SWITCH(numKDJN3_enable, "UDK_ENABLE_numKDJN3", true)
LT_SWITCH(enable_numRSIN1, "UDK_ENABLE_numRSIN1", true)
LT_SWITCH(enable_numRSIN2, "UDK_ENABLE_numRSIN2", true)
LT_SWITCH(enable_numRSIN3, "UDK_ENABLE_numRSIN3", true)
LT_SWITCH(numATRN_enable, "UDK_ENABLE_numATRN", true)
LT_SWITCH(numCCIN_enable, "UDK_ENABLE_numCCIN", true)
LT_SWITCH(enable_numBIASN1, "UDK_ENABLE_numBIASN1", true)
LT_SWITCH(enable_numBIASN2, "UDK_ENABLE_numBIASN2", true)
LT_SWITCH(enable_numBIASN3, "UDK_ENABLE_numBIASN3", true)
LT_SWITCH(enable_numWRN, "UDK_enable_numWRN", true)
LT_SWITCH(enable_numWRN2, "UDK_ENABLE_numWRN2", true)
LT_SWITCH(enable_ARBR, "UDK_enable_ARBR", true)
LT_SWITCH(enable_ARBR1, "UDK_enable_ARBR1", true)
LT_SWITCH(enable_CR, "UDK_enable_CR", true)
LT_SWITCH(enable_CR1, "UDK_enable_CR1", true)
LT_SWITCH(enable_CR2, "UDK_enable_CR2", true)
LT_SWITCH(enable_CR3, "UDK_enable_CR3", true)
LT_SWITCH(enable_CR4, "UDK_enable_CR4", true)
LT_SWITCH(enable_OSC, "UDK_enable_OSC", true)
LT_SWITCH(enable_OSC1, "UDK_enable_OSC1", true)
#undef LT_SWITCH

bool LTStockManager::enable_numADXN1() { return enableWithKey(QStringLiteral("UDK_ENABLE_numADXN1"), true); }

// ---------------------------------------------------------------- colours

#define LT_COLOUR(name, key, index) \
    QColor LTStockManager::name() { return colour(key, index); }
// The last argument is the palette position used until the user saves a colour. Numbering restarts
// at 0 for each indicator, so the first MA line and the first EMA line share a default colour.
LT_COLOUR(StockColor_MA_N1, "UDK_ENABLE_MA_N1", 0)
LT_COLOUR(StockColor_MA_N2, "UDK_ENABLE_MA_N2", 1)
LT_COLOUR(StockColor_MA_N3, "UDK_ENABLE_MA_N3", 2)
LT_COLOUR(StockColor_MA_N4, "UDK_ENABLE_MA_N4", 3)
LT_COLOUR(StockColor_MA_N5, "UDK_ENABLE_MA_N5", 4)
LT_COLOUR(StockColor_MA_N6, "UDK_ENABLE_MA_N6", 5)
LT_COLOUR(StockColor_EMAN1, "UDK_Enable_EMA_N1", 0)
LT_COLOUR(StockColor_EMAN2, "UDK_Enable_EMA_N2", 1)
LT_COLOUR(StockColor_EMAN3, "UDK_Enable_EMA_N3", 2)
LT_COLOUR(StockColor_EMAN4, "UDK_Enable_EMA_N4", 3)
LT_COLOUR(StockColor_BOLL_MB, "UDK_ENABLE_BOLL_MID", 0)
LT_COLOUR(StockColor_BOLL_UP, "UDK_ENABLE_BOLL_UP", 1)
LT_COLOUR(StockColor_BOLL_DN, "UDK_ENABLE_BOLL_LOWER", 2)
LT_COLOUR(StockColor_SAR, "UDK_ENABLE_numSARN", 0)
LT_COLOUR(StockColor_BBI, "UDK_enable_BBI", 0)
LT_COLOUR(StockColor_ENE, "UDK_enable_ENEN", 0)
LT_COLOUR(StockColor_ENE1, "UDK_enable_ENEN1", 1)
LT_COLOUR(StockColor_ENE2, "UDK_enable_ENEN2", 2)
LT_COLOUR(StockColor_CDP, "UDK_enable_CDP", 0)
LT_COLOUR(StockColor_CDP1, "UDK_enable_CDP1", 1)
LT_COLOUR(StockColor_CDP2, "UDK_enable_CDP2", 2)
LT_COLOUR(StockColor_CDP3, "UDK_enable_CDP3", 3)
LT_COLOUR(StockColor_CDP4, "UDK_enable_CDP4", 4)
LT_COLOUR(StockColor_KC, "UDK_enable_KCN", 0)
LT_COLOUR(StockColor_KC1, "UDK_enable_KCN1", 1)
LT_COLOUR(StockColor_KC2, "UDK_enable_KCN2", 2)
LT_COLOUR(StockColor_MACD_DIF, "UDK_ENABLE_numMACDN1", 0)
LT_COLOUR(StockColor_MACD_MACD, "UDK_ENABLE_numMACDN2", 1)
LT_COLOUR(StockColor_MACD_DEA, "UDK_ENABLE_numMACDN3", 2)
LT_COLOUR(StockColor_KDJ_K, "UDK_ENABLE_numKDJN1", 0)
LT_COLOUR(StockColor_KDJ_D, "UDK_ENABLE_numKDJN2", 1)
LT_COLOUR(StockColor_KDJ_J, "UDK_ENABLE_numKDJN3", 2)
LT_COLOUR(StockColor_RSI1, "UDK_ENABLE_numRSIN1", 0)
LT_COLOUR(StockColor_RSI2, "UDK_ENABLE_numRSIN2", 1)
LT_COLOUR(StockColor_RSI3, "UDK_ENABLE_numRSIN3", 2)
LT_COLOUR(StockColor_ATR, "UDK_ENABLE_numATRN", 0)
LT_COLOUR(StockColor_CCI, "UDK_ENABLE_numCCIN", 0)
LT_COLOUR(StockColor_numBIASN1, "UDK_ENABLE_numBIASN1", 0)
LT_COLOUR(StockColor_numBIASN2, "UDK_ENABLE_numBIASN2", 1)
LT_COLOUR(StockColor_numBIASN3, "UDK_ENABLE_numBIASN3", 2)
LT_COLOUR(StockColor_WR, "UDK_enable_numWRN", 0)
LT_COLOUR(StockColor_WR2, "UDK_ENABLE_numWRN2", 1)
LT_COLOUR(StockColor_ARBR, "UDK_enable_ARBR", 0)
LT_COLOUR(StockColor_ARBR1, "UDK_enable_ARBR1", 1)
LT_COLOUR(StockColor_CR, "UDK_enable_CR", 0)
LT_COLOUR(StockColor_CR1, "UDK_enable_CR1", 1)
LT_COLOUR(StockColor_CR2, "UDK_enable_CR2", 2)
LT_COLOUR(StockColor_CR3, "UDK_enable_CR3", 3)
LT_COLOUR(StockColor_CR4, "UDK_enable_CR4", 4)
LT_COLOUR(StockColor_OSC, "UDK_enable_OSC", 0)
LT_COLOUR(StockColor_OSC1, "UDK_enable_OSC1", 1)
#undef LT_COLOUR

QColor LTStockManager::StockColor_Flat() { return QColor(0x88, 0xA0, 0xC2); }

// Accepts any index: -1 gives the first colour and 9 gives the sixth.
QColor LTStockManager::paletteColor(int index)
{
    return kPalette[size_t(std::clamp(index, 0, int(kPalette.size()) - 1))];
}

// ---------------------------------------------------------------- building blocks

QString LTStockManager::userStockCountEnableKey(const QString& baseKey)
{
    // The id is appended only while someone is logged in; logged-out use shares the plain key. An
    // empty base key stays empty, because a suffix would turn it into a seemingly usable key that
    // userStockKey() could no longer reject.
    if (!baseKey.isEmpty() && LTUser::hasLogin()) return baseKey + u'_' + LTUser::userId();
    return baseKey;
}

// Takes a finished key: callers that want a per-user setting must pass it through
// userStockCountEnableKey() first.
QString LTStockManager::countWithKey(const QString& key, const QString& defaultCount)
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(key);
    if (NSString_LTABStr::lt_emptyString(stored)) return defaultCount;
    // The shortest text that reads back as the same number, so a stored 2.5 gives "2.5" without
    // padding digits.
    if (stored.typeId() == QMetaType::Double) return QString::number(stored.toDouble(), 'g', QLocale::FloatingPointShortest);
    return stored.toString();
}

bool LTStockManager::enableWithKey(const QString& key, bool defaultFlag)
{
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(key);
    // A stored 0 or false is a real answer and turns the line off; the default applies only when
    // the value is missing or not numeric.
    return isNumber(stored) ? stored.toBool() : defaultFlag;
}

// Covers every failure of the lookup with the default: no key, nothing stored, unreadable bytes or
// an unusable colour.
QColor LTStockManager::colorWithKey(const QString& userSwitchKey, const QColor& defaultColor)
{
    return get_StockColorWithKey(userSwitchKey).value_or(defaultColor);
}

// Builds the store key of a colour from a switch key that normally carries the user suffix
// already. For user 42 the id then appears twice: "stockColor_42_UDK_ENABLE_MA_N1_42". Saving,
// reading and removing all build the key here, so a change to the pattern orphans colours saved
// earlier.
QString LTStockManager::userStockKey(const QString& userSwitchKey)
{
    if (userSwitchKey.isEmpty()) return QString();
    // The two-argument arg() fills both places in one pass, so a percent sign inside the id or key
    // is not taken for a placeholder.
    return QStringLiteral("stockColor_%1_%2").arg(LTUser::userId(), userSwitchKey);
}

// Returns nothing, rather than an invalid QColor, whenever the stored value cannot be used, which
// lets colorWithKey() substitute the default.
std::optional<QColor> LTStockManager::get_StockColorWithKey(const QString& userSwitchKey)
{
    const QString key = userStockKey(userSwitchKey);
    if (key.isEmpty()) return std::nullopt;
    const QVariant stored = NSUserDefaults_LT::lt_objFoKey(key);
    // save_StockColor() writes a byte array, so another type, including a missing value, is not a
    // saved colour.
    if (stored.typeId() != QMetaType::QByteArray) return std::nullopt;
    QByteArray data = stored.toByteArray();
    QDataStream in(&data, QIODevice::ReadOnly);
    // Must equal the version set in save_StockColor(). Leaving it out would tie the format to the
    // Qt release in use.
    in.setVersion(QDataStream::Qt_6_4);
    QColor colour;
    in >> colour;
    // Both checks are needed: truncated bytes show up in the stream status, while an invalid
    // colour can be read without a stream error.
    if (in.status() != QDataStream::Ok || !colour.isValid()) return std::nullopt;
    // An extended-range colour carries half floats, which may be NaN or infinite: not a colour to paint.
    float r = 0, g = 0, b = 0, a = 0;
    colour.getRgbF(&r, &g, &b, &a);
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b) || !std::isfinite(a)) {
        qWarning().noquote() << "chart settings: the stored colour of" << userSwitchKey << "is not a colour; not used";
        return std::nullopt;
    }
    return colour;
}

// An invalid colour or an empty key is ignored and leaves the earlier saved colour in place; to go
// back to the default, call remove_StockColorWithKey().
void LTStockManager::save_StockColor(const QColor& color, const QString& userSwitchKey)
{
    const QString key = userStockKey(userSwitchKey);
    if (key.isEmpty() || !color.isValid()) return;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << color;  // keeps the colour's spec and alpha
    NSUserDefaults_LT::lt_setObj(data, key);
}

// Afterwards the line is drawn in the default its caller passes to colorWithKey().
void LTStockManager::remove_StockColorWithKey(const QString& userSwitchKey)
{
    const QString key = userStockKey(userSwitchKey);
    if (!key.isEmpty()) NSUserDefaults_LT::lt_removeObjFoKey(key);
}

// ---------------------------------------------------------------- resets

void LTStockManager::resetMA()
{
    removeUserKeys({"UDK_MA_N1", "UDK_MA_N2", "UDK_MA_N3", "UDK_MA_N4", "UDK_MA_N5", "UDK_MA_N6",
                    "UDK_ENABLE_MA_N1", "UDK_ENABLE_MA_N2", "UDK_ENABLE_MA_N3", "UDK_ENABLE_MA_N4",
                    "UDK_ENABLE_MA_N5", "UDK_ENABLE_MA_N6"});
}

void LTStockManager::resetEMA()
{
    removeUserKeys({"UDK_EMA_N1", "UDK_EMA_N2", "UDK_EMA_N3", "UDK_EMA_N4", "UDK_Enable_EMA_N1",
                    "UDK_Enable_EMA_N2", "UDK_Enable_EMA_N3", "UDK_Enable_EMA_N4"});
}

void LTStockManager::resetBoll()
{
    removeUserKeys({"UDK_BollN", "UDK_BollP", "UDK_ENABLE_BOLL_MID", "UDK_ENABLE_BOLL_UP", "UDK_ENABLE_BOLL_LOWER"});
}

// Also clears UDK_SAR_N, which numSARN() reads although neither the caption nor the snapshot uses
// it.
void LTStockManager::resetSAR() { removeUserKeys({"UDK_SAR_N", "UDK_SAR_N1", "UDK_SAR_N2", "UDK_ENABLE_numSARN"}); }

void LTStockManager::resetMACD()
{
    removeUserKeys({"UDK_MACD_N1", "UDK_MACD_N2", "UDK_MACD_N3", "UDK_ENABLE_numMACDN1", "UDK_ENABLE_numMACDN2",
                    "UDK_ENABLE_numMACDN3"});
}

void LTStockManager::resetKDJ()
{
    removeUserKeys({"UDK_KDJ_N1", "UDK_KDJ_N2", "UDK_KDJ_N3", "UDK_ENABLE_numKDJN1", "UDK_ENABLE_numKDJN2",
                    "UDK_ENABLE_numKDJN3"});
}

void LTStockManager::resetRSI()
{
    removeUserKeys({"UDK_RSI_N1", "UDK_RSI_N2", "UDK_RSI_N3", "UDK_ENABLE_numRSIN1", "UDK_ENABLE_numRSIN2",
                    "UDK_ENABLE_numRSIN3"});
}

void LTStockManager::resetCCI() { removeUserKeys({"UDK_CCI_N", "UDK_ENABLE_numCCIN"}); }

void LTStockManager::resetBIAS()
{
    removeUserKeys({"UDK_BIAS_N1", "UDK_BIAS_N2", "UDK_BIAS_N3", "UDK_ENABLE_numBIASN1", "UDK_ENABLE_numBIASN2",
                    "UDK_ENABLE_numBIASN3"});
}

void LTStockManager::resetATR() { removeUserKeys({"UDK_ATR_N", "UDK_ENABLE_numATRN"}); }

void LTStockManager::resetWR()
{
    removeUserKeys({"UDK_numWRN", "UDK_numWRN2", "UDK_enable_numWRN", "UDK_ENABLE_numWRN2"});
}

// numADXN1() and enable_numADXN1() read plain keys, so removeUserKeys() would miss them for a
// logged-in user. The reset therefore affects all users of this store.
void LTStockManager::resetADX()
{
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("UDK_ADX_N1"));
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("UDK_ENABLE_numADXN1"));
}

// ---------------------------------------------------------------- captions

QString LTStockManager::stringMA()
{
    // Shows the first four of the six MA periods, "MA(5, 10, 20, 60)" by default. The switches are
    // not consulted, so the period of a hidden line appears as well.
    return QStringLiteral("MA(%1, %2, %3, %4)").arg(numMAN1(), numMAN2(), numMAN3(), numMAN4());
}
QString LTStockManager::stringBOLL() { return QStringLiteral("BOLL(%1, %2)").arg(numBollN(), numBollP()); }
QString LTStockManager::stringSAR() { return QStringLiteral("SAR(%1, %2)").arg(numSARN1(), numSARN2()); }
QString LTStockManager::stringMACD()
{
    return QStringLiteral("MACD(%1, %2, %3)").arg(numMACDN1(), numMACDN2(), numMACDN3());
}
QString LTStockManager::stringKDJ()
{
    return QStringLiteral("KDJ(%1, %2, %3)").arg(numKDJN1(), numKDJN2(), numKDJN3());
}
// Names the first of the three RSI periods only.
QString LTStockManager::stringRSI() { return QStringLiteral("RSI(%1)").arg(numRSIN1()); }
QString LTStockManager::stringCCI() { return QStringLiteral("CCI(%1)").arg(numCCIN()); }
QString LTStockManager::stringBIAS()
{
    return QStringLiteral("BIAS(%1, %2, %3)").arg(numBIASN1(), numBIASN2(), numBIASN3());
}
QString LTStockManager::stringATR() { return QStringLiteral("ATR(%1)").arg(numATRN()); }
QString LTStockManager::stringWR() { return QStringLiteral("WR(%1,%2)").arg(numWRN(), numWRN2()); }
QString LTStockManager::stringADX() { return QStringLiteral("ADX(%1)").arg(numADXN1()); }

// ---------------------------------------------------------------- snapshot

LTStockParams LTStockManager::readParams()
{
    // Reads the whole table for the current user, one store lookup per row. currentParams() keeps
    // the result so that this work is not repeated on each request.
    LTStockParams params;
    for (const ParamEntry& e : kParams) {
        const QString text = param(e.baseKey, e.defaultText);
        // The second line of defence: param() already replaces a missing text by the default, and
        // this number is handed to the parser for a text that is present but not usable.
        const int fallback = QString::fromLatin1(e.defaultText).toInt();
        // The member access in e.field binds tighter than .*, so this selects the params field
        // that the row points to.
        params.*e.field = e.kind == Kind::Period ? LTStockParams::periodFromText(text, fallback)
                                                 : LTStockParams::intFromText(text, fallback);
    }
    return params;
}

namespace {
// Atomic because the callers it counts run on other threads, possibly several at once.
std::atomic<int> g_offMainThreadReads{0};
} // namespace

// How many times currentParams() has been called from a thread other than the application's; the
// count is not reset.
int LTStockManager::currentParamsOffMainThread() { return g_offMainThreadReads.load(); }

// The reference points at the one shared snapshot, which a later call may overwrite in place. Copy
// the result if a calculation must keep the same parameters throughout, or hand a copy to a worker
// thread.
const LTStockParams& LTStockManager::currentParams()
{
    // Without an application object there is no main thread to compare with, so the call is
    // accepted.
    const bool onMainThread = !QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread();
    // Counted before the assertion, so the call is still recorded in builds where Q_ASSERT does
    // nothing.
    if (!onMainThread) g_offMainThreadReads.fetch_add(1);
    Q_ASSERT(onMainThread);
    Snapshot& s = snapshot();
    // The connection is made before the first read, so a change that follows that read is noticed.
    if (!s.watching) {
        s.watching = true;
        // The handler just marks the snapshot stale. A run of changes, such as a reset removing a
        // dozen keys, then costs one new read at the next request instead of one per key.
        QObject::connect(&DefaultsStore::shared(), &DefaultsStore::valueChanged, &DefaultsStore::shared(),
                         [] { snapshot().valid = false; });
    }
    const QString userId = LTUser::userId();
    // Either condition is enough: a changed store under the same user, or another user with an
    // unchanged store.
    if (!s.valid || s.userId != userId) {
        s.params = readParams();
        s.userId = userId;
        s.valid = true;
    }
    return s.params;
}
