// The notice ticker of the status bar: its text, the 5-second rotation on the replaceable clock, the
// 60-second reload, reloads at login, and a click on the shown notice.
#include "ShellFixture.h"

#include "foundation/QtPrinters.h"

#include "ApiServer.h"

#include "foundation/DayNightThemeManager.h"
#include "net/LTHttpSession.h"
#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/BottomAdView.h"
#include "shell/NoticeListMo.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"
#include "ui/LTPushButton.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QImage>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

TEST(NoticeText, TitleAndTextWithSpacesForWhatIsMissing)
{
    struct Case { const char* title; const char* text; const char* shown; };
    const Case cases[] = {
        {"Hours", "Early close", "  Hours:Early close "},
        {"Hours", "", "  Hours  "},
        {"", "Early close", "   :Early close "},
        {"", "", "     "},
    };
    for (const Case& c : cases) {
        NoticeListMo mo;
        mo.title = QString::fromUtf8(c.title);
        mo.descStr = QString::fromUtf8(c.text);
        EXPECT_EQ(BottomAdView::noticeText(mo), QString::fromUtf8(c.shown));
    }
}

class Ticker : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
    }
    void TearDown() override
    {
        view.reset();
        Clock::useSystemClock();
        ShellTest::TearDown();
    }
    void makeView()
    {
        host = std::make_unique<QWidget>();
        host->resize(620, 28);
        view.reset(new BottomAdView(QRectF(0, 2, 600, 24), host.get()));
        host->show();
        ASSERT_TRUE(waitForListRequests(1));
    }
    // The list was asked for `count` times and the last reply applied: the client holds no reply
    // any more once it has handed it to the view.
    bool waitForListRequests(int count)
    {
        return TestSupport::waitUntil([&] {
            return requestsTo(kList) >= count && LTHttpSession::manager().findChildren<QNetworkReply*>().isEmpty();
        });
    }
    QString shownTitle() const { return view->noticeOf(view->curLab) ? view->noticeOf(view->curLab)->title : QString(); }
    void serveNotices(const QStringList& titles)
    {
        peer.api().route(kList, [titles](const ApiCall&) {
            QJsonArray list;
            for (const QString& t : titles)
                list.append(QJsonObject{{"title", t}, {"description", t + QStringLiteral(" text")}, {"link", QString()}});
            return ApiReply::ok(list);
        });
    }

    const QString kList = QStringLiteral("api/notice/list");
    std::unique_ptr<QWidget> host;
    std::unique_ptr<BottomAdView> view;
};

TEST_F(Ticker, RotatesEveryFiveSecondsInListOrder)
{
    makeView();
    ASSERT_EQ(view->list.size(), 3);
    QStringList seen{shownTitle()};
    Clock::advanceSeconds(BottomAdView::kScrollSeconds);   // samples fall just after each scroll
    for (int i = 0; i < 4; ++i) {
        Clock::advanceSeconds(BottomAdView::kShowSeconds);
        seen << shownTitle();
    }
    EXPECT_EQ(seen, (QStringList{"Holiday hours", "New products", "Maintenance", "Holiday hours", "New products"}));
    EXPECT_EQ(view->curLab->geometry(), QRect(6, 0, 594, 24)) << "the shown notice sits in the view";
    EXPECT_EQ(view->nextLab->geometry().top(), 24) << "the next one waits below";
}

// Counts the frames of the scroll: every move of either notice label.
struct MoveCounter : QObject {
    int moves = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Move) ++moves;
        return false;
    }
};

TEST_F(Ticker, KeepsItsScheduleWhileMinimisedWithoutScrollingFrames)
{
    makeView();
    ASSERT_EQ(view->list.size(), 3);
    MoveCounter counter;
    view->curLab->installEventFilter(&counter);
    view->nextLab->installEventFilter(&counter);
    // Steps of 10 ms with the events delivered after each, over one rotation.
    auto rotate = [&] {
        counter.moves = 0;
        for (int i = 0; i < int(BottomAdView::kShowSeconds * 100); ++i) {
            Clock::advance(10);
            QCoreApplication::processEvents();
        }
        return counter.moves;
    };
    Clock::advanceSeconds(BottomAdView::kScrollSeconds);  // samples fall just after each scroll
    const int seen = rotate();
    EXPECT_GT(seen, 10) << "a shown ticker scrolls in frames";
    EXPECT_LE(seen, int(BottomAdView::kScrollSeconds * 2 * 30) + 4) << "at most 30 a second";
    EXPECT_EQ(shownTitle(), QStringLiteral("New products"));

    host->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_LE(rotate(), 3) << "a minimised one only lands each scroll";
    EXPECT_LE(rotate(), 3);
    host->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(shownTitle(), QStringLiteral("Holiday hours")) << "the rotation went on meanwhile";
    EXPECT_EQ(view->curLab->geometry(), QRect(6, 0, 594, 24));
    EXPECT_EQ(view->nextLab->geometry().top(), 24);
    EXPECT_GT(rotate(), 10) << "and scrolls in frames again once seen";
    EXPECT_EQ(shownTitle(), QStringLiteral("New products"));
}

TEST_F(Ticker, OneNoticeRotatesOntoItself)
{
    serveNotices({QStringLiteral("Only")});
    makeView();
    EXPECT_EQ(view->noticeOf(view->nextLab), view->noticeOf(view->curLab));
    Clock::advanceSeconds(BottomAdView::kShowSeconds);
    EXPECT_EQ(shownTitle(), QStringLiteral("Only"));
}

TEST_F(Ticker, ReloadsAfterTwelveRotationsAndThenMovesOnAtOnce)
{
    makeView();
    for (int i = 0; i < 11; ++i) Clock::advanceSeconds(BottomAdView::kShowSeconds);
    EXPECT_EQ(requestsTo(kList), 1);
    Clock::advanceSeconds(BottomAdView::kShowSeconds);
    // The reply restarts from the first notice and goes straight on to the second.
    ASSERT_TRUE(waitForListRequests(2));
    Clock::advanceSeconds(BottomAdView::kScrollSeconds);
    EXPECT_EQ(shownTitle(), QStringLiteral("New products"));
    EXPECT_EQ(view->timeNum, 5) << "the count starts again with the reload";
}

TEST_F(Ticker, LoginReloadsAtOnceAndRestartsTheCount)
{
    makeView();
    for (int i = 0; i < 4; ++i) Clock::advanceSeconds(BottomAdView::kShowSeconds);
    EXPECT_EQ(view->timeNum, 20);
    NotificationCenter::defaultCenter().post(NFCK_Login);
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(view->timeNum, 5) << "the reply moved on at once";
    for (int i = 0; i < 10; ++i) Clock::advanceSeconds(BottomAdView::kShowSeconds);
    EXPECT_EQ(requestsTo(kList), 2) << "the 60 seconds count from the login";
    Clock::advanceSeconds(BottomAdView::kShowSeconds);
    EXPECT_TRUE(waitForListRequests(3));
}

TEST_F(Ticker, FailedReplyKeepsTheListAndTheRotation)
{
    makeView();
    const auto before = view->list;
    peer.api().route(kList, [](const ApiCall&) { return ApiReply::error(QStringLiteral("500"), QStringLiteral("busy")); });
    view->changeLanguage();
    ASSERT_TRUE(waitForListRequests(2));
    EXPECT_EQ(view->list, before);
    Clock::advanceSeconds(BottomAdView::kShowSeconds + BottomAdView::kScrollSeconds);
    EXPECT_EQ(shownTitle(), QStringLiteral("New products"));
}

TEST_F(Ticker, ClickOpensTheShownNoticesOwnPage)
{
    makeView();
    Clock::advanceSeconds(BottomAdView::kShowSeconds + BottomAdView::kScrollSeconds);
    // "New products" is shown while curMo still names the first notice.
    view->curLab->sendAction();
    ASSERT_EQ(WindowCenter::opened().size(), 1);
    EXPECT_EQ(WindowCenter::opened()[0].args.value("title").toString(), QStringLiteral("New products"));
    EXPECT_TRUE(WindowCenter::opened()[0].args.value("url").toString().endsWith(QStringLiteral("?id=2")));

    Clock::advanceSeconds(BottomAdView::kShowSeconds);   // "Maintenance" has no page
    view->curLab->sendAction();
    EXPECT_EQ(WindowCenter::opened().size(), 1);
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"5_9_1", "5_9_1"}));
}

// Whether any pixel of the rows differs clearly from the background: text is drawn there.
bool hasInk(const QImage& image, int top, int bottom, const QColor& background)
{
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                    + std::abs(c.blue() - background.blue()) > 90)
                return true;
        }
    return false;
}

TEST_F(Ticker, Screenshot)
{
    makeView();
    const QColor background = DayNightThemeManager::sharedData().Top_BG();
    host->setStyleSheet(QStringLiteral("background: %1;").arg(background.name()));
    TestSupport::spin(50);
    TestSupport::saveScreenshot(host.get(), QStringLiteral("shell_notice_ticker"));
    EXPECT_EQ(shownTitle(), QStringLiteral("Holiday hours"));
    QImage still = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The view sits 2 points down in its host: its text fills the middle rows, nothing lies below it.
    EXPECT_TRUE(hasInk(still, 2, 26, background)) << "the shown notice is drawn";
    EXPECT_FALSE(hasInk(still, 26, 28, background)) << "the next notice waits out of sight";

    Clock::advanceSeconds(BottomAdView::kShowSeconds);
    Clock::advanceSeconds(0.25);   // half-way through the scroll
    TestSupport::spin(50);
    TestSupport::saveScreenshot(host.get(), QStringLiteral("shell_notice_ticker_scrolling"));
    EXPECT_GT(view->curLab->y(), -24);
    EXPECT_LT(view->curLab->y(), 0);
    EXPECT_GT(view->nextLab->y(), 0);
    EXPECT_LT(view->nextLab->y(), 24);
    EXPECT_EQ(view->noticeOf(view->nextLab)->title, QStringLiteral("New products"));
    const QImage moving = host->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The leaving notice shows its lower half at the top, the coming one its upper half at the bottom.
    EXPECT_TRUE(hasInk(moving, 2, 10, background));
    EXPECT_TRUE(hasInk(moving, 18, 26, background));
}

} // namespace
