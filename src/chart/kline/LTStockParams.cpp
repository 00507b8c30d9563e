/*
 * Turns settings texts into integers and bounds the periods that the indicator passes use. Stored
 * text goes through intFromText, periodFromText limits that result, and clamped applies the same
 * limits to a whole snapshot. No state is shared.
 */
#include "chart/kline/LTStockParams.h"

#include <algorithm>
#include <initializer_list>

int LTStockParams::BBI_MaxN() const { return std::max({numBBIN4, numBBIN1, numBBIN2, numBBIN3}); }

// numBollP, numSARN1, numSARN2, numENE1 and numENE2 are left out because they are not periods. A
// new period field must join the list, or it passes through unbounded.
LTStockParams LTStockParams::clamped() const
{
    LTStockParams p = *this;
    for (int* period : {&p.numMAN1, &p.numMAN2, &p.numMAN3, &p.numMAN4, &p.numMAN5, &p.numMAN6, &p.numEMAN1,
                        &p.numEMAN2, &p.numEMAN3, &p.numEMAN4, &p.numBollN, &p.numBBIN1, &p.numBBIN2, &p.numBBIN3,
                        &p.numBBIN4, &p.numENE, &p.numKC, &p.numKC1, &p.numMACDN1, &p.numMACDN2, &p.numMACDN3,
                        &p.numKDJN1, &p.numKDJN2, &p.numKDJN3, &p.numRSIN1, &p.numRSIN2, &p.numRSIN3, &p.numATRN,
                        &p.numCCIN, &p.numBIASN1, &p.numBIASN2, &p.numBIASN3, &p.numWRN, &p.numWRN2, &p.numARBR,
                        &p.numCR, &p.numCR1, &p.numCR2, &p.numCR3, &p.numCR4, &p.numOSC, &p.numOSC1})
        *period = std::clamp(*period, kMinPeriod, kMaxPeriod);
    return p;
}

int LTStockParams::intFromText(const QString& text, int fallback)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text.at(i).isSpace()) ++i;
    bool negative = false;
    if (i < n && (text.at(i) == u'-' || text.at(i) == u'+')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    const int firstDigit = i;
    long long value = 0;
    while (i < n && text.at(i) >= u'0' && text.at(i) <= u'9') {
        // Capping after each digit keeps the product small, so any length of digits fits an int:
        // "99999999999" ends at 1000000000.
        value = std::min<long long>(value * 10 + (text.at(i).unicode() - u'0'), 1'000'000'000LL);
        ++i;
    }
    // "-" or "abc" ends here, while "0" counts as a number and periodFromText raises it to 1.
    if (i == firstDigit) return fallback;
    return int(negative ? -value : value);
}

int LTStockParams::periodFromText(const QString& text, int fallback)
{
    return std::clamp(intFromText(text, fallback), kMinPeriod, kMaxPeriod);
}
