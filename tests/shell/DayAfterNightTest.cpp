// The day theme chosen at run time after the night theme looks as when the client starts in day:
// the strategy page's column-title rows and the message centre's tab column, in English and
// German, in the composed main window against the broker.
#include "MainWindowFixture.h"

#include "PeerTrading.h"

#include "alerts/MsgTabBtn.h"
#include "alerts/MsgViews.h"
#include "alerts/MsgWindow.h"
#include "net/LTHttpSession.h"
#include "ui/LTTableView.h"
#include "shell/MainLeftBar.h"
#include "strategy/TacticsView.h"
#include "strategy/recommend/RVCell_AI.h"
#include "strategy/recommend/RecommendLCell.h"
#include "strategy/recommend/RecommendLV.h"
#include "strategy/recommend/RecommendRV.h"
#include "strategy/recommend/RecommendView.h"

#include <QApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollBar>

#include <cstdlib>

namespace {

struct Looks {
    QImage hotTitles;   // the hot products' column titles
    QImage aiTitles;    // the AI column's titles
    QImage tabColumn;   // the message centre's tab column below its buttons
    QColor track;       // the track of the message list's scroll bar, below its knob
};

// How many pixels differ by more than a rounding step.
int differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return a.width() * a.height() + 1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 12) ++n;
        }
    return n;
}

class DayAfterNight : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }
    void TearDown() override
    {
        MsgWindow::shutWindow();
        DayNightThemeManager::sharedData().changeTheme(true);
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
    // The main window on the strategy page's Recommend tab, with the message centre open.
    void openScreens(bool day, const QString& language)
    {
        DayNightThemeManager::sharedData().changeTheme(day);
        WQLanguage::setLanguage(language);
        make(QSize(1600, 1000));
        vc->leftBar->tapIdxBtnWithIdx(2);
        vc->tacticsView->setSelIdx(0);
        ASSERT_TRUE(TestSupport::waitUntil(repliesIn)) << unfinishedReplies();
        WindowCenter::MsgWindow_showWindow();
        ASSERT_TRUE(TestSupport::waitUntil([] { return MsgWindow::shown() != nullptr; }));
        ASSERT_TRUE(TestSupport::waitUntil(repliesIn)) << unfinishedReplies();
    }
    Looks looks(const QString& shot) const
    {
        RecommendView* page = vc->tacticsView->recommendView;
        MsgWindow* centre = MsgWindow::shown();
        const QImage window = centre->grab().toImage().convertToFormat(QImage::Format_RGB32);
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("strategy_") + shot);
        TestSupport::saveScreenshot(centre, QStringLiteral("messages_") + shot);
        const QPoint tabs = centre->button(4)->mapTo(centre, QPoint(0, centre->button(4)->height()));
        const QScrollBar* bar = centre->tabView(centre->curIdx())->tableView()->verticalScrollBar();
        const QPoint trackEnd = bar->mapTo(centre, QPoint(bar->width() / 2, bar->height() - 3));
        return {page->lv->tipCell->grab().toImage().convertToFormat(QImage::Format_RGB32),
                page->rv->tipCell->grab().toImage().convertToFormat(QImage::Format_RGB32),
                window.copy(QRect(tabs + QPoint(6, 12), QSize(int(MsgWindow::kLeftW) - 12, 40))),
                window.pixelColor(trackEnd)};
    }
};

TEST_F(DayAfterNight, TitleRowsAndMessageTabsLookAsWhenStartedInDay)
{
    for (const char* lang : {"en-US", "de-DE"}) {
        SCOPED_TRACE(lang);
        const QString language = QString::fromLatin1(lang);
        openScreens(false, language);
        if (HasFatalFailure()) return;
        DayNightThemeManager::sharedData().changeTheme(true);
        QCoreApplication::processEvents();
        const Looks switched = looks(QStringLiteral("day_after_night_") + language);
        MsgWindow::shutWindow();
        vc.reset();

        openScreens(true, language);
        if (HasFatalFailure()) return;
        const Looks started = looks(QStringLiteral("day_") + language);
        EXPECT_EQ(differing(switched.hotTitles, started.hotTitles), 0) << "hot products' titles";
        EXPECT_EQ(differing(switched.aiTitles, started.aiTitles), 0) << "AI column's titles";
        EXPECT_EQ(differing(switched.tabColumn, started.tabColumn), 0) << "message tab column";
        EXPECT_EQ(switched.track, started.track) << "message list's scroll track";
        // And they are the day theme's: the title rows stand on the list's colour.
        const QColor listBg = DayNightThemeManager::sharedData().White_MainBG();
        EXPECT_EQ(switched.hotTitles.pixelColor(2, 2).rgb(), listBg.rgb());
        EXPECT_EQ(switched.aiTitles.pixelColor(2, 2).rgb(), listBg.rgb());
        EXPECT_EQ(switched.track.rgb(), listBg.rgb());
        MsgWindow::shutWindow();
        vc.reset();
    }
}

} // namespace
