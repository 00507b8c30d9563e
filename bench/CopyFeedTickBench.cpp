// One refresh tick of a 1,400 x 900 copy feed: the ids reply parsed into records, merged into the
// shown list, the visible cards bound again and painted offscreen. A feed of 100 orders against
// one of 12: only the visible cards are bound and painted, so the larger list costs little more.
#include "BenchRatio.h"

#include "copy/CopyView.h"
#include "model/CopyMo.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>

#include <memory>

namespace {
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

QJsonObject order(int i, int tick)
{
    const double price = 1.085 + (tick % 97) * 1e-5 + i * 1e-6;
    return {{QStringLiteral("orderId"), QString::number(8000 + i)},
            {QStringLiteral("uuid"), QStringLiteral("cow-%1").arg(i % 3)},
            {QStringLiteral("nickName"), QStringLiteral("Trader %1").arg(i % 3 + 1)},
            {QStringLiteral("code"), QStringLiteral("EURUSD")},
            {QStringLiteral("buyType"), i % 2 ? 1 : 2},
            {QStringLiteral("price"), QStringLiteral("1.08500")},
            {QStringLiteral("currentPrice"), QString::number(price, 'f', 5)},
            {QStringLiteral("realTimeProfitLoss"), QString::number((price - 1.085) * 1e5, 'f', 2)},
            {QStringLiteral("margin"), QStringLiteral("200")},
            {QStringLiteral("orderNumber"), QStringLiteral("1")},
            {QStringLiteral("copyCount"), 3 + i},
            {QStringLiteral("weekProfit"), 12.5},
            {QStringLiteral("createTime"), QString::number(1700000000000 + i * 600000)}};
}

QByteArray reply(int orders, int tick)
{
    QJsonArray list;
    for (int i = 0; i < orders; ++i) list.append(order(i, tick));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

struct Feed {
    std::unique_ptr<CopyView> view;
    QImage canvas;
    std::vector<QByteArray> replies;

    explicit Feed(int orders)
    {
        view = std::make_unique<CopyView>(QRectF(0, 0, 1400, 900));
        view->resize(1400, 900);
        view->show();
        view->configResDatas(CopyMo::objsWithList(QJsonDocument::fromJson(reply(orders, 0)).toVariant()));
        for (int t = 0; t < 8; ++t) replies.push_back(reply(orders, t + 1));
        canvas = QImage(view->scrollView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
};

Feed& feed(int orders)
{
    // Made once per size and left to the end of the process: widgets must not outlive the
    // application object in a static destructor.
    static Feed* small = new Feed(12);
    static Feed* large = new Feed(100);
    return orders == 12 ? *small : *large;
}
} // namespace

static void BM_RefreshTick(benchmark::State& state)
{
    Feed& f = feed(int(state.range(0)));
    size_t tick = 0;
    for (auto _ : state) {
        const QByteArray& body = f.replies[tick++ % f.replies.size()];
        f.view->updateWithList(CopyMo::objsWithList(QJsonDocument::fromJson(body).toVariant()));
        QPainter p(&f.canvas);
        f.view->scrollView()->viewport()->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}

BENCHMARK(BM_RefreshTick)->Arg(12)->Arg(100)->Unit(benchmark::kMillisecond);
QV_BENCH_GOAL("BM_RefreshTick/100", "BM_RefreshTick/12", 2.0);
QV_BENCH_MAIN();
