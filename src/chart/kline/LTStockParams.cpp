#include "chart/kline/LTStockParams.h"

#include <algorithm>
#include <initializer_list>

int LTStockParams::BBI_MaxN() const { return std::max({numBBIN4, numBBIN1, numBBIN2, numBBIN3}); }

int LTStockParams::longestPeriod() const
{
    return std::max({numMAN1, numMAN2, numMAN3, numMAN4, numMAN5, numMAN6, numEMAN1, numEMAN2, numEMAN3,
                     numEMAN4, numBollN, BBI_MaxN(), numENE, numKC, numKC1, numMACDN1, numMACDN2, numMACDN3,
                     numKDJN1, numKDJN2, numKDJN3, numRSIN1, numRSIN2, numRSIN3, numATRN, numCCIN, numBIASN1,
                     numBIASN2, numBIASN3, numWRN, numWRN2, numARBR, numCR, numCR1, numCR2, numCR3, numCR4,
                     numOSC, numOSC1});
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
        value = std::min<long long>(value * 10 + (text.at(i).unicode() - u'0'), 1'000'000'000LL);
        ++i;
    }
    if (i == firstDigit) return fallback;
    return int(negative ? -value : value);
}

int LTStockParams::periodFromText(const QString& text, int fallback)
{
    return std::clamp(intFromText(text, fallback), kMinPeriod, kMaxPeriod);
}
