// Windows and pop-ups of the composed main window in place: each secondary window a trader opens ends
// inside a small screen's available room once its content has loaded, and the user menu opened from
// the avatar closes on Escape so that the next click acts.
#include "MainWindowFixture.h"
#include "support/Pictures.h"

#include "PeerMarket.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include "account/UserInfoView.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/windows/LTChartVSWindow.h"
#include "alerts/MarketAlertWindow.h"
#include "model/QuotationMO.h"
#include "model/RechargeMO2.h"
#include "rewards/TaskView.h"
#include "shell/MidMainView.h"
#include "wallet/RechargeGiftWindow.h"
#include "wallet/RechargeWindow2.h"
#include "model/CopyMo.h"
#include "model/GuadanMO.h"
#include "model/PlanPrizeMO.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "records/RecordsWindow.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "shell/TopUserAdminView.h"
#include "strategy/recommend/RMVMO.h"
#include "strategy/recommend/RMVWebWindow.h"
#include "ui/LTPushButton.h"
#include "ui/TolTipButton.h"
#include "ui/WindowTitltBar.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonValue>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

const QString kUser = QStringLiteral("u-windows-place");
const QString kToken = QStringLiteral("tok-windows-place");

class WindowsInPlace : public MainWindowPeerFixture {
public:
    std::shared_ptr<GuadanMO> placePending(const char* code);

protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        account = tradeAs(kUser, kToken);
    }
    void TearDown() override
    {
        RMVWebWindow::shutWindow();
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }

    // What a person clicks at `point` of the main window: the widget on top there.
    void clickAt(QPoint point);
    // The broker offers a dream plan at login, and the main window is the smallest at the screen's
    // top-left corner, which the screen's centre is not on.
    void makeSmallWindowWithADreamPlan() { makeWindowWithADreamPlan(QSize(860, 481)); }
    void makeWindowWithADreamPlan(QSize size)
    {
        peer.rewards().loginDreamPlan = {{QStringLiteral("prizeName"), QStringLiteral("Weekly gold draw")},
                                         {QStringLiteral("lotteryTime"), QString::number(peer.market().nowMs() + 3 * 86'400'000LL)},
                                         {QStringLiteral("tickerNo"), QStringLiteral("2026121805")},
                                         {QStringLiteral("periodId"), QStringLiteral("P-2026-51")}};
        make(size);
        vc->move(0, 0);
        settle();
    }
public:
    // The alert of the dream numbers the broker offers at login.
    static QPointer<BaseWindow> showDreamNumbers()
    {
        std::shared_ptr<PlanPrizeMO> prize;
        RequestCenter::reqLoginAfterPop([&prize](const LTResponse& r) {
            if (r.success()) prize = PlanPrizeMO::objWithDict(r.resDict().value(QStringLiteral("planPrizeModel")));
        });
        EXPECT_TRUE(TestSupport::waitUntil([&] { return prize && prize->dreamPlanMO; }));
        return prize ? QPointer<BaseWindow>(ReceiveDreamNumAlert::showWindow(prize)) : QPointer<BaseWindow>();
    }
    // The compare window, opened with a click on the chart toolbar's compare button.
    QPointer<BaseWindow> openCompare()
    {
        QTest::mouseClick(vc->midView->chartBox()->chartHead()->vsBtn(), Qt::LeftButton);
        return QPointer<BaseWindow>(qobject_cast<BaseWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("LTChartVSWindow"))));
    }
    // The main window with `over` drawn where each stands on the desktop, on a grey ground, so a
    // window running past the main window's edges shows so.
    void saveOverMain(BaseWindow* over, const QString& name)
    {
        const QRect all = vc->geometry().united(over->frameGeometry()).adjusted(-20, -20, 20, 20);
        QImage desk(all.size(), QImage::Format_RGB32);
        desk.fill(QColor(0x50, 0x50, 0x58));
        {
            QPainter p(&desk);
            p.drawPixmap(vc->geometry().topLeft() - all.topLeft(), vc->grab());
            p.drawPixmap(over->frameGeometry().topLeft() - all.topLeft(), over->grab());
        }
        TestSupport::savePicture(desk, name);
    }

protected:

    PeerTrading::Account* account = nullptr;
};

// A buy limit well under the market, so it stays pending through the test.
std::shared_ptr<GuadanMO> WindowsInPlace::placePending(const char* code)
{
    const PeerMarket::Product& p = *peer.market().product(QString::fromLatin1(code));
    const qint64 below = peer.market().quote(p).ask - 50 * p.pipPoints;
    const auto r = peer.trading().placePending(*account, p.id, "2", "0.01", PeerMarket::priceText(p, below), "", "", "100");
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return GuadanMO::objWithDict(QJsonValue(peer.trading().pendingJson(account->pending.last())).toVariant());
}

void WindowsInPlace::clickAt(QPoint point)
{
    QWidget* target = vc->childAt(point);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(vc.get(), point));
    QCoreApplication::processEvents();
}

struct ShownWindow {
    const char* name;
    std::function<void(WindowsInPlace&)> open;
};

} // namespace

// The screen of the tests is no larger than a 1280 x 800 laptop's, so windows centred on a larger one
// must be moved to stay on it.
TEST_F(WindowsInPlace, EachWindowEndsInsideTheScreensRoom)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect room = screen->availableGeometry();
    ASSERT_LE(room.width(), 1280);
    ASSERT_LE(room.height(), 800);
    make(QSize(860, 481));
    settle();

    const ShownWindow windows[] = {
        {"editor's pick details", [](WindowsInPlace&) {
             auto mo = std::make_shared<RMVMO>();
             mo->productCode = QStringLiteral("GBPUSD");
             mo->title = QStringLiteral("Editor's pick");
             RMVWebWindow::showWindow(mo);
         }},
        {"copy order", [](WindowsInPlace&) {
             WindowCenter::showCopyOrderWindow(QVariantMap{{"orderId", "8801"}, {"code", "EURUSD"}, {"buyType", 1}, {"copyCount", "12"},
                                                           {"isCopy", 0}, {"uuid", "u-master"}});
         }},
        {"pending-order change", [](WindowsInPlace& t) { WindowCenter::showGuaDanModifyWindow(t.placePending("EURUSD")); }},
        {"records pop-out", [](WindowsInPlace&) { RecordsWindow::showWithRecordType(2); }},
    };
    for (const ShownWindow& w : windows) {
        SCOPED_TRACE(w.name);
        const QList<QPointer<BaseWindow>> before = LTPublicData::sharedData().winArr;
        w.open(*this);
        settle();
        QCoreApplication::processEvents();
        BaseWindow* shown = nullptr;
        for (const auto& candidate : LTPublicData::sharedData().winArr)
            if (candidate && candidate->isVisible() && !before.contains(candidate)) shown = candidate;
        ASSERT_NE(shown, nullptr);
        // Inside the room; one wider or taller than the room starts at the room's edge.
        const QRect g = shown->frameGeometry();
        const QRect expected(QPoint(g.width() > room.width() ? room.left() : std::clamp(g.left(), room.left(), room.right() - g.width() + 1),
                                    g.height() > room.height() ? room.top() : std::clamp(g.top(), room.top(), room.bottom() - g.height() + 1)),
                             g.size());
        EXPECT_EQ(g, expected) << "window " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " on a room of "
                               << room.width() << "x" << room.height();
        TestSupport::saveScreenshot(shown, QStringLiteral("window-in-place-%1").arg(QString::fromLatin1(w.name).replace(' ', '-').remove('\'')));
        shown->hideAction();
        QCoreApplication::processEvents();
    }
}

// Escape closes the menu opened from the avatar, and the next click goes to what it lands on.
TEST_F(WindowsInPlace, EscapeClosesTheUserMenuAndTheNextClickActs)
{
    make(QSize(1280, 800));
    settle();
    TopUserAdminView* admin = vc->adminView;
    clickAt(admin->mapTo(vc.get(), admin->avatarRect().center().toPoint()));
    UserInfoView* menu = admin->infoView();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : vc.get(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(LTPublicData::sharedData().showUserInfo);

    // The strategy tab's left-bar button, clicked where it is drawn, opens that tab at once.
    QWidget* strategy = vc->leftBar->item(2);
    ASSERT_NE(strategy, nullptr);
    ASSERT_NE(vc->leftBar->idx(), 2);
    clickAt(strategy->mapTo(vc.get(), strategy->rect().center()));
    settle();
    EXPECT_EQ(vc->leftBar->idx(), 2);
}


// The alert of received dream numbers, shown over a small main window at the screen's top-left corner,
// which the screen's centre is not on: the alert lies inside the main window with its close
// button there too, and Escape pressed in it closes it.
TEST_F(WindowsInPlace, DreamNumbersAlertLiesInsideTheMainWindowAndClosesOnEscape)
{
    ASSERT_NO_FATAL_FAILURE(makeSmallWindowWithADreamPlan());
    const QList<QPointer<BaseWindow>> opened = LTPublicData::sharedData().winArr;
    for (const auto& w : opened)
        if (w) w->hideAction();
    QCoreApplication::processEvents();

    std::shared_ptr<PlanPrizeMO> prize;
    RequestCenter::reqLoginAfterPop([&prize](const LTResponse& r) {
        if (r.success()) prize = PlanPrizeMO::objWithDict(r.resDict().value(QStringLiteral("planPrizeModel")));
    });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return prize && prize->dreamPlanMO; }));
    QPointer<ReceiveDreamNumAlert> alert = ReceiveDreamNumAlert::showWindow(prize);
    ASSERT_TRUE(alert && alert->isVisible());
    QCoreApplication::processEvents();

    QPixmap shot = vc->grab();
    {
        QPainter painter(&shot);
        painter.drawPixmap(alert->geometry().topLeft() - vc->geometry().topLeft(), alert->grab());
    }
    TestSupport::savePicture(shot.toImage(), QStringLiteral("dream-numbers-alert-small-window"));

    const QRect main = vc->geometry();
    const QRect g = alert->geometry();
    EXPECT_TRUE(main.contains(g)) << "alert " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in main "
                                  << main.x() << "," << main.y() << " " << main.width() << "x" << main.height();
    ASSERT_TRUE(alert->titleBar && alert->titleBar->closeBtn);
    QWidget* close = alert->titleBar->closeBtn;
    EXPECT_TRUE(main.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size()))) << "the close button is inside the main window";

    QTest::keyClick(alert->windowHandle(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!alert || !alert->isVisible()) << "Escape closes the alert";
    EXPECT_EQ(ReceiveDreamNumAlert::getTipWindow(), nullptr);
}

namespace {
struct EscapedWindow {
    const char* name;
    std::function<QPointer<BaseWindow>(WindowsInPlace&)> open;
};
} // namespace

// Each pop-up window shown over a small main window closes on Escape while it is the top one, whether
// the key lands in the pop-up or in the main window under it, without a click into it first; and it
// lies inside the main window with its close button there.
TEST_F(WindowsInPlace, PopUpWindowsLieInsideTheMainWindowAndCloseOnEscape)
{
    ASSERT_NO_FATAL_FAILURE(makeSmallWindowWithADreamPlan());
    for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
        if (w) w->hideAction();
    QCoreApplication::processEvents();

    const EscapedWindow windows[] = {
        {"deposit bonus", [](WindowsInPlace&) { return QPointer<BaseWindow>(RechargeGiftWindow::showWindow_1C(QStringLiteral("500"), false)); }},
        {"dream numbers", [](WindowsInPlace&) { return showDreamNumbers(); }},
        {"compare", [](WindowsInPlace& t) { return t.openCompare(); }},
    };
    for (const bool intoMain : {true, false}) {
        for (const EscapedWindow& w : windows) {
            SCOPED_TRACE(std::string(w.name) + (intoMain ? ", key in the main window" : ", key in the pop-up"));
            QPointer<BaseWindow> shown = w.open(*this);
            settle();
            ASSERT_TRUE(shown && shown->isVisible());
            const QRect main = vc->geometry();
            const QRect g = shown->geometry();
            EXPECT_TRUE(main.contains(g)) << "window " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " in main "
                                          << main.width() << "x" << main.height();
            ASSERT_TRUE(shown->titleBar && shown->titleBar->closeBtn);
            QWidget* close = shown->titleBar->closeBtn;
            EXPECT_TRUE(main.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size()))) << "the close button is inside the main window";
            if (intoMain) {
                QPixmap shot = vc->grab();
                {
                    QPainter painter(&shot);
                    painter.drawPixmap(g.topLeft() - main.topLeft(), shown->grab());
                }
                TestSupport::savePicture(shot.toImage(), QStringLiteral("escape-window-%1").arg(QString::fromLatin1(w.name).replace(' ', '-')));
                // The main window keeps the keyboard, as when the pop-up was never clicked into.
                vc->activateWindow();
                QApplication::setActiveWindow(vc.get());
                vc->setFocus();
                QCoreApplication::processEvents();
                pressEscape(vc.get());
            } else {
                QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
                QCoreApplication::processEvents();
            }
            EXPECT_TRUE(!shown || !shown->isVisible()) << "Escape closes the window";
            if (shown && shown->isVisible()) shown->hideAction();
            settle();
        }
    }
}

// The task centre hanging from the top bar closes on Escape pressed in the main window, as a click
// beside it does.
TEST_F(WindowsInPlace, EscapeClosesTheTaskCentre)
{
    make(QSize(1280, 800));
    settle();
    for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
        if (w) w->hideAction();
    QCoreApplication::processEvents();
    QTest::mouseClick(vc->adminView, Qt::LeftButton, Qt::NoModifier, vc->adminView->taskRect().center().toPoint());
    settle();
    TaskView* centre = vc->adminView->taskView();
    ASSERT_NE(centre, nullptr);
    ASSERT_TRUE(centre->isVisible());
    vc->activateWindow();
    QApplication::setActiveWindow(vc.get());
    QCoreApplication::processEvents();
    pressEscape(vc.get());
    EXPECT_FALSE(centre->isVisible());
}

namespace {
// Where `window`'s close button is, on the desktop, and whether a click there reaches it: nothing of
// its own window lies over it.
QRect closeButtonRect(BaseWindow* window)
{
    QWidget* close = window->titleBar ? window->titleBar->closeBtn : nullptr;
    if (!close || !close->isVisible()) return {};
    const QPoint centre = close->mapTo(window, close->rect().center());
    QWidget* top = window->childAt(centre);
    if (top != close && !close->isAncestorOf(top)) return {};
    return QRect(close->mapToGlobal(QPoint(0, 0)), close->size());
}

QString describe(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }
} // namespace

// Each window kept inside the main window stays inside it when the main window is made smaller while
// the window is open, moved and, where it is larger than the main window, shrunk, so its title bar and
// close button stay in reach; when the main window grows back it stands inside it again, no larger
// than it opened; and a click on its close button closes it.
TEST_F(WindowsInPlace, WindowsOverTheMainWindowStayInsideItWhenItShrinks)
{
    const QSize large(1600, 1000), small(ViewController::kMinWidth, ViewController::kMinHeight);
    ASSERT_EQ(small, QSize(860, 481));
    ASSERT_NO_FATAL_FAILURE(makeWindowWithADreamPlan(large));
    for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
        if (w) w->hideAction();
    QCoreApplication::processEvents();

    const EscapedWindow windows[] = {
        {"compare", [](WindowsInPlace& t) { return t.openCompare(); }},
        {"alert", [](WindowsInPlace&) {
             auto mo = std::make_shared<QuotationMO>();
             mo->code = mo->name = QStringLiteral("EURUSD");
             mo->sell = mo->buy = QStringLiteral("1.08500");
             return QPointer<BaseWindow>(MarketAlertWindow::showWindow(mo));
         }},
        {"deposit offer", [](WindowsInPlace&) {
             auto offer = std::make_shared<RechargeMO2>();
             offer->currencySymbol = QStringLiteral("$");
             offer->rechargeAmount = QStringLiteral("500");
             offer->giveAmount = QStringLiteral("50");
             return QPointer<BaseWindow>(RechargeWindow2::showWindow(offer, false));
         }},
        {"deposit bonus", [](WindowsInPlace&) { return QPointer<BaseWindow>(RechargeGiftWindow::showWindow_1C(QStringLiteral("500"), false)); }},
        {"dream numbers", [](WindowsInPlace&) { return showDreamNumbers(); }},
    };
    for (const EscapedWindow& w : windows) {
        SCOPED_TRACE(w.name);
        ASSERT_NO_FATAL_FAILURE(resizeTo(large));
        settle();
        QPointer<BaseWindow> shown = w.open(*this);
        settle();
        ASSERT_TRUE(shown && shown->isVisible());
        const QSize opened = shown->frameGeometry().size();
        ASSERT_TRUE(vc->geometry().contains(shown->frameGeometry())) << "at open, " << describe(shown->frameGeometry()).toStdString();

        for (const QSize main : {small, large, small}) {
            ASSERT_NO_FATAL_FAILURE(resizeTo(main));
            QCoreApplication::processEvents();
            ASSERT_TRUE(shown && shown->isVisible());
            const QRect m = vc->geometry();
            const QRect g = shown->frameGeometry();
            const std::string where = describe(g).toStdString() + " in the main window at " + describe(m).toStdString();
            EXPECT_TRUE(m.contains(g)) << where;
            EXPECT_LE(g.width(), opened.width()) << where;
            EXPECT_LE(g.height(), opened.height()) << where;
            const QRect close = closeButtonRect(shown);
            EXPECT_TRUE(close.isValid() && m.contains(close)) << "the close button at " << describe(close).toStdString() << ", " << where;
            if (main == small)
                saveOverMain(shown, QStringLiteral("over-shrunk-main-%1").arg(QString::fromLatin1(w.name).replace(' ', '-')));
        }
        if (QWidget* close = shown->titleBar ? shown->titleBar->closeBtn : nullptr)
            QTest::mouseClick(close, Qt::LeftButton, {}, close->rect().center());
        QCoreApplication::processEvents();
        EXPECT_TRUE(!shown || !shown->isVisible()) << "a click on the close button closes the window";
        if (shown && shown->isVisible()) shown->hideAction();
        settle();
    }
}

// A size the user gives the compare window is kept: the drag of its corner leaves it where it stands,
// and when the main window grows back after a shrink the window takes that size again, inside it.
TEST_F(WindowsInPlace, TheCompareWindowKeepsTheSizeItsUserGaveItAcrossAShrink)
{
    const QSize large(1600, 1000), small(ViewController::kMinWidth, ViewController::kMinHeight);
    make(large);
    vc->move(0, 0);
    settle();
    for (const auto& w : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
        if (w) w->hideAction();
    QCoreApplication::processEvents();
    QPointer<BaseWindow> shown = openCompare();
    settle();
    ASSERT_TRUE(shown && shown->isVisible());

    // As the desktop does at the end of a drag of the window's bottom-right corner.
    const QPoint at = shown->pos();
    const QSize given(1100, 760);
    shown->resize(given);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown->pos(), at) << "the window stays where it stood as its corner is dragged";
    EXPECT_EQ(shown->size(), given);

    for (const QSize main : {small, large}) {
        ASSERT_NO_FATAL_FAILURE(resizeTo(main));
        QCoreApplication::processEvents();
        const QRect g = shown->frameGeometry();
        EXPECT_TRUE(vc->geometry().contains(g)) << describe(g).toStdString() << " in the main window at " << describe(vc->geometry()).toStdString();
        EXPECT_EQ(g.size(), main == small ? small : given);
    }
    saveOverMain(shown, QStringLiteral("compare-user-size-after-regrow"));
}
