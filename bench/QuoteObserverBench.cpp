// The cost of one quote through the hub's deliverQuote (hub patch, the watches of its code, the
// notification) with 20 and with 2,000 watches of other products plus one of its own, against
// reading the same quote lines alone. A watch of another product must cost nothing per quote.
// The same with the product list's real quote rows: 20 and 2,000 rows of other products and one
// of the quote's own, all on screen.
#include "BenchRatio.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/QuoteLineReader.h"
#include "model/QuoteObserver.h"
#include "products/ProductCell.h"

#include <QObject>

#include <memory>
#include <vector>

namespace {
constexpr int kQuotes = 4096;

// Lines of one product with moving prices, as the TCP feed frames them.
const std::vector<QByteArray>& lines()
{
    static const std::vector<QByteArray> all = [] {
        std::vector<QByteArray> out;
        for (int i = 0; i < kQuotes; ++i) {
            const QByteArray bid = QByteArray::number(1.08 + (i % 97) * 0.00001, 'f', 5);
            const QByteArray ask = QByteArray::number(1.08012 + (i % 97) * 0.00001, 'f', 5);
            out.push_back("QORVEX,EURUSD," + bid + ",1.07950,1.07900,1.09000,1.07000,0.12,0," +
                          QByteArray::number(1700000000000LL + i) + "," + ask);
        }
        return out;
    }();
    return all;
}

std::vector<std::shared_ptr<QuotationMO>> parsedQuotes()
{
    QuoteLineReader reader(QuoteLineReader::Transport::Tcp);
    std::vector<std::shared_ptr<QuotationMO>> out;
    for (const QByteArray& line : lines()) out.push_back(reader.read(QByteArrayView(line)));
    return out;
}
} // namespace

static void BM_DeliverQuote(benchmark::State& state)
{
    const int others = int(state.range(0));
    QObject owner;
    std::vector<std::unique_ptr<QuoteObserver>> watches;
    for (int i = 0; i < others; ++i) {
        watches.push_back(std::make_unique<QuoteObserver>());
        watches.back()->observe(&owner, QStringLiteral("PRODUCT%1").arg(i), [](const auto&) {});
    }
    qint64 seen = 0;
    QuoteObserver own;
    own.observe(&owner, QStringLiteral("EURUSD"), [&seen](const auto&) { ++seen; });
    LTPublicData& hub = LTPublicData::sharedData();
    auto cached = std::make_shared<QuotationMO>();
    cached->excode = QStringLiteral("QORVEX");
    cached->code = QStringLiteral("EURUSD");
    hub.quoCache.insert(cached->code, cached);

    const auto quotes = parsedQuotes();
    for (auto _ : state)
        for (const auto& q : quotes) hub.deliverQuote(q);
    if (seen != qint64(state.iterations()) * kQuotes) state.SkipWithError("the product's own watch missed quotes");
    hub.quoCache.remove(cached->code);
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

static void BM_DeliverQuoteToRows(benchmark::State& state)
{
    const int others = int(state.range(0));
    std::vector<std::unique_ptr<ProductCell>> rows;
    auto row = [&rows](const QString& code) {
        auto mo = std::make_shared<QuotationMO>();
        mo->excode = QStringLiteral("QORVEX");
        mo->code = code;
        rows.push_back(std::make_unique<ProductCell>(QRectF(0, 0, 278, 48)));
        rows.back()->bindData(mo);
        rows.back()->setShowing(true);
        return mo;
    };
    for (int i = 0; i < others; ++i) row(QStringLiteral("PRODUCT%1").arg(i));
    const auto own = row(QStringLiteral("EURUSD"));
    LTPublicData& hub = LTPublicData::sharedData();
    hub.quoCache.insert(own->code, own);

    const auto quotes = parsedQuotes();
    for (auto _ : state)
        for (const auto& q : quotes) hub.deliverQuote(q);
    if (rows.back()->bidText() != quotes.back()->sell) state.SkipWithError("the product's own row missed quotes");
    hub.quoCache.remove(own->code);
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

static void BM_ParseQuoteAlone(benchmark::State& state)
{
    QuoteLineReader reader(QuoteLineReader::Transport::Tcp);
    for (auto _ : state)
        for (const QByteArray& line : lines()) benchmark::DoNotOptimize(reader.read(QByteArrayView(line)));
    state.SetItemsProcessed(state.iterations() * kQuotes);
}

BENCHMARK(BM_ParseQuoteAlone);
BENCHMARK(BM_DeliverQuote)->Arg(20)->Arg(2000);
BENCHMARK(BM_DeliverQuoteToRows)->Arg(20)->Arg(2000);
QV_BENCH_RATIO("BM_DeliverQuote/20", "BM_ParseQuoteAlone")
QV_BENCH_RATIO("BM_DeliverQuote/2000", "BM_ParseQuoteAlone")
QV_BENCH_RATIO("BM_DeliverQuoteToRows/20", "BM_ParseQuoteAlone")
QV_BENCH_RATIO("BM_DeliverQuoteToRows/2000", "BM_ParseQuoteAlone")
// Goals: the cost per quote with 2,000 watches (and with 2,000 real rows) within 1.2 x of that with 20.
QV_BENCH_GOAL("BM_DeliverQuote/2000", "BM_DeliverQuote/20", 1.2)
QV_BENCH_GOAL("BM_DeliverQuoteToRows/2000", "BM_DeliverQuoteToRows/20", 1.2)
QV_BENCH_MAIN()
