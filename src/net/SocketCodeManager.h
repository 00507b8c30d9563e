#pragma once
#include <QString>

// The quote keys of each part of the client, as texts, and the keys a main-window tab needs.
class SocketCodeManager final {
public:
    static SocketCodeManager& sharedSocketCodeManager();

    QString productOnlyKeys;
    QString onlyChartOnlyKey;
    QString mulChartOnlyKeys;
    QString marketOnlyKey;
    QString limitOnlyKey;
    QString holdOnlyKeys;
    QString guadanOnlyKeys;
    QString quickProductOnlyKeys;

    // Tabs 0 and 2 (trading, strategy): the trading texts one after the other, as they are; tab 1
    // (quick trading): quickProductOnlyKeys; any other tab: "".
    QString codeWithTabIdx(int tabIdx) const;

private:
    SocketCodeManager() = default;
};
