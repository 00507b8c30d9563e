// The newcomer gift grid: rows and dividers, the window height, the countdown's end, each tile's
// action and its analytics.
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/NCGiftMO.h"
#include "model/TopBannerMO.h"
#include "net/TrackManager.h"
#include "newbie/NCGiftItem.h"
#include "newbie/NCGiftWinow.h"
#include "platform/Clock.h"
#include "shell/WindowCenter.h"
#include "ui/LTPushButton.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace {

// Writes the user id first and drops LTUser's cached copy after it, so that the next lookup has to
// read the new value and not the id an earlier test left behind.
void ncGiftWinowLogInAs(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// Builds one gift record through the model's own dictionary reader. The countdown is an end time
// in milliseconds written as text, and an empty text means the tile gets no countdown label. The
// number of description lines lets a test make a tile taller.
std::shared_ptr<NCGiftMO> gift(qint64 type, const QString& amount, const QString& countdown = QString(), int lines = 1)
{
    QStringList desc;
    for (int i = 0; i < lines; ++i) desc << QStringLiteral("Valid for 7 days after you register, on every product");
    return NCGiftMO::objWithDict(QVariantMap{{"type", type}, {"amount", amount}, {"currencySymbol", "$"},
                                             {"title", "trading credit"}, {"remark", "Trade with it right away"},
                                             {"giftCountdownTime", countdown}, {"descList", desc}, {"rechargeSource", "ncg"}});
}

// Types cycle through 1 to 6 and amounts climb in tens: index 0 is type 1 with "10", index 5 is
// type 6 with "60", and index 6 would be type 1 again with "70". None of these gifts has a
// countdown.
QList<std::shared_ptr<NCGiftMO>> gifts(int n, int lines = 1)
{
    QList<std::shared_ptr<NCGiftMO>> out;
    for (int i = 0; i < n; ++i) out << gift(i % 6 + 1, QString::number(10 * (i + 1)), QString(), lines);
    return out;
}

TEST(NCGiftGrid, TilesPairUpWithADividerUnderEachFullRow)
{
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    struct Case { int gifts; int dividers; };
    // A divider belongs to a full row of two, so one gift gives none, two give one and four give
    // two.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{4, 2}}) {
        QPointer<NCGiftWinow> win = NCGiftWinow::showWindow(gifts(c.gifts));
        ASSERT_TRUE(win);
        const auto items = win->items();
        ASSERT_EQ(items.size(), c.gifts);
        EXPECT_EQ(items.first()->x(), 0);
        if (c.gifts > 1) {
            EXPECT_EQ(items.at(1)->x(), 330);
        }
        EXPECT_EQ(win->dividers().size(), c.dividers) << c.gifts;
        const int bottom = win->docView()->height();
        // The window is 24 taller than the scrolled content as long as the grid is short; the tall
        // grid below breaks off from this sum.
        EXPECT_EQ(win->height(), bottom + 24) << c.gifts;
        if (c.gifts == 4) {
            const QWidget* last = win->dividers().last();
            // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
            // so 1 is added before it is compared with a height.
            EXPECT_EQ(last->geometry().bottom() + 1, bottom) << "the last divider sits at the very bottom";
        }
        EXPECT_EQ(win->xz(), c.gifts < 3);
        win->otherShut();
    }
}

TEST(NCGiftGrid, ATallGridKeepsItsHeightAndScrolls)
{
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    // Six gifts make three rows, and five description lines in each gift push the content to 450
    // or more. Content plus 24 would then be at least 474, yet the window stays at 417 and the
    // rest is reached by scrolling.
    QPointer<NCGiftWinow> win = NCGiftWinow::showWindow(gifts(6, 5));
    ASSERT_TRUE(win);
    EXPECT_GE(win->docView()->height(), 450);
    EXPECT_EQ(win->height(), 417);
    win->otherShut();
}

TEST(NCGiftGrid, APastCountdownReadsZeroAndStops)
{
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    // The countdown is measured against Clock, so fixing it makes the remaining seconds exact. The
    // setting is shared by the whole process, which is why the test ends by going back to the
    // system clock.
    Clock::useManualClock(1700000000000);
    NCGiftItem past(QRectF(0, 0, 330, 100));
    // An end time five seconds ago is held at zero rather than shown as a negative time, and no
    // timer is started for it.
    past.bindMO(gift(1, "10", QString::number(1700000000000 - 5000)));
    ASSERT_NE(past.timeLab(), nullptr);
    EXPECT_EQ(past.timeLab()->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(past.timerRunning());

    NCGiftItem soon(QRectF(0, 0, 330, 100));
    soon.bindMO(gift(1, "10", QString::number(1700000000000 + 3000)));
    EXPECT_EQ(soon.timeLab()->text(), QStringLiteral("00:00:03"));
    EXPECT_TRUE(soon.timerRunning());
    // Moves two seconds beyond the end of a three-second countdown. The label is read straight
    // afterwards with no event loop run, so advancing the clock has to bring the tile up to date
    // by itself.
    Clock::advance(5000);
    EXPECT_EQ(soon.timeLab()->text(), QStringLiteral("00:00:00"));
    EXPECT_FALSE(soon.timerRunning());

    // With an empty countdown the label is not created at all, so whoever uses timeLab() must
    // expect null.
    NCGiftItem none(QRectF(0, 0, 330, 100));
    none.bindMO(gift(1, "10"));
    EXPECT_EQ(none.timeLab(), nullptr);
    Clock::useSystemClock();
}

TEST(NCGiftGrid, EachTypeRunsItsActionAndAnalytics)
{
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    // The gift count is part of the case because it changes the analytics: type 1 among three
    // gifts sends 8_6_2, the same type among two sends none of the four events checked below. An
    // empty event text selects that second check.
    struct Case { qint64 type; int count; const char* opened; const char* event; };
    const Case cases[] = {
        {1, 3, "AllProductWinView.showWindow", "8_6_2"},
        {1, 2, "AllProductWinView.showWindow", ""},
        {6, 3, "AllProductWinView.showCreditWindow", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " of " << c.count);
        QList<std::shared_ptr<NCGiftMO>> list;
        for (int i = 0; i < c.count; ++i) list << gift(c.type, QString::number(10 * (i + 1)));
        bool shut = false;
        QPointer<NCGiftWinow> win = NCGiftWinow::showWindow(list, [&] { shut = true; });
        // Cleared after the window is up and before the button is pressed, so that only what the
        // press itself opens and tracks is looked at.
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        win->items().first()->btn()->sendAction();
        EXPECT_TRUE(shut);
        if (*c.opened) {
            EXPECT_TRUE(WindowCenter::openedNames().contains(QLatin1String(c.opened))) << WindowCenter::openedNames().join(',').toStdString();
        }
        const QStringList events = TrackManager::trackedEvents();
        if (*c.event) {
            EXPECT_TRUE(events.contains(QLatin1String(c.event)));
        } else {
            for (const char* e : {"8_6_2", "8_6_3", "8_9_2", "8_9_3"}) EXPECT_FALSE(events.contains(QLatin1String(e)));
        }
    }
}

TEST(NCGiftGrid, TheLargestDepositGiftSendsItsOwnEvent)
{
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    LTPublicData::sharedData().topBannerMO = TopBannerMO::objWithDict(QVariantMap{{"type", 2}});
    // Both picks are type 3 gifts from the same list, so only their amounts decide the event: 100
    // is the largest and sends 8_6_4, 50 sends 8_6_5. Each pick also checks that the other event
    // is absent.
    for (int pick : {0, 1}) {
        QList<std::shared_ptr<NCGiftMO>> list{gift(3, "100"), gift(3, "50"), gift(1, "10")};
        QPointer<NCGiftWinow> win = NCGiftWinow::showWindow(list);
        TrackManager::clearTrackedEvents();
        WindowCenter::clearOpened();
        win->clickAction(list.at(pick));
        EXPECT_TRUE(TrackManager::trackedEvents().contains(pick == 0 ? QStringLiteral("8_6_4") : QStringLiteral("8_6_5")));
        EXPECT_FALSE(TrackManager::trackedEvents().contains(pick == 0 ? QStringLiteral("8_6_5") : QStringLiteral("8_6_4")));
    }
}

TEST(NCGiftGrid, ClosingByTheTitleBarRunsTheCallbackAndSendsItsEvent)
{
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    int shut = 0;
    QPointer<NCGiftWinow> win = NCGiftWinow::showWindow(gifts(2), [&] { ++shut; });
    TrackManager::clearTrackedEvents();
    win->hideAction();
    // A counter rather than a flag, so that a callback run twice would be noticed.
    EXPECT_EQ(shut, 1);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("8_9_4")));
    // The window may be destroyed or merely hidden by now; QPointer turns null in the first case,
    // and both count as closed.
    EXPECT_FALSE(win && win->isVisible());
}

TEST(NCGiftGrid, Pictures_Screenshots)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    ncGiftWinowLogInAs(QStringLiteral("1001"));
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        QList<std::shared_ptr<NCGiftMO>> list = gifts(4);
        // The second gift gets an end time five hours ahead of the real clock, 18,000,000 ms, and
        // two description lines, so the picture shows a running countdown and tiles of unequal
        // text.
        list[1] = gift(2, "20", QString::number(QDateTime::currentMSecsSinceEpoch() + 5 * 3600 * 1000), 2);
        QPointer<NCGiftWinow> win = NCGiftWinow::showWindow(list);
        TestSupport::spin(50);
        TestSupport::saveScreenshot(win, day ? QStringLiteral("newbie_gift_grid_day") : QStringLiteral("newbie_gift_grid_night"));
        win->otherShut();
    }
}

} // namespace
