/*
 * Holds one fixed table of the indicator settings and answers three kinds of lookup from it: the
 * whole table, an entry by type code, and analytics event ids. An entry ties label keys, base keys
 * and getters of LTStockManager to one row position, so a caller can show, store and read a
 * setting from the same row. The table is built at the first call and shared from then on, but it
 * holds getters and not values, so calling one reads the setting as it is at that moment.
 */
#include "chart/windows/StockSettingTable.h"

#include "chart/kline/LTStockManager.h"

#include <algorithm>

namespace StockSettingTable {

namespace {
using M = LTStockManager;

// Row order is part of the data. The settings window pairs rows with its widgets by position and
// applies a server record's params and styles by position too, so a row put in the middle would
// take over the saved value of the one after it. New rows belong at the end of their list. Base
// keys are equally fixed: the store keys are made from them, so a renamed one no longer finds what
// users have saved.
std::vector<Type> build()
{
    // Types that send window events keep 1 to 5 for those and number their line and colour events
    // from 6; the others with a page start at 1. Switching windowEvents on for type 101, whose
    // line event is 1, would therefore give its line switches the id of the show event. Type 100
    // has page 0 and empty event lists, so it sends nothing, and type 106 has line rows but no
    // parameters, which callers must allow for.
    return {
        {100, "LSK_2_20", 0, false,
         {{"LSK_2_27", "UDK_MA_N1", &M::numMAN1}, {"LSK_2_28", "UDK_MA_N2", &M::numMAN2}, {"LSK_2_29", "UDK_MA_N3", &M::numMAN3},
          {"LSK_2_30", "UDK_MA_N4", &M::numMAN4}, {"LSK_2_31", "UDK_MA_N5", &M::numMAN5}, {"LSK_2_32", "UDK_MA_N6", &M::numMAN6}},
         {{"LSK_2_27", "UDK_ENABLE_MA_N1", &M::enable_numMAN1, &M::StockColor_MA_N1},
          {"LSK_2_28", "UDK_ENABLE_MA_N2", &M::enable_numMAN2, &M::StockColor_MA_N2},
          {"LSK_2_29", "UDK_ENABLE_MA_N3", &M::enable_numMAN3, &M::StockColor_MA_N3},
          {"LSK_2_30", "UDK_ENABLE_MA_N4", &M::enable_numMAN4, &M::StockColor_MA_N4},
          {"LSK_2_31", "UDK_ENABLE_MA_N5", &M::enable_numMAN5, &M::StockColor_MA_N5},
          {"LSK_2_32", "UDK_ENABLE_MA_N6", &M::enable_numMAN6, &M::StockColor_MA_N6}},
         {},
         {}},
        {101, "LSK_2_137", 29, false,
         {{"LSK_2_27", "UDK_EMA_N1", &M::numEMAN1}, {"LSK_2_28", "UDK_EMA_N2", &M::numEMAN2}, {"LSK_2_29", "UDK_EMA_N3", &M::numEMAN3},
          {"LSK_2_30", "UDK_EMA_N4", &M::numEMAN4}},
         {{"LSK_2_27", "UDK_Enable_EMA_N1", &M::enable_numEMAN1, &M::StockColor_EMAN1},
          {"LSK_2_28", "UDK_Enable_EMA_N2", &M::enable_numEMAN2, &M::StockColor_EMAN2},
          {"LSK_2_29", "UDK_Enable_EMA_N3", &M::enable_numEMAN3, &M::StockColor_EMAN3},
          {"LSK_2_30", "UDK_Enable_EMA_N4", &M::enable_numEMAN4, &M::StockColor_EMAN4}},
         {1},
         {2}},
        {102, "LSK_2_21", 30, false,
         {{"LSK_2_33", "UDK_BollN", &M::numBollN}, {"LSK_2_34", "UDK_BollP", &M::numBollP}},
         {{"LSK_2_110", "UDK_ENABLE_BOLL_MID", &M::enable_numBollMid, &M::StockColor_BOLL_MB},
          {"LSK_2_111", "UDK_ENABLE_BOLL_UP", &M::enable_numBollUp, &M::StockColor_BOLL_UP},
          {"LSK_2_112", "UDK_ENABLE_BOLL_LOWER", &M::enable_numBollLower, &M::StockColor_BOLL_DN}},
         {1, 2},
         {3, 4}},
        {103, "LSK_2_18", 31, false,
         {{"LSK_2_117", "UDK_SAR_N1", &M::numSARN1}, {"LSK_2_118", "UDK_SAR_N2", &M::numSARN2}},
         {{"LSK_2_119", "UDK_ENABLE_numSARN", &M::enable_numSARN, &M::StockColor_SAR}},
         {1},
         {3}},
        {104, "LSK_2_142", 43, true,
         {{"LSK_2_144", "UDK_BBI_N1", &M::numBBIN1}, {"LSK_2_145", "UDK_BBI_N2", &M::numBBIN2}, {"LSK_2_146", "UDK_BBI_N3", &M::numBBIN3},
          {"LSK_2_147", "UDK_BBI_N4", &M::numBBIN4}},
         {{"LSK_2_142", "UDK_enable_BBI", &M::enable_BBI, &M::StockColor_BBI}},
         {6},
         {7}},
        {105, "LSK_2_143", 44, true,
         {{"LSK_2_144", "UDK_ENE_N", &M::numENE}, {"LSK_2_145", "UDK_ENE_N1", &M::numENE1}, {"LSK_2_146", "UDK_ENE_N2", &M::numENE2}},
         {{"LSK_2_143", "UDK_enable_ENEN", &M::enable_ENEN, &M::StockColor_ENE},
          {"LSK_2_111", "UDK_enable_ENEN1", &M::enable_ENEN1, &M::StockColor_ENE1},
          {"LSK_2_112", "UDK_enable_ENEN2", &M::enable_ENEN2, &M::StockColor_ENE2}},
         {6, 7, 8},
         {9, 10, 11}},
        {106, "LSK_2_229", 47, true,
         {},
         {{"LSK_2_229", "UDK_enable_CDP", &M::enable_CDP, &M::StockColor_CDP},
          {"LSK_2_231", "UDK_enable_CDP1", &M::enable_CDP1, &M::StockColor_CDP1},
          {"LSK_2_232", "UDK_enable_CDP2", &M::enable_CDP2, &M::StockColor_CDP2},
          {"LSK_2_233", "UDK_enable_CDP3", &M::enable_CDP3, &M::StockColor_CDP3},
          {"LSK_2_234", "UDK_enable_CDP4", &M::enable_CDP4, &M::StockColor_CDP4}},
         {6},
         {7}},
        {107, "LSK_2_235", 49, true,
         {{"LSK_2_99", "UDK_KC_N", &M::numKC}, {"LSK_2_100", "UDK_KC_N1", &M::numKC1}},
         {{"LSK_2_236", "UDK_enable_KCN", &M::enable_KCN, &M::StockColor_KC},
          {"LSK_2_237", "UDK_enable_KCN1", &M::enable_KCN1, &M::StockColor_KC1},
          {"LSK_2_238", "UDK_enable_KCN2", &M::enable_KCN2, &M::StockColor_KC2}},
         {6},
         {7}},
        {200, "LSK_2_19", 32, false,
         {{"LSK_2_24", "UDK_MACD_N1", &M::numMACDN1}, {"LSK_2_25", "UDK_MACD_N2", &M::numMACDN2}, {"LSK_2_26", "UDK_MACD_N3", &M::numMACDN3}},
         {{"LSK_2_120", "UDK_ENABLE_numMACDN1", &M::enable_numMACDN1, &M::StockColor_MACD_DIF},
          {"LSK_2_121", "UDK_ENABLE_numMACDN2", &M::enable_numMACDN2, &M::StockColor_MACD_MACD},
          {"LSK_2_122", "UDK_ENABLE_numMACDN3", &M::enable_numMACDN3, &M::StockColor_MACD_DEA}},
         {1, 2, 3},
         {4, 5, 6}},
        {201, "LSK_2_138", 33, false,
         {{"LSK_2_33", "UDK_KDJ_N1", &M::numKDJN1}, {"LSK_2_99", "UDK_KDJ_N2", &M::numKDJN2}, {"LSK_2_100", "UDK_KDJ_N3", &M::numKDJN3}},
         {{"LSK_2_123", "UDK_ENABLE_numKDJN1", &M::numKDJN1_enable, &M::StockColor_KDJ_K},
          {"LSK_2_124", "UDK_ENABLE_numKDJN2", &M::numKDJN2_enable, &M::StockColor_KDJ_D},
          {"LSK_2_125", "UDK_ENABLE_numKDJN3", &M::numKDJN3_enable, &M::StockColor_KDJ_J}},
         {1, 2, 3},
         {4, 5, 6}},
        {202, "LSK_2_126", 34, false,
         {{"LSK_2_33", "UDK_RSI_N1", &M::numRSIN1}, {"LSK_2_99", "UDK_RSI_N2", &M::numRSIN2}, {"LSK_2_100", "UDK_RSI_N3", &M::numRSIN3}},
         {{"LSK_2_127", "UDK_ENABLE_numRSIN1", &M::enable_numRSIN1, &M::StockColor_RSI1},
          {"LSK_2_128", "UDK_ENABLE_numRSIN2", &M::enable_numRSIN2, &M::StockColor_RSI2},
          {"LSK_2_129", "UDK_ENABLE_numRSIN3", &M::enable_numRSIN3, &M::StockColor_RSI3}},
         {1, 2, 3},
         {4, 5, 6}},
        {203, "LSK_2_130", 35, false,
         {{"LSK_2_33", "UDK_ATR_N", &M::numATRN}},
         {{"LSK_2_130", "UDK_ENABLE_numATRN", &M::numATRN_enable, &M::StockColor_ATR}},
         {1},
         {2}},
        {204, "LSK_2_131", 36, false,
         {{"LSK_2_33", "UDK_CCI_N", &M::numCCIN}},
         {{"LSK_2_131", "UDK_ENABLE_numCCIN", &M::numCCIN_enable, &M::StockColor_CCI}},
         {1},
         {2}},
        {205, "LSK_2_132", 37, false,
         {{"LSK_2_37", "UDK_BIAS_N1", &M::numBIASN1}, {"LSK_2_38", "UDK_BIAS_N2", &M::numBIASN2}, {"LSK_2_39", "UDK_BIAS_N3", &M::numBIASN3}},
         {{"LSK_2_133", "UDK_ENABLE_numBIASN1", &M::enable_numBIASN1, &M::StockColor_numBIASN1},
          {"LSK_2_134", "UDK_ENABLE_numBIASN2", &M::enable_numBIASN2, &M::StockColor_numBIASN2},
          {"LSK_2_135", "UDK_ENABLE_numBIASN3", &M::enable_numBIASN3, &M::StockColor_numBIASN3}},
         {1, 2, 3},
         {4, 5, 6}},
        {206, "LSK_2_106", 40, true,
         {{"LSK_2_107", "UDK_numWRN", &M::numWRN}, {"LSK_2_108", "UDK_numWRN2", &M::numWRN2}},
         {{"LSK_2_107", "UDK_enable_numWRN", &M::enable_numWRN, &M::StockColor_WR},
          {"LSK_2_108", "UDK_ENABLE_numWRN2", &M::enable_numWRN2, &M::StockColor_WR2}},
         {6, 7},
         {8, 9}},
        {207, "LSK_2_239", 50, true,
         {{"LSK_2_240", "UDK_ARBR_N", &M::numARBR}},
         {{"LSK_2_241", "UDK_enable_ARBR", &M::enable_ARBR, &M::StockColor_ARBR},
          {"LSK_2_242", "UDK_enable_ARBR1", &M::enable_ARBR1, &M::StockColor_ARBR1}},
         {6},
         {7}},
        {208, "LSK_2_243", 51, true,
         {{"LSK_2_240", "UDK_CR_N", &M::numCR}, {"LSK_2_99", "UDK_CR_N1", &M::numCR1}, {"LSK_2_100", "UDK_CR_N2", &M::numCR2},
          {"LSK_2_101", "UDK_CR_N3", &M::numCR3}, {"LSK_2_102", "UDK_CR_N4", &M::numCR4}},
         {{"LSK_2_243", "UDK_enable_CR", &M::enable_CR, &M::StockColor_CR},
          {"LSK_2_27", "UDK_enable_CR1", &M::enable_CR1, &M::StockColor_CR1},
          {"LSK_2_28", "UDK_enable_CR2", &M::enable_CR2, &M::StockColor_CR2},
          {"LSK_2_29", "UDK_enable_CR3", &M::enable_CR3, &M::StockColor_CR3},
          {"LSK_2_30", "UDK_enable_CR4", &M::enable_CR4, &M::StockColor_CR4}},
         {6},
         {7}},
        {209, "LSK_2_244", 52, true,
         {{"LSK_2_99", "UDK_OSC_N", &M::numOSC}, {"LSK_2_100", "UDK_OSC_N1", &M::numOSC1}},
         {{"LSK_2_244", "UDK_enable_OSC", &M::enable_OSC, &M::StockColor_OSC},
          {"LSK_2_245", "UDK_enable_OSC1", &M::enable_OSC1, &M::StockColor_OSC1}},
         {6},
         {7}},
    };
}

// Numbers may be fewer than lines: an index past the end uses the last number. Type 102 has three
// lines and the line numbers 1 and 2, so indexes 0, 1 and 2 give 1_30_1, 1_30_2 and 1_30_2.
QString eventAt(const Type& t, const std::vector<int>& numbers, int index)
{
    // Checked before indexing: a negative index would turn into a huge size_t, and an empty list
    // would make the last position -1. Callers read the empty string as no event to send.
    if (t.page == 0 || numbers.empty() || index < 0) return QString();
    const int n = numbers[size_t(std::min<int>(index, int(numbers.size()) - 1))];
    return QStringLiteral("1_%1_%2").arg(t.page).arg(n);
}

} // namespace

// The function-local static is built once, also when first used from several threads, and lives
// until the program ends, so references and row pointers taken from it stay valid.
const std::vector<Type>& all()
{
    static const std::vector<Type> table = build();
    return table;
}

// Returns a pointer into the shared table, not a copy, so the caller must not delete it. Type
// codes are unique there, so the first match is the only one.
const Type* typeOf(int type)
{
    for (const Type& t : all())
        if (t.type == type) return &t;
    return nullptr;
}

// The index is the line's row position, the same one the settings window uses for its check boxes
// and colour swatches.
QString lineEvent(const Type& t, int index) { return eventAt(t, t.lineEvents, index); }

QString colorEvent(const Type& t, int index) { return eventAt(t, t.colorEvents, index); }

// Here `number` goes into the id as it is, with no list lookup and no range check: type 104 with
// number 1 gives 1_43_1. An entry without window events gives the empty string whatever the
// number.
QString windowEvent(const Type& t, int number)
{
    if (!t.windowEvents || t.page == 0) return QString();
    return QStringLiteral("1_%1_%2").arg(t.page).arg(number);
}

} // namespace StockSettingTable
