// The secondary windows of the composed main window close as a trader expects: on Escape pressed
// where the keyboard is (a text box inside the window included) while the window is on top, at a
// logout together with everything else of the user who left, and, for a window that belongs to a
// tab's page, when the trader chooses another tab.
#include "MainWindowFixture.h"
#include "support/Pictures.h"

#include "PeerRewards.h"

#include "products/ProductView.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickView.h"
#include "rewards/CheckInNewView.h"
#include "shell/LeftMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTPushButton.h"
#include "order/window/CopySuccessWindow.h"
#include "wallet/WaitAmountNorView.h"
#include "wallet/WaitAmoutView.h"
#include "web/RuleWebWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <functional>

namespace {

const QString kWindowsCloseUser = QStringLiteral("u-windows-close");
const QString kWindowsCloseToken = QStringLiteral("tok-windows-close");

class WindowsClose : public MainWindowTraderFixture {
public:
    WindowsClose() : MainWindowTraderFixture(kWindowsCloseUser, kWindowsCloseToken) {}

    void SetUp() override
    {
        MainWindowTraderFixture::SetUp();
        // The broker's pages load as the client's own, so the web windows show what a trader sees.
        QString error;
        ASSERT_TRUE(NssTrust::importCa(peer.caFile(), QStringLiteral("qvpeer"), QString(), &error)) << error.toStdString();
    }

    ViewController* window() const { return vc.get(); }
    Peer& broker() { return peer; }

    // The window a step brought up: the newest visible one of the hub's windows that was not
    // open before the step.
    QPointer<BaseWindow> opened(const std::function<void()>& step)
    {
        const QList<QPointer<BaseWindow>> before = LTPublicData::sharedData().winArr;
        step();
        settle();
        QPointer<BaseWindow> shown;
        TestSupport::waitUntil([&] {
            for (const auto& w : LTPublicData::sharedData().winArr)
                if (w && w->isVisible() && !before.contains(w)) shown = w;
            return !shown.isNull();
        }, 15000);
        return shown;
    }

    void clickTab(int index)
    {
        QTest::mouseClick(vc->leftBar->item(index), Qt::LeftButton);
        settle();
    }

    // The pending-cash explainer, as the "To claim" tab opens it by itself the first time, or from
    // the total's caption.
    QPointer<BaseWindow> openPendingCashRules()
    {
        clickTab(4);
        WaitAmountNorView* overview = vc->waitAmountView->norView;
        EXPECT_TRUE(TestSupport::waitUntil([&] { return overview->mo != nullptr; }, 15000)) << "no pending-cash summary";
        if (!overview->ruleView || !overview->ruleView->isVisible()) overview->showRule();
        EXPECT_TRUE(TestSupport::waitUntil([&] { return overview->ruleView && overview->ruleView->isVisible(); }, 15000));
        settle();
        return QPointer<BaseWindow>(overview->ruleView.data());
    }

    // The main window with the window drawn over it where it stands, as a person sees both.
    void screenshotWith(QWidget* window, const QString& name)
    {
        QCoreApplication::processEvents();
        QPixmap shot = vc->grab();
        {
            QPainter painter(&shot);
            painter.drawPixmap(window->geometry().topLeft() - vc->geometry().topLeft(), window->grab());
        }
        TestSupport::savePicture(shot.toImage(), name);
    }
};

struct OpenedWindow {
    const char* name;
    std::function<QPointer<BaseWindow>(WindowsClose&)> open;
};

// The daily sign-in's result, after a click on the activity bar's sign-in card.
QPointer<BaseWindow> signedIn(WindowsClose& t)
{
    QuickItem* card = nullptr;
    EXPECT_TRUE(TestSupport::waitUntil([&] {
        card = t.window()->leftView->productView()->quickView->quickItem_Sign();
        return card && card->bgBtn()->isVisible();
    }, 15000));
    if (!card) return {};
    QPointer<BaseWindow> shown = t.opened([&] {
        QTest::mouseClick(card->bgBtn(), Qt::LeftButton, Qt::NoModifier, card->bgBtn()->rect().center());
        TestSupport::waitUntil([&] { return t.broker().rewards().signedTodayOf(kWindowsCloseUser); }, 15000);
    });
    EXPECT_TRUE(shown && shown->inherits("CheckInResultBaseWin")) << (shown ? shown->metaObject()->className() : "none");
    return shown;
}

// The notice after a market order published for followers, its reason box with the keyboard.
QPointer<BaseWindow> orderPlaced(WindowsClose& t)
{
    QPointer<BaseWindow> shown = t.opened([] {
        WindowCenter::showCopyOrderSuccessWindow({{"title", "Order placed"}, {"code", "EURUSD"}, {"price", "1.10001"}, {"orderId", "90001"}});
    });
    auto* notice = qobject_cast<CopySuccessWindow*>(shown.data());
    EXPECT_NE(notice, nullptr);
    if (notice) {
        EXPECT_EQ(QApplication::focusWidget(), notice->reasonTxf) << "the reason box has the keyboard";
    }
    return shown;
}

QPointer<BaseWindow> messages(WindowsClose& t)
{
    return t.opened([&] { QTest::mouseClick(t.window()->leftBar->item(5), Qt::LeftButton); });
}

QPointer<BaseWindow> pendingCashRules(WindowsClose& t) { return t.openPendingCashRules(); }

// The bonus credit window, opened from the account panel's credit link.
QPointer<BaseWindow> bonusCredit(WindowsClose& t)
{
    return t.opened([] { WindowCenter::showWalletInfoWindow(); });
}

QPointer<BaseWindow> withdraw(WindowsClose& t)
{
    return t.opened([&] { QTest::mouseClick(t.window()->leftBar->item(7), Qt::LeftButton); });
}

// Customer service, from the headset of the top bar.
QPointer<BaseWindow> customerService(WindowsClose& t)
{
    TopUserAdminView* bar = t.window()->adminView;
    return t.opened([&] { QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->customerRect().center().toPoint()); });
}

// The settings and the about window, as the top bar's menu opens them.
QPointer<BaseWindow> settings(WindowsClose& t)
{
    return t.opened([] { WindowCenter::SettingWindow_showView(); });
}

QPointer<BaseWindow> about(WindowsClose& t)
{
    return t.opened([] { WindowCenter::AboutAppWindow_showView(); });
}

} // namespace

// Each window on top closes on Escape as its close button does, the key going where the keyboard is.
TEST_F(WindowsClose, EscapeClosesTheTopWindow)
{
    const OpenedWindow windows[] = {
        {"signed in", signedIn},   {"order placed", orderPlaced},     {"messages", messages},
        {"pending cash", pendingCashRules}, {"bonus credit", bonusCredit}, {"withdraw", withdraw},
        {"customer service", customerService}, {"settings", settings},   {"about", about},
    };
    for (const OpenedWindow& w : windows) {
        SCOPED_TRACE(w.name);
        QPointer<BaseWindow> shown = w.open(*this);
        ASSERT_TRUE(shown && shown->isVisible());
        screenshotWith(shown, QStringLiteral("escape-closes-%1").arg(QString::fromLatin1(w.name).replace(' ', '-')));
        pressEscape(shown);
        settle();
        EXPECT_TRUE(!shown || !shown->isVisible()) << "Escape closes the window";
        if (shown && shown->isVisible()) shown->hideAction();
        if (CheckInNewView* panel = vc->adminView->checkInView()) panel->hide();
        QCoreApplication::processEvents();
    }
}

// A logout closes every window of the user who left; the next login finds none of them on screen.
TEST_F(WindowsClose, LogoutClosesEveryWindowOfTheLastUser)
{
    const OpenedWindow windows[] = {
        {"signed in", signedIn},   {"order placed", orderPlaced},     {"messages", messages},
        {"pending cash", pendingCashRules}, {"bonus credit", bonusCredit}, {"withdraw", withdraw},
    };
    for (const OpenedWindow& w : windows) {
        SCOPED_TRACE(w.name);
        QPointer<BaseWindow> shown = w.open(*this);
        ASSERT_TRUE(shown && shown->isVisible());

        LTUser::logout();
        post(NFCK_Logout);
        settle();
        EXPECT_TRUE(!shown || !shown->isVisible()) << "the window closes at the logout";
        logIn(kWindowsCloseUser);
        LTUser::setTradeToken(kWindowsCloseToken);
        post(NFCK_Login);
        settle();
        clickTab(0);
        EXPECT_TRUE(!shown || !shown->isVisible()) << "the window stays closed after the next login";
        for (const auto& left : LTPublicData::sharedData().winArr)
            EXPECT_TRUE(!left || !left->isVisible()) << left->metaObject()->className() << " is open after the login";
        for (const auto& left : QList<QPointer<BaseWindow>>(LTPublicData::sharedData().winArr))
            if (left) left->hideAction();
        QCoreApplication::processEvents();
    }
}

// The pending-cash explainer belongs to the "To claim" page: choosing the deposit tab closes it,
// and the deposit page is not covered by it.
TEST_F(WindowsClose, PendingCashExplainerClosesWhenTheTraderLeavesItsTab)
{
    QPointer<BaseWindow> rules = openPendingCashRules();
    ASSERT_TRUE(rules && rules->isVisible());
    clickTab(6);
    screenshot(QStringLiteral("pending-cash-explainer-after-deposit-tab"));
    EXPECT_TRUE(!rules || !rules->isVisible()) << "the explainer closes with its tab";

    // Back on the tab, the explainer opens again from the total's caption.
    rules = openPendingCashRules();
    ASSERT_TRUE(rules && rules->isVisible());
    clickTab(0);
    EXPECT_TRUE(!rules || !rules->isVisible()) << "the explainer closes when the trading tab is chosen";
}
