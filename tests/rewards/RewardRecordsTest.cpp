// The records of the sign-in, the tasks and the dream numbers, and the texts made from them.
#include "foundation/Shorthands.h"
#include "support/CaseNames.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/WQLanguage.h"
#include "model/DreamPlanMO.h"
#include "model/LotteryListMO.h"
#include "model/PlanPrizeMO.h"
#include "model/SnatchDreamMo.h"
#include "rewards/CheckInListNewMO.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskStepView.h"
#include "ui/LTSubBase.h"
#include "rewards/TaskView.h"
#include "rewards/TaskViewCell.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {


// Each row is one signStatus with both answers written out, because they differ for 4, which shows
// the button but cannot be signed. The 3 between them answers no to both, so a range check such as
// "2 and above" would fail.
struct StateCase { qint64 status; bool canSign; bool showButton; };
class CalendarState : public ::testing::TestWithParam<StateCase> {};

TEST_P(CalendarState, OnlyTwoSignsAndOnlyTwoAndFourShowTheButton)
{
    const auto mo = CheckInListNewMO::objWithDict(QVariantMap{{"signStatus", GetParam().status}});
    EXPECT_EQ(mo->isCanSign(), GetParam().canSign);
    EXPECT_EQ(mo->isShowBtmBtn(), GetParam().showButton);
}
INSTANTIATE_TEST_SUITE_P(States, CalendarState,
                         ::testing::Values(StateCase{2, true, true}, StateCase{3, false, false}, StateCase{4, false, true},
                                           StateCase{0, false, false}, StateCase{-2, false, false}), TestSupport::CaseByFields());

TEST(CheckInRecords, NestedListsBecomeRecordsAndMissingOnesAreEmpty)
{
    // A dictionary without signRecordList still gives a usable record: the list is empty rather
    // than null, so callers can loop over it unchecked.
    const auto empty = CheckInListNewMO::objWithDict(QVariantMap{{"recordId", 7}});
    EXPECT_TRUE(empty->signRecordList.isEmpty());
    EXPECT_EQ(empty->recordId, QStringLiteral("7")) << "a number received as text stays text";

    // Three entries go in and the string in the middle is dropped, leaving days 1 and 2 in their
    // order. The nested rewardText keeps its markup, as it is only turned into styled text when a
    // line is built for display.
    const auto mo = CheckInListNewMO::objWithDict(QVariantMap{
        {"signRecordList", QVariantList{QVariantMap{{"day", 1}, {"detailModelList", QVariantList{QVariantMap{{"rewardText", "<b>$1</b>"}}}}},
                                        QString("not a day"), QVariantMap{{"day", 2}}}}});
    ASSERT_EQ(mo->signRecordList.size(), 2) << "entries that are not dictionaries are skipped";
    ASSERT_EQ(mo->signRecordList.first()->detailModelList.size(), 1);
    EXPECT_EQ(mo->signRecordList.first()->detailModelList.first()->rewardText, QStringLiteral("<b>$1</b>"));

    const auto result = CheckInResultNewMo::objWithDict(QVariantMap{{"buttonList", QVariantList{QVariantMap{{"buttonType", 5}, {"protocol", "zelmar://deposit"}}}}});
    ASSERT_EQ(result->buttonList.size(), 1);
    EXPECT_EQ(result->buttonList.first()->buttonType, 5);
}

TEST(CheckInRecords, DayLabelsAndTheirColourFollowTodayAndTheDate)
{
    // The date label depends on the language, which is shared by the whole process, so it is set
    // here and put back at the end.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    const double nowMs = NSDate_LT::nowTimeMS();
    // A date of 0 means "no date", not 1 January 1970. The label is then empty and signStatus
    // alone decides showSignGray: 1 gives false, 0 gives true.
    const auto undated = CheckInListItemMO::objWithDict(QVariantMap{{"date", 0}, {"signStatus", 1}});
    EXPECT_FALSE(undated->isToday());
    EXPECT_EQ(undated->monDay(), QString());
    EXPECT_FALSE(undated->showSignGray()) << "without a date only the state counts";
    EXPECT_TRUE(CheckInListItemMO::objWithDict(QVariantMap{{"date", 0}, {"signStatus", 0}})->showSignGray());

    // The state is 1, as in the undated record, yet showSignGray turns true: being today outranks
    // the state.
    const auto today = CheckInListItemMO::objWithDict(QVariantMap{{"date", nowMs}, {"signStatus", 1}});
    EXPECT_TRUE(today->isToday());
    EXPECT_TRUE(today->showSignGray()) << "today always uses the normal colour";
    EXPECT_EQ(today->monDay(), lsk("LSK_12_60"));

    // Noon in local time keeps the date clear of midnight. Day 7 and month 3 differ, so a swapped
    // order shows up: 07/03 in English, 03/07 in Chinese. One record gives both, so the label must
    // be made at each call.
    const QDateTime march = QDateTime(QDate(2031, 3, 7), QTime(12, 0));
    const auto other = CheckInListItemMO::objWithDict(QVariantMap{{"date", double(march.toMSecsSinceEpoch())}});
    EXPECT_EQ(other->monDay(), QStringLiteral("07/03"));
    WQLanguage::setLanguage(QStringLiteral("zh-Hans"));
    EXPECT_EQ(other->monDay(), QStringLiteral("03/07"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST(CheckInRecords, RichLinesAreBuiltPerCallInTheCurrentTheme)
{
    // Text made only of blanks counts as no text: the result is null, and callers must test it
    // before use.
    EXPECT_FALSE(CheckInListNewMO::objWithDict(QVariantMap{{"toDayText", "   "}})->btmTomorrowAbs());
    const auto mo = CheckInListNewMO::objWithDict(QVariantMap{{"toDayText", "Tomorrow <b>$1</b>"}});
    // Asks the same record for a new line each time, so a line kept from the day theme would fail
    // the night check. A null line becomes an invalid colour, which fails the comparison instead
    // of crashing. Index 0 is the "T", outside the bold part.
    auto colourOf = [&] {
        const auto abs = mo->btmTomorrowAbs();
        EXPECT_TRUE(abs);
        return abs ? abs->attributesAt(0).foregroundColor.value_or(QColor()) : QColor();
    };
    DayNightThemeManager::sharedData().setIsDay(true);
    EXPECT_EQ(colourOf(), QColor(0x0C, 0x14, 0x2C));
    DayNightThemeManager::sharedData().setIsDay(false);
    EXPECT_EQ(colourOf(), QColor(0xF2, 0xF4, 0xF7));
    DayNightThemeManager::sharedData().setIsDay(true);
    // The tags become attributes and leave the string, so "<b>$1</b>" counts as two characters.
    EXPECT_EQ(mo->btmTomorrowAbs()->string(), QStringLiteral("Tomorrow $1"));
}

TEST(TaskRecords, TabsAndRowsDeriveTheirTexts)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // The value is compared as a number: "04" and " 4" both equal 4. "40" guards against a match
    // on the first character only.
    for (const char* v : {"4", "04", " 4"}) EXPECT_TRUE(TaskTabMo::objWithDict(QVariantMap{{"tabValue", v}})->isMainTask()) << v;
    EXPECT_FALSE(TaskTabMo::objWithDict(QVariantMap{{"tabValue", "40"}})->isMainTask());
    // Zero and negative dates give an empty text. For a real date only the localized beginning is
    // checked, so the time zone of the machine does not matter.
    EXPECT_EQ(TaskTabMo::objWithDict(QVariantMap{{"expireDate", 0}})->timeFtm(), QString());
    EXPECT_EQ(TaskTabMo::objWithDict(QVariantMap{{"expireDate", -5}})->timeFtm(), QString());
    EXPECT_TRUE(TaskTabMo::objWithDict(QVariantMap{{"expireDate", 1893456000000.0}})->timeFtm().startsWith(lsk("LSK_11_8")));

    // An empty rewardValue leaves nothing between "+$" and the unit text. With receiveType 1 the
    // value goes into a localized template instead, which places it where the language needs it.
    EXPECT_EQ(TaskMo::objWithDict(QVariantMap{{"rewardValue", ""}, {"receiveType", 0}})->creditFtm(), QStringLiteral("+$") + lsk("LSK_11_12"));
    EXPECT_EQ(TaskMo::objWithDict(QVariantMap{{"rewardValue", "5"}, {"receiveType", 1}})->creditFtm(),
              WQLanguage::localizedStr(QStringLiteral("LSK_11_17"), {QStringLiteral("5")}));

    // Status 2 hides the bar even though showBarFlag is set, just as in the open task below. The
    // claimed row in RewardWindowsTest.cpp repeats this with a sub-step present.
    const auto claimed = TaskMo::objWithDict(QVariantMap{{"taskStatus", 2}, {"showBarFlag", true}, {"showType", 2}});
    EXPECT_FALSE(claimed->showStep());
    EXPECT_FALSE(claimed->showStepList());
    // Sub-steps are TaskMo records themselves. The innermost dictionary is empty but still becomes
    // a record, unlike an empty dreamPlan, which gives none.
    const auto open = TaskMo::objWithDict(QVariantMap{{"taskStatus", 1}, {"showBarFlag", true}, {"showType", 2},
                                                      {"combinationList", QVariantList{QVariantMap{{"taskName", "a"}, {"combinationList", QVariantList{QVariantMap{}}}}}}});
    EXPECT_TRUE(open->showStep());
    EXPECT_TRUE(open->showStepList());
    ASSERT_EQ(open->combinationList.size(), 1);
    EXPECT_EQ(open->combinationList.first()->combinationList.size(), 1) << "nesting works to any depth";
    EXPECT_TRUE(TaskMo::objWithDict(QVariantMap{})->infoList.isEmpty());
}

TEST(TaskRows, CountsPrintShortAndTheFillStaysOnTheTrack)
{
    EXPECT_EQ(TaskStepView::stepText(3, 5), QStringLiteral("3/5"));
    EXPECT_EQ(TaskStepView::stepText(2.5, 5), QStringLiteral("2.5/5"));
    // The track is 24 wide. 3 of 5 fills 14.4, 7 of 5 is capped at 24, and -1 of 5 is raised to 0.
    // A target of 0 is never divided by: a count of 3 fills the track, a count of 0 leaves it
    // empty.
    struct FillCase { double c, a, fill; };
    for (const FillCase f : {FillCase{3, 5, 24 * 0.6}, FillCase{7, 5, 24}, FillCase{3, 0, 24}, FillCase{0, 0, 0}, FillCase{-1, 5, 0}}) {
        TaskStepView view(QRectF(200, 15, 60, 18));
        view.configCurStep(f.c, f.a);
        EXPECT_DOUBLE_EQ(view.allView->width(), 24) << f.c << "/" << f.a;
        // Widget widths are whole pixels, so 14.4 cannot be met exactly and a difference of up to
        // 1 is accepted.
        EXPECT_NEAR(view.rateView->width(), f.fill, 1) << f.c << "/" << f.a;
        // The view starts at x 200 with width 60, so its edge is 260. QRect::right() returns x +
        // width - 1, hence the + 1.
        EXPECT_EQ(view.geometry().right() + 1, 260) << "the right edge stays";
    }
}

TEST(TaskRows, AWebLinkGetsTheDialogTypeAsAQueryItem)
{
    // The separator depends on the link: "?" without a query, "&" after an existing item, nothing
    // after a bare "?". In the last case the "?" belongs to the fragment, so the item goes in
    // before the "#", where the server can see it.
    struct LinkCase { const char* in; const char* out; };
    for (const LinkCase c : {LinkCase{"https://x.test/page", "https://x.test/page?dialogtype=6"},
                             LinkCase{"https://x.test/page?a=1", "https://x.test/page?a=1&dialogtype=6"},
                             LinkCase{"https://x.test/page?", "https://x.test/page?dialogtype=6"},
                             LinkCase{"https://x.test/app#/task?id=2", "https://x.test/app?dialogtype=6#/task?id=2"}})
        EXPECT_EQ(TaskViewCell::webLinkWithDialogType(QLatin1String(c.in)), QLatin1String(c.out));
}

TEST(TaskRows, SubStepsMakeTheRowTaller)
{
    auto withSteps = [](qint64 status, int n) {
        QVariantList steps;
        for (int i = 0; i < n; ++i) steps.append(QVariantMap{{"taskStatus", 1}});
        return TaskMo::objWithDict(QVariantMap{{"taskStatus", status}, {"showType", 2}, {"combinationList", steps}});
    };
    // The row itself takes 72 and three sub-steps add 96. With showType 2 but an empty list
    // nothing is added, so an empty area never opens.
    EXPECT_EQ(TaskViewCell::cellH(withSteps(1, 3)), 168);
    EXPECT_EQ(TaskViewCell::cellH(withSteps(1, 0)), 72);
    EXPECT_EQ(TaskViewCell::cellH(withSteps(2, 3)), 72) << "a claimed task lists no sub-steps";
}

TEST(TaskCoachMarkTime, IsInTwentyFourHours)
{
    // An afternoon hour tells 15:30 from 3:30. The double argument loses nothing, as it holds
    // whole milliseconds exactly far beyond this date.
    const QDateTime afternoon(QDate(2031, 3, 7), QTime(15, 30));
    EXPECT_EQ(TaskView::maskTimeText(double(afternoon.toMSecsSinceEpoch())), QStringLiteral("07-03 15:30"));
}

// The last two digits form their own group and the rest is cut into fours from the right: 12345678
// gives 78, then 3456, then the remaining 12. Five digits stay in one piece, and empty text stays
// empty.
struct GroupCase { const char* in; const char* out; };
class TicketGrouping : public ::testing::TestWithParam<GroupCase> {};

TEST_P(TicketGrouping, GroupsFromTheEnd)
{
    EXPECT_EQ(DreamNumText::tickerNo_fmt(QLatin1String(GetParam().in)), QLatin1String(GetParam().out));
}
INSTANTIATE_TEST_SUITE_P(Numbers, TicketGrouping,
                         ::testing::Values(GroupCase{"1234567890", "1234 5678 90"}, GroupCase{"12345678", "12 3456 78"},
                                           GroupCase{"123456", "1234 56"}, GroupCase{"12345", "12345"}, GroupCase{"", ""}), TestSupport::CaseByFields());

TEST(DreamRecords, SecondsAndMillisecondsOfOneMomentGiveOneText)
{
    // The unit has to be told from the number itself: ten digits for seconds here, thirteen for
    // milliseconds. Only the end of the text is compared, so whatever precedes the date is left
    // open.
    const qint64 s = QDateTime(QDate(2031, 3, 7), QTime(9, 5, 7)).toSecsSinceEpoch();
    const QString fromSeconds = DreamNumText::time_fmt(QString::number(s));
    EXPECT_EQ(fromSeconds, DreamNumText::time_fmt(QString::number(s * 1000)));
    EXPECT_TRUE(fromSeconds.endsWith(QStringLiteral("03-07 09:05:07"))) << fromSeconds.toStdString();
    // Text that is not a number reads as 0. The expected moment is formatted in local time too, so
    // the check holds in every time zone.
    EXPECT_TRUE(DreamNumText::time_fmt(QStringLiteral("soon")).endsWith(
        QDateTime::fromSecsSinceEpoch(0).toString(QStringLiteral("MM-dd HH:mm:ss"))));
}

TEST(DreamRecords, APlanIsBuiltOnlyFromADictionaryWithKeys)
{
    // No value, an empty dictionary, a string and a list all leave dreamPlanMO null, so code that
    // uses the plan must test the pointer first.
    for (const QVariant& plan : {QVariant(), QVariant(QVariantMap{}), QVariant(QStringLiteral("plan")), QVariant(QVariantList{1})})
        EXPECT_FALSE(PlanPrizeMO::objWithDict(QVariantMap{{"dreamPlan", plan}})->dreamPlanMO);
    // The numeric periodId 9 becomes the text "9" and travels on as the pid of the cell record.
    const auto prize = PlanPrizeMO::objWithDict(QVariantMap{{"dreamPlan", QVariantMap{{"tickerNo", "1234567890"}, {"periodId", 9}}}});
    ASSERT_TRUE(prize->dreamPlanMO);
    EXPECT_EQ(prize->dreamPlanMO->tickerNo_fmt(), QStringLiteral("1234 5678 90"));
    EXPECT_EQ(prize->dreamPlanMO->toRDNCellMO()->pid, QStringLiteral("9"));
    EXPECT_TRUE(prize->over24hour_fmt()) << "a missing sendStatus reads 0";
    EXPECT_FALSE(prize->limitCountry);
}

TEST(DreamRecords, ResultsReadTheirListsAndLimitLines)
{
    // The numbers may arrive as text or as numbers; both end up as text in their original order.
    const auto lottery = LotteryListMO::objWithDict(QVariantMap{
        {"type", 2}, {"message", "  "}, {"numberList", QVariantList{"1", 2}}, {"lotteryTicketList", QVariantList{QVariantMap{{"periodId", "p1"}}}}});
    EXPECT_FALSE(lottery->numLimit_fmt()) << "a message of blanks shows no limit line";
    EXPECT_EQ(lottery->numberList, (QStringList{"1", "2"}));
    ASSERT_EQ(lottery->lotteryTicketList.size(), 1);
    EXPECT_EQ(lottery->lotteryTicketList.first()->toRDNCellMO()->pid, QStringLiteral("p1"));

    // drawTime comes as a double and must be written out in full digits. The default conversion of
    // Qt would give an exponent form, which could not be read back as the same moment.
    const auto snatch = SnatchDreamMo::objWithDict(QVariantMap{{"message", "Deposit"}, {"periodModels", QVariantList{QVariantMap{{"drawTime", 1893456000000.0}}}}});
    EXPECT_TRUE(snatch->numLimit_fmt());
    ASSERT_EQ(snatch->periodModels.size(), 1);
    EXPECT_EQ(snatch->periodModels.first()->toRDNCellMO()->time, QStringLiteral("1893456000000"));
}

} // namespace
