// The contest's "Join" in the composed main window, against the broker over loopback: a press is
// answered on the page, and once the trader is in the contest (by this press, before it on another
// page, or on a page loaded since) the button reads "Joined" and takes no more presses.
#include "MainWindowFixture.h"

#include "PeerLedger.h"

#include "shell/MainLeftBar.h"
#include "ui/LTSubBase.h"
#include "support/PageText.h"
#include "web/BaseWebView.h"

#include <QWebEnginePage>

namespace {

// The join button as the page shows it.
struct JoinButton {
    QString title;
    bool takesPresses = false;
    bool operator==(const JoinButton&) const = default;
};
void PrintTo(const JoinButton& b, std::ostream* os) { *os << '"' << b.title.toStdString() << '"' << (b.takesPresses ? " enabled" : " disabled"); }

class ContestJoin : public MainWindowPeerFixture {
protected:
    // The contest page of the left bar's first activity tab.
    void openContest()
    {
        ASSERT_NO_FATAL_FAILURE(openAtNightWithBrokerPages());
        settle();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->leftBar->activityItem(0) != nullptr; }, 15000)) << "the broker offers no contest tab";
        vc->leftBar->tapActivityAction(MainLeftBar::kActivityTagBase);
        settle();
    }
    // The contest page once it reads `expected`; what it read last otherwise.
    QString contestShows(const QString& expected, const QString& shot)
    {
        QString text;
        TestSupport::waitUntil([&] {
            text.clear();
            for (BaseWebView* web : vc->activityView()->findChildren<BaseWebView*>()) text += PageText::of(web);
            return text.contains(expected);
        }, 20000);
        TestSupport::spin(300);
        screenshot(shot);
        return text;
    }
    // The result of `script` in the page that holds the join button; null when none does.
    QVariant inContestPage(const QString& script)
    {
        QVariant result;
        for (BaseWebView* web : vc->activityView()->findChildren<BaseWebView*>()) {
            if (!web->isVisible()) continue;
            bool done = false;
            web->page()->runJavaScript(QStringLiteral("(function () { var b = document.getElementById('join-button'); if (!b) return null; %1 })()").arg(script),
                                       [&](const QVariant& v) {
                                           if (!v.isNull()) result = v;
                                           done = true;
                                       });
            TestSupport::waitUntil([&] { return done; }, 20000);
        }
        return result;
    }
    JoinButton joinButton()
    {
        const QVariantList b = inContestPage(QStringLiteral("return [b.innerText, !b.disabled];")).toList();
        return b.size() == 2 ? JoinButton{b.at(0).toString(), b.at(1).toBool()} : JoinButton{};
    }
    // A press on the button; the status line right after it, before any answer can come.
    QString pressJoin()
    {
        return inContestPage(QStringLiteral("b.click(); return document.getElementById('join-status').textContent;")).toString();
    }
    void reloadContest()
    {
        for (BaseWebView* web : vc->activityView()->findChildren<BaseWebView*>())
            if (web->isVisible()) web->page()->triggerAction(QWebEnginePage::Reload);
    }
};

const JoinButton kJoin{QStringLiteral("Join"), true};
const JoinButton kJoined{QStringLiteral("Joined"), false};

} // namespace

TEST_F(ContestJoin, AJoinedTraderSeesJoinedAndCannotPressAgain)
{
    ASSERT_NO_FATAL_FAILURE(openContest());
    QString text = contestShows(QStringLiteral("Prize pool"), QStringLiteral("contest-page"));
    EXPECT_FALSE(text.contains(QStringLiteral("You have joined"))) << text.toStdString();
    EXPECT_EQ(joinButton(), kJoin);

    EXPECT_EQ(pressJoin().toStdString(), "Joining…");
    text = contestShows(QStringLiteral("You have joined the trading contest."), QStringLiteral("contest-joined"));
    EXPECT_TRUE(text.contains(QStringLiteral("You have joined the trading contest."))) << text.toStdString();
    EXPECT_TRUE(peer.ledger().books(QStringLiteral("10086")).inContest);
    EXPECT_EQ(joinButton(), kJoined);
    EXPECT_EQ(pressJoin().toStdString(), "You have joined the trading contest.") << "a second press asks nothing";

    // The page loaded again shows the contestant as the answer left it.
    reloadContest();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return joinButton() == kJoined; }, 20000)) << ::testing::PrintToString(joinButton());
    text = contestShows(QStringLiteral("You have joined the trading contest."), QStringLiteral("contest-joined-reloaded"));
    EXPECT_TRUE(text.contains(QStringLiteral("You have joined the trading contest."))) << text.toStdString();
}

// The trader joined elsewhere while this page still offered "Join": the press is told so, and the
// button then reads "Joined" as well.
TEST_F(ContestJoin, APressOnAStalePageIsToldItWasDoneAndShowsJoined)
{
    ASSERT_NO_FATAL_FAILURE(openContest());
    contestShows(QStringLiteral("Prize pool"), QStringLiteral("contest-page-stale"));
    ASSERT_EQ(joinButton(), kJoin);
    ASSERT_TRUE(peer.ledger().joinContest(QStringLiteral("10086"), QStringLiteral("en-US")).isEmpty());

    pressJoin();
    const QString text = contestShows(QStringLiteral("You have already joined this contest."), QStringLiteral("contest-joined-again"));
    EXPECT_TRUE(text.contains(QStringLiteral("You have already joined this contest."))) << text.toStdString();
    EXPECT_EQ(joinButton(), kJoined);
}
