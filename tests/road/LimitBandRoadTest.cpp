// The price band under a pending order's entrust price, as the composed main window shows it
// against the simulated broker: in the pending-order modification window it is the loaded order's
// own band, on its side of the market for each kind of order, also when the window is used again
// for another product; in the order panel's limit form the band of the default price follows the
// product's quotes, and a typed price with its band stays put.
#include "road/RoadFixture.h"
#include "support/CaseNames.h"
#include "support/ShownTexts.h"

#include "QuoteTcpFeed.h"
#include "QuoteWsFeed.h"

#include "foundation/WQLanguage.h"
#include "model/GuadanMO.h"
#include "model/ProductInfoMO.h"
#include "order/components/LimitPriceView.h"
#include "order/panel/LimitOrderNewView.h"
#include "order/panel/OrderingView.h"
#include "records/modify/GuaDanModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "shell/RightMainView.h"
#include "shell/WindowCenter.h"
#include "ui/WQLabel.h"
#include "ui/WQTextField.h"

#include <QScrollArea>
#include <QTest>

#include <cstdlib>

namespace {

// The offset in pips the broker gives every pending order and every product's new order.
constexpr qint64 kOffsetPips = 20;

class LimitBandRoad : public NewModeRoad {
protected:
    void TearDown() override
    {
        delete ModifyWindows::guaDanModifyWindow(true);
        NewModeRoad::TearDown();
    }

    // The band text for the entrust price `pricePoints` of the product, as the editor words it.
    static QString bandText(const PeerMarket::Product& p, qint64 pricePoints)
    {
        const qint64 d = kOffsetPips * p.pipPoints;
        return WQLanguage::localizedStr(QStringLiteral("LSK_3_33"),
                                        {PeerMarket::priceText(p, pricePoints - d), PeerMarket::priceText(p, pricePoints + d)});
    }
    // Whether the editor's band line is on screen with exactly that text.
    static bool shows(LimitPriceView* v, const QString& band)
    {
        return v->closeCostLab->isVisible() && ShownTexts::within(v->closeCostLab).contains(band);
    }
    static std::string shown(LimitPriceView* v) { return ShownTexts::within(v->closeCostLab).join(u'|').toStdString(); }

    // Streams the broker's present quote until the product's record in the form carries it.
    bool quoteReaches(LimitOrderNewView* form, const PeerMarket::Product& p)
    {
        const auto q = peer.market().quote(p);
        return TestSupport::waitUntil([&] {
            peer.quoteTcp().pushQuotes(1);
            peer.quoteWs().pushQuotes(1);
            const auto& mo = form->pmo();
            return mo && mo->code == p.code && mo->sell == PeerMarket::priceText(p, q.bid)
                   && mo->buy == PeerMarket::priceText(p, q.ask);
        });
    }
    // Moves the market's clock on until the bid is at least `pips` away from `from`.
    void moveMarket(const PeerMarket::Product& p, qint64 from, qint64 pips)
    {
        for (int i = 0; i < 24 * 60 && std::llabs(peer.market().quote(p).bid - from) < pips * p.pipPoints; ++i) now += 60'000;
        ASSERT_GE(std::llabs(peer.market().quote(p).bid - from), pips * p.pipPoints);
    }
};

// ---------------------------------------------------------------- the modification window

struct KindCase {
    const char* name;
    const char* type;  // as the broker takes it: "1" sell, "2" buy
    bool sell;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class PendingBand : public LimitBandRoad, public ::testing::WithParamInterface<KindCase> {};

// The fault: the window showed the band it had before the order came (at first the default of a
// new sell order, so a buy limit's band lay above the market), or another product's order's.
TEST_P(PendingBand, TheModifyWindowShowsTheOrdersOwnBandOnItsSideOfTheMarket)
{
    const KindCase& c = GetParam();
    // A limit order of the kind on two products, 50 pips off the market on its proper side.
    QHash<QString, qint64> entrust;
    for (const char* code : {"USDJPY", "EURUSD"}) {
        const auto& p = *peer.market().product(QString::fromLatin1(code));
        const auto q = peer.market().quote(p);
        const qint64 price = c.sell ? q.bid + 50 * p.pipPoints : q.ask - 50 * p.pipPoints;
        const auto r = peer.trading().placePending(*account, p.id, QString::fromLatin1(c.type), QStringLiteral("0.1"),
                                                   PeerMarket::priceText(p, price), QString(), QString(), QStringLiteral("100"));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        entrust.insert(p.code, price);
    }
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return guadanView->orderList().size() == 2; }));

    // The window opens for one order, then serves the other product's.
    for (const auto& order : QList<std::shared_ptr<GuadanMO>>(guadanView->orderList())) {
        SCOPED_TRACE(order->code.toStdString());
        ASSERT_EQ(order->isSell(), c.sell);
        const auto& p = *peer.market().product(order->code);
        WindowCenter::showGuaDanModifyWindow(order);
        auto* w = static_cast<GuaDanModifyWindow2*>(ModifyWindows::guaDanModifyWindow(true));
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return w->pmo() && w->pmo()->code == p.code && w->isVisible(); }));
        TestSupport::spin(30);
        EXPECT_FALSE(TestSupport::saveScreenshot(w, QStringLiteral("pending_band_%1_%2").arg(QString::fromLatin1(c.name), p.code)).isEmpty());

        const qint64 price = entrust.value(p.code);
        const QString band = bandText(p, price);
        EXPECT_TRUE(shows(w->limitPriceView, band)) << "expected " << band.toStdString() << ", shown " << shown(w->limitPriceView);
        // A buy limit waits below the ask, a sell limit above the bid: so does all of its band.
        const auto q = peer.market().quote(p);
        const qint64 d = kOffsetPips * p.pipPoints;
        if (c.sell) EXPECT_GT(price - d, q.bid);
        else EXPECT_LT(price + d, q.ask);
        w->hideAction();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PendingBand, ::testing::Values(KindCase{"buy_limit", "2", false}, KindCase{"sell_limit", "1", true}), TestSupport::CaseByName());

// ---------------------------------------------------------------- the order panel's limit form

struct SideCase {
    const char* name;
    bool buy;
};
void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class PanelBand : public LimitBandRoad, public ::testing::WithParamInterface<SideCase> {};

// A quote leaves the form's entrust price and its band alone, the default one as a typed one: the
// band is always that of the price in the field.
TEST_P(PanelBand, TheBandStaysThatOfThePriceInTheFieldAsTheMarketMoves)
{
    const SideCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    const auto& p = *peer.market().product(QStringLiteral("EURUSD"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().productFromCode(p.code) != nullptr; }));
    OrderingView* panel = vc->rightView->orderingView();
    ASSERT_NE(panel, nullptr);
    panel->limitAction();
    auto* form = qobject_cast<LimitOrderNewView*>(panel->limitView_new());
    ASSERT_NE(form, nullptr);
    post(NFCK_ChangeOrder_SelCode, p.code);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && form->pmo()->code == p.code; }));
    form->buyAction(c.buy);
    LimitPriceView* editor = form->priceView;
    vc->rightView->rightContentView()->ensureWidgetVisible(editor, 0, 100);
    // 20 pips under the ask for a buy, above the bid for a sell.
    const auto defaultPrice = [&] {
        const auto q = peer.market().quote(p);
        return c.buy ? q.ask - 20 * p.pipPoints : q.bid + 20 * p.pipPoints;
    };

    ASSERT_TRUE(quoteReaches(form, p));
    TestSupport::spin(30);
    const qint64 firstPoints = defaultPrice();
    const QString first = PeerMarket::priceText(p, firstPoints);
    EXPECT_EQ(editor->priceTxf->text(), first);
    EXPECT_TRUE(shows(editor, bandText(p, firstPoints))) << shown(editor);

    ASSERT_NO_FATAL_FAILURE(moveMarket(p, peer.market().quote(p).bid, 5));
    ASSERT_TRUE(quoteReaches(form, p));
    TestSupport::spin(30);
    EXPECT_FALSE(TestSupport::saveScreenshot(vc.get(), QStringLiteral("panel_band_moved_%1").arg(QString::fromLatin1(c.name))).isEmpty());
    EXPECT_EQ(editor->priceTxf->text(), first);
    EXPECT_TRUE(shows(editor, bandText(p, firstPoints))) << "expected " << bandText(p, firstPoints).toStdString() << ", shown "
                                                         << shown(editor);

    // A price typed with the keys moves the band with it, and stays through the next quotes.
    const qint64 typedPoints = firstPoints + (c.buy ? -30 : 30) * p.pipPoints;
    const QString typed = PeerMarket::priceText(p, typedPoints);
    QTest::keyClick(editor->priceTxf, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor->priceTxf, typed);
    ASSERT_EQ(editor->priceTxf->text(), typed);
    ASSERT_NO_FATAL_FAILURE(moveMarket(p, peer.market().quote(p).bid, 5));
    ASSERT_TRUE(quoteReaches(form, p));
    TestSupport::spin(30);
    EXPECT_EQ(editor->priceTxf->text(), typed);
    EXPECT_TRUE(shows(editor, bandText(p, typedPoints))) << shown(editor);
    EXPECT_EQ(form->currentOrder().priceStr, typed);
}

INSTANTIATE_TEST_SUITE_P(Sides, PanelBand, ::testing::Values(SideCase{"buy", true}, SideCase{"sell", false}), TestSupport::CaseByName());

} // namespace
