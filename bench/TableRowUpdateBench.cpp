// A 5,000-row table with live prices: one row updated (its record bound again and the row painted)
// against one full paint of the visible rows.
#include "BenchRatio.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "ui/NSView_SaveImg_Factory.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTTableView.h"
#include "ui/WQLabel.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

namespace {
// Initialised before main() runs, so the variable is set before the fixture is first used. The
// static folder lasts until the process exits and is then removed.
const bool kIsolated = [] {
    static QTemporaryDir dir;
    qputenv("QV_CONFIG_DIR", dir.path().toUtf8());
    return true;
}();

constexpr int kRows = 5000;

class PriceRow : public LTBaseTableRow {
public:
    PriceRow()
    {
        // Has to be the same string that viewForRow asks the table for, or the row could not be
        // found for reuse.
        identifier = QStringLiteral("PriceRow");
        const auto& t = DayNightThemeManager::sharedData();
        code = NSView_SaveImg::wq_labF(QRectF(12, 0, 110, 30), NSFont_LT::lt_autoBoldFontSize(16), t.Dark_Title());
        bid = NSView_SaveImg::wq_labF(QRectF(130, 0, 90, 30), NSFont_LT::lt_autoFont(16), t.Red_Title(), kTextAlignRight);
        ask = NSView_SaveImg::wq_labF(QRectF(230, 0, 90, 30), NSFont_LT::lt_autoFont(16), t.Green_Title(), kTextAlignRight);
        // The row becomes the labels' parent and deletes them with itself, so the plain pointers
        // below need no cleanup.
        for (QWidget* w : {static_cast<QWidget*>(code), static_cast<QWidget*>(bid), static_cast<QWidget*>(ask)}) w->setParent(this);
    }
    // The any must hold exactly a QStringList*, otherwise any_cast throws; a const pointer would
    // not match. The list needs three entries: code, bid, ask.
    void bindData(const std::any& data) override
    {
        const QStringList& q = *std::any_cast<QStringList*>(data);
        code->setText(q[0]);
        bid->setText(q[1]);
        ask->setText(q[2]);
    }
    WQLabel* code;
    WQLabel* bid;
    WQLabel* ask;
};

struct Fixture {
    // Rows are bound by pointer to these entries, so the vector is filled first and not resized
    // afterwards.
    std::vector<QStringList> quotes;
    std::unique_ptr<LTTableView> table;
    QImage canvas;

    Fixture()
    {
        for (int i = 0; i < kRows; ++i)
            quotes.push_back({QStringLiteral("SYM%1").arg(i), QString::number(1.0 + i * 1e-4, 'f', 5), QString::number(1.0002 + i * 1e-4, 'f', 5)});
        table = std::make_unique<LTTableView>();
        table->rowHeight = 30;
        table->numberOfRows = [] { return kRows; };
        // Asks for a reusable row first and makes a new one only when there is none, then binds it
        // in either case, since a reused row still shows its former record.
        table->viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
            LTBaseTableRow* v = t->makeViewWithIdentifier(QStringLiteral("PriceRow"));
            if (!v) v = new PriceRow;
            v->setRow(row);
            v->bindData(&quotes[size_t(row)]);
            return v;
        };
        table->resize(340, 600);
        table->show();
        table->reloadData();
        // Taken after the resize, so the canvas has the viewport's final size.
        canvas = QImage(table->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
};

Fixture& fixture()
{
    // Made once for both benchmarks and left to the end of the process: widgets must not outlive the
    // application object in a static destructor.
    static Fixture* f = new Fixture;
    return *f;
}
} // namespace

static void BM_RowUpdate(benchmark::State& state)
{
    Fixture& f = fixture();
    const auto [first, last] = f.table->visibleRows();
    int tick = 0;
    for (auto _ : state) {
        // Goes through the rows from first to last - 1 and starts over; at least one row must be
        // visible, or the remainder has a zero divisor.
        const int row = first + tick % (last - first);
        QStringList& q = f.quotes[size_t(row)];
        // The price moves on with every tick, so a row gets new text at each visit: with 20
        // visible rows the first one shows 1.00000 at tick 0 and 1.00020 at tick 20.
        q[1] = QString::number(1.0 + (tick % 977) * 1e-5, 'f', 5);
        q[2] = QString::number(1.0002 + (tick % 977) * 1e-5, 'f', 5);
        f.table->reloadDataForRow(row);
        // Looked up after the reload, which may have put another view in this place.
        LTBaseTableRow* view = f.table->rowViewAtRow(row);
        QPainter p(&f.canvas);
        // Drawn at the row's own position and with the same flag as the full paint, so the two
        // differ only in how much they draw.
        view->render(&p, view->pos(), QRegion(), QWidget::DrawChildren);
        ++tick;
    }
}

static void BM_FullVisiblePaint(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        QPainter p(&f.canvas);
        f.table->viewport()->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    }
}

BENCHMARK(BM_RowUpdate);
BENCHMARK(BM_FullVisiblePaint);
// A changed row repaints itself only: at most a fifth of repainting every visible row.
QV_BENCH_GOAL("BM_RowUpdate", "BM_FullVisiblePaint", 0.2);
QV_BENCH_MAIN();
