/*
 * Checks how times are turned into texts and back, with the system zone, the clock and the
 * interface language all pinned so that each expected text is exact. The fixture sets these three
 * before each of its tests; a test that changes the language or the zone does so before the calls
 * it is meant to affect. Numbers, date texts and the current time all pass through patterns that
 * depend on the language. The last two tests need neither clock nor zone and stand outside the
 * fixture.
 */
#include "foundation/NSDateFormatter_LT.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "platform/Clock.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <ctime>

using namespace NSString_LTABStr;

namespace {
// Tokyo (UTC+9, no daylight saving) as the system zone, one hour from the fixed UTC+8; the clock
// stands at 2024-06-15 12:00:00 in Tokyo.
class Dates : public ::testing::Test {
protected:
    // 03:00 UTC on Saturday 15 June 2024, which is noon in Tokyo. The cases below count back from
    // noon, so 11 hours ago is still today and 13 hours ago is yesterday.
    static constexpr qint64 kNowMs = 1718420400000;

    void SetUp() override
    {
        m_savedTz = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        // The C library takes up a changed TZ when tzset runs, so the call has to follow qputenv
        // here and in TearDown.
        tzset();
        Clock::useManualClock(kNowMs);
        WQLanguage::setLanguage(u"en-US"_qs);
    }
    void TearDown() override
    {
        // A null value means TZ was not set at all, which differs from set but empty, so it is
        // removed rather than written back as an empty string.
        if (m_savedTz.isNull()) qunsetenv("TZ");
        else qputenv("TZ", m_savedTz);
        tzset();
        Clock::useSystemClock();
    }
    // Instants are built in UTC, so the zone seen in a text comes from the formatter and not from
    // the QDateTime.
    static QDateTime at(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); }

    QByteArray m_savedTz;
};

TEST_F(Dates, ServerTimesAboveTenBillionAreMilliseconds)
{
    const QString pattern = u"yyyy-MM-dd HH:mm:ss"_qs;
    // 1700000000 s is 22:13:20 UTC on 14 November, and nine hours more lead into the 15th in
    // Tokyo.
    EXPECT_EQ(stringFMD(pattern, 1700000000.0), u"2023-11-15 07:13:20"_qs);
    EXPECT_EQ(stringFMD(pattern, 1700000000000.0), u"2023-11-15 07:13:20"_qs);
    EXPECT_EQ(stringFMD(pattern, 1e10), u"2286-11-21 02:46:40"_qs);  // 1e10 itself is seconds
    // One more than 1e10 is read as milliseconds: about ten million seconds, or 115 days after the
    // start of 1970. The limit itself still counts as seconds and lands in 2286.
    EXPECT_EQ(stringFMD(pattern, 1e10 + 1), u"1970-04-27 02:46:40"_qs);
    EXPECT_EQ(timeIntervalStringToFMD(u"1700000000000"_qs, pattern), u"2023-11-15 07:13:20"_qs);
    // Text that is no number counts as 0, and the epoch is 09:00 in Tokyo.
    EXPECT_EQ(timeIntervalStringToFMD(u"abc"_qs, pattern), u"1970-01-01 09:00:00"_qs);
    EXPECT_EQ(NSDate_LT::timeInterval(1700000000.0, pattern), u"2023-11-15 07:13:20"_qs);
    // Neither value can be held as a whole number of milliseconds, and the result is an empty text
    // rather than some arbitrary date.
    EXPECT_TRUE(stringFMD(pattern, std::nan("")).isEmpty());
    EXPECT_TRUE(stringFMD(pattern, 1e300).isEmpty());
}

TEST_F(Dates, FormatterZones)
{
    const QDateTime t = at(1700000000000);
    EXPECT_EQ(NSDateFormatter_LT::systemDateFormatter(u"HH:mm"_qs).stringFromDate(t), u"07:13"_qs);
    EXPECT_EQ(NSDateFormatter_LT::localDateFormatter(u"HH:mm"_qs).stringFromDate(t), u"07:13"_qs);
    EXPECT_EQ(NSDateFormatter_LT::defaultDateFormatter(u"HH:mm"_qs).stringFromDate(t), u"07:13"_qs);
    EXPECT_EQ(NSDateFormatter_LT::chinaDateFmt(u"HH:mm"_qs).stringFromDate(t), u"06:13"_qs);
    EXPECT_EQ(NSDate_LT::beijingHMString(t), u"07:13"_qs);  // the system zone, whatever the name says
    EXPECT_EQ(NSDate_LT::beijingYMDString(t), u"2023-11-15"_qs);
    EXPECT_EQ(NSDate_LT::beijingFullString(t), u"2023-11-15 07:13:20"_qs);
    EXPECT_EQ(NSDate_LT::defaultFmt(t, u"yyyy"_qs), u"2023"_qs);

    // The fixed zone reads texts as UTC+8 too.
    const QDateTime read = NSDateFormatter_LT::chinaDateFmt(u"yyyy-MM-dd HH:mm"_qs).dateFromString(u"2023-11-15 06:13"_qs);
    // The pattern has no seconds, so the text reads as 06:13:00, 20 s before the instant 06:13:20.
    EXPECT_EQ(read.toMSecsSinceEpoch(), 1700000000000 - 20000);

    // The local zone follows a change of the system zone.
    qputenv("TZ", "Europe/London");
    tzset();
    // London is on UTC in November, hence 22:13. The formatters are made after the switch; the
    // test does not cover one made earlier.
    EXPECT_EQ(NSDateFormatter_LT::localDateFormatter(u"HH:mm"_qs).stringFromDate(t), u"22:13"_qs);
    EXPECT_EQ(NSDateFormatter_LT::systemDateFormatter(u"HH:mm"_qs).stringFromDate(t), u"22:13"_qs);
}

TEST_F(Dates, PatternsFollowTheInterfaceLanguage)
{
    // Only the two Chinese codes put the year first; the other seven share the day-first order.
    struct Case { const char* code; const char* ymdHms; const char* ymdHm; const char* ymd; } cases[] = {
        {"zh-CN", "2023/11/15 07:13:20", "2023/11/15 07:13", "2023/11/15"},
        {"zh-TW", "2023/11/15 07:13:20", "2023/11/15 07:13", "2023/11/15"},
        {"en-US", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
        {"pt-PT", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
        {"it-IT", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
        {"es-ES", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
        {"de-DE", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
        {"fr-FR", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
        {"vi-VN", "15/11/2023 07:13:20", "15/11/2023 07:13", "15/11/2023"},
    };
    const QDateTime t = at(1700000000000);
    for (const auto& c : cases) {
        // The language must be set before the formatters and patterns are made, as they take their
        // order of fields from it.
        WQLanguage::setLanguage(QString::fromLatin1(c.code));
        EXPECT_EQ(NSDateFormatter_LT::systemDateFmt().stringFromDate(t), QString::fromLatin1(c.ymdHms)) << c.code;
        EXPECT_EQ(NSDateFormatter_LT::localDateFmt().stringFromDate(t), QString::fromLatin1(c.ymdHms)) << c.code;
        EXPECT_EQ(NSDateFormatter_LT::defaultDateFmt().stringFromDate(t), QString::fromLatin1(c.ymdHms)) << c.code;
        EXPECT_EQ(NSDate_LT::systemFmt(t, NSDateFormatter_LT::yMd_Hm()), QString::fromLatin1(c.ymdHm)) << c.code;
        EXPECT_EQ(NSDate_LT::systemFmt(t, NSDateFormatter_LT::yMd()), QString::fromLatin1(c.ymd)) << c.code;
    }
}

TEST_F(Dates, ReadingAndConvertingDateTexts)
{
    const QDateTime d = NSDate_LT::dateFromString(u"2024-06-15 11:00:00"_qs, u"yyyy-MM-dd HH:mm:ss"_qs);
    EXPECT_EQ(d.toMSecsSinceEpoch(), kNowMs - 3600000);
    // Month 13 and day 45 make the date invalid; they do not roll over into the next year.
    EXPECT_FALSE(NSDate_LT::dateFromString(u"2024-13-45 11:00:00"_qs, u"yyyy-MM-dd HH:mm:ss"_qs).isValid());
    EXPECT_FALSE(NSDate_LT::dateFromString(u"15/06/2024"_qs, u"yyyy-MM-dd"_qs).isValid());
    // Here the output pattern comes first, then the text, then the pattern to read it with.
    // stringFMD takes the text first, and swapping the two would still compile, since all are
    // strings.
    EXPECT_EQ(NSDate_LT::stringFMT(u"dd.MM.yyyy"_qs, u"2024-06-15"_qs, u"yyyy-MM-dd"_qs), u"15.06.2024"_qs);
    EXPECT_TRUE(NSDate_LT::stringFMT(u"dd.MM.yyyy"_qs, u"junk"_qs, u"yyyy-MM-dd"_qs).isNull());
    // With no input pattern given, the text is read in the interface language's full pattern, day
    // first in English.
    EXPECT_EQ(NSDate_LT::stringFMT(u"HH:mm"_qs, u"15/06/2024 10:30:00"_qs), u"10:30"_qs);
    EXPECT_EQ(stringFMD(u"15/06/2024 10:30:00"_qs, u"yyyy-MM-dd"_qs), u"2024-06-15"_qs);
    EXPECT_EQ(stringFMD(u"2024.06.15"_qs, u"dd/MM"_qs, u"yyyy.MM.dd"_qs), u"15/06"_qs);
    // Quoted parts are copied as they stand and a doubled quote gives one apostrophe. Noon counts
    // as PM.
    EXPECT_EQ(NSDateFormatter_LT::systemDateFormatter(u"yyyy'年'MM'月' 'o''clock' EEE a"_qs).stringFromDate(at(kNowMs)),
              u"2024年06月 o'clock Sat PM"_qs);

    // A text written in the Chinese pattern no longer reads after a switch to English.
    WQLanguage::setLanguage(u"zh-CN"_qs);
    const QString chinese = NSDate_LT::todayYMDHMS();
    EXPECT_EQ(chinese, u"2024/06/15 12:00:00"_qs);
    EXPECT_EQ(toTimeIntervalSinceNow(chinese), 0);
    WQLanguage::setLanguage(u"en-US"_qs);
    // Future times are positive and past ones negative, in seconds.
    EXPECT_EQ(toTimeIntervalSinceNow(u"15/06/2024 13:00:00"_qs), 3600);
    EXPECT_EQ(toTimeIntervalSinceNow(u"15/06/2024 11:59:00"_qs), -60);
    // Year-first text does not fit the English pattern and gives 0, which a caller cannot tell
    // from "exactly now".
    EXPECT_EQ(toTimeIntervalSinceNow(u"2024/06/15 13:00:00"_qs), 0);
}

TEST_F(Dates, ClockTexts)
{
    EXPECT_EQ(NSDate_LT::curMSString(), u"1718420400000"_qs);
    Clock::advance(123);
    EXPECT_EQ(NSDate_LT::curMSString(), u"1718420400123"_qs);
    EXPECT_DOUBLE_EQ(NSDate_LT::nowTimeStamp(), 1718420400.123);
    EXPECT_DOUBLE_EQ(NSDate_LT::curMS(), 1718420400123.0);
    EXPECT_EQ(NSDate_LT::todayYMD(), u"15/06/2024"_qs);
    EXPECT_EQ(curTimeFMD(u"HH:mm:ss"_qs), u"12:00:00"_qs);
    // The day is the Tokyo one: 01:00 there is still 14 June in UTC, so comparing UTC days would
    // fail here.
    EXPECT_TRUE(NSDate_LT::isToday(double(kNowMs - 11 * 3600000)));   // 01:00 the same day
    EXPECT_FALSE(NSDate_LT::isToday(double(kNowMs - 13 * 3600000)));  // 23:00 the day before
}

TEST_F(Dates, ElapsedTimeTexts)
{
    // The cases sit on both sides of each limit. A month is 30 days (2592000 s) and a year twelve
    // of these, 360 days (31104000 s). Counts are cut, not rounded: 3599 s is 59 minutes. Years
    // are not counted, so even 1e9 s says one year, and negative times read as just now.
    struct Case { double seconds; const char* en; const char* zh; } cases[] = {
        {59, "Just now", "刚刚"}, {-5, "Just now", "刚刚"}, {60, "1 min ago", "1分钟前"},
        {3599, "59 min ago", "59分钟前"}, {3600, "1 hr ago", "1小时前"}, {86399, "23 hr ago", "23小时前"},
        {86400, "1 d ago", "1天前"}, {2591999, "29 d ago", "29天前"}, {2592000, "1 mo ago", "1个月前"},
        {31103999, "11 mo ago", "11个月前"}, {31104000, "1 yr ago", "一年前"}, {1e9, "1 yr ago", "一年前"},
    };
    for (const auto& c : cases) EXPECT_EQ(timeFormatter(c.seconds), QString::fromUtf8(c.en)) << c.seconds;
    WQLanguage::setLanguage(u"zh-CN"_qs);
    for (const auto& c : cases) EXPECT_EQ(timeFormatter(c.seconds), QString::fromUtf8(c.zh)) << c.seconds;
    WQLanguage::setLanguage(u"en-US"_qs);

    EXPECT_EQ(distanceNowWithDouble(double(kNowMs - 7200000)), u"2 hr ago"_qs);
    EXPECT_EQ(distanceNowDoubleString(QString::number(kNowMs - 120000)), u"2 min ago"_qs);
    EXPECT_EQ(distanceNowDoubleString(u"abc"_qs), u"1 yr ago"_qs);  // counts as 1970
    EXPECT_EQ(distanceNowYMDHMS(u"15/06/2024 09:00:00"_qs), u"3 hr ago"_qs);
    // An unreadable date counts as no time elapsed, whereas the unreadable number above counts as
    // 1970.
    EXPECT_EQ(distanceNowYMDHMS(u"not a date"_qs), u"Just now"_qs);
}

TEST_F(Dates, RelativeTimesOfMessages)
{
    // timeFormatter1 takes a point in time, not a duration, so the calendar day decides: 13 hours
    // ago is already yesterday, and so is 25 hours ago.
    struct Case { qint64 agoSeconds; const char* en; const char* zh; } cases[] = {
        {30, "Just now", "刚刚"},
        {-600, "Just now", "刚刚"},
        {120, "2 min ago", "2分钟前"},
        {3 * 3600, "3 hr ago", "3小时前"},                       // 09:00 today
        {13 * 3600, "Yesterday 23:00", "昨天 23:00"},            // 23:00 yesterday
        {25 * 3600, "Yesterday 11:00", "昨天 11:00"},
        {3 * 86400, "12/06 12:00", "06/12 12:00"},               // earlier this year
        {200 * 86400, "28-11-2023", "2023-11-28"},               // last year
    };
    for (const auto& c : cases) {
        const double seconds = double(kNowMs) / 1000.0 - double(c.agoSeconds);
        EXPECT_EQ(timeFormatter1(seconds), QString::fromUtf8(c.en)) << c.agoSeconds;
        // The same instant in milliseconds lies above 1e10 and has to give the same text.
        EXPECT_EQ(timeFormatter1(seconds * 1000.0), QString::fromUtf8(c.en)) << c.agoSeconds << " ms";
    }
    WQLanguage::setLanguage(u"zh-CN"_qs);
    for (const auto& c : cases)
        EXPECT_EQ(timeFormatter1(double(kNowMs) / 1000.0 - double(c.agoSeconds)), QString::fromUtf8(c.zh)) << c.agoSeconds;
}

TEST(Countdowns, FieldsAndPadding)
{
    // countDownAutoDHMS changes its fields with the size: minutes and seconds below an hour, hours
    // first below a day, then days, hours and minutes. So 3600 and 86400 both give "01:00:00".
    // countDownMSPerS counts hundredths: 6105 is 61.05 s. The largest field is not carried over,
    // as 7500 s gives 125 minutes, and negative numbers get no zero.
    struct Case { QString (*fn)(qint64); qint64 n; const char* out; } cases[] = {
        {countDownAutoDHMS, 3599, "59:59"}, {countDownAutoDHMS, 3600, "01:00:00"},
        {countDownAutoDHMS, 86399, "23:59:59"}, {countDownAutoDHMS, 86400, "01:00:00"},
        {countDownAutoDHMS, 0, "00:00"}, {countDownMS, 7500, "125:00"}, {countDownHMS, 360000, "100:00:00"},
        {countDownDHM, 90061, "01:01:01"}, {countDownMSPerS, 6105, "01:01:05"}, {countDownMSPerS, 99, "00:00:99"},
        {countDownStrWithNum, 3725, "01:02:05"}, {countDownStrWithNum, 360000, "100:00:00"},
        {stringAddZero, 7, "07"}, {stringAddZero, 12, "12"}, {stringAddZero, 100, "100"}, {stringAddZero, -5, "-5"},
        {stringAddZero, 0, "00"}, {countDownMS, -65, "-1:-5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.n), QString::fromLatin1(c.out)) << c.n;
    EXPECT_EQ(stringA(1, 2, 30), u"01:02:30"_qs);
}

TEST(RelativeTimeTexts, EveryLanguageHasThem)
{
    for (const char* folder : {"en", "zh-Hans", "zh-Hant", "pt-PT", "it", "es", "de", "fr", "vi"}) {
        const auto table = Resources::stringTable(QString::fromLatin1(folder));
        // These four texts must keep the marker &value& in every language; a translation without
        // it would have no place for the number. The three keys below need only some visible text.
        for (const char* key : {"LSK_9_41", "LSK_9_42", "LSK_900_1", "LSK_900_2"})
            EXPECT_TRUE(table.value(QString::fromLatin1(key)).contains(u"&value&")) << folder << " " << key;
        for (const char* key : {"LSK_9_43", "LSK_9_44", "LSK_900_3"})
            EXPECT_FALSE(table.value(QString::fromLatin1(key)).trimmed().isEmpty()) << folder << " " << key;
    }
}
} // namespace
