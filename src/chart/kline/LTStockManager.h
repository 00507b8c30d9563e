#pragma once
#include <QColor>
#include <QString>

#include <optional>

struct LTStockParams;

// The user's indicator settings in the defaults store: parameters (texts as typed), line switches and
// line colours, each under its own key, per logged-in user. Every accessor reads the store afresh;
// only the numeric snapshot for the engine (currentParams) is kept, and renewed on any change.
class LTStockManager final {
public:
    // ---- parameters (the stored text, or the default text)
    static QString numMAN1();
    static QString numMAN2();
    static QString numMAN3();
    static QString numMAN4();
    static QString numMAN5();
    static QString numMAN6();
    static QString numEMAN1();
    static QString numEMAN2();
    static QString numEMAN3();
    static QString numEMAN4();
    static QString numBollN();
    static QString numBollP();
    static QString numSARN1();
    static QString numSARN2();
    static QString numSARN();
    static QString numBBIN1();
    static QString numBBIN2();
    static QString numBBIN3();
    static QString numBBIN4();
    static QString numENE();
    static QString numENE1();
    static QString numENE2();
    static QString numKC();
    static QString numKC1();
    static QString numMACDN1();
    static QString numMACDN2();
    static QString numMACDN3();
    static QString numKDJN1();
    static QString numKDJN2();
    static QString numKDJN3();
    static QString numRSIN1();
    static QString numRSIN2();
    static QString numRSIN3();
    static QString numATRN();
    static QString numCCIN();
    static QString numBIASN1();
    static QString numBIASN2();
    static QString numBIASN3();
    static QString numWRN();
    static QString numWRN2();
    static QString numARBR();
    static QString numCR();
    static QString numCR1();
    static QString numCR2();
    static QString numCR3();
    static QString numCR4();
    static QString numOSC();
    static QString numOSC1();
    static QString numADXN1();  // not per user
    // The largest of the four BBI periods, as integers of their texts.
    static int BBI_MaxN();

    // ---- line switches
    static bool enable_numMAN1();
    static bool enable_numMAN2();
    static bool enable_numMAN3();
    static bool enable_numMAN4();
    static bool enable_numMAN5();
    static bool enable_numMAN6();
    static bool enable_numEMAN1();
    static bool enable_numEMAN2();
    static bool enable_numEMAN3();
    static bool enable_numEMAN4();
    static bool enable_numBollMid();
    static bool enable_numBollUp();
    static bool enable_numBollLower();
    static bool enable_numSARN();
    static bool enable_BBI();
    static bool enable_ENEN();
    static bool enable_ENEN1();
    static bool enable_ENEN2();
    static bool enable_CDP();
    static bool enable_CDP1();
    static bool enable_CDP2();
    static bool enable_CDP3();
    static bool enable_CDP4();
    static bool enable_KCN();
    static bool enable_KCN1();
    static bool enable_KCN2();
    static bool enable_numMACDN1();
    static bool enable_numMACDN2();
    static bool enable_numMACDN3();
    static bool numKDJN1_enable();
    static bool numKDJN2_enable();
    static bool numKDJN3_enable();
    static bool enable_numRSIN1();
    static bool enable_numRSIN2();
    static bool enable_numRSIN3();
    static bool numATRN_enable();
    static bool numCCIN_enable();
    static bool enable_numBIASN1();
    static bool enable_numBIASN2();
    static bool enable_numBIASN3();
    static bool enable_numWRN();
    static bool enable_numWRN2();
    static bool enable_ARBR();
    static bool enable_ARBR1();
    static bool enable_CR();
    static bool enable_CR1();
    static bool enable_CR2();
    static bool enable_CR3();
    static bool enable_CR4();
    static bool enable_OSC();
    static bool enable_OSC1();
    static bool enable_numADXN1();  // not per user

    // ---- line colours (stored under the line's per-user switch key, else the palette colour)
    static QColor StockColor_MA_N1();
    static QColor StockColor_MA_N2();
    static QColor StockColor_MA_N3();
    static QColor StockColor_MA_N4();
    static QColor StockColor_MA_N5();
    static QColor StockColor_MA_N6();
    static QColor StockColor_EMAN1();
    static QColor StockColor_EMAN2();
    static QColor StockColor_EMAN3();
    static QColor StockColor_EMAN4();
    static QColor StockColor_BOLL_MB();
    static QColor StockColor_BOLL_UP();
    static QColor StockColor_BOLL_DN();
    static QColor StockColor_SAR();
    static QColor StockColor_BBI();
    static QColor StockColor_ENE();
    static QColor StockColor_ENE1();
    static QColor StockColor_ENE2();
    static QColor StockColor_CDP();
    static QColor StockColor_CDP1();
    static QColor StockColor_CDP2();
    static QColor StockColor_CDP3();
    static QColor StockColor_CDP4();
    static QColor StockColor_KC();
    static QColor StockColor_KC1();
    static QColor StockColor_KC2();
    static QColor StockColor_MACD_DIF();
    static QColor StockColor_MACD_MACD();
    static QColor StockColor_MACD_DEA();
    static QColor StockColor_KDJ_K();
    static QColor StockColor_KDJ_D();
    static QColor StockColor_KDJ_J();
    static QColor StockColor_RSI1();
    static QColor StockColor_RSI2();
    static QColor StockColor_RSI3();
    static QColor StockColor_ATR();
    static QColor StockColor_CCI();
    static QColor StockColor_numBIASN1();
    static QColor StockColor_numBIASN2();
    static QColor StockColor_numBIASN3();
    static QColor StockColor_WR();
    static QColor StockColor_WR2();
    static QColor StockColor_ARBR();
    static QColor StockColor_ARBR1();
    static QColor StockColor_CR();
    static QColor StockColor_CR1();
    static QColor StockColor_CR2();
    static QColor StockColor_CR3();
    static QColor StockColor_CR4();
    static QColor StockColor_OSC();
    static QColor StockColor_OSC1();
    // The colour of a bar whose close equals its open; fixed.
    static QColor StockColor_Flat();
    // The default colour of line `index` of an indicator (six colours).
    static QColor paletteColor(int index);

    // ---- building blocks
    // "<base>_<userId>" while a user is logged in, else the base key.
    static QString userStockCountEnableKey(const QString& baseKey);
    static QString countWithKey(const QString& key, const QString& defaultCount);
    static bool enableWithKey(const QString& key, bool defaultFlag);
    static QColor colorWithKey(const QString& userSwitchKey, const QColor& defaultColor);
    // "stockColor_<userId>_<per-user switch key>"; empty for an empty key.
    static QString userStockKey(const QString& userSwitchKey);
    static std::optional<QColor> get_StockColorWithKey(const QString& userSwitchKey);
    static void save_StockColor(const QColor& color, const QString& userSwitchKey);
    static void remove_StockColorWithKey(const QString& userSwitchKey);

    // ---- group resets: parameters and switches go back to their defaults; colours stay
    static void resetMA();
    static void resetEMA();
    static void resetBoll();
    static void resetSAR();
    static void resetMACD();
    static void resetKDJ();
    static void resetRSI();
    static void resetCCI();
    static void resetBIAS();
    static void resetATR();
    static void resetWR();
    static void resetADX();

    // ---- parameter captions ("MA(5, 10, 20, 60)")
    static QString stringMA();
    static QString stringBOLL();
    static QString stringSAR();
    static QString stringMACD();
    static QString stringKDJ();
    static QString stringRSI();
    static QString stringCCI();
    static QString stringBIAS();
    static QString stringATR();
    static QString stringWR();
    static QString stringADX();

    // ---- the engine's snapshot: periods as numbers, kept between 1 and 300, non-numbers at their
    // defaults. Main thread only; it is renewed when the defaults store changes or the user changes.
    // A pass on another thread gets a copy taken here.
    static const LTStockParams& currentParams();
    // How many times currentParams was reached off the main thread since the start (a fault).
    static int currentParamsOffMainThread();
    // The snapshot read from the store now, without keeping it.
    static LTStockParams readParams();

private:
    LTStockManager() = delete;
};
