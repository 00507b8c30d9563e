#pragma once
#include "chart/kline/LTStockMO.h"
#include "chart/view/LTChartView.h"
#include "model/HoldMO.h"
#include "model/QuotationMO.h"

#include <memory>

namespace ChartViewTest {

// `count` one-minute bars from `start` (open times start, start + 60, ...), a gentle zigzag around
// 1.08, with every indicator computed.
inline LTStockMOList bars(int count, qint64 start = 1'700'000'040, qint64 length = 60)
{
    LTStockMOList out;
    double price = 1.08;
    for (int i = 0; i < count; ++i) {
        auto b = std::make_shared<LTStockMO>();
        const double move = ((i * 7) % 11 - 5) * 0.0002;
        b->openPrice = price;
        b->closePrice = price + move;
        b->highestPrice = std::max(b->openPrice, b->closePrice) + 0.0003;
        b->lowestPrice = std::min(b->openPrice, b->closePrice) - 0.0003;
        b->sell = QString::number(b->closePrice, 'f', 5);
        b->timeSec = start + i * length;
        b->entimeSec = b->timeSec + length;
        price = b->closePrice;
        out.push_back(std::move(b));
    }
    LTStockMO::updateIndicatorsWithList(out);
    return out;
}

inline std::shared_ptr<QuotationMO> product(const QString& code = QStringLiteral("EURUSD"))
{
    auto mo = std::make_shared<QuotationMO>();
    mo->code = code;
    mo->excode = QStringLiteral("QORVEX");
    mo->name = code;
    mo->sell = QStringLiteral("1.08000");
    mo->buy = QStringLiteral("1.08020");
    mo->margin = QStringLiteral("0.0010");
    return mo;
}

// A buy position of 100,000 EUR opened at `price`.
inline std::shared_ptr<HoldMO> hold(const QString& id, const QString& price, const QString& excode = QStringLiteral("QORVEX"),
                                    const QString& code = QStringLiteral("EURUSD"))
{
    auto h = std::make_shared<HoldMO>();
    h->orderId = id;
    h->excode = excode;
    h->code = code;
    h->createPrice = price;
    h->type = QStringLiteral("0");
    h->weight = QStringLiteral("100000");
    h->unit = QStringLiteral("EUR");
    return h;
}

inline std::shared_ptr<QuotationMO> quote(const QString& code, const QString& sell, double seconds)
{
    auto q = product(code);
    q->sell = sell;
    q->updatetime = QString::number(qint64(seconds * 1000));
    return q;
}

// A chart of that size showing `product` with these bars installed as a completed load, so live
// ticks merge.
inline void install(LTChartView& cv, const LTStockMOList& list, const std::shared_ptr<QuotationMO>& mo = product())
{
    cv.mo = mo;
    cv.onlyKey = mo->onlyKey();
    cv.lastChartCode = mo->code;
    cv.configDatas(list);
}

} // namespace ChartViewTest
