// The older sign-in form's records and its result window, used directly: nothing in the client
// opens that form.
#include "foundation/Shorthands.h"
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CheckInListMO.h"
#include "model/CheckInMO.h"
#include "rewards/CheckInResultWin.h"
#include "rewards/SignIconsView.h"
#include "ui/WQLabel.h"
#include "ui/LTBaseIV.h"
#include "ui/LTSubBase.h"
#include "ui/LTBaseView.h"

#include <gtest/gtest.h>

#include <QPointer>

using namespace NSView_SaveImg;

namespace {


// The fixture pins the language and the theme because both are process-wide settings. Without the
// pin, a test run earlier could change the looked-up texts and the icon names compared here. Day
// is set again on the way out, so a test that stops at a failed assertion in night mode doesn't
// leak it.
class OlderSignIn : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        DayNightThemeManager::sharedData().changeTheme(true);
    }
    void TearDown() override { DayNightThemeManager::sharedData().changeTheme(true); }
};

TEST_F(OlderSignIn, TheHeadingIsOursAndTheLastTodayRecordIsToday)
{
    // This reply mixes good and odd input: a plain string among the day records, two records that
    // both claim to be today, and a third record whose status and type are both 2.
    const auto list = CheckInListMO::objWithDict(QVariantMap{
        {"title", "Server title"}, {"status", 2}, {"continuousDay", 4}, {"signType", 1},
        {"signRecordList", QVariantList{QVariantMap{{"day", 3}, {"credit", "2"}, {"detailModelList", QVariantList{QVariantMap{{"rewardText", "$2"}}}}},
                                        QStringLiteral("not a record")}},
        {"modelList", QVariantList{QVariantMap{{"sort", 1}, {"todaySign", true}, {"tomorrowMessage", "first"}},
                                   QVariantMap{{"sort", 2}, {"todaySign", true}, {"tomorrowMessage", "<b>second</b>"}},
                                   QVariantMap{{"sort", 3}, {"status", 2}, {"type", 2}}}}});
    EXPECT_EQ(list->title(), lsk("LSK_12_39")) << "the reply's own title is never shown";
    ASSERT_EQ(list->signRecordList.size(), 1) << "the day records are records; other entries are skipped";
    EXPECT_EQ(list->signRecordList.first()->day, 3);
    EXPECT_EQ(list->signRecordList.first()->credit, QStringLiteral("2"));
    ASSERT_EQ(list->signRecordList.first()->detailModelList.size(), 1);
    EXPECT_EQ(list->signRecordList.first()->detailModelList.first()->rewardText, QStringLiteral("$2"));
    ASSERT_EQ(list->modelList.size(), 3);
    ASSERT_TRUE(list->todayMO());
    EXPECT_EQ(list->todayMO()->sort, 2) << "the later of two records marked today";
    EXPECT_TRUE(list->isBQ());
    EXPECT_TRUE(list->modelList[2]->isBQ());
    EXPECT_TRUE(list->modelList[2]->isSignedBox());
    // The note comes from the today record with sort 2, and its markup is parsed away, so the
    // plain text is compared. Trimming keeps whitespace around the parsed text out of the check.
    EXPECT_EQ(list->btmTomorrowAbs().string().trimmed(), QStringLiteral("second"));
    EXPECT_TRUE(list->continuousDayAbs_fmt().string().contains(QStringLiteral("4"))) << list->continuousDayAbs_fmt().string().toStdString() << " / " << list->continuousDay;

    // No record here carries todaySign, so todayMO() is null and must be tested before it is
    // dereferenced. The bottom note copes with that itself and comes out empty.
    const auto bare = CheckInListMO::objWithDict(QVariantMap{{"modelList", QVariantList{QVariantMap{{"sort", 1}}}}});
    EXPECT_FALSE(bare->todayMO());
    EXPECT_TRUE(bare->btmTomorrowAbs().string().isEmpty()) << "neither a note nor a today record";
}

TEST_F(OlderSignIn, RewardTextsCountAtLeastOneAndAnUnknownKindIsBlank)
{
    // A count of 0 is raised to 1: the second row sends 0 and expects "1" as the text's second
    // argument, while the third row's 3 passes through unchanged. Kind 0 takes just the value, so
    // its count never shows in the text.
    struct Case { qint64 type; qint64 count; const char* icon; QString text; };
    const Case cases[] = {
        {0, 0, "sign_credit", WQLanguage::localizedStr(QStringLiteral("LSK_12_31"), {QStringLiteral("2")})},
        {1, 0, "sign_loss", WQLanguage::localizedStr(QStringLiteral("LSK_12_32"), {QStringLiteral("2"), QStringLiteral("1")})},
        {2, 3, "sign_profit_double", WQLanguage::localizedStr(QStringLiteral("LSK_12_33"), {QStringLiteral("2"), QStringLiteral("3")})},
        {3, 1, "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto reward = CheckInRewardMo::objWithDict(QVariantMap{{"rewardType", c.type}, {"rewardCount", c.count}, {"rewardValue", "2"}});
        EXPECT_EQ(reward->icon(), QLatin1String(c.icon));
        EXPECT_EQ(reward->contentAbs().string(), c.text);
    }
    // Kind 3 has no text of its own, as the last row above shows, but a rewardContent sent with it
    // is used, with its markup removed.
    const auto given = CheckInRewardMo::objWithDict(QVariantMap{{"rewardType", 3}, {"rewardContent", "<i>Mystery box</i>"}});
    EXPECT_EQ(given->contentAbs().string().trimmed(), QStringLiteral("Mystery box"));
}

TEST_F(OlderSignIn, TheResultWindowFitsItsRewardRows)
{
    // The window starts 183 high and setMo() refits it to its contents. Without rewards the reward
    // area is 54 and the window 150. One reward adds 46 to both, giving 100 and 196.
    auto* win = new CheckInResultWin(QRectF(0, 0, 330, 183));
    QPointer<CheckInResultWin> guard(win);
    win->setMo(CheckInResultMo::objWithDict(QVariantMap{{"remindMessage", "Come back tomorrow"}}));
    EXPECT_DOUBLE_EQ(lt_h(win->rewardView), 54);
    EXPECT_EQ(win->height(), 150);

    win->setMo(CheckInResultMo::objWithDict(QVariantMap{
        {"remindMessage", "Sign in tomorrow for <b>$1</b>"},
        {"rewardJson", QVariantList{QVariantMap{{"rewardType", 1}, {"rewardCount", 1}, {"rewardValue", "$5"}}}}}));
    // The search stops at direct children because a row holds widgets of its own, such as its
    // icon, and a recursive search would count those as rows too.
    const auto rows = win->rewardView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(rows.size(), 1);
    // The row runs from 30 to 70, which leaves 30 below it in the 100-high reward area.
    EXPECT_DOUBLE_EQ(lt_y(rows[0]), 30);
    EXPECT_DOUBLE_EQ(lt_h(rows[0]), 40) << "the 40-point icon sets the row";
    EXPECT_DOUBLE_EQ(lt_h(win->rewardView), 100);
    EXPECT_EQ(win->height(), 196);
    win->showAction();
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        win->changeThemeColor();
        TestSupport::saveScreenshot(win, QStringLiteral("rewards_older_result") + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
    win->shutWindow();
    // The guard turns null if shutting has already destroyed the window, and deleting null does
    // nothing. If the window still exists, it is freed here.
    delete guard.data();
}

} // namespace

namespace {

// Builds n day records with sort 1 to n. The first two have status 1, the rest 0, and the last has
// type 1. makeUpAt is a zero-based index whose status becomes 2, even over a signed day; the
// default -1 matches no day. days(8, 3) gives the statuses 1, 1, 0, 2, 0, 0, 0, 0.
QVariantList days(int n, int makeUpAt = -1)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out << QVariantMap{{"sort", i + 1}, {"status", i == makeUpAt ? 2 : i < 2 ? 1 : 0}, {"type", i == n - 1 ? 1 : 0}};
    return out;
}

TEST_F(OlderSignIn, EightDaysWidenTheIconRowAndShowTheTagSevenDoNot)
{
    // The widths follow from icons 30 wide at a pitch of 42: eight take 7 * 42 + 30 = 324 and
    // seven take 6 * 42 + 30 = 282.
    struct Case { int days; double width; bool tag; };
    for (const Case& c : {Case{8, 324, true}, Case{7, 282, false}}) {
        SCOPED_TRACE(c.days);
        SignIconsView row(QRectF(0, 0, 348, 72));
        row.setListMO(CheckInListMO::objWithDict(QVariantMap{{"modelList", days(c.days, 3)}}));
        EXPECT_DOUBLE_EQ(row.normalViewW(), c.width);
        // The icons are centred in the 348-wide row, so they start at 12 for eight days and at 33
        // for seven.
        EXPECT_DOUBLE_EQ(lt_x(row.normalView()), (348 - c.width) / 2);
        EXPECT_EQ(row.show8Icon(), c.tag);
        // The label may not exist at all for seven days, hence the null test first. isVisibleTo()
        // is needed because the row itself is never shown here, and isVisible() would then be
        // false in both cases.
        EXPECT_EQ(row.item1TipLab() && row.item1TipLab()->isVisibleTo(&row), c.tag);
        if (c.tag) {
            EXPECT_EQ(row.item1TipLab()->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_12")));
        }
        ASSERT_TRUE(row.bqIconIfMade());
        // Index 3 starts at 126 and ends at 156, and the mark begins 9 before that end, at 147.
        // The value is the same for both widths, so it is measured inside the centred icon view
        // and not in the row.
        EXPECT_DOUBLE_EQ(lt_x(row.bqIconIfMade()), 42 * 3 + 30 - 9) << "the mark sits on the make-up day";
    }
    SignIconsView row(QRectF(0, 0, 348, 72));
    row.setListMO(CheckInListMO::objWithDict(QVariantMap{{"modelList", days(7)}}));
    // The mark may never have been created or may exist hidden; either counts as no mark.
    EXPECT_TRUE(!row.bqIconIfMade() || row.bqIconIfMade()->isHidden()) << "no make-up day, no mark";
    // The same row goes from seven days without a mark to eight with one, so setListMO() has to
    // rebuild its layout on a used view.
    row.setListMO(CheckInListMO::objWithDict(QVariantMap{{"modelList", days(8, 5)}}));
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        row.changeThemeColor();
        TestSupport::saveScreenshot(&row, QStringLiteral("rewards_older_icons") + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
    }
    DayNightThemeManager::sharedData().changeTheme(true);
}

TEST_F(OlderSignIn, IconNamesFollowStateKindAndTheme)
{
    DayNightThemeManager::sharedData().changeTheme(true);
    const auto mo = [](qint64 status, qint64 type, qint64 sort) {
        return CheckInMO::objWithDict(QVariantMap{{"status", status}, {"type", type}, {"sort", sort}});
    };
    // With status 0 the day's sort ends the name. With status 1 the sort of 5 doesn't appear.
    EXPECT_EQ(SignIconsView::iconName(*mo(0, 0, 3)), QStringLiteral("signN_3"));
    EXPECT_EQ(SignIconsView::iconName(*mo(1, 0, 5)), QStringLiteral("signH_1"));
    DayNightThemeManager::sharedData().changeTheme(false);
    // Night puts "b_" in front. The name is worked out from the theme current at the call, so the
    // theme has to be switched before asking.
    EXPECT_EQ(SignIconsView::iconName(*mo(2, 2, 4)), QStringLiteral("b_signD_X"));
    DayNightThemeManager::sharedData().changeTheme(true);
}

} // namespace
