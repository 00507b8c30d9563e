// WQLabel text updates (with its height fitting) against QLabel::setText, alone and with a paint.
#include "BenchRatio.h"

#include "foundation/NSFont_LT.h"
#include "ui/WQLabel.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

namespace {
// Runs during static initialisation, so the folder is set before the benchmarks build any label;
// the static QTemporaryDir keeps it on disk until the process exits.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

// Entry i is 1.08 + i * 0.00001 with five decimals: 0 gives "1.08000", 999 gives "1.08999". All
// have seven characters and neighbours differ, so no update repeats the text already shown.
const QStringList& prices()
{
    // Built on the first call and shared by the four benchmarks.
    static const QStringList list = [] {
        QStringList l;
        for (int i = 0; i < 1000; ++i) l << QString::number(1.08 + i * 1e-5, 'f', 5);
        return l;
    }();
    return list;
}
} // namespace

static void BM_WQLabelSetText(benchmark::State& state)
{
    WQLabel label(QRectF(0, 0, 120, 24));
    label.setFont(NSFont_LT::lt_autoFont(16));
    int i = 0;
    // The index wraps from 999 to 0, which still changes the text.
    for (auto _ : state) label.setText(prices()[i++ % 1000]);
}

static void BM_QLabelSetText(benchmark::State& state)
{
    QLabel label;
    // Same size as the WQLabel's frame, so both labels lay out and paint an equal area.
    label.resize(120, 24);
    label.setFont(NSFont_LT::lt_autoFont(16));
    int i = 0;
    for (auto _ : state) label.setText(prices()[i++ % 1000]);
}

static void BM_WQLabelSetTextAndPaint(benchmark::State& state)
{
    WQLabel label(QRectF(0, 0, 120, 24));
    label.setFont(NSFont_LT::lt_autoFont(16));
    QImage canvas(120, 24, QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        label.setText(prices()[i++ % 1000]);
        // Destroyed at the end of each iteration, since an image accepts one active painter at a
        // time.
        QPainter p(&canvas);
        label.render(&p);
    }
}

static void BM_QLabelSetTextAndPaint(benchmark::State& state)
{
    QLabel label;
    label.resize(120, 24);
    label.setFont(NSFont_LT::lt_autoFont(16));
    QImage canvas(120, 24, QImage::Format_ARGB32_Premultiplied);
    int i = 0;
    for (auto _ : state) {
        label.setText(prices()[i++ % 1000]);
        QPainter p(&canvas);
        label.render(&p);
    }
}

BENCHMARK(BM_WQLabelSetText);
BENCHMARK(BM_QLabelSetText);
BENCHMARK(BM_WQLabelSetTextAndPaint);
BENCHMARK(BM_QLabelSetTextAndPaint);
// Names must match the registered functions exactly; without Arg they carry no suffix.
QV_BENCH_RATIO("BM_WQLabelSetText", "BM_QLabelSetText");
// A label of ours shows a new text at no more than twice the cost of a plain QLabel.
QV_BENCH_GOAL("BM_WQLabelSetTextAndPaint", "BM_QLabelSetTextAndPaint", 2);
QV_BENCH_MAIN();
