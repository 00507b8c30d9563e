#include "ui/NSScrollView_LT.h"
#include "ui/NSTableView_LT.h"
#include "platform/Clock.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTKeyBoard.h"
#include "ui/LTTableView.h"
#include "ui/WQLabel.h"

#include "support/PaintWatch.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSet>

namespace {

class QuoteRow : public LTBaseTableRow {
public:
    explicit QuoteRow()
    {
        identifier = QStringLiteral("QuoteRow");
        label = new WQLabel(QRectF(8, 0, 200, 28), this);
    }
    void bindData(const std::any& data) override
    {
        ++binds;
        label->setText(std::any_cast<QString>(data));
    }
    static double cellH() { return 28; }
    WQLabel* label;
    int binds = 0;
};

class ManyRows : public ::testing::Test {
protected:
    LTTableView table;
    QStringList records;
    int made = 0;
    void SetUp() override
    {
        for (int i = 0; i < 10000; ++i) records << QStringLiteral("EURUSD %1").arg(i);
        table.rowHeight = QuoteRow::cellH();
        table.numberOfRows = [this] { return int(records.size()); };
        table.viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
            auto* view = static_cast<QuoteRow*>(t->makeViewWithIdentifier(QStringLiteral("QuoteRow")));
            if (!view) {
                view = new QuoteRow;
                ++made;
            }
            view->setRow(row);
            view->bindData(records[row]);
            return view;
        };
        table.resize(300, 280);
        table.show();
        table.reloadData();
    }
    QSet<LTBaseTableRow*> visibleViews() const
    {
        QSet<LTBaseTableRow*> out;
        const auto [a, b] = table.visibleRows();
        for (int r = a; r < b; ++r) out.insert(table.rowViewAtRow(r));
        return out;
    }
};

// A press that reloads the list (the records and product lists do) must leave the pressed row's
// view on the record it was pressed on.
TEST_F(ManyRows, ReloadingKeepsEachVisibleRowOnItsOwnView)
{
    table.verticalScrollBar()->setValue(28 * 40);
    const auto [first, last] = table.visibleRows();
    QHash<int, LTBaseTableRow*> before;
    for (int r = first; r < last; ++r) before.insert(r, table.rowViewAtRow(r));
    table.reloadData();
    for (int r = first; r < last; ++r) {
        EXPECT_EQ(table.rowViewAtRow(r), before.value(r)) << r;
        EXPECT_EQ(static_cast<QuoteRow*>(table.rowViewAtRow(r))->label->text(), records[r]) << r;
    }
    // A row that left the list gives its view to the rows that remain.
    records.removeAt(first);
    table.reloadData();
    for (int r = first; r < last - 1; ++r) EXPECT_EQ(static_cast<QuoteRow*>(table.rowViewAtRow(r))->label->text(), records[r]) << r;
}

TEST_F(ManyRows, ScrollingTenThousandRowsReusesAFewRowViews)
{
    const auto [first, last] = table.visibleRows();
    EXPECT_EQ(first, 0);
    const int visible = last - first;
    EXPECT_GE(visible, 9);
    EXPECT_LE(visible, 12);
    QScrollBar* bar = table.verticalScrollBar();
    EXPECT_EQ(bar->maximum(), 10000 * 28 - table.viewport()->height());
    for (int v = 0; v <= bar->maximum(); v += 97) bar->setValue(v);
    bar->setValue(bar->maximum());
    EXPECT_LE(made, visible + 2);
    EXPECT_LE(table.rowViewCount(), visible + 2);
    const auto [a, b] = table.visibleRows();
    EXPECT_EQ(b, 10000);
    for (int r = a; r < b; ++r) {
        auto* view = static_cast<QuoteRow*>(table.rowViewAtRow(r));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->row(), r);
        EXPECT_EQ(view->label->text(), records[r]);
        EXPECT_EQ(view->geometry().top(), int(r * 28 - bar->value()));
        EXPECT_TRUE(view->isVisible());
    }
}

TEST_F(ManyRows, ALiveUpdateBindsOnlyItsRowAndOnlyWhenVisible)
{
    table.verticalScrollBar()->setValue(28 * 500);
    auto* target = static_cast<QuoteRow*>(table.rowViewAtRow(502));
    auto* neighbour = static_cast<QuoteRow*>(table.rowViewAtRow(503));
    ASSERT_NE(target, nullptr);
    const int neighbourBinds = neighbour->binds;
    records[502] = QStringLiteral("EURUSD 1.08623");
    table.reloadDataForRow(502);
    EXPECT_EQ(table.rowViewAtRow(502), target);
    EXPECT_EQ(target->label->text(), QStringLiteral("EURUSD 1.08623"));
    EXPECT_EQ(neighbour->binds, neighbourBinds);
    const int madeBefore = made;
    table.reloadDataForRow(9000);  // not visible: nothing to do
    EXPECT_EQ(made, madeBefore);
    EXPECT_EQ(table.rowViewAtRow(9000), nullptr);
}

TEST_F(ManyRows, ReloadWithFewerRowsHidesTheSurplusAndClicksSelect)
{
    records = records.mid(0, 3);
    table.reloadData();
    EXPECT_EQ(table.visibleRows(), std::make_pair(0, 3));
    int shown = 0;
    for (LTBaseTableRow* r : table.viewport()->findChildren<LTBaseTableRow*>())
        if (r->isVisible()) ++shown;
    EXPECT_EQ(shown, 3);
    int selected = -1;
    table.selectionDidChange = [&](int row) { selected = row; };
    table.selectRow(1);
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(table.rowViewAtRow(1)->isSelected());
    EXPECT_FALSE(table.rowViewAtRow(0)->isSelected());
}

// A row view whose updates something turned off never paints again, and the list shows a gap in its
// place (seen in the product list after its filters were switched and back). The list turns them on
// again for every row it places.
TEST_F(ManyRows, EveryPlacedRowPaintsAgainAfterItsUpdatesWereTurnedOff)
{
    records = records.mid(0, 8);
    table.reloadData();
    for (int r : {2, 5}) table.rowViewAtRow(r)->setUpdatesEnabled(false);
    records = records.mid(0, 3);
    table.reloadData();
    for (int i = 3; i < 8; ++i) records << QStringLiteral("EURUSD %1").arg(i);
    table.reloadData();
    const auto [first, last] = table.visibleRows();
    ASSERT_EQ(last - first, 8);
    for (int r = first; r < last; ++r) {
        LTBaseTableRow* view = table.rowViewAtRow(r);
        ASSERT_TRUE(view) << r;
        EXPECT_TRUE(view->isVisible()) << r;
        EXPECT_TRUE(view->updatesEnabled()) << "row " << r << " would be drawn as a gap";
    }
}

// A row that paints itself in one colour and a mark inside it, a child widget, in another.
class SwatchRow : public LTBaseTableRow {
public:
    SwatchRow()
    {
        identifier = QStringLiteral("SwatchRow");
        mark = new Mark(this);
        mark->setGeometry(200, 4, 20, 20);
    }
    class Mark : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::blue); }
    };
    Mark* mark;

protected:
    void drawRect(QPainter& p, const QRectF&) override { p.fillRect(rect(), Qt::red); }
};

// A hidden list that is resized gets its resize only later. Any widget of the window that paints a
// picture of itself (a drop shadow, a rounded layer) has Qt deliver every such resize of the window
// at once, with the updates of the widget that gets it turned off for that delivery alone. The rows
// the list makes as its viewport grows then still paint, and so do the widgets in them, once the
// list is shown.
TEST(TableInHiddenPage, RowsMadeWhileAShadowPaintsArePaintedOnceTheListIsShown)
{
    QWidget window;
    window.resize(600, 500);
    window.setAutoFillBackground(true);
    auto* page = new QWidget(&window);
    page->setGeometry(0, 0, 300, 500);
    LTTableView table(page);
    table.setHeaderView(nullptr);
    table.rowHeight = 28;
    table.numberOfRows = [] { return 100; };
    table.viewForRow = [](LTTableView* t, int) -> LTBaseTableRow* {
        LTBaseTableRow* view = t->makeViewWithIdentifier(QStringLiteral("SwatchRow"));
        return view ? view : new SwatchRow;
    };
    table.setGeometry(0, 0, 300, 84);
    auto* card = new QWidget(&window);
    card->setGeometry(340, 40, 200, 80);
    card->setAutoFillBackground(true);
    card->setGraphicsEffect(new QGraphicsDropShadowEffect);
    window.show();
    table.reloadData();
    QCoreApplication::processEvents();
    ASSERT_EQ(table.visibleRows().second, 3);

    // The page behind another one while the window grows its list.
    page->hide();
    table.setGeometry(0, 0, 300, 476);
    card->update();
    TestSupport::spin(50);
    page->show();
    TestSupport::spin(50);

    const auto [first, last] = table.visibleRows();
    ASSERT_EQ(last - first, 17);
    const QImage shown = TestSupport::flushedPixels(window);
    for (int r = first; r < last; ++r) {
        auto* row = static_cast<SwatchRow*>(table.rowViewAtRow(r));
        ASSERT_TRUE(row) << r;
        const QPoint body = row->mapTo(&window, QPoint(20, 14)), mark = row->mark->mapTo(&window, QPoint(10, 10));
        EXPECT_EQ(shown.pixelColor(body * shown.devicePixelRatio()), QColor(Qt::red)) << "row " << r << " is a gap";
        EXPECT_EQ(shown.pixelColor(mark * shown.devicePixelRatio()), QColor(Qt::blue)) << "the mark of row " << r << " is not drawn";
    }
}

TEST(TableColumns, FixedColumnsAndHiddenHeader)
{
    LTTableView table;
    NSTableView_LT::lt_addTableColumnLeft(&table, QStringLiteral("left"));
    NSTableView_LT::lt_addTableColumn(&table, QStringLiteral("price"), QStringLiteral("Price"), 80);
    ASSERT_EQ(table.tableColumns.size(), 2);
    EXPECT_EQ(table.tableColumns[0].width, 266);
    EXPECT_EQ(table.tableColumns[0].minWidth, 265);
    EXPECT_EQ(table.tableColumns[1].minWidth, 80);
    EXPECT_EQ(table.tableColumns[1].maxWidth, 80);
    EXPECT_EQ(table.viewport()->geometry().top(), 24);
    NSTableView_LT::lt_hiddenHeaderView(&table);
    EXPECT_EQ(table.viewport()->geometry().top(), 0);
}

TEST(TableColumns, AReplacedHeaderLeavesSightAtOnce)
{
    // No event loop runs here, as in a view built before the application's loop starts: the
    // replaced header is not deleted yet and must not cover the first row meanwhile.
    LTTableView table;
    table.resize(300, 200);
    QPointer<LTBaseTableHeaderView> first = table.headerView();
    ASSERT_TRUE(first);
    table.setHeaderView(nullptr);
    table.show();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(table.viewport()->geometry().top(), 0);
}

TEST(Scroller, ScrollingShowsItAndItFadesAfterTheLastMove)
{
    Clock::useManualClock();
    LTTableView table;
    NSScrollView_LT::lt_customScrollerV(&table);
    auto* scroller = qobject_cast<LTBaseScroller*>(table.verticalScrollBar());
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->isCompatibleWithOverlayScrollers());
    EXPECT_EQ(scroller->width(), 15);
    table.numberOfRows = [] { return 1000; };
    table.viewForRow = [](LTTableView*, int) { return nullptr; };
    table.resize(200, 200);
    table.show();
    table.reloadData();
    EXPECT_DOUBLE_EQ(scroller->alphaValue(), 0);
    NSScrollView_LT::setContentOffset(&table, QPointF(0, 300), true);
    EXPECT_DOUBLE_EQ(NSScrollView_LT::getContentOffset(&table).y(), 300);
    Clock::advance(120);
    EXPECT_DOUBLE_EQ(scroller->alphaValue(), 1);
    Clock::advance(1000);
    NSScrollView_LT::setContentOffset(&table, QPointF(0, 400));
    Clock::advance(1400);
    EXPECT_DOUBLE_EQ(scroller->alphaValue(), 1);
    Clock::advance(200);
    EXPECT_DOUBLE_EQ(scroller->targetAlpha(), 0);
    Clock::advance(320);
    EXPECT_DOUBLE_EQ(scroller->alphaValue(), 0);
}

TEST(Scroller, ThePointerOverItKeepsItUntilItLeaves)
{
    Clock::useManualClock();
    LTBaseScroller scroller(Qt::Vertical);
    scroller.setRange(0, 100);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&scroller, &enter);
    scroller.setValue(60);
    Clock::advance(3000);
    EXPECT_DOUBLE_EQ(scroller.alphaValue(), 1);
    QEvent leaveEvent(QEvent::Leave);
    QApplication::sendEvent(&scroller, &leaveEvent);
    Clock::advance(400);
    EXPECT_DOUBLE_EQ(scroller.alphaValue(), 0);
}

class ScrollerSubclass : public LTBaseScroller {
    Q_OBJECT
public:
    ScrollerSubclass() : LTBaseScroller(Qt::Vertical) {}
};

TEST(Scroller, OverlayCompatibilityIsTheBaseClassOnly)
{
    ScrollerSubclass sub;
    EXPECT_FALSE(sub.isCompatibleWithOverlayScrollers());
    EXPECT_DOUBLE_EQ(LTBaseScroller::scrollerWidthForControlSize(), 15);
}

TEST(ArrowKeys, UpAndDownAreTold)
{
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    EXPECT_TRUE(LTKeyBoard::upKey_fmt(&up));
    EXPECT_FALSE(LTKeyBoard::downKey_fmt(&up));
    EXPECT_TRUE(LTKeyBoard::downKey_fmt(&down));
}

} // namespace

#include "TableTest.moc"
