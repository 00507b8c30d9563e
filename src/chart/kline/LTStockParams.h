#pragma once
#include <QString>

// The indicator parameters as numbers, taken once from the settings store and handed to a pass.
// Periods are kept between 1 and 300; the other values (band width, SAR step and limit, ENE
// percentages) are used as read. A pass never reads the store itself, so a copy of this snapshot
// can travel to a background thread.
struct LTStockParams {
    int numMAN1 = 5, numMAN2 = 10, numMAN3 = 20, numMAN4 = 60, numMAN5 = 120, numMAN6 = 250;
    int numEMAN1 = 5, numEMAN2 = 10, numEMAN3 = 20, numEMAN4 = 60;
    int numBollN = 20, numBollP = 2;
    int numSARN1 = 2, numSARN2 = 20;
    int numBBIN1 = 3, numBBIN2 = 6, numBBIN3 = 12, numBBIN4 = 24;
    int numENE = 25, numENE1 = 6, numENE2 = 6;
    int numKC = 20, numKC1 = 14;
    int numMACDN1 = 26, numMACDN2 = 12, numMACDN3 = 9;
    int numKDJN1 = 9, numKDJN2 = 3, numKDJN3 = 3;
    int numRSIN1 = 6, numRSIN2 = 12, numRSIN3 = 24;
    int numATRN = 14;
    int numCCIN = 14;
    int numBIASN1 = 6, numBIASN2 = 12, numBIASN3 = 30;
    int numWRN = 10, numWRN2 = 24;
    int numARBR = 26;
    int numCR = 26, numCR1 = 5, numCR2 = 10, numCR3 = 20, numCR4 = 60;
    int numOSC = 20, numOSC1 = 6;

    static constexpr int kMinPeriod = 1;
    static constexpr int kMaxPeriod = 300;

    // A copy with every period kept between 1 and 300 (a pass uses no other).
    LTStockParams clamped() const;

    // The number of bars BBI needs before its first value: the largest of its four periods.
    int BBI_MaxN() const;

    // The integer of a stored text as the settings window writes it: leading blanks, a sign and the
    // leading digits ("12abc" is 12, "2.9" is 2). A text without leading digits gives `fallback`.
    static int intFromText(const QString& text, int fallback);
    // The same, kept between 1 and 300.
    static int periodFromText(const QString& text, int fallback);

    bool operator==(const LTStockParams&) const = default;
};
