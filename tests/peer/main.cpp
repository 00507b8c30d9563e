// qv-peer: the simulated broker as a program, for local runs and for tests that want it as a
// child process. Prints one line per listener, the deployment and CA files, then "ready".
#include "Peer.h"
#include "PeerAccount.h"
#include "PeerMarket.h"
#include "PeerRewards.h"
#include "PeerStrategy.h"
#include "PeerTrading.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// End 0 is read by the event loop and end 1 is written by the signal handler. They are global
// because a handler receives nothing but the signal number.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context, so it does nothing but write(), which is async-signal-safe. The byte's
// value carries no meaning; its arrival wakes the notifier.
void onStopSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_signalPipe[1], &c, 1);
}

// SIGTERM and SIGINT end the event loop through a socket pair (a signal handler may not call Qt).
void quitOnStopSignals(QCoreApplication& app)
{
    // Without the pair no handler is installed, so both signals keep their default action and
    // still end the process.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] {
        char c = 0;
        // The byte has to be taken out: the notifier fires for as long as the socket stays
        // readable.
        [[maybe_unused]] const auto n = ::read(g_signalPipe[0], &c, 1);
        app.quit();
    });
    // The handlers are installed last, once the pair and its notifier exist, so a signal can never
    // write to an unopened descriptor.
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    // System calls such as read() that a signal interrupts are resumed instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qv-peer"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The simulated broker: API, static pages, region list, IP lookup, analytics collector, "
        "quote feeds and push channel on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption deployOut(QStringLiteral("deploy-out"),
                                       QStringLiteral("Where to write the deployment file (default: a temporary folder)."),
                                       QStringLiteral("path"));
    const QCommandLineOption timeLimit(QStringLiteral("time-limit"),
                                       QStringLiteral("Stop by itself after this many seconds (default 3600)."),
                                       QStringLiteral("seconds"), QStringLiteral("3600"));
    const QCommandLineOption plainHttp(QStringLiteral("plain-http"), QStringLiteral("Serve plain HTTP instead of HTTPS."));
    const QCommandLineOption portBase(QStringLiteral("port-base"),
                                      QStringLiteral("Listen on fixed ports n, n+1, ... instead of ports chosen by the system."),
                                      QStringLiteral("n"));
    const QCommandLineOption quoteRate(QStringLiteral("quote-rate"),
                                       QStringLiteral("Quotes per second on each subscribed quote connection (default 4)."),
                                       QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption demoTrades(QStringLiteral("demo-trades"),
                                        QStringLiteral("Open two positions and one pending order on the demo account (not on one "
                                                       "kept in the state file)."));
    const QCommandLineOption noAccountPushes(QStringLiteral("no-account-pushes"),
                                             QStringLiteral("Send no account pushes when positions, pending orders or the balance change."));
    const QCommandLineOption products(QStringLiteral("products"),
                                      QStringLiteral("List this many products (default 12; more are made-up currency pairs)."),
                                      QStringLiteral("n"));
    const QCommandLineOption demoFavorites(QStringLiteral("demo-favorites"),
                                           QStringLiteral("Accounts start with the first n products as their favourites (default: two)."),
                                           QStringLiteral("n"));
    const QCommandLineOption demoPositions(QStringLiteral("demo-positions"),
                                           QStringLiteral("Open n positions of 0.01 lots on the demo account, spread over its favourites (its balance raised for their margin; "
                                                          "not on one kept in the state file)."),
                                           QStringLiteral("n"));
    const QCommandLineOption stateFile(QStringLiteral("state-file"),
                                       QStringLiteral("Keep the sessions, the favourites, the registered accounts and every account's "
                                                      "ledger (positions, pending orders, history, balance, credits, deposits) in this file "
                                                      "(mode 0600) across runs: read at start, written at every change. The certificates "
                                                      "are kept beside it, in <path>.tls.pem (mode 0600), and served again; the ports "
                                                      "in <path>.ports.json, listened on again unless --port-base is given (a kept port "
                                                      "another program holds is replaced by a new one, with a warning)."),
                                       QStringLiteral("path"));
    const QCommandLineOption endLostSessions(
        QStringLiteral("end-lost-sessions"),
        QStringLiteral("Answer a trade token this broker does not hold as a lost session on every channel (API \"00019\" "
                       "or \"00020\", push message 201), instead of opening a trading account for it."));
    parser.addOptions({deployOut, timeLimit, plainHttp, portBase, quoteRate, demoTrades, products, demoFavorites, demoPositions,
                       noAccountPushes, stateFile, endLostSessions});
    // Handles --help and unknown options by ending the program itself, so nothing below runs after
    // a malformed command line.
    parser.process(app);

    QTextStream out(stdout);
    // Both streams are buffered. What is written to err before an early return reaches the
    // terminal when the stream is destroyed at the end of main().
    QTextStream err(stderr);
    PeerOptions options;
    options.deployOut = parser.value(deployOut);
    options.plainHttp = parser.isSet(plainHttp);
    // The option is worded as a negative and the field as a positive, hence the inversion: account
    // pushes are on unless the option is given.
    options.accountPushes = !parser.isSet(noAccountPushes);
    options.stateFile = parser.value(stateFile);
    options.endLostSessions = parser.isSet(endLostSessions);
    bool ok = true;
    options.timeLimitSeconds = parser.value(timeLimit).toInt(&ok);
    // The default of 3600 takes the same path as a given value. Text that is not a number clears
    // ok, while 0 and negative numbers parse but are refused, so there is no way to ask for an
    // unlimited run.
    if (!ok || options.timeLimitSeconds <= 0) {
        err << "qv-peer: --time-limit needs a positive number of seconds\n";
        return 2;
    }
    if (parser.isSet(portBase)) {
        const int base = parser.value(portBase).toInt(&ok);
        // The upper bound leaves room for eight more ports above the base: 65527 + 8 = 65535. It
        // also means the cast to quint16 below cannot cut the number off.
        if (!ok || base < 1024 || base > 65535 - 8) {
            err << "qv-peer: --port-base needs a port from 1024 to 65527\n";
            return 2;
        }
        options.portBase = quint16(base);
    }

    options.quoteRate = parser.value(quoteRate).toInt(&ok);
    // Zero is a valid rate here, unlike for the time limit. toInt() sets ok both ways, so no
    // earlier result lingers in it.
    if (!ok || options.quoteRate < 0 || options.quoteRate > 10000) {
        err << "qv-peer: --quote-rate needs a number from 0 to 10000\n";
        return 2;
    }

    // A count option: absent gives `fallback`, anything but a whole number in [low, high] stops the peer.
    auto count = [&](const QCommandLineOption& option, int low, int high, int fallback, int* out) {
        // The fallback is not checked against the range, which lets a caller pick a value outside
        // it to mean "not given".
        if (!parser.isSet(option)) {
            *out = fallback;
            return true;
        }
        bool isNumber = false;
        *out = parser.value(option).toInt(&isNumber);
        // With the range 1 to 2000, "12" passes, while "0", "2001" and "12.5" all end in the
        // message below.
        if (isNumber && *out >= low && *out <= high) return true;
        err << "qv-peer: --" << option.names().constFirst() << " needs a number from " << low << " to " << high << "\n";
        return false;
    };
    int productCount = 0, favoriteCount = 0, positionCount = 0;
    // Absent products give 0, which leaves the market's own list alone. Absent favourites give -1,
    // because 0 is a real request for an empty list. The || stops at the first bad option, so one
    // message is printed even when several are wrong.
    if (!count(products, 1, 2000, 0, &productCount) || !count(demoFavorites, 0, 2000, -1, &favoriteCount)
        || !count(demoPositions, 0, 1000, 0, &positionCount))
        return 2;

    // Needs the application object, as the notifier belongs to it. A signal that comes during the
    // start below is not lost: its byte waits in the socket until an event loop reads it.
    quitOnStopSignals(app);
    Peer peer;
    if (productCount > 0) peer.market().setProductCount(productCount);
    QObject::connect(&peer, &Peer::timeLimitReached, &app, &QCoreApplication::quit);
    // Exit code 1 means the peer could not be brought up; 2 is kept for bad options.
    if (!peer.start(options)) {
        err << "qv-peer: " << peer.errorString() << "\n";
        return 1;
    }
    // What a person running the client sees: the activity buttons' pictures, a login prize with its
    // ticket and draw, and the welfare centre's tabs.
    peer.rewards().quickIconBase = peer.staticHostUrl() + QStringLiteral("activity/icons/");
    // The path is joined without a slash of its own, so it relies on staticHostUrl() ending in
    // one. The draw is built from the market's clock, not from the system's.
    peer.rewards().loginDreamPlan = PeerRewards::monthlyDraw(peer.market().nowMs(), peer.staticHostUrl() + QStringLiteral("activity/icons/quick_5.png"));
    // Builds one tab as JSON. None of the tabs can be closed, and their links start from the
    // static site's URL, where the pictures above use the static host's.
    auto welfareTab = [&peer](const char* title, const char* page) {
        return QJsonObject{{QStringLiteral("title"), QLatin1String(title)}, {QStringLiteral("canClose"), false},
                           {QStringLiteral("jumpLink"), peer.staticSiteUrl() + QLatin1String(page)}};
    };
    peer.rewards().welfareTitles = {welfareTab("Daily rewards", "activity/welfare/daily.html"),
                                    welfareTab("Trading tasks", "activity/welfare/tasks.html"),
                                    welfareTab("Invite friends", "activity/welfare/invite.html")};
    // Every list of the strategy page shows each product once.
    peer.strategy().productsPerCategory = int(peer.market().products().size());
    // A demo account kept in the state file is as its user left it.
    const bool demoKept = peer.keptLedgerOf(PeerAccount::kDemoUuid);
    // Skipping a kept account also stops the trades from piling up: otherwise each run with the
    // same state file would add another set.
    if (parser.isSet(demoTrades) && !demoKept) {
        // The account is kept across logins; the login only sets its token (a kept session's stays).
        auto& trading = peer.trading();
        // The account may exist already, and then it is used as it is. It is looked up again
        // afterwards because addUser() is not relied on to have made it.
        if (!trading.accountOf(PeerAccount::kDemoUuid)) trading.addUser(PeerAccount::kDemoUuid, QString());
        if (auto* a = trading.accountOf(PeerAccount::kDemoUuid)) {
            const auto* eur = peer.market().product(QStringLiteral("EURUSD"));
            const auto* gold = peer.market().product(QStringLiteral("XAUUSD"));
            // Each trade depends on its product being in the market's list. The results are not
            // looked at, so a refused trade here does not stop the peer, unlike in the
            // --demo-positions loop below.
            if (eur) trading.open(*a, eur->id, QStringLiteral("2"), QStringLiteral("0.5"), {}, {}, false, false, QStringLiteral("100"));
            if (gold) trading.open(*a, gold->id, QStringLiteral("1"), QStringLiteral("0.1"), {}, {}, false, false, QStringLiteral("100"));
            // The order's price is the current ask less 400 in the quote's integer units, turned
            // into text by priceText(), so it follows the market instead of being fixed.
            if (eur)
                trading.placePending(*a, eur->id, QStringLiteral("2"), QStringLiteral("0.2"),
                                     PeerMarket::priceText(*eur, peer.market().quote(*eur).ask - 400), {}, {}, QStringLiteral("100"));
        }
    }
    // Has to come before the positions are opened, since they are spread over the favourites set
    // here. A count of 0 does enter and leaves an empty list; -1 skips the block and keeps the
    // account's defaults.
    if (favoriteCount >= 0 && peer.account()) {
        QStringList favorites;
        // Takes products in the market's order. With 12 products, a count of 3 gives the first
        // three codes and a count of 20 gives all 12.
        for (const auto& p : peer.market().products())
            if (favorites.size() < favoriteCount) favorites << p.code;
        peer.account()->favorites = favorites;
    }
    if (positionCount > 0 && !demoKept) {
        auto& trading = peer.trading();
        // Repeated from the block above because either option can be given without the other.
        if (!trading.accountOf(PeerAccount::kDemoUuid)) trading.addUser(PeerAccount::kDemoUuid, QString());
        const QStringList favorites = peer.account() ? peer.account()->favoritesOf(PeerAccount::kDemoUuid) : QStringList();
        // With no favourites, every position goes on the market's first product. The list is
        // therefore never empty, which the modulo and constFirst() below depend on.
        const QStringList codes = !favorites.isEmpty() ? favorites : QStringList{peer.market().products().constFirst().code};
        // The balance grows by 200,000 cents, or 2,000.00, for each position: five positions add
        // 1,000,000 cents. The product is computed in 64 bits and added once, before the first
        // position is opened.
        if (auto* a = trading.accountOf(PeerAccount::kDemoUuid)) {
            // Money enough for the margin of every position.
            a->balanceCents += qint64(positionCount) * 200'000;
            // The third argument of open() alternates with i while the favourites rotate. With
            // three favourites A, B and C the sequence is A "2", B "1", C "2", A "1"; with an even
            // number of them, each favourite keeps the same value throughout.
            for (int i = 0; i < positionCount; ++i) {
                // On each favourite in turn; where its margin does not fit, on the first favourite.
                auto openOn = [&](const QString& code) {
                    const auto* product = peer.market().product(code);
                    // The type is spelled out because a lambda's return statements must all deduce
                    // the same type, here the one open() gives back.
                    if (!product) return PeerTrading::Result{QStringLiteral("unknown product"), QString(), QString()};
                    return trading.open(*a, product->id, QString::fromLatin1(i % 2 ? "1" : "2"), QStringLiteral("0.01"), {}, {}, false,
                                        false, QStringLiteral("100"));
                };
                auto opened = openOn(codes.at(i % codes.size()));
                // Any failure leads to the second try, not just a lack of margin. It uses the same
                // i, so the third argument stays as it was.
                if (!opened.ok()) opened = openOn(codes.constFirst());
                // One position that fails twice ends the program before "ready" is printed, so a
                // caller never sees a peer with fewer positions than it asked for. The number in
                // the message counts from 1.
                if (!opened.ok()) {
                    err << "qv-peer: position " << i + 1 << " could not be opened: " << opened.error << "\n";
                    return 1;
                }
            }
        }
    }
    for (const auto& [name, address] : peer.listenerAddresses()) out << name << " " << address << "\n";
    out << "deploy " << peer.deployFile() << "\n";
    out << "ca " << peer.caFile() << "\n";
    out << "demo " << PeerAccount::kDemoUser << " " << PeerAccount::kDemoPassword << "\n";
    // Qt::endl also flushes, which sends the lines above along with this one. A parent process
    // reading through a pipe could otherwise wait forever on text still in the buffer.
    out << "ready" << Qt::endl;
    const int rc = app.exec();
    // Reached after a stop signal or the time limit, both of which just leave the event loop. The
    // peer is thus shut down here in ordinary code, while the application object still exists.
    peer.stop();
    return rc;
}
