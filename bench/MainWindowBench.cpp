// The running client's cost: the main window as the client program composes it, logged in with a kept
// login, against the simulated broker (its own process) over loopback. Each scene is a child process
// of this program, so the CPU time (getrusage) and the resident memory (/proc/self/statm) it reads are
// the client's alone; the broker and the web engine's helper processes are not counted.
//
//   MainWindowBench            the short scenes (about two minutes), figures and goals
//   MainWindowBench --long     resident memory over a long run on the trading tab
//
// The short scenes run side by side, so the scenes a ratio compares see the same machine:
//   base          10 products, 1 position: the trading tab idle, then again after every tab was shown
//   products100   100 products listed, the same 8 favourites subscribed
//   positions100  100 positions over the same 8 products
//   xcb           the base scene on a virtual X display (software OpenGL: its CPU figure has no goal),
//                 then a trader's long walk (every product on every chart period, the pop-up windows
//                 opened and closed, the languages with the most glyphs, both themes), a logout, the
//                 same login and every tab again; its resident memory after each step has goals
// Every scene streams 20 quotes a second over the 8 subscribed products.
// With QV_PAINT_CENSUS set, a scene (`--scene base`) also writes what it painted while measured, by
// widget, to standard error; with QV_MEMORY_CENSUS set, each memory reading also lists the top-level
// windows alive there.
#include "BenchRatio.h"
#include "PeerAccount.h"

#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartView.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/QuoteObserver.h"
#include "net/LTResponse.h"
#include "platform/WebRendering.h"
#include "net/RequestCenter.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/AppDelegate.h"
#include "shell/AppInstanceGuard.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "shell/ViewController.h"
#include "shell/WindowCenter.h"
#include "chart/view/LTChartHead.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "strategy/TacticsView.h"
#include "ui/BaseWindow.h"
#include "ui/LTPushButton.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QPaintEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------- the process's own counters

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    if (fields.size() < 2) return -1;
    return double(fields.at(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Where the resident memory is, from /proc/self/smaps: the heap's free space the allocator keeps,
// anonymous memory (the heap and its arenas, images, the software GL), shared memory (the X
// server's window images) and mapped files (code, fonts, resources).
struct ResidentParts {
    double anonMb = 0, shmMb = 0, fileMb = 0;
};

ResidentParts residentParts()
{
    ResidentParts parts;
    QFile f(QStringLiteral("/proc/self/smaps"));
    if (!f.open(QIODevice::ReadOnly)) return parts;
    enum { Anon, Shm, File } kind = Anon;
    // A file of /proc has no size: read whole, not to its end.
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("Rss:")) {
            const double mb = line.mid(4).trimmed().split(' ').value(0).toDouble() / 1024.0;
            (kind == Anon ? parts.anonMb : kind == Shm ? parts.shmMb : parts.fileMb) += mb;
            continue;
        }
        // A mapping's first line: "start-end perms offset dev inode [path]".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || !fields.at(0).contains('-') || fields.at(0).endsWith(':')) continue;
        const QByteArray path = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArray();
        if (path.isEmpty() || path.startsWith('[')) kind = Anon;
        else if (path.startsWith("/SYSV") || path.startsWith("/dev/shm") || path.startsWith("/memfd:") || path.contains("(deleted)"))
            kind = Shm;
        else kind = File;
    }
    return parts;
}

void figure(const QString& key, double value);

// With QV_MEMORY_CENSUS set: the top-level windows alive (those with a window of the platform, and
// those of them hidden, whose backing stores stay), written to standard error.
void memoryCensus(const QString& label)
{
    if (!qEnvironmentVariableIsSet("QV_MEMORY_CENSUS")) return;
    const QWidgetList tops = QApplication::topLevelWidgets();
    int native = 0, hidden = 0;
    QMap<QString, int> kinds;
    for (QWidget* w : tops) {
        if (!w->windowHandle()) continue;
        ++native;
        if (!w->isVisible()) ++hidden;
        kinds[QStringLiteral("%1 %2x%3 %4").arg(QString::fromLatin1(w->metaObject()->className())).arg(w->width()).arg(w->height())
                  .arg(w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))] += 1;
    }
    std::fprintf(stderr, "memory census of %s: %d top-level widgets, %d with a platform window, %d of them hidden\n",
                 qUtf8Printable(label), int(tops.size()), native, hidden);
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) std::fprintf(stderr, "  %dx %s\n", it.value(), qUtf8Printable(it.key()));
    // The surfaces web pages are drawn into, each keeping a picture of its size.
    for (QWidget* w : tops)
        for (QWidget* surface : w->findChildren<QWidget*>())
            if (surface->inherits("QQuickWidget")) {
                QString path;
                for (QWidget* p = surface->parentWidget(); p && path.count(u'<') < 4; p = p->parentWidget())
                    path += QStringLiteral(" < ") + QString::fromLatin1(p->metaObject()->className());
                std::fprintf(stderr, "  surface %dx%d %s%s\n", surface->width(), surface->height(),
                             surface->isVisible() ? "shown" : "hidden", qUtf8Printable(path));
            }
}

// The resident memory and its parts under that label.
void memoryFigures(const QString& label)
{
    memoryCensus(label);
    figure(label + QStringLiteral("_rss_mb"), residentMb());
    figure(label + QStringLiteral("_heap_mb"), heapMb());
    figure(label + QStringLiteral("_heap_free_mb"), double(mallinfo2().fordblks) / (1024.0 * 1024.0));
    figure(label + QStringLiteral("_heap_mapped_mb"), double(mallinfo2().hblkhd) / (1024.0 * 1024.0));
    const ResidentParts parts = residentParts();
    figure(label + QStringLiteral("_anon_mb"), parts.anonMb);
    figure(label + QStringLiteral("_shm_mb"), parts.shmMb);
    figure(label + QStringLiteral("_file_mb"), parts.fileMb);
}

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        spin(20);
    }
    return true;
}

// ---------------------------------------------------------------- a scene (child process)

struct SceneSpec {
    const char* name;
    int products;
    int positions;
    bool visitTabs;
    bool xcb;
    bool relogin = false;  // after the tabs: a logout, the same login again and every tab once more
    bool walk = false;     // before the logout: a trader's long walk, the memory after each step
};

constexpr SceneSpec kScenes[] = {
    {"base", 10, 1, true, false},
    {"products100", 100, 1, false, false},
    {"positions100", 10, 100, false, false},
    {"xcb", 10, 1, true, true, true, true},
};

// Shortened from a 20 s warm-up and 60 s average so that the short scenes stay within about two
// minutes; `--long` keeps the full lengths for memory.
struct Timing {
    int warmMs = 15000;
    int measureMs = 30000;
    int afterTabsWarmMs = 10000;
    int afterTabsMeasureMs = 30000;
    int tabMs = 1500;
    int settleMinutes = 10;   // --long: resident memory after this long on the trading tab
    int growthMinutes = 30;   // --long: and its growth over this long after that
};

constexpr int kQuoteRate = 20;
constexpr int kFavorites = 8;

void figure(const QString& key, double value)
{
    std::printf("figure %s %.6g\n", qUtf8Printable(key), value);
    std::fflush(stdout);
}

class Scene {
public:
    Scene(const SceneSpec& spec, const Timing& timing, bool longRun) : m_spec(spec), m_timing(timing), m_long(longRun) {}

    int run()
    {
        QElapsedTimer launch;
        launch.start();
        if (!startPeer()) return 1;
        if (!keepLogin()) return 1;

        // What the client program does: the main window first, then the delegate's start-up steps.
        // Start-up is timed from here, the login being kept from before.
        launch.restart();
        AppInstanceGuard instance;
        if (!instance.claim(AppInstanceGuard::currentServerName())) {
            std::fprintf(stderr, "another client holds this config folder\n");
            return 1;
        }
        AppDelegate delegate;
        ViewController window;
        window.resize(1600, 1000);
        qint64 firstPaint = -1, firstQuote = -1, paintAfterQuote = -1;
        PaintWatch watch([&](QObject* o) {
            if (firstPaint < 0 && o == &window) firstPaint = launch.elapsed();
            if (firstQuote >= 0 && paintAfterQuote < 0) paintAfterQuote = launch.elapsed();
        });
        qApp->installEventFilter(&watch);
        countQuotes([&] {
            if (firstQuote < 0) firstQuote = launch.elapsed();
        });
        delegate.attachMainWindow(&window);
        window.show();
        delegate.applicationDidFinishLaunching();
        if (!waitFor([&] { return paintAfterQuote >= 0; }, 60000)) {
            std::fprintf(stderr, "no quote reached the main window within a minute\n");
            return 1;
        }
        qApp->removeEventFilter(&watch);
        figure(QStringLiteral("startup_painted_ms"), double(firstPaint));
        figure(QStringLiteral("startup_first_quote_ms"), double(firstQuote));
        figure(QStringLiteral("startup_quote_painted_ms"), double(paintAfterQuote));
        if (!window.isVisible() || !LTUser::hasLogin()) {
            std::fprintf(stderr, "the main window is not shown logged in\n");
            return 1;
        }
        // What is measured is the window a person sees: its chart on a product, with its bars.
        const LTChartView* chart = window.midView->chartBox()->cv();
        if (!waitFor([&] { return chart->mo && !chart->list.empty(); }, 60000)) {
            std::fprintf(stderr, "the main chart shows no product with bars within a minute\n");
            return 1;
        }
        figure(QStringLiteral("startup_chart_bars"), double(chart->list.size()));

        if (m_long) return runLong(window);
        measure(QStringLiteral("idle"), m_timing.warmMs, m_timing.measureMs);
        if (m_spec.visitTabs) {
            visitEveryTab(window);
            measure(QStringLiteral("tabs"), m_timing.afterTabsWarmMs, m_timing.afterTabsMeasureMs);
        }
        if (m_spec.walk) walk(window);
        if (m_spec.relogin) {
            // As the account menu's logout and the login window's reply do.
            LTUser::logout();
            NotificationCenter::defaultCenter().post(NFCK_Logout);
            spin(m_timing.tabMs);
            if (!keepLogin()) return 1;
            NotificationCenter::defaultCenter().post(NFCK_Login);
            delegate.checkLogin();  // the login window goes and the main window shows again
            const auto charted = [&] {
                const LTChartView* cv = window.midView->chartBox()->cv();
                return window.isVisible() && cv->mo && !cv->list.empty();
            };
            if (!waitFor(charted, 60000)) {
                const LTChartView* cv = window.midView->chartBox()->cv();
                std::fprintf(stderr, "the main chart shows no product with bars within a minute of the new login (window %s, product %s, %d bars)\n",
                             window.isVisible() ? "shown" : "hidden", cv->mo ? "set" : "none", int(cv->list.size()));
                return 1;
            }
            visitEveryTab(window);
            measure(QStringLiteral("relogin"), m_timing.afterTabsWarmMs, m_timing.afterTabsMeasureMs);
        }
        return 0;
    }

    void stopPeer()
    {
        if (m_peer.state() == QProcess::NotRunning) return;
        m_peer.terminate();
        if (!m_peer.waitForFinished(5000)) m_peer.kill();
        m_peer.waitForFinished(2000);
    }

private:
    class PaintWatch final : public QObject {
    public:
        explicit PaintWatch(std::function<void(QObject*)> onPaint) : m_onPaint(std::move(onPaint)) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) m_onPaint(o);
            return false;
        }

    private:
        std::function<void(QObject*)> m_onPaint;
    };

    bool startPeer()
    {
        const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/../qv-peer");
        const QString deploy = QDir::home().filePath(QStringLiteral("deploy.json"));
        const int lifetime = m_long ? (m_timing.settleMinutes + m_timing.growthMinutes + 10) * 60 : 900;
        m_peer.setProcessChannelMode(QProcess::SeparateChannels);
        m_peer.setStandardErrorFile(QDir::home().filePath(QStringLiteral("peer.log")));
        m_peer.start(exe, {QStringLiteral("--deploy-out"), deploy, QStringLiteral("--time-limit"), QString::number(lifetime),
                           QStringLiteral("--quote-rate"), QString::number(kQuoteRate), QStringLiteral("--products"),
                           QString::number(m_spec.products), QStringLiteral("--demo-favorites"), QString::number(kFavorites),
                           QStringLiteral("--demo-positions"), QString::number(m_spec.positions)});
        QString ca;
        const bool ready = waitFor([&] {
            while (m_peer.canReadLine()) {
                const QString line = QString::fromUtf8(m_peer.readLine()).trimmed();
                if (line.startsWith(u"ca ")) ca = line.mid(3);
                if (line == u"ready") return true;
            }
            return m_peer.state() == QProcess::NotRunning;
        }, 30000);
        if (!ready || m_peer.state() == QProcess::NotRunning) {
            std::fprintf(stderr, "the simulated broker did not start (%s)\n", qUtf8Printable(exe));
            return false;
        }
        qputenv("QV_DEPLOY", deploy.toUtf8());
        DeploySettings::shared().reload();
        // The web views trust the broker's certificate as a person's run does (scripts/peer-env.sh).
        const QString nss = QDir::home().filePath(QStringLiteral(".pki/nssdb"));
        if (!ca.isEmpty() && QDir().mkpath(nss) && !QStandardPaths::findExecutable(QStringLiteral("certutil")).isEmpty()) {
            QProcess::execute(QStringLiteral("certutil"), {QStringLiteral("-N"), QStringLiteral("-d"), QStringLiteral("sql:") + nss,
                                                           QStringLiteral("--empty-password")});
            QProcess::execute(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), QStringLiteral("sql:") + nss,
                                                           QStringLiteral("-n"), QStringLiteral("qv-peer"), QStringLiteral("-t"),
                                                           QStringLiteral("C,,"), QStringLiteral("-i"), ca});
        }
        return true;
    }

    // The demo account logged in once and the login kept, as a person's earlier run leaves it.
    bool keepLogin()
    {
        bool done = false, ok = false;
        RequestCenter::reqLoginWithUserName(PeerAccount::kDemoUser, QString(), PeerAccount::kDemoPassword, [&](const LTResponse& r) {
            done = true;
            ok = r.success();
            if (ok) LTUser::saveUser(r.resDict());
            else std::fprintf(stderr, "login failed: %s\n", qUtf8Printable(r.message()));
        });
        if (!waitFor([&] { return done; }, 30000) || !ok) return false;
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
        NSUserDefaults_LT::lt_setObj(PeerAccount::kDemoUser, QStringLiteral("Key_userName"));
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_isEmailLogin"));
        return LTUser::hasLogin();
    }

    // Counts the quotes the feeds deliver for the subscribed products.
    void countQuotes(std::function<void()> first)
    {
        static const char* const codes[kFavorites] = {"EURUSD", "XAUUSD", "BTCUSD", "GBPUSD", "USDJPY", "USOIL", "USDX", "AUDUSD"};
        for (const char* code : codes) {
            m_watches.push_back(std::make_unique<QuoteObserver>());
            m_watches.back()->observe(&m_context, QString::fromLatin1(code), [this, first](const std::shared_ptr<QuotationMO>&) {
                ++m_quotes;
                first();
            });
        }
    }

    // With QV_PAINT_CENSUS set, the paint events of the measured time by widget (how many, how many
    // pixels and how long each widget's own painting took), written to standard error. Finds what
    // repaints while the client idles.
    class PaintCensus {
    public:
        void add(QObject* o, const QPaintEvent* e, qint64 ns)
        {
            const auto* w = static_cast<QWidget*>(o);
            QString name = QString::fromLatin1(o->metaObject()->className());
            if (!o->objectName().isEmpty()) name += u'#' + o->objectName();
            if (const QWidget* p = w->parentWidget()) name += QStringLiteral(" in ") + QString::fromLatin1(p->metaObject()->className());
            Entry& entry = m_entries[name];
            ++entry.count;
            entry.ns += ns;
            for (const QRect& r : e->region()) entry.pixels += qint64(r.width()) * r.height();
        }
        void addPass(qint64 ns)
        {
            ++m_passes;
            m_passNs += ns;
        }
        void print(double seconds) const
        {
            std::fprintf(stderr, "paint passes %.1f/s, %.2f ms/s in all\n", double(m_passes) / seconds, double(m_passNs) / 1e6 / seconds);
            QList<QPair<qint64, QString>> rows;
            for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
                rows.append({it->ns, QStringLiteral("%1/s %2 kpx/s %3 ms/s  %4")
                                         .arg(double(it->count) / seconds, 7, 'f', 1)
                                         .arg(double(it->pixels) / seconds / 1000.0, 8, 'f', 1)
                                         .arg(double(it->ns) / 1e6 / seconds, 6, 'f', 3)
                                         .arg(it.key())});
            std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            for (const auto& row : rows) std::fprintf(stderr, "paint %s\n", qUtf8Printable(row.second));
        }

    private:
        struct Entry {
            qint64 count = 0;
            qint64 pixels = 0;
            qint64 ns = 0;
        };
        QMap<QString, Entry> m_entries;
        qint64 m_passes = 0, m_passNs = 0;
    };

public:
    // The application of a scene: it times paint events for the census.
    class TimedApp final : public QApplication {
    public:
        using QApplication::QApplication;
        static inline PaintCensus* census = nullptr;
        bool notify(QObject* o, QEvent* e) override
        {
            if (!census || (e->type() != QEvent::Paint && e->type() != QEvent::UpdateRequest) || !o->isWidgetType())
                return QApplication::notify(o, e);
            QElapsedTimer t;
            t.start();
            const bool r = QApplication::notify(o, e);
            if (e->type() == QEvent::Paint) census->add(o, static_cast<QPaintEvent*>(e), t.nsecsElapsed());
            else census->addPass(t.nsecsElapsed());
            return r;
        }
    };

private:
    void measure(const QString& label, int warmMs, int measureMs)
    {
        spin(warmMs);
        const double cpu0 = cpuSeconds();
        const qint64 quotes0 = m_quotes;
        QElapsedTimer wall;
        wall.start();
        PaintCensus census;
        const bool counting = qEnvironmentVariableIsSet("QV_PAINT_CENSUS");
        if (counting) TimedApp::census = &census;
        spin(measureMs);
        if (counting) {
            TimedApp::census = nullptr;
            std::fprintf(stderr, "paint census of %s:\n", qUtf8Printable(label));
            census.print(double(wall.elapsed()) / 1000.0);
        }
        const double cpu = cpuSeconds() - cpu0;
        const double seconds = double(wall.elapsed()) / 1000.0;
        const qint64 quotes = m_quotes - quotes0;
        figure(label + QStringLiteral("_cpu_pct"), 100.0 * cpu / seconds);
        figure(label + QStringLiteral("_quotes_per_s"), double(quotes) / seconds);
        figure(label + QStringLiteral("_cpu_us_per_quote"), quotes > 0 ? 1e6 * cpu / double(quotes) : -1);
        memoryFigures(label);
    }

    // What a trader's long session goes through, the memory after each step (a few seconds after
    // it, the client idle on the trading tab).
    void walk(ViewController& window)
    {
        const auto settled = [&](const char* step) {
            window.leftBar->tapIdxBtnWithIdx(0);
            spin(3 * m_timing.tabMs);
            memoryFigures(QStringLiteral("walk_") + QLatin1String(step));
        };
        // Every product on every chart period.
        LTChartHead* head = window.midView->chartBox()->chartHead();
        const int period = LTChartHead::currentTimeInd(head->chartStyle());
        const QList<std::shared_ptr<QuotationMO>> products = LTPublicData::sharedData().products;
        for (const auto& mo : products) {
            NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, mo->code);
            spin(300);
            for (int p = 0; p < 8; ++p) {
                head->changeTimeInd(p);
                spin(200);
            }
        }
        head->changeTimeInd(period);
        if (!products.isEmpty()) NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, products.first()->code);
        settled("products");

        // The pop-up windows, each looked at and closed.
        const QString code = products.isEmpty() ? QStringLiteral("EURUSD") : products.first()->code;
        const std::function<void()> windows[] = {
            [&] { WindowCenter::showCreateOrderWindow(code); },
            [&] {
                const QList<std::shared_ptr<HoldMO>> holds = LTPublicData::sharedData().holds;
                if (!holds.isEmpty()) WindowCenter::showHoldModifyWindow(holds.first(), {}, {}, {}, {});
            },
            [&] { WindowCenter::showMarketAlertWindow(code); },
            [] { WindowCenter::MsgWindow_showWindow(); },
            [] { WindowCenter::SettingWindow_showView(); },
            [] { WindowCenter::showRechargeWindow(QStringLiteral("bench")); },
            [] { WindowCenter::showWalletInfoWindow(); },
            [&] {
                if (!products.isEmpty()) WindowCenter::showStockDetailsWindow(products.first());
            },
        };
        for (const auto& show : windows) {
            show();
            spin(m_timing.tabMs);
            hideWindows();
        }
        settled("windows");

        // The languages with the most glyphs, every tab shown in each, then back.
        const QString language = WQLanguage::curLanguage();
        for (const char* code : {"de-DE", "vi-VN", "zh-CN"}) {
            WQLanguage::setLanguage(QLatin1String(code));
            NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
            visitEveryTab(window);
            settled(QByteArray("language_").append(QByteArray(code).left(2)).constData());
        }
        WQLanguage::setLanguage(language);
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);

        // Both themes, every tab shown in each, ending on the one it started with.
        const bool day = DayNightThemeManager::sharedData().isDay();
        for (bool d : {!day, day}) {
            DayNightThemeManager::sharedData().changeTheme(d);
            visitEveryTab(window);
        }
        settled("themes");
    }

    // The windows a step opened are closed again, as a person closes them.
    static void hideWindows()
    {
        const QList<QPointer<BaseWindow>> windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w && w->isVisible()) w->hideAction();
    }

    // Every tab of the left bar once (the strategy page with each of its pages), then the trading tab.
    void visitEveryTab(ViewController& window)
    {
        for (int i = 1; i < 8; ++i) {
            window.leftBar->tapIdxBtnWithIdx(i);
            spin(m_timing.tabMs);
            if (i == 2 && window.tacticsView) {
                const qint64 shown = window.tacticsView->selIdx();
                for (qint64 k = 0; k < window.tacticsView->tits().size(); ++k) {
                    if (LTPushButton* b = window.tacticsView->btnWithIdx(k)) window.tacticsView->btnAction(b);
                    spin(m_timing.tabMs);
                }
                if (LTPushButton* b = window.tacticsView->btnWithIdx(shown)) window.tacticsView->btnAction(b);
            }
            // The messages and withdrawal entries open windows; they are looked at and closed.
            hideWindows();
        }
        window.leftBar->tapIdxBtnWithIdx(0);
    }

    int runLong(ViewController& window)
    {
        visitEveryTab(window);
        spin(m_timing.settleMinutes * 60000);
        const double settled = residentMb();
        figure(QStringLiteral("long_settled_rss_mb"), settled);
        figure(QStringLiteral("long_settled_heap_mb"), heapMb());
        const int step = 60000;
        for (int m = 0; m < m_timing.growthMinutes; ++m) {
            spin(step);
            figure(QStringLiteral("long_rss_mb_minute_%1").arg(m_timing.settleMinutes + m + 1), residentMb());
        }
        const double end = residentMb();
        figure(QStringLiteral("long_end_rss_mb"), end);
        figure(QStringLiteral("long_end_heap_mb"), heapMb());
        figure(QStringLiteral("long_growth_pct"), 100.0 * (end - settled) / settled);
        return 0;
    }

    SceneSpec m_spec;
    Timing m_timing;
    bool m_long = false;
    QProcess m_peer;
    QObject m_context;
    std::vector<std::unique_ptr<QuoteObserver>> m_watches;
    qint64 m_quotes = 0;
};

int runScene(int argc, char** argv, const SceneSpec& spec, const Timing& timing, bool longRun)
{
    qvbench::prepareWebEngine();
    Scene::TimedApp app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvex Vantro"));
    // As the client starts: web pages drawn by the software scene graph where OpenGL is software.
    WebRendering::chooseForThisMachine();
    qvbench::reachOnlyThisMachine();
    int rc = 1;
    {
        Scene scene(spec, timing, longRun);
        rc = scene.run();
        scene.stopPeer();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // The app-wide singletons live to the end of the process, as in the client; tearing them down
    // after the application is not something the measurement needs.
    _exit(rc);
}

// ---------------------------------------------------------------- the program (parent)

struct SceneRun {
    const SceneSpec* spec = nullptr;
    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<QProcess> process;
    QMap<QString, double> figures;
    bool finished = false;
    bool ok = false;
};

void startScene(SceneRun& r, const QString& self, bool longRun, const Timing& timing)
{
    r.home = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qv-mwbench-XXXXXX"));
    const QString home = r.home->path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("QV_CONFIG_DIR"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("QV_CACHE_DIR"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("QV_SECRET_STORE"), QStringLiteral("file"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), r.spec->xcb ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    if (r.spec->xcb) env.remove(QStringLiteral("DISPLAY"));
    r.process = std::make_unique<QProcess>();
    r.process->setProcessEnvironment(env);
    r.process->setStandardErrorFile(home + QStringLiteral("/client.log"));
    QStringList args{QStringLiteral("--scene"), QString::fromLatin1(r.spec->name)};
    if (longRun)
        args << QStringLiteral("--long") << QStringLiteral("--settle-minutes=%1").arg(timing.settleMinutes)
             << QStringLiteral("--growth-minutes=%1").arg(timing.growthMinutes);
    if (r.spec->xcb) {
        r.process->start(QStringLiteral("xvfb-run"), QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                                                                 QStringLiteral("-screen 0 1920x1080x24"), self} + args);
    } else {
        r.process->start(self, args);
    }
}

void readFigures(SceneRun& r)
{
    while (r.process->canReadLine()) {
        const QList<QByteArray> parts = r.process->readLine().trimmed().split(' ');
        if (parts.size() == 3 && parts.at(0) == "figure") r.figures.insert(QString::fromLatin1(parts.at(1)), parts.at(2).toDouble());
    }
}

// A figure of a scene; NaN when the scene did not report it.
double fig(const SceneRun& r, const char* key) { return r.figures.value(QLatin1String(key), std::nan("")); }

void absoluteGoal(const QString& what, double value, const char* unit, double bound)
{
    if (std::isnan(value)) {
        std::printf("goal (absolute): %s = not measured (<= %g %s): not met\n", qUtf8Printable(what), bound, unit);
        return;
    }
    std::printf("goal (absolute): %s = %.2f %s (<= %g %s): %s\n", qUtf8Printable(what), value, unit, bound, unit,
                value <= bound ? "met" : "not met");
}

void ratioGoal(const QString& work, double w, const QString& baseline, double b, double goal)
{
    // A cost per quote of -1: the scene saw no quote.
    if (std::isnan(w) || std::isnan(b) || w < 0 || b <= 0) {
        std::printf("goal: %s / %s = not measured (<= %g): not met\n", qUtf8Printable(work), qUtf8Printable(baseline), goal);
        return;
    }
    const double ratio = w / b;
    std::printf("goal: %s / %s = %.3f (<= %g): %s\n", qUtf8Printable(work), qUtf8Printable(baseline), ratio, goal,
                ratio <= goal ? "met" : "not met");
}

void printScene(const SceneRun& r)
{
    std::printf("-- %s (%d products, %d positions, %d quotes/s over %d products, %s)%s\n", r.spec->name, r.spec->products,
                r.spec->positions, kQuoteRate, kFavorites, r.spec->xcb ? "xcb on Xvfb" : "offscreen",
                r.ok ? "" : "  FAILED: see its log below");
    for (auto it = r.figures.cbegin(); it != r.figures.cend(); ++it) std::printf("   %-28s %10.2f\n", qUtf8Printable(it.key()), it.value());
    if (!r.ok) std::printf("   log: %s/client.log (kept)\n", qUtf8Printable(r.home->path()));
}

int runParent(bool longRun, const Timing& timing)
{
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<SceneRun> runs;
    const auto add = [&runs](const SceneSpec& s) {
        runs.emplace_back();
        runs.back().spec = &s;
    };
    if (longRun) {
        add(kScenes[0]);
    } else {
        for (const SceneSpec& s : kScenes) {
            if (s.xcb && QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()) continue;
            add(s);
        }
    }
    for (SceneRun& r : runs) startScene(r, self, longRun, timing);
    const int limitMs = longRun ? (timing.settleMinutes + timing.growthMinutes + 5) * 60000 : 480000;
    QElapsedTimer total;
    total.start();
    for (SceneRun& r : runs) {
        const int left = int(std::max<qint64>(1000, limitMs - total.elapsed()));
        QElapsedTimer t;
        t.start();
        while (r.process->state() != QProcess::NotRunning && t.elapsed() < left) {
            r.process->waitForReadyRead(1000);
            readFigures(r);
        }
        if (r.process->state() != QProcess::NotRunning) {
            r.process->kill();
            r.process->waitForFinished(5000);
        }
        readFigures(r);
        r.ok = r.process->exitStatus() == QProcess::NormalExit && r.process->exitCode() == 0;
        if (!r.ok) r.home->setAutoRemove(false);
    }

    std::printf("The client's main window at 1600 x 1000 against the simulated broker; CPU time per wall second of\n"
                "the client process (%% of one core), resident memory (/proc/self/statm) and heap in MB.\n");
    for (const SceneRun& r : runs) printScene(r);
    const SceneRun* base = &runs.front();
    if (longRun) {
        absoluteGoal(QStringLiteral("resident memory after %1 min on the trading tab, every tab shown once").arg(timing.settleMinutes),
                     fig(*base, "long_settled_rss_mb"), "MB", 300);
        absoluteGoal(QStringLiteral("resident memory growth over the next %1 min").arg(timing.growthMinutes),
                     fig(*base, "long_growth_pct"), "%", 2);
        return 0;
    }
    const auto scene = [&](const char* name) -> const SceneRun* {
        for (const SceneRun& r : runs)
            if (qstrcmp(r.spec->name, name) == 0) return &r;
        return nullptr;
    };
    std::printf("Averaged over %d s after a %d s warm-up (after the tabs: %d s after %d s), shortened from 60 s after 20 s\n"
                "to keep the short scenes within about two minutes.\n",
                timing.measureMs / 1000, timing.warmMs / 1000, timing.afterTabsMeasureMs / 1000, timing.afterTabsWarmMs / 1000);
    std::printf("startup (kept login): main window painted %.0f ms, first quote %.0f ms, painted %.0f ms (no goal)\n",
                fig(*base, "startup_painted_ms"), fig(*base, "startup_first_quote_ms"), fig(*base, "startup_quote_painted_ms"));
    if (const SceneRun* x = scene("xcb")) {
        std::printf("xcb on Xvfb (no CPU goal: software OpenGL makes it machine-bound): trading tab idle %.2f %% of one core, %.0f MB resident\n",
                    fig(*x, "idle_cpu_pct"), fig(*x, "idle_rss_mb"));
        absoluteGoal(QStringLiteral("xcb on Xvfb: resident memory on the trading tab, every tab shown once"),
                     fig(*x, "tabs_rss_mb"), "MB", 300);
        for (const char* step : {"products", "windows", "language_de", "language_vi", "language_zh", "themes"})
            absoluteGoal(QStringLiteral("xcb on Xvfb: the same after the long walk's %1").arg(QString::fromLatin1(step).replace(u'_', u' ')),
                         fig(*x, qPrintable(QStringLiteral("walk_%1_rss_mb").arg(QLatin1String(step)))), "MB", 300);
        absoluteGoal(QStringLiteral("xcb on Xvfb: the same after a logout, a login and every tab again"),
                     fig(*x, "relogin_rss_mb"), "MB", 300);
    }
    absoluteGoal(QStringLiteral("trading tab idle, 20 quotes/s, CPU"), fig(*base, "idle_cpu_pct"), "% of one core", 5);
    absoluteGoal(QStringLiteral("trading tab idle after every tab shown, CPU"), fig(*base, "tabs_cpu_pct"), "% of one core", 5);
    const double perQuote = fig(*base, "idle_cpu_us_per_quote");
    if (const SceneRun* p = scene("products100"))
        ratioGoal(QStringLiteral("CPU per quote [100 products]"), fig(*p, "idle_cpu_us_per_quote"), QStringLiteral("[10 products]"), perQuote, 1.5);
    if (const SceneRun* p = scene("positions100"))
        ratioGoal(QStringLiteral("CPU per quote [100 positions]"), fig(*p, "idle_cpu_us_per_quote"), QStringLiteral("[1 position]"), perQuote, 1.5);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Timing timing;
    bool longRun = false;
    QString sceneName;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a = argv[i];
        if (a == "--long") longRun = true;
        else if (a == "--scene" && i + 1 < argc) sceneName = QString::fromLatin1(argv[++i]);
        else if (a.startsWith("--settle-minutes=")) timing.settleMinutes = std::max(1, a.mid(17).toInt());
        else if (a.startsWith("--growth-minutes=")) timing.growthMinutes = std::max(1, a.mid(17).toInt());
        // Anything else (the benchmark library's options that scripts/bench.sh passes) is ignored.
    }
    if (!sceneName.isEmpty()) {
        for (const SceneSpec& s : kScenes)
            if (sceneName == QLatin1String(s.name)) return runScene(argc, argv, s, timing, longRun);
        std::fprintf(stderr, "unknown scene %s\n", qUtf8Printable(sceneName));
        return 2;
    }
    QCoreApplication app(argc, argv);
    return runParent(longRun, timing);
}
