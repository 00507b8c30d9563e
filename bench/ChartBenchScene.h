#pragma once
// What the chart tick benchmarks share: a defaults store of their own, a history of one-minute
// bars with their indicators, the product the charts show and the ticks they are fed.
#include "chart/kline/LTStockMO.h"
#include "model/QuotationMO.h"

#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace chartbench {

// The charts read their switches and indicator settings from the defaults store: keep it away from the user's.
inline const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

// The open time of the first of `count` one-minute bars whose last one ends at 1,700,000,000.
inline qint64 firstBarSec(int count) { return 1'700'000'000 - qint64(count) * 60; }

// `count` one-minute bars around 1.0854, each opening at the last one's close, with their indicators.
inline LTStockMOList minuteBars(int count)
{
    LTStockMOList bars;
    double price = 1.0854;
    const qint64 start = firstBarSec(count);
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        const double move = ((i * 7919) % 13 - 6) * 0.00015;
        b->openPrice = price;
        b->closePrice = price + move;
        b->highestPrice = std::max(b->openPrice, b->closePrice) + 0.0002;
        b->lowestPrice = std::min(b->openPrice, b->closePrice) - 0.0002;
        b->sell = QString::number(b->closePrice, 'f', 5);
        b->timeSec = start + i * 60;
        b->entimeSec = b->timeSec + 60;
        price = b->closePrice;
        bars.push_back(std::move(b));
    }
    LTStockMO::updateIndicatorsWithList(bars);
    return bars;
}

// The product the main and compare charts show.
inline std::shared_ptr<QuotationMO> eurusd()
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = QStringLiteral("EURUSD");
    mo->excode = QStringLiteral("QORVEX");
    mo->sell = QStringLiteral("1.08540");
    return mo;
}

// The next of a run of ticks inside the bar that opens at `tickSec - 1`: the price swings between
// two values, the time moves within the bar. `i` counts the ticks.
inline void nextTick(QuotationMO& quote, qint64 tickSec, int& i)
{
    quote.sell = (++i & 1) ? QStringLiteral("1.08561") : QStringLiteral("1.08523");
    quote.updatetime = QString::number(tickSec * 1000 + (i % 900));
}

} // namespace chartbench
