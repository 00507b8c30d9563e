// A logout in the composed main window leaves nothing of the user who left: no web page holds
// their document, no renderer process of theirs runs on, and the positions table is back at its
// first column. The next user's pages load again when they are on screen.
#include "MainWindowFixture.h"
#include "ProductSwitchSteps.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSet>
#include <QSpontaneKeyEvent>
#include <QWebEnginePage>
#include <QWheelEvent>

#include <unistd.h>

namespace {

// The web engine's renderer processes started by this test program (children of its zygote), by id.
QSet<int> rendererProcesses()
{
    QHash<int, int> parentOf;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const int pid = entry.toInt(&ok);
        if (!ok) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray s = stat.readAll();
        const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1) parentOf.insert(pid, fields.at(1).toInt());
    }
    QSet<int> out;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        bool ours = false;
        for (int p = it.value(), hops = 0; p > 1 && hops < 8 && !ours; p = parentOf.value(p, 0), ++hops) ours = p == getpid();
        if (!ours) continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(it.key()));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("--type=renderer")) out.insert(it.key());
    }
    return out;
}

// The addresses the web pages of the application's widgets hold.
QStringList pageAddresses()
{
    QStringList out;
    for (QWidget* w : QApplication::allWidgets())
        for (const QWebEnginePage* page : w->findChildren<QWebEnginePage*>(QString(), Qt::FindDirectChildrenOnly))
            if (!page->url().isEmpty()) out << page->url().toString(QUrl::RemoveQuery);
    return out;
}

class LogoutLeavesNothing : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }
    // Every tab of the left bar once, as a trader looks around, back to trading.
    void visitEveryTab()
    {
        for (int tab : {1, 2, 3, 4, 6, 0}) {
            vc->leftBar->tapIdxBtnWithIdx(tab);
            TestSupport::spin(50);
        }
    }
    // A wheel turned with Shift over the positions' rows, as the desktop delivers it.
    void wheelAcrossPositions(int angle)
    {
        LTTableView* rows = ProductSwitchSteps(vc.get()).records()->holdView()->tableView();
        const QPoint at = rows->viewport()->mapTo(vc.get(), rows->viewport()->rect().center());
        QWheelEvent e(at, vc->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::ShiftModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(vc->windowHandle(), &e);
    }
};

} // namespace

TEST_F(LogoutLeavesNothing, NoPageProcessOrSidewaysScrollOfTheLastUserStays)
{
    make(QSize(1280, 800));
    visitEveryTab();
    ASSERT_TRUE(TestSupport::waitUntil([] { return !rendererProcesses().isEmpty() && !pageAddresses().isEmpty(); }, 10000));
    QScrollBar* across = ProductSwitchSteps(vc.get()).records()->holdView()->acrossScroller();
    ASSERT_TRUE(across->isVisible()) << "the positions' columns are wider than the window";
    wheelAcrossPositions(-240);
    ASSERT_GT(across->value(), 0) << "the wheel moved the columns";

    // The renderers that drew the user's pages: each must end once its pages have gone. One the engine
    // starts later draws no page of theirs (no page holds an address of theirs), so it is not waited for.
    const QSet<int> ofTheUser = rendererProcesses();
    LTUser::logout();
    post(NFCK_Logout);
    EXPECT_TRUE(TestSupport::waitUntil([] { return pageAddresses().isEmpty(); })) << pageAddresses().join(u' ').toStdString();
    // Bounded well inside the runner's limit for the whole test, so a renderer that stays is reported.
    EXPECT_TRUE(TestSupport::waitUntil([&ofTheUser] { return !rendererProcesses().intersects(ofTheUser); }, 15000))
        << QSet<int>(rendererProcesses() & ofTheUser).size() << " renderer processes of the last user";
    EXPECT_EQ(across->value(), 0);

    logIn();
    LTUser::setTradeToken(QStringLiteral("tok-10086"));
    post(NFCK_Login);
    visitEveryTab();
    // The pages on screen, and those of every tab shown again, load for the new login.
    EXPECT_TRUE(TestSupport::waitUntil([] { return !pageAddresses().isEmpty() && !rendererProcesses().isEmpty(); }, 10000));
}
