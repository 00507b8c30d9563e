// The Recommend tab of the composed main window against the broker, as a trader reads it: a click
// on a category tile lists that category's products, and an editor's pick shows the live change of
// its product each time the tab brings its list.
#include "shell/MainWindowFixture.h"

#include "strategy/TacticsView.h"
#include "strategy/recommend/HotHeadItem.h"
#include "strategy/recommend/HotHeadView.h"
#include "strategy/recommend/HotProductMO.h"
#include "strategy/recommend/RMVCell.h"
#include "strategy/recommend/RecommendLCell.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendMV.h"
#include "strategy/recommend/RecommendView.h"
#include "support/PlacedTexts.h"
#include "support/ShownTexts.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/WQLabel.h"
#include "ui/WQLabel2.h"

#include "PeerMarket.h"

#include <QDateTime>
#include <QHash>
#include <QTest>

#include <any>
#include <vector>

namespace {

constexpr QChar kEllipsis(0x2026);

class RecommendTab : public MainWindowPeerFixture {
protected:
    void TearDown() override
    {
        peer.market().setClock(nullptr);
        MainWindowPeerFixture::TearDown();
    }
    RecommendView* shownTab()
    {
        make(QSize(1600, 1000));
        post(NFCK_ShowTacticsView);
        return vc->tacticsView->recommendView;
    }
    // The product codes of the hot list's rows from top to bottom, read from the names drawn in the
    // rows (a name cut with an ellipsis stands for the product whose name it begins); a name of no
    // product reads as itself.
    QStringList shownCodes(RecommendLV* hot)
    {
        QHash<const QWidget*, QString> drawn;
        for (const ShownTexts::WidgetTexts& t : ShownTexts::ofOpenWindows())
            if (t.widget && t.widget->isVisible()) drawn.insert(t.widget, t.drawn.join(u' ').simplified());
        QStringList out;
        for (int row = 0; row < hot->tableView->numberOfRowsCached(); ++row) {
            auto* cell = qobject_cast<RecommendLCell*>(hot->tableView->rowViewAtRow(row));
            if (!cell || !cell->isVisible()) continue;
            const QString name = drawn.value(cell->labs[0]);
            QString code = name;
            for (const PeerMarket::Product& p : peer.market().products()) {
                const bool cut = name.endsWith(kEllipsis) && p.name.startsWith(name.chopped(1).trimmed());
                if (name == p.name || cut) code = p.code;
            }
            out << code;
        }
        return out;
    }
    // The codes of the products the list holds, in order.
    static QStringList listedCodes(RecommendLV* hot)
    {
        QStringList out;
        for (const std::any& e : hot->list())
            if (const auto* p = std::any_cast<HotProductMO::Ptr>(&e)) out << (*p)->contract;
        return out;
    }
};

struct CategoryCase {
    int tile;
    const char* name;
    std::vector<const char*> codes;   // the category's products in market order
};

TEST_F(RecommendTab, ACategoryTileClickedListsThatCategorysProducts)
{
    RecommendLV* hot = shownTab()->lv;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hot->hotList().size() >= 3 && !hot->productRequestInFlight() && !hot->list().isEmpty(); }));
    const CategoryCase cases[] = {{1, "Metals", {"XAUUSD"}},
                                  {2, "Energy", {"USOIL", "UKOIL"}},
                                  {0, "Forex", {"EURUSD", "GBPUSD", "USDJPY", "AUDUSD"}}};
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        HotHeadItem* tile = hot->hotHeadView->getItem(c.tile);
        ASSERT_TRUE(tile);
        ASSERT_TRUE(ShownTexts::within(tile).contains(QString::fromLatin1(c.name))) << ShownTexts::within(tile).join(u'|').toStdString();
        // The Hot section holds the first three, All holds them all.
        QStringList expected;
        for (size_t i = 0; i < c.codes.size() && i < 3; ++i) expected << QString::fromLatin1(c.codes[i]);
        for (const char* code : c.codes) expected << QString::fromLatin1(code);
        const int asked = requestsTo(QStringLiteral("api/strategy/product/list"));
        QTest::mouseClick(tile->bgBtn, Qt::LeftButton);
        ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/strategy/product/list"), asked + 1));
        EXPECT_TRUE(TestSupport::waitUntil([&] { return !hot->productRequestInFlight() && listedCodes(hot) == expected; }))
            << listedCodes(hot).join(u' ').toStdString();
        QCoreApplication::processEvents();
        EXPECT_EQ(shownCodes(hot).join(u' ').toStdString(), expected.join(u' ').toStdString()) << "the rows as drawn";
        if (c.tile == 2) TestSupport::saveScreenshot(vc.get(), QStringLiteral("strategy_hot_energy"));
    }
}

// The hot products of the Forex and the Metals tiles at 1600 x 1000, at the window's first size
// (1280 x 800) and at its smallest size: every product's name is drawn on one line inside its row,
// whole, or cut with an ellipsis and whole in the tooltip.
TEST_F(RecommendTab, HotProductNamesAreDrawnOnOneLineInsideTheirRows)
{
    RecommendLV* hot = shownTab()->lv;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return hot->hotList().size() >= 3 && !hot->productRequestInFlight() && !hot->list().isEmpty(); }));
    bool sawLongName = false;
    for (const QSize size : {QSize(1600, 1000), QSize(1280, 800), vc->minimumSize()})
        for (const int tile : {0, 1}) {   // Forex, then Metals
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << ", tile " << tile);
            resizeTo(size);
            const int asked = requestsTo(QStringLiteral("api/strategy/product/list"));
            QTest::mouseClick(hot->hotHeadView->getItem(tile)->bgBtn, Qt::LeftButton);
            ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/strategy/product/list"), asked + 1));
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !hot->productRequestInFlight() && !hot->list().isEmpty(); }));
            QCoreApplication::processEvents();
            int rows = 0;
            for (int row = 0; row < hot->tableView->numberOfRowsCached(); ++row) {
                auto* cell = qobject_cast<RecommendLCell*>(hot->tableView->rowViewAtRow(row));
                if (!cell || !cell->isVisible() || !cell->mo()) continue;
                ++rows;
                WQLabel2* lab = cell->labs[0];
                const QString name = cell->mo()->name;
                sawLongName = sawLongName || name == QStringLiteral("Gold / US Dollar") || name == QStringLiteral("Australian Dollar / US Dollar");
                PlacedTextDevice device(lab->size());
                lab->render(&device);
                QStringList drawn;
                for (const PlacedTextEngine::Placed& t : device.engine.placed) {
                    drawn << t.text;
                    const QRectF inRow = QRectF(lab->mapTo(cell, t.box.topLeft().toPoint()), t.box.size());
                    EXPECT_TRUE(t.box.top() >= 0 && t.box.bottom() <= lab->height() && inRow.top() >= 0 && inRow.bottom() <= cell->height())
                        << '"' << t.text.toStdString() << "\" of \"" << name.toStdString() << "\" is drawn from " << inRow.top() << " to "
                        << inRow.bottom() << " in a row " << cell->height() << " high";
                    EXPECT_LE(t.box.right(), lab->width() + 0.5) << name.toStdString();
                }
                ASSERT_EQ(drawn.size(), 1) << '"' << name.toStdString() << "\" is drawn as \"" << drawn.join(u'|').toStdString() << '"';
                const QString& shown = drawn.constFirst();
                if (shown != name) {
                    EXPECT_TRUE(shown.endsWith(kEllipsis) && name.startsWith(shown.chopped(1))) << shown.toStdString();
                    EXPECT_EQ(lab->toolTip(), name);
                }
            }
            EXPECT_GT(rows, 0);
            TestSupport::saveScreenshot(vc.get(), QStringLiteral("strategy_hot_names_%1_%2").arg(size.width()).arg(tile));
        }
    EXPECT_TRUE(sawLongName) << "a two-word-group name is among the rows";
}

// The pick's price line: the price, its change and its rate, three spaces apart, the change and the
// rate with a "+" when the rate is above 0.
TEST_F(RecommendTab, AnEditorsPickShowsTheLiveChangeOfItsProduct)
{
    qint64 clockMs = QDateTime::currentMSecsSinceEpoch();
    peer.market().setClock([&clockMs] { return clockMs; });
    RecommendMV* picks = shownTab()->mv;
    // The first pick's price line as the broker's quote of its product reads now.
    auto expectedLine = [&]() -> QString {
        const auto* p = picks->list().isEmpty() ? nullptr : peer.market().product(picks->list().constFirst()->productCode);
        if (!p) return {};
        const QJsonObject quote = peer.market().quotationRecord(*p);
        const QString rate = quote.value(u"mp").toString();
        const QString sign = rate.chopped(rate.endsWith(u'%') ? 1 : 0).toDouble() > 0 ? QStringLiteral("+") : QString();
        return quote.value(u"sell").toString() + QStringLiteral("   ") + sign + quote.value(u"margin").toString() + QStringLiteral("   ") +
               sign + rate;
    };
    QStringList lines;
    for (qint64 step : {0LL, 45 * 60'000LL, 95 * 60'000LL}) {
        clockMs += step;
        picks->showView(true);
        QString line;
        EXPECT_TRUE(TestSupport::waitUntil([&] {
            if (picks->requestInFlight()) return false;
            line = expectedLine();
            auto* first = qobject_cast<RMVCell*>(picks->tableView->rowViewAtRow(0));
            return first && !line.isEmpty() && ShownTexts::within(first->priceLab).contains(line);
        })) << "the pick shows " << line.toStdString();
        lines << line.section(QStringLiteral("   "), 1);
    }
    lines.removeDuplicates();
    EXPECT_GT(lines.size(), 1) << "the product's change moved with the market";
    TestSupport::saveScreenshot(picks, QStringLiteral("strategy_pick_live_change"));
}

} // namespace
