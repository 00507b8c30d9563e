// A product switch in the main window as the client composes it, logged in, against the simulated
// broker on loopback (on a thread of its own, so that its work is not counted as the client's):
// the switch runs until the chart, its view, the order panel and the data hub all show the new
// product, and the event loop turns a few more times for what that changed. The baseline draws the
// whole window once, into a picture.
//
// What a switch touches beyond the panels it changes (removed views leaving the window's focus
// chain, hidden lists rebuilt, pictures of widgets taken for effects) grows with the whole window,
// so the goal bounds the switch against the cost of drawing that window once.
#include "BenchRatio.h"

#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartView.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderingView.h"
#include "platform/DefaultsStore.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/MidMainView.h"
#include "shell/RightMainView.h"
#include "shell/ViewController.h"

#include "Peer.h"
#include "PeerTrading.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

namespace {

const QString kUser = QStringLiteral("10086");
const QString kToken = QStringLiteral("tok-10086");
// Products no position or pending order is on, so each switch does the same work.
const QString kCodes[] = {QStringLiteral("EURUSD"), QStringLiteral("XAUUSD"), QStringLiteral("USOIL"), QStringLiteral("AUDUSD")};

bool spinUntil(const std::function<bool()>& cond, int ms = 20000)
{
    QDeadlineTimer deadline(ms);
    while (!cond() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return cond();
}

QString codeOf(const std::shared_ptr<QuotationMO>& mo) { return mo ? mo->code : QString(); }

struct MainWindow {
    QTemporaryDir config;
    QThread peerThread;
    Peer* peer = nullptr;
    std::unique_ptr<ViewController> vc;
    bool ready = false;

    MainWindow()
    {
        qputenv("QV_CONFIG_DIR", config.path().toUtf8());
        DefaultsStore::shared().reopen();
        peerThread.start();
        peer = new Peer();  // kept for the whole run, like the thread it lives on
        peer->moveToThread(&peerThread);
        bool started = false;
        QMetaObject::invokeMethod(peer, [&] {
            started = peer->start();
            if (started) peer->trading().addUser(kUser, kToken);
        }, Qt::BlockingQueuedConnection);
        if (!started) return;
        qputenv("QV_DEPLOY", peer->deployFile().toUtf8());
        DeploySettings::shared().reload();
        NSUserDefaults_LT::lt_setObj(kUser, QStringLiteral("uuid"));
        NSUserDefaults_LT::lt_setObj(true, QStringLiteral("Key_LoginIsKeep"));
        LTUser::resetCachedUserId();
        LTUser::setTradeToken(kToken);

        vc = std::make_unique<ViewController>();
        vc->resize(1600, 1000);
        vc->show();
        auto& hub = LTPublicData::sharedData();
        ready = spinUntil([&] { return hub.products.size() >= 12 && hub.selProductMO; }) && switchTo(kCodes[0]);
    }

    const OrderFormView* orderForm() const
    {
        OrderingView* panel = vc->rightView->orderingView();
        if (panel->marketView_new() && panel->marketView_new()->isVisibleTo(panel)) return panel->marketView_new();
        return panel->marketView();
    }

    bool allOn(const QString& code) const
    {
        LTChartBox* chart = vc->midView->chartBox();
        const OrderFormView* form = orderForm();
        return codeOf(chart->selMo()) == code && codeOf(chart->cv()->mo) == code && form && form->selCode() == code
            && codeOf(LTPublicData::sharedData().selProductMO) == code;
    }

    // As a product list's row does: the selection notification, then the event loop until every
    // panel shows the product.
    bool switchTo(const QString& code)
    {
        NotificationCenter::defaultCenter().post(NFCK_CL_SelCode, code);
        if (!spinUntil([&] { return allOn(code); })) return false;
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        return true;
    }
};

MainWindow& mainWindow()
{
    static MainWindow* w = new MainWindow();  // kept for the whole run, as the client keeps its window
    return *w;
}

} // namespace

static void BM_ProductSwitch(benchmark::State& state)
{
    MainWindow& w = mainWindow();
    if (!w.ready) {
        state.SkipWithError("the main window did not come up against the broker");
        return;
    }
    size_t next = 1;
    for (auto _ : state) {
        if (!w.switchTo(kCodes[next])) {
            state.SkipWithError("a switch did not reach every panel");
            return;
        }
        next = (next + 1) % std::size(kCodes);
    }
}

static void BM_WindowPicture(benchmark::State& state)
{
    MainWindow& w = mainWindow();
    if (!w.ready) {
        state.SkipWithError("the main window did not come up against the broker");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(w.vc->grab());
}

BENCHMARK(BM_ProductSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowPicture)->Unit(benchmark::kMillisecond);
QV_BENCH_GOAL("BM_ProductSwitch", "BM_WindowPicture", 4)

QV_BENCH_MAIN()
