// One keystroke of the product search: filtering 2,000 symbols by name and full name, sorting the
// matches and moving the prefix matches to the front, against one plain pass over their names.
#include "BenchRatio.h"

#include "model/ProductCodeMO.h"
#include "products/SearchResultView.h"

#include <memory>

namespace {

QList<std::shared_ptr<ProductCodeMO>> symbols(int count)
{
    static const char* const kStems[] = {"EUR", "USD", "GBP", "JPY", "AUD", "XAU", "BTC", "ETH", "OIL", "CHF"};
    QList<std::shared_ptr<ProductCodeMO>> out;
    for (int i = 0; i < count; ++i) {
        auto mo = std::make_shared<ProductCodeMO>();
        mo->name = QString::fromLatin1(kStems[i % 10]) + QString::fromLatin1(kStems[(i / 10) % 10]) + QString::number(i);
        mo->code = mo->name;
        mo->webName = QStringLiteral("Product %1 of the %2 market").arg(i).arg(QString::fromLatin1(kStems[(i / 100) % 10]).toLower());
        out.append(mo);
    }
    return out;
}

} // namespace

static void BM_FilterAndRank(benchmark::State& state)
{
    const auto list = symbols(int(state.range(0)));
    const QString text = QStringLiteral("EU");
    for (auto _ : state) {
        auto matches = SearchResultView::matchProducts(list, text);
        benchmark::DoNotOptimize(matches);
    }
}

static void BM_NamePass(benchmark::State& state)
{
    const auto list = symbols(int(state.range(0)));
    const QString text = QStringLiteral("EU");
    for (auto _ : state) {
        qsizetype found = 0;
        for (const auto& mo : list) found += mo->name.contains(text);
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_FilterAndRank)->Arg(2000)->Arg(20000);
BENCHMARK(BM_NamePass)->Arg(2000);
QV_BENCH_RATIO("BM_FilterAndRank/2000", "BM_NamePass/2000");
// Filtering is one pass and ranking a sort of the matches: the cost per product grows at most 1.3
// times from 2,000 to 20,000 products.
QV_BENCH_GOAL_PER("BM_FilterAndRank/20000", 20000, "BM_FilterAndRank/2000", 2000, 1.3);

QV_BENCH_MAIN()
