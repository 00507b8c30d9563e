// Quote lines from the broker's TCP socket to NFCK_SocketUpdateQuotations with ten observers,
// against reassembling and reading the same bytes alone.
#include "BenchRatio.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/QuoteLineReader.h"
#include "net/OnlykeyManager.h"
#include "net/QuoteFrameBuffer.h"
#include "net/SocketManager.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include "Peer.h"
#include "StartupRoutes.h"
#include "PeerQuoteBook.h"
#include "QuoteTcpFeed.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace {
// Ten observers hear each of these lines, so one iteration waits for 20,000 x 10 = 200,000
// deliveries.
constexpr int kLines = 20000;
constexpr int kObservers = 10;

// Takes the first seven codes in turn, so the book must hold at least seven. The last line also
// ends with "$_", which lets the joined bytes be cut into whole frames again.
QByteArray batch(PeerQuoteBook& book)
{
    QByteArray out;
    const QStringList codes = book.codes();
    for (int i = 0; i < kLines; ++i) out += book.nextLine(codes.at(i % 7)) + "$_";
    return out;
}

// Waits without blocking the calling thread's event loop, in rounds of about a millisecond.
// Sleeping here instead would hold up the very socket events and notifications that the condition
// waits for.
bool spinUntil(const std::function<bool()>& cond, int ms = 10000)
{
    QDeadlineTimer deadline(ms);
    while (!cond() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Asked once more, so a condition met in the last round counts even if the deadline passed
    // meanwhile.
    return cond();
}

// The broker on loopback, on a thread of its own so that its writing is not counted as the client's
// work, with the client logged in, connected and subscribed to the seven default keys.
struct Loopback {
    QTemporaryDir config;
    QThread peerThread;
    Peer* peerObject = nullptr;
    QObject owners[kObservers];
    // Counts deliveries, not lines: one quote raises it by ten.
    qint64 seen = 0;
    QByteArray bytes;
    bool ready = false;

    // The steps build on each other: broker up, deploy file loaded, user set, connection
    // authenticated, keys subscribed, batch made. A step that fails or times out returns early and
    // leaves ready false.
    Loopback()
    {
        qputenv("QV_CONFIG_DIR", config.path().toUtf8());
        DefaultsStore::shared().reopen();
        PeerOptions options;
        options.plainSockets = true;
        peerThread.start();
        bool started = false;
        peerObject = new Peer();   // kept for the whole run, like the thread it lives on
        peerObject->moveToThread(&peerThread);
        // Runs start() on the broker's thread and waits for it, which is why the lambda may
        // capture locals by reference. The thread has to be running already, or this call would
        // never return.
        QMetaObject::invokeMethod(peerObject, [&] { started = peerObject->start(options); }, Qt::BlockingQueuedConnection);
        if (!started) return;
        Peer& peer = *peerObject;
        qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
        DeploySettings::shared().reload();
        NSUserDefaults_LT::lt_setObj(QStringLiteral("u-bench"), QStringLiteral("uuid"));
        LTUser::resetCachedUserId();
        for (QObject& owner : owners)
            NotificationCenter::defaultCenter().addObserver(&owner, NFCK_SocketUpdateQuotations, [this](const Notification& n) {
                // A notification whose object is not a quote, or is a null one, is not counted.
                if (n.object.value<std::shared_ptr<QuotationMO>>()) ++seen;
            });
        SocketManager::sharedSocketServe().setQuoConnMethod({QVariantMap{
            {"k", StartupRoutes::quoteTokenWireForm(peer.keys().quoteToken, peer.keys())}, {"url", peer.endpoints().host}, {"port", peer.endpoints().quoteTcpPort}, {"type", 1}}});
        // The condition is evaluated on the broker's thread, while the client's side of the login
        // moves on in the event rounds between two checks.
        if (!spinUntil([&] { return onPeer([&] { return peer.quoteTcp().authenticatedCount() == 1; }); })) return;
        OnlykeyManager::insertRTC(OnlykeyManager::kDefaultKeys);
        if (!spinUntil([&] { return onPeer([&] { return peer.quoteTcp().subscribedKeys().size() == 7; }); })) return;
        onPeer([&] {
            bytes = batch(peer.quoteBook());
            return true;
        });
        ready = true;
    }

    // Must not be called from the broker's own thread: a blocking queued call to the thread one is
    // on deadlocks.
    bool onPeer(const std::function<bool()>& fn)
    {
        bool result = false;
        QMetaObject::invokeMethod(peerObject, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    void send()
    {
        // Queued, not blocking: the main thread goes straight on to its event loop and takes in
        // quotes while the broker is still writing. The bytes are not changed after the
        // constructor, so both threads only read them.
        QMetaObject::invokeMethod(peerObject, [this] { peerObject->quoteTcp().sendRaw(bytes); }, Qt::QueuedConnection);
    }
};

Loopback& loopback()
{
    // Never deleted, because destroying a QThread that still runs aborts the process.
    static Loopback* l = new Loopback();  // kept for the whole run
    return *l;
}
} // namespace

static void BM_QuoteIngestEndToEnd(benchmark::State& state)
{
    Loopback& l = loopback();
    if (!l.ready) {
        state.SkipWithError("the broker did not come up");
        return;
    }
    for (auto _ : state) {
        // Counted from the present value, as seen is never reset between iterations.
        const qint64 target = l.seen + qint64(kLines) * kObservers;
        l.send();
        if (!spinUntil([&] { return l.seen >= target; })) {
            state.SkipWithError("quotes were lost");
            return;
        }
    }
    // Items are lines here, not deliveries, so the rates of the three benchmarks can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * kLines);
}

static void BM_QuoteParseAlone(benchmark::State& state)
{
    Loopback& l = loopback();
    QuoteLineReader reader(QuoteLineReader::Transport::Tcp);
    for (auto _ : state) {
        // A new buffer for each iteration, so no remainder of one pass can reach the next.
        QuoteFrameBuffer buffer;
        for (const QByteArray& frame : buffer.append(l.bytes)) benchmark::DoNotOptimize(reader.read(QByteArrayView(frame)));
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// The main thread's share alone: the hub patch and the notification to the ten observers.
static void BM_QuoteDeliverAlone(benchmark::State& state)
{
    Loopback& l = loopback();
    QuoteLineReader reader(QuoteLineReader::Transport::Tcp);
    QuoteFrameBuffer buffer;
    std::vector<std::shared_ptr<QuotationMO>> quotes;
    // Parsed ahead of the timed loop, which then posts the same records again in every iteration.
    for (const QByteArray& frame : buffer.append(l.bytes)) quotes.push_back(reader.read(QByteArrayView(frame)));
    for (auto _ : state)
        for (const auto& q : quotes) {
            LTPublicData::sharedData().updateQuoMo(q);
            NotificationCenter::defaultCenter().post(NFCK_SocketUpdateQuotations, QVariant::fromValue(q));
        }
    state.SetItemsProcessed(state.iterations() * kLines);
}

// Wall time, since the wait for the broker's thread and the socket hardly shows in the main
// thread's CPU time. It also adds the "/real_time" ending that the goal's names need.
BENCHMARK(BM_QuoteIngestEndToEnd)->UseRealTime();
BENCHMARK(BM_QuoteDeliverAlone)->UseRealTime();
BENCHMARK(BM_QuoteParseAlone)->UseRealTime();
// From the socket to the watching views a quote costs at most five times its parsing alone.
QV_BENCH_GOAL("BM_QuoteIngestEndToEnd/real_time", "BM_QuoteParseAlone/real_time", 5)
QV_BENCH_MAIN()
