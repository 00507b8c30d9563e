// The all-products tab of the composed main window as a person uses it: clicks on its exchange
// filters, the wheel over its rows, a logout and a login; every row it lays out is drawn on screen.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include "products/ProductCell.h"
#include "products/ProductSubHead.h"
#include "rewards/QuickView.h"

#include <QScrollBar>
#include <QTest>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

namespace {

class AllProductsOnScreen : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }

    ProductView* panel() const { return vc->leftView->productView(); }
    AllProductView* all() const { return panel()->allProductView; }
    LTTableView* table() const { return all()->tableView(); }
    ProductSubHead* filters() const { return all()->subHead(); }

    void clickAt(QWidget* w, QPointF local)
    {
        QTest::mouseClick(vc->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(vc.get(), local.toPoint()));
        QCoreApplication::processEvents();
    }
    // The all-products tab, chosen by a click on its tab, with the catalogue in.
    void openAllProducts()
    {
        clickAt(panel(), ProductView::tabRect(2).center());
        ASSERT_TRUE(all()->isVisible());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return all()->datas.size() == 12 && filters()->tabFrames().size() == 6; }, 10000));
    }
    // A click on the filter of `index` (-1 all exchanges, then the exchanges in order).
    void chooseFilter(qint64 index)
    {
        clickAt(filters(), filters()->tabFrames().at(index + 1).center());
        ASSERT_EQ(all()->subIdx, index);
    }
    // A wheel turn over the list's middle, delivered by the window as the desktop delivers it.
    void wheel(int angle)
    {
        const QPoint at = table()->viewport()->mapTo(vc.get(), table()->viewport()->rect().center());
        QWheelEvent e(at, vc->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(vc->windowHandle(), &e);
        QCoreApplication::processEvents();
    }

    // The products the list lays out on screen whose rows the window shows without their name, read
    // from the flushed pixels of each row's name.
    QStringList blankRows()
    {
        QStringList blank;
        const QImage shown = TestSupport::flushedPixels(*vc);
        const qreal ratio = shown.devicePixelRatio();
        const QRect clip = table()->viewport()->rect();
        const auto [first, last] = table()->visibleRows();
        for (int r = first; r < last; ++r) {
            auto* row = qobject_cast<ProductCell*>(table()->rowViewAtRow(r));
            if (!row || !row->mo) continue;
            const QRect name = QRect(27, 8, 66, 15).translated(row->pos()).intersected(clip);
            if (name.height() < 15) continue;  // cut by the list's edge
            int ink = 0;
            const QColor bg = shown.pixelColor(table()->viewport()->mapTo(vc.get(), name.topLeft() - QPoint(20, 0)) * ratio);
            for (int y = name.top(); y <= name.bottom(); ++y)
                for (int x = name.left(); x <= name.right(); ++x) {
                    const QColor c = shown.pixelColor(table()->viewport()->mapTo(vc.get(), QPoint(x, y)) * ratio);
                    if (std::abs(c.lightness() - bg.lightness()) > 60) ++ink;
                }
            if (ink < 10) blank << row->mo->code;
        }
        return blank;
    }
    // The codes of the rows the list lays out, top to bottom.
    QStringList laidOut() const
    {
        QStringList codes;
        const auto [first, last] = table()->visibleRows();
        for (int r = first; r < last; ++r)
            if (auto* row = qobject_cast<ProductCell*>(table()->rowViewAtRow(r)); row && row->mo && row->isVisible()) codes << row->mo->code;
        return codes;
    }
};

} // namespace

TEST_F(AllProductsOnScreen, EveryRowIsDrawnAfterTheFiltersAreSwitchedAndBack)
{
    make(QSize(1600, 1000));
    openAllProducts();
    const std::vector<std::vector<qint64>> walks = {{1, -1}, {2, 3, -1}, {0, 4, 2, -1}, {3, 1, 0, -1}, {4, -1}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& walk : walks) {
            for (qint64 f : walk) {
                chooseFilter(f);
                TestSupport::spin(30);
                EXPECT_EQ(blankRows().join(u' ').toStdString(), "") << "round " << round << ", filter " << f << ": " << laidOut().join(u' ').toStdString();
            }
        }
        if (round == 0) {
            LTUser::logout();
            post(NFCK_Logout);
            logIn();
            LTUser::setTradeToken(QStringLiteral("tok-10086"));
            post(NFCK_Login);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return all()->datas.size() == 12; }, 10000));
            // The new login starts on the favourites, as the window opens.
            openAllProducts();
        }
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("all-products-filters"));
}

// The client opens at its first size and the trader makes the window larger while the favourites
// are shown: the hidden list gets its new height only when the window next paints its shadows. The
// rows it adds then are drawn on the first visit, down to the last product, and after the filters
// are switched and back.
TEST_F(AllProductsOnScreen, EveryRowIsDrawnAfterTheWindowGrewWhileTheListWasHidden)
{
    make(QSize(1280, 800));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !LTPublicData::sharedData().allExchangeList.isEmpty(); }, 10000));
    ASSERT_FALSE(all()->isVisible());
    resizeTo(QSize(1600, 1000));
    TestSupport::spin(100);
    openAllProducts();
    TestSupport::spin(30);
    EXPECT_EQ(laidOut().join(u' ').toStdString(), "EURUSD GBPUSD USDJPY AUDUSD USDX XAUUSD USOIL UKOIL BTCUSD ETHUSD AAPL TSLA");
    EXPECT_EQ(blankRows().join(u' ').toStdString(), "") << "first visit";
    for (qint64 f : {0, -1, 2, -1}) {
        chooseFilter(f);
        TestSupport::spin(30);
        EXPECT_EQ(blankRows().join(u' ').toStdString(), "") << "filter " << f << ": " << laidOut().join(u' ').toStdString();
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("all-products-after-growing"));
}

TEST_F(AllProductsOnScreen, TheWheelOverTheRowsBringsTheLastProductIntoView)
{
    // Too low a window for all twelve rows: the last ones wait below.
    make(QSize(1280, 800));
    openAllProducts();
    ASSERT_FALSE(laidOut().contains(QStringLiteral("TSLA")));
    QScrollBar* bar = table()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    for (int notch = 0; notch < 10 && bar->value() < bar->maximum(); ++notch) wheel(-120);
    EXPECT_EQ(bar->value(), bar->maximum());
    TestSupport::spin(30);
    EXPECT_EQ(laidOut().last().toStdString(), "TSLA");
    EXPECT_EQ(blankRows().join(u' ').toStdString(), "");
    for (int notch = 0; notch < 10 && bar->value() > 0; ++notch) wheel(120);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(laidOut().first().toStdString(), "EURUSD");
}
