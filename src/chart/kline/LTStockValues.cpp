/*
 * Pairs each double of a bar's values with its name, so callers can loop over the fields through
 * member pointers. The view returned by doubleFields stays usable for the whole run, as the table
 * is static.
 */
#include "chart/kline/LTStockValues.h"

#include <array>

namespace {
// Name and pointer come from one token and cannot disagree: F(MA5) gives "MA5" and
// &LTStockValues::MA5.
#define F(name) LTStockValues::Field{#name, &LTStockValues::name}
// SAR_Lasttrend is a bool and does not fit the pointer type. A new double must be entered here by
// hand, at its declared position.
constexpr std::array kFields{
    F(higherPrice), F(lowerPrice), F(closePricePre), F(openPricePre),
    F(highestPricePre), F(lowestPricePre), F(sumClosePrice), F(MA5),
    F(MA10), F(MA20), F(MA60), F(MA120),
    F(MA250), F(EMA), F(EMA2), F(EMA3),
    F(EMA4), F(MB), F(UP), F(DN),
    F(MA), F(MD), F(K), F(D),
    F(J), F(KDJMax), F(KDJMin), F(RSV),
    F(SMA_MAX1), F(SMA_ABS1), F(SMA_MAX2), F(SMA_ABS2),
    F(SMA_MAX3), F(SMA_ABS3), F(RSI1), F(RSI2),
    F(RSI3), F(macd_EMA1), F(macd_EMA2), F(DIF),
    F(DEA), F(MACD), F(SAR), F(af),
    F(ep), F(ATR), F(TRi), F(CCI),
    F(CCI_MA), F(CCI_MD), F(CCI_TP), F(BIAS_6),
    F(BIAS_12), F(BIAS_24), F(WR), F(WR2),
    F(BBI), F(ENE), F(ENE_Upper), F(ENE_Lower),
    F(CDP), F(AH), F(AL), F(NH),
    F(NL), F(KC_ML), F(KC_ATR), F(KC_UB),
    F(KC_LB), F(ARBR_sumHO), F(ARBR_sumOL), F(ARBR_sumHYC),
    F(ARBR_sumYCL), F(AR), F(BR), F(CR_M),
    F(CR_SumP1), F(CR_SumP2), F(CR_P1), F(CR_P2),
    F(CR), F(CR_M1), F(CR_M2), F(CR_M3),
    F(CR_M4), F(OSC), F(OSCEMA),
};
#undef F
} // namespace

std::span<const LTStockValues::Field> LTStockValues::doubleFields() { return kFields; }
