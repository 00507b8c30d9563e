/*
 * Checks how a quote reaches the handlers watching its product. Watches are found by code through
 * the static dispatch() and count(), so they are shared by the whole process and must end when
 * their observer is moved, stopped or destroyed, or when the owner goes. The last test takes the
 * hub's route, where the cache is updated before any handler runs.
 */
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>

#include <memory>

namespace {
std::shared_ptr<QuotationMO> quoteOf(const QString& code, const QString& sell = QStringLiteral("1.0"))
{
    auto q = std::make_shared<QuotationMO>();
    q->excode = QStringLiteral("QORVEX");
    q->code = code;
    q->sell = sell;
    q->buy = sell;
    return q;
}
} // namespace

TEST(QuoteObserverTest, EachWatchSeesOnlyItsOwnProductsQuotes)
{
    QObject owner;
    QStringList seen;
    QuoteObserver eur, eurz, gbp;
    eur.observe(&owner, QStringLiteral("EURUSD"), [&](const auto& q) { seen << "eur:" + q->code; });
    eurz.observe(&owner, QStringLiteral("EURUSDZ"), [&](const auto& q) { seen << "eurz:" + q->code; });
    gbp.observe(&owner, QStringLiteral("GBPUSD"), [&](const auto& q) { seen << "gbp:" + q->code; });

    // USDJPY has no watch, and EUR is only the start of a watched code, so neither may add an
    // entry.
    for (const char* code : {"EURUSD", "EURUSDZ", "USDJPY", "EUR"}) QuoteObserver::dispatch(quoteOf(code));
    EXPECT_EQ(seen, (QStringList{"eur:EURUSD", "eurz:EURUSDZ"})) << "codes compare whole";
}

TEST(QuoteObserverTest, ObservingAgainMovesTheWatchAndDestructionEndsIt)
{
    QObject owner;
    int calls = 0;
    {
        QuoteObserver watch;
        watch.observe(&owner, QStringLiteral("EURUSD"), [&](const auto&) { ++calls; });
        // An observer holds one watch at a time: this call drops the EURUSD one, so of the two
        // quotes below only XAUUSD is counted.
        watch.observe(&owner, QStringLiteral("XAUUSD"), [&](const auto&) { ++calls; });
        EXPECT_EQ(QuoteObserver::count(QStringLiteral("EURUSD")), 0);
        EXPECT_EQ(QuoteObserver::count(QStringLiteral("XAUUSD")), 1);
        QuoteObserver::dispatch(quoteOf(QStringLiteral("EURUSD")));
        QuoteObserver::dispatch(quoteOf(QStringLiteral("XAUUSD")));
        EXPECT_EQ(calls, 1);
    }
    // The observer was destroyed at the end of the block, which removes its watch without a call
    // to stop().
    EXPECT_EQ(QuoteObserver::count(QStringLiteral("XAUUSD")), 0);
    QuoteObserver::dispatch(quoteOf(QStringLiteral("XAUUSD")));
    EXPECT_EQ(calls, 1);
}

TEST(QuoteObserverTest, AHandlerMayStopOtherWatchesOfTheSameCode)
{
    QObject owner;
    int second = 0;
    QuoteObserver a, b;
    // The first handler runs first and stops the second watch in the middle of the dispatch. The
    // second was registered when the dispatch began, yet it must not be called any more.
    a.observe(&owner, QStringLiteral("BTCUSD"), [&](const auto&) { b.stop(); });
    b.observe(&owner, QStringLiteral("BTCUSD"), [&](const auto&) { ++second; });
    QuoteObserver::dispatch(quoteOf(QStringLiteral("BTCUSD")));
    EXPECT_EQ(second, 0);
    EXPECT_EQ(QuoteObserver::count(QStringLiteral("BTCUSD")), 1);
}

TEST(QuoteObserverTest, NoCallAfterTheOwnerIsGone)
{
    int calls = 0;
    QuoteObserver watch;
    {
        // Here the observer outlives the owner, so the owner's end alone must silence the handler.
        QObject owner;
        watch.observe(&owner, QStringLiteral("USOIL"), [&](const auto&) { ++calls; });
    }
    QuoteObserver::dispatch(quoteOf(QStringLiteral("USOIL")));
    EXPECT_EQ(calls, 0);
}

TEST(QuoteObserverTest, DeliverPatchesTheHubThenTellsTheWatchThenPosts)
{
    LTPublicData& hub = LTPublicData::sharedData();
    auto cached = quoteOf(QStringLiteral("AUDUSD"), QStringLiteral("0.6500"));
    hub.quoCache.insert(cached->code, cached);

    QObject owner;
    QStringList order;
    QuoteObserver watch;
    watch.observe(&owner, QStringLiteral("AUDUSD"), [&](const auto& q) {
        // Reads the object cached before the delivery, not the quote passed in. Seeing 0.6512
        // shows that the hub patches the cached record in place before it tells the watch.
        order << QStringLiteral("watch sees cache %1").arg(cached->sell);
        EXPECT_EQ(q->sell, QStringLiteral("0.6512"));
    });
    NotificationCenter::defaultCenter().addObserver(&owner, NFCK_SocketUpdateQuotations,
                                                    [&](const Notification&) { order << QStringLiteral("posted"); });

    hub.deliverQuote(quoteOf(QStringLiteral("AUDUSD"), QStringLiteral("0.6512")));
    EXPECT_EQ(order, (QStringList{"watch sees cache 0.6512", "posted"}));
    // The hub outlives the test, so the entry is taken out again.
    hub.quoCache.remove(cached->code);
}
