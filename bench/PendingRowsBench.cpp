// One quote reaching a pending-orders table of 1,000 rows, 10 of them of the quoted product, against
// the same quote with only those 10 rows: rows follow the quotes of their own product only.
#include "BenchRatio.h"

#include "model/GuadanMO.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "records/GuadanCell.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

struct Rows {
    std::vector<std::unique_ptr<GuadanCell>> cells;
    explicit Rows(int total, int ofProduct)
    {
        for (int i = 0; i < total; ++i) {
            auto order = std::make_shared<GuadanMO>();
            order->orderId = QString::number(i);
            order->code = i < ofProduct ? QStringLiteral("XAUUSD") : QStringLiteral("SYM%1").arg(i % 97);
            order->orderNumber = QStringLiteral("0.1");
            order->entrustPrice = QStringLiteral("2010.50");
            order->weight = QStringLiteral("100");
            auto cell = std::make_unique<GuadanCell>();
            cell->bindData(order);
            cells.push_back(std::move(cell));
        }
    }
};

Rows& rows(int total)
{
    // Made once per size and kept to the end: widgets must not outlive the application object.
    static Rows* big = nullptr;
    static Rows* small = nullptr;
    Rows*& r = total == 1000 ? big : small;
    if (!r) r = new Rows(total, 10);
    return *r;
}

void deliver(benchmark::State& state, int total)
{
    rows(total);
    auto quote = std::make_shared<QuotationMO>();
    quote->code = QStringLiteral("XAUUSD");
    int tick = 0;
    for (auto _ : state) {
        quote->buy = QString::number(2010.0 + (tick % 97) * 0.01, 'f', 2);
        quote->sell = QString::number(2009.8 + (tick % 97) * 0.01, 'f', 2);
        LTPublicData::sharedData().deliverQuote(quote);
        ++tick;
    }
}
} // namespace

static void BM_QuoteWith1000Orders(benchmark::State& state) { deliver(state, 1000); }
static void BM_QuoteWith10Orders(benchmark::State& state) { deliver(state, 10); }

BENCHMARK(BM_QuoteWith1000Orders);
BENCHMARK(BM_QuoteWith10Orders);
QV_BENCH_GOAL("BM_QuoteWith1000Orders", "BM_QuoteWith10Orders", 1.5);
QV_BENCH_MAIN();
