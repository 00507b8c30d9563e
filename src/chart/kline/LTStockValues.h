#pragma once
#include <span>
#include <utility>

// Every value of a bar that the indicator passes derive from its prices and the bars before it.
// Kept as one plain block so a pass can clear it in one assignment before writing it again.
struct LTStockValues {
    double higherPrice = 0;      // top of the candle body
    double lowerPrice = 0;       // bottom of the candle body
    double closePricePre = 0;    // previous bar's close, high, low and open; 0 on the first bar
    double openPricePre = 0;
    double highestPricePre = 0;
    double lowestPricePre = 0;
    double sumClosePrice = 0;    // running sum of closes from the first bar up to this one

    double MA5 = 0, MA10 = 0, MA20 = 0, MA60 = 0, MA120 = 0, MA250 = 0;
    double EMA = 0, EMA2 = 0, EMA3 = 0, EMA4 = 0;
    double MB = 0, UP = 0, DN = 0, MA = 0, MD = 0;
    double K = 0, D = 0, J = 0, KDJMax = 0, KDJMin = 0, RSV = 0;
    double SMA_MAX1 = 0, SMA_ABS1 = 0, SMA_MAX2 = 0, SMA_ABS2 = 0, SMA_MAX3 = 0, SMA_ABS3 = 0;
    double RSI1 = 0, RSI2 = 0, RSI3 = 0;
    double macd_EMA1 = 0, macd_EMA2 = 0, DIF = 0, DEA = 0, MACD = 0;
    double SAR = 0, af = 0, ep = 0;
    bool SAR_Lasttrend = false;  // true: rising, the stop below the price
    double ATR = 0, TRi = 0;
    double CCI = 0, CCI_MA = 0, CCI_MD = 0, CCI_TP = 0;
    double BIAS_6 = 0, BIAS_12 = 0, BIAS_24 = 0;
    double WR = 0, WR2 = 0;
    double BBI = 0;
    double ENE = 0, ENE_Upper = 0, ENE_Lower = 0;
    double CDP = 0, AH = 0, AL = 0, NH = 0, NL = 0;
    double KC_ML = 0, KC_ATR = 0, KC_UB = 0, KC_LB = 0;
    double ARBR_sumHO = 0, ARBR_sumOL = 0, ARBR_sumHYC = 0, ARBR_sumYCL = 0;
    double AR = 0, BR = 0;
    double CR_M = 0, CR_SumP1 = 0, CR_SumP2 = 0, CR_P1 = 0, CR_P2 = 0, CR = 0;
    double CR_M1 = 0, CR_M2 = 0, CR_M3 = 0, CR_M4 = 0;
    double OSC = 0, OSCEMA = 0;

    void clearValues() { *this = LTStockValues{}; }

    using Field = std::pair<const char*, double LTStockValues::*>;
    // Every double of the block with its name, in declaration order (comparisons, fixtures, captions).
    static std::span<const Field> doubleFields();
};
