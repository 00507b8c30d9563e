// The contest's "Join" in the composed main window, against the broker over loopback: a press is
// answered on the page, joined the first time and told it was done already after that.
#include "MainWindowFixture.h"

#include "PeerLedger.h"

#include "shell/MainLeftBar.h"
#include "ui/LTSubBase.h"
#include "support/PageText.h"
#include "web/BaseWebView.h"

#include <QWebEnginePage>

namespace {

class ContestJoin : public MainWindowPeerFixture {
protected:
    // The contest page of the left bar's first activity tab, once it reads `expected`; what it
    // read last otherwise.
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
    void pressJoin()
    {
        for (BaseWebView* web : vc->activityView()->findChildren<BaseWebView*>())
            web->page()->runJavaScript(QStringLiteral("var b = document.getElementById('join-button'); if (b) b.click();"));
    }
};

} // namespace

TEST_F(ContestJoin, APressIsAnsweredOnThePage)
{
    ASSERT_NO_FATAL_FAILURE(openAtNightWithBrokerPages());
    settle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return vc->leftBar->activityItem(0) != nullptr; }, 15000)) << "the broker offers no contest tab";
    vc->leftBar->tapActivityAction(MainLeftBar::kActivityTagBase);
    settle();
    QString text = contestShows(QStringLiteral("Prize pool"), QStringLiteral("contest-page"));
    ASSERT_TRUE(text.contains(QStringLiteral("Join"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("You have joined"))) << text.toStdString();

    struct Press {
        const char* answer;
        const char* shot;
    };
    for (const Press& p : {Press{"You have joined the trading contest.", "contest-joined"},
                           Press{"You have already joined this contest.", "contest-joined-again"}}) {
        SCOPED_TRACE(p.answer);
        pressJoin();
        text = contestShows(QLatin1String(p.answer), QLatin1String(p.shot));
        EXPECT_TRUE(text.contains(QLatin1String(p.answer))) << text.toStdString();
    }
    EXPECT_TRUE(peer.ledger().books(QStringLiteral("10086")).inContest);
}
