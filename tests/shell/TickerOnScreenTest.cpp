// The notice ticker of the composed main window as a person sees it, frame after frame on the
// replaceable clock: whatever lands in the middle of a scroll (a reloaded list, a language or theme
// change, a login, a resize), the two notices never run into each other and go on upwards together.
#include "MainWindowFixture.h"

#include "shell/BottomAdView.h"
#include "shell/MainBottomBar.h"
#include "shell/NoticeListMo.h"
#include "support/PlacedTexts.h"
#include "ui/LTAnimation.h"
#include "ui/LTPushButton.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

struct TickerOnScreenDrawn {
    QString text;
    QRectF box;      // the part of the text that shows inside the ticker
    double top = 0;  // where the whole text's box begins
};

class TickerOnScreen : public MainWindowPeerFixture {
public:
    // What may land in the middle of a scroll.
    void answered() { settle(); }
    void resizeWindow(QSize size)
    {
        vc->resize(size);
        QCoreApplication::processEvents();
    }

protected:
    BottomAdView* ticker() const { return vc->btmBar->noticeView(); }

    // The texts the ticker draws now, each cut to what shows of it.
    std::vector<TickerOnScreenDrawn> drawnTexts() const
    {
        PlacedTextDevice device(ticker()->size());
        ticker()->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        std::vector<TickerOnScreenDrawn> shown;
        const QRectF inside = QRectF(ticker()->rect());
        for (const auto& t : device.engine.placed) {
            const QRectF seen = t.box.intersected(inside);
            if (!seen.isEmpty() && !t.text.trimmed().isEmpty()) shown.push_back({t.text.trimmed(), seen, t.box.top()});
        }
        return shown;
    }

    // The text the ticker draws inside `area`, in drawing order, and where its last glyph ends.
    std::pair<QString, double> drawnWithin(const QRectF& area) const
    {
        PlacedTextDevice device(ticker()->size());
        ticker()->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
        QString drawn;
        double right = 0;
        for (const auto& t : device.engine.placed)
            if (t.box.intersects(area) && !t.text.trimmed().isEmpty()) {
                drawn += t.text;
                right = std::max(right, t.box.right());
            }
        return {drawn, right};
    }

    // Where a notice's text shows now, or nothing when it is out of sight.
    static std::optional<double> topOf(const std::vector<TickerOnScreenDrawn>& drawn, const QString& text)
    {
        for (const TickerOnScreenDrawn& d : drawn)
            if (d.text == text) return d.top;
        return std::nullopt;
    }

};

struct MidScroll {
    const char* what;
    std::function<void(TickerOnScreen&)> act;
};

class TickerMidScroll : public TickerOnScreen, public ::testing::WithParamInterface<std::pair<QSize, MidScroll>> {};

TEST_P(TickerMidScroll, NoticesNeverRunIntoEachOtherAndOnlyMoveUp)
{
    const QSize size = GetParam().first;
    const MidScroll& c = GetParam().second;
    Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
    make(size);
    settle();
    ASSERT_FALSE(ticker()->list.isEmpty());
    const std::string how = std::to_string(size.width()) + "x" + std::to_string(size.height()) + ", " + c.what;

    // Frames of 10 ms over two rotations; the disturbance lands a quarter of the way into the first
    // scroll, when both notices show in part.
    bool done = false;
    int failures = 0;
    std::vector<TickerOnScreenDrawn> before;
    for (qint64 ms = 10; ms <= 11000 && failures < 3; ms += 10) {
        Clock::advance(10);
        QCoreApplication::processEvents();
        if (!done && ms >= 5000 + qint64(BottomAdView::kScrollSeconds * 1000 / 4) && ticker()->curLab->y() < -2) {
            c.act(*this);
            done = true;
            QCoreApplication::processEvents();
        }
        const auto drawn = drawnTexts();
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b)
                if (drawn[a].box.adjusted(0.5, 0.5, -0.5, -0.5).intersects(drawn[b].box.adjusted(0.5, 0.5, -0.5, -0.5)) && failures++ < 3)
                    ADD_FAILURE() << how << ", at " << ms << " ms: \"" << drawn[a].text.toStdString() << "\" runs into \""
                                  << drawn[b].text.toStdString() << '"';
        // A notice seen in two frames in a row never moves down: a scroll only carries it upwards.
        for (const TickerOnScreenDrawn& d : drawn) {
            const auto was = topOf(before, d.text), now = topOf(drawn, d.text);
            if (was && now && *now > *was + 0.5 && failures++ < 3)
                ADD_FAILURE() << how << ", at " << ms << " ms: \"" << d.text.toStdString() << "\" went down from " << *was
                              << " to " << *now;
        }
        before = drawn;
    }
    ASSERT_TRUE(done) << how << ": the scroll was seen";
    // Between two scrolls the ticker rests with one notice in sight and the next one below.
    for (int i = 0; i < 600 && !(ticker()->curLab->y() == 0 && ticker()->nextLab->y() > 0); ++i) {
        Clock::advance(10);
        QCoreApplication::processEvents();
    }
    Clock::advance(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticker()->curLab->y(), 0) << how;
    EXPECT_EQ(ticker()->nextLab->y(), ticker()->height()) << how;
    EXPECT_EQ(drawnTexts().size(), 1u) << how;
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("shell_ticker_after_%1_%2").arg(QLatin1String(c.what)).arg(size.width()));
}

const MidScroll kMidScroll[] = {
    {"nothing", [](TickerOnScreen&) {}},
    // The list's reply (here the one a login asks for) restarts the rotation from the first notice.
    {"reload", [](TickerOnScreen& t) {
         NotificationCenter::defaultCenter().post(NFCK_Login);
         t.answered();
     }},
    {"language", [](TickerOnScreen& t) {
         WQLanguage::setLanguage(QStringLiteral("de-DE"));
         NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
         t.answered();
     }},
    {"theme", [](TickerOnScreen&) { DayNightThemeManager::sharedData().changeTheme(false); }},
    {"resize", [](TickerOnScreen& t) { t.resizeWindow(QSize(1000, 700)); }},
};

std::vector<std::pair<QSize, MidScroll>> midScrollCases()
{
    std::vector<std::pair<QSize, MidScroll>> all;
    for (const QSize size : {QSize(860, 481), QSize(1280, 800)})
        for (const MidScroll& c : kMidScroll) all.emplace_back(size, c);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Composed, TickerMidScroll, ::testing::ValuesIn(midScrollCases()),
                         [](const auto& info) { return std::to_string(info.param.first.width()) + "_" + info.param.second.what; });

// At rest, between two scrolls, the status bar's strip shows the one notice and nothing of the next:
// the next one lies wholly outside what the bar shows, and below the shown line the strip is bare.
struct AtRest {
    QSize size;
    bool day;
};

class TickerAtRest : public TickerOnScreen, public ::testing::WithParamInterface<AtRest> {
protected:
    void expectOneNoticeInTheStrip(const std::string& how)
    {
        MainBottomBar* bar = vc->btmBar;
        const QRect strip = bar->rect().intersected(QRect(bar->mapFrom(vc.get(), QPoint()), vc->size()));
        const auto inBar = [&](const QWidget* lab) {
            const QRegion seen = lab->visibleRegion().translated(lab->mapTo(bar, QPoint()));
            return seen.intersected(strip);
        };
        const QRect shown = QRect(ticker()->curLab->mapTo(bar, QPoint()), ticker()->curLab->size()).intersected(strip);
        EXPECT_EQ(inBar(ticker()->curLab).boundingRect(), shown) << how << ": the shown notice shows whole";
        EXPECT_TRUE(inBar(ticker()->nextLab).isEmpty())
            << how << ": the next notice shows at " << inBar(ticker()->nextLab).boundingRect().y() << " in a strip "
            << strip.height() << " high";

        const auto drawn = drawnTexts();
        EXPECT_EQ(drawn.size(), 1u) << how << ": notices drawn in the ticker";
        ASSERT_FALSE(drawn.empty()) << how;
        const TickerOnScreenDrawn& line = *std::min_element(drawn.begin(), drawn.end(), [](const TickerOnScreenDrawn& a, const TickerOnScreenDrawn& b) { return a.top < b.top; });
        const QImage shot = vc->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor bg = DayNightThemeManager::sharedData().BtmBar_BG();
        const QPoint at = ticker()->mapTo(vc.get(), QPoint());
        const int textLeft = at.x() + int(line.box.left()), textRight = at.x() + int(line.box.right());
        int inked = 0, firstRow = -1;
        for (int y = at.y() + int(std::ceil(line.box.bottom())) + 1; y < shot.height(); ++y)
            for (int x = textLeft; x < textRight && x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (std::abs(c.red() - bg.red()) + std::abs(c.green() - bg.green()) + std::abs(c.blue() - bg.blue()) > 60) {
                    if (firstRow < 0) firstRow = y;
                    ++inked;
                }
            }
        EXPECT_EQ(inked, 0) << how << ": text below the shown notice from row " << firstRow << " of " << shot.height();
    }
};

TEST_P(TickerAtRest, TheStripShowsOneNoticeAndNothingOfTheNext)
{
    const AtRest& c = GetParam();
    const std::string how = std::to_string(c.size.width()) + "x" + std::to_string(c.size.height()) + (c.day ? ", day" : ", night");
    Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
    DayNightThemeManager::sharedData().changeTheme(c.day);
    make(c.size);
    settle();
    ASSERT_GE(ticker()->list.size(), 2) << how;

    // Before the first scroll, and at rest again after it with the next notice shown.
    Clock::advance(1000);
    QCoreApplication::processEvents();
    expectOneNoticeInTheStrip(how + ", before the first scroll");
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("shell_ticker_rest_%1_%2").arg(c.size.width()).arg(c.day ? "day" : "night"));
    for (int ms = 0; ms < 5000; ms += 10) {
        Clock::advance(10);
        QCoreApplication::processEvents();
    }
    ASSERT_FALSE(LTAnimation::isAnimating(ticker())) << how;
    expectOneNoticeInTheStrip(how + ", after the first scroll");
}

INSTANTIATE_TEST_SUITE_P(Composed, TickerAtRest,
                         ::testing::Values(AtRest{QSize(1600, 1000), true}, AtRest{QSize(1600, 1000), false},
                                           AtRest{QSize(860, 481), true}, AtRest{QSize(860, 481), false}),
                         [](const auto& info) {
                             return std::to_string(info.param.size.width()) + (info.param.day ? "_day" : "_night");
                         });

// A notice longer than the strip ends in an ellipsis where the strip ends, in every language,
// at the least window and a roomy one; one that fits is drawn whole.
struct LongNotice {
    const char* language;
    QSize size;
};

class TickerLongNotice : public TickerOnScreen, public ::testing::WithParamInterface<LongNotice> {};

TEST_P(TickerLongNotice, ANoticeTooLongForTheStripEndsInAnEllipsis)
{
    const LongNotice& c = GetParam();
    const std::string how = std::string(c.language) + ", " + std::to_string(c.size.width()) + "x" + std::to_string(c.size.height());
    Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
    WQLanguage::setLanguage(QString::fromLatin1(c.language));
    make(c.size);
    settle();
    ASSERT_GE(ticker()->list.size(), 2) << how;
    if (std::string(c.language) == "pt-PT" && c.size.width() < 1000) {
        // One notice longer than the strip of the least window, to be cut.
        auto longer = std::make_shared<NoticeListMo>();
        longer->title = QStringLiteral("Manutenção programada");
        longer->descStr = QStringLiteral("Os mercados de metais, energia e índices fecham mais cedo na sexta-feira e reabrem na segunda-feira às 01:00");
        ticker()->list.append(longer);
    }
    bool sawCut = false;
    for (qsizetype shown = 0; shown < ticker()->list.size(); ++shown) {
        // At rest, a second into the notice's turn.
        for (int ms = 0; ms < 1000; ms += 10) {
            Clock::advance(10);
            QCoreApplication::processEvents();
        }
        ASSERT_FALSE(LTAnimation::isAnimating(ticker())) << how;
        const auto mo = ticker()->noticeOf(ticker()->curLab);
        ASSERT_TRUE(mo) << how;
        const QString full = BottomAdView::noticeText(*mo).trimmed();
        // The strip as wide as it is in this frame: it gives way to the clock and the connection
        // state beside it, whose texts change while the notices turn (the feed connects later
        // under load).
        const double room = ticker()->width();
        auto [drawn, right] = drawnWithin(QRectF(ticker()->rect()));
        drawn = drawn.trimmed();
        if (shown == 0) TestSupport::saveScreenshot(vc.get(), QStringLiteral("shell_ticker_long_%1_%2").arg(QLatin1String(c.language)).arg(c.size.width()));
        EXPECT_LE(right, room + 0.5) << how << ": \"" << drawn.toStdString() << "\" runs " << right << " wide in a strip of " << room;
        if (drawn != full) {
            sawCut = true;
            EXPECT_TRUE(drawn.endsWith(QChar(0x2026))) << how << ": \"" << full.toStdString() << "\" is drawn as \"" << drawn.toStdString() << '"';
            EXPECT_TRUE(full.startsWith(drawn.chopped(1).trimmed()))
                << how << ": \"" << drawn.toStdString() << "\" is not the start of \"" << full.toStdString() << '"';
            TestSupport::saveScreenshot(vc.get(), QStringLiteral("shell_ticker_cut_%1_%2").arg(QLatin1String(c.language)).arg(c.size.width()));
        }
        // On to the next notice's turn.
        for (int ms = 0; ms < 4000; ms += 10) {
            Clock::advance(10);
            QCoreApplication::processEvents();
        }
    }
    if (std::string(c.language) == "pt-PT" && c.size.width() < 1000) {
        EXPECT_TRUE(sawCut) << how << ": no notice was too long for the strip";
    }
}

INSTANTIATE_TEST_SUITE_P(Composed, TickerLongNotice,
                         ::testing::Values(LongNotice{"pt-PT", QSize(860, 481)}, LongNotice{"de-DE", QSize(860, 481)},
                                           LongNotice{"en-US", QSize(860, 481)}, LongNotice{"pt-PT", QSize(1600, 1000)}),
                         [](const auto& info) {
                             return std::string(info.param.language).substr(0, 2) + "_" + std::to_string(info.param.size.width());
                         });

// The strip takes the bar's room up to the clock: a notice that fits there is drawn whole, and
// the strip ends just short of the clock and the connection state, at every window size.
class TickerRoom : public TickerOnScreen, public ::testing::WithParamInterface<FitSize> {};

TEST_P(TickerRoom, TheStripReachesTheClockAndShowsANoticeThatFitsWhole)
{
    Clock::useManualClock(QDateTime::currentMSecsSinceEpoch());
    make(GetParam().size);
    settle();
    ASSERT_FALSE(ticker()->list.isEmpty());
    MainBottomBar* bar = vc->btmBar;
    const double stripRight = ticker()->geometry().right() + 1;
    EXPECT_LE(stripRight, bar->statusAreaRect().left()) << "the strip stays clear of the clock";
    EXPECT_GE(stripRight, bar->statusAreaRect().left() - MainBottomBar::kNoticeGap - 1) << "the strip takes the room up to the clock";
    for (const auto& mo : ticker()->list) {
        ticker()->bindLabDataWithMo(mo, ticker()->curLab);
        const QString full = BottomAdView::noticeText(*mo).trimmed();
        const auto [drawn, right] = drawnWithin(QRectF(ticker()->curLab->geometry()));
        const double textW = QFontMetricsF(ticker()->curLab->font()).horizontalAdvance(full);
        if (textW + 24 < ticker()->curLab->width()) {
            EXPECT_EQ(drawn.trimmed().toStdString(), full.toStdString())
                << "a notice with room is drawn whole: " << textW << " wide in a strip of " << ticker()->curLab->width();
        }
        EXPECT_LE(right, ticker()->curLab->geometry().right() + 1.5);
    }
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("shell_ticker_room_%1").arg(QLatin1String(GetParam().name)));
}
INSTANTIATE_TEST_SUITE_P(Composed, TickerRoom, ::testing::ValuesIn(kFitSizes), [](const auto& info) { return std::string(info.param.name); });

} // namespace
