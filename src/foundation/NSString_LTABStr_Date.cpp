/*
 * Shows times as text in the system zone, words the time elapsed until now, and lays out countdown
 * fields. Entry points that take a text first turn it into a number or a date, then hand it on, so
 * the relative wording is decided in timeFormatter and timeFormatter1 alone. Those accepting
 * either unit go through NSDate_LT::lt_seconds, while the distance functions that take a number
 * divide by 1000 and so expect milliseconds. The countdowns are plain integer arithmetic and use
 * neither the clock nor the language.
 */
#include "foundation/NSString_LTABStr.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSDateFormatter_LT.h"
#include "foundation/WQLanguage.h"

#include <cmath>

namespace {


QString inSystemZone(double seconds, const QString& pattern)
{
    return NSDateFormatter_LT::systemDateFormatter(pattern).stringFromDate(NSDate_LT::lt_dateWithSeconds(seconds));
}

QString withCount(const char* key, double count)
{
    // The cast cuts and does not round: 119 seconds are 119 / 60 = 1.98 minutes and show as 1.
    return WQLanguage::localizedStr(QLatin1String(key), {QString::number(qint64(count))});
}

// A text's number as the platform's doubleValue reads it; 0 when it is not one.
double numberOf(const QString& text)
{
    const double d = NSString_LTABStr::lt_doubleValue(text);
    // lt_doubleValue does return infinities and nan for texts such as "inf", so these are turned
    // into 0 here.
    return std::isfinite(d) ? d : 0.0;
}
} // namespace

namespace NSString_LTABStr {

QString curTimeFMD(const QString& pattern) { return inSystemZone(NSDate_LT::nowTimeStamp(), pattern); }

QString stringFMD(const QString& pattern, double secondsOrMilliseconds)
{
    return inSystemZone(NSDate_LT::lt_seconds(secondsOrMilliseconds), pattern);
}

QString timeIntervalStringToFMD(const QString& receiver, const QString& pattern)
{
    return stringFMD(pattern, numberOf(receiver));
}

QString stringFMD(const QString& receiver, const QString& pattern, const QString& selfPattern)
{
    return NSDate_LT::stringFMT(pattern, receiver, selfPattern);
}

QString stringFMD(const QString& receiver, const QString& pattern)
{
    return stringFMD(receiver, pattern, NSDateFormatter_LT::yMd_Hms());
}

qint64 toTimeIntervalSinceNow(const QString& receiver)
{
    const QDateTime date = NSDate_LT::dateFromString(receiver, NSDateFormatter_LT::yMd_Hms());
    if (!date.isValid()) return 0;
    // Positive for a time still to come and negative for a past one: 90.7 seconds ago gives -90.
    return qint64(std::trunc(double(date.toMSecsSinceEpoch()) / 1000.0 - NSDate_LT::nowTimeStamp()));
}

QString timeFormatter(double s)
{
    // The tests run from the largest unit down, so each needs only its lower bound. A month is 30
    // days and a year twelve of those, 360 days, which keeps the month count between 1 and 11.
    // 200000 seconds give 200000 / 86400 = 2 days. Negative values, meaning future times, reach
    // the last line.
    if (s >= 31104000) return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_900_3"));
    if (s >= 2592000) return withCount("LSK_900_2", s / 2592000);
    if (s >= 86400) return withCount("LSK_900_1", s / 86400);
    if (s >= 3600) return withCount("LSK_9_42", s / 3600);
    if (s >= 60) return withCount("LSK_9_41", s / 60);
    return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_9_43"));
}

// Negated because timeFormatter expects elapsed time. A date that does not read gives 0 and so
// gets the text for under a minute.
QString distanceNowYMDHMS(const QString& receiver) { return timeFormatter(double(-toTimeIntervalSinceNow(receiver))); }

QString distanceNowDoubleString(const QString& receiver)
{
    return timeFormatter(NSDate_LT::nowTimeStamp() - numberOf(receiver) / 1000.0);
}

QString distanceNowWithDouble(double milliseconds) { return timeFormatter(NSDate_LT::nowTimeStamp() - milliseconds / 1000.0); }

QString timeFormatter1(double secondsOrMilliseconds)
{
    const double t = NSDate_LT::lt_seconds(secondsOrMilliseconds);
    const double now = NSDate_LT::nowTimeStamp();
    const double d = now - t;
    // Future times make d negative and end here too.
    if (d < 60) return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_9_43"));
    if (d < 3600) return withCount("LSK_9_41", d / 60);
    const QString dayPattern = QStringLiteral("dd-MM-yyyy");
    const QString day = inSystemZone(t, dayPattern);
    // From here the calendar day decides, not the hours passed: at 01:00, a time two hours back
    // lies on the previous day and is shown as yesterday with its clock time, not as two hours.
    if (day == inSystemZone(now, dayPattern)) return withCount("LSK_9_42", d / 3600);
    if (day == inSystemZone(now - 86400, dayPattern))
        return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_9_44")) + inSystemZone(t, QStringLiteral("HH:mm"));
    const bool chinese = WQLanguage::currentLanguageIsChinese();
    if (inSystemZone(t, QStringLiteral("yyyy")) == inSystemZone(now, QStringLiteral("yyyy")))
        return inSystemZone(t, chinese ? QStringLiteral("MM/dd HH:mm") : QStringLiteral("dd/MM HH:mm"));
    return inSystemZone(t, chinese ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd-MM-yyyy"));
}

QString stringAddZero(qint64 value)
{
    const QString text = QString::number(value);
    // Padding goes by text length, so 5 becomes "05" while -5 already has two characters and stays
    // as it is.
    return text.size() == 1 ? u'0' + text : text;
}

QString stringA(qint64 a, qint64 b, qint64 c)
{
    return stringAddZero(a) + u':' + stringAddZero(b) + u':' + stringAddZero(c);
}

// The minutes have no upper limit: 3725 gives "62:05".
QString countDownMS(qint64 n) { return stringAddZero(n / 60) + u':' + stringAddZero(n % 60); }
QString countDownHMS(qint64 n) { return stringA(n / 3600, (n % 3600) / 60, n % 60); }
// Seconds are dropped: 93784 is 1 day, 2 hours, 3 minutes and 4 seconds, and gives "01:02:03".
QString countDownDHM(qint64 n) { return stringA(n / 86400, (n % 86400) / 3600, (n % 3600) / 60); }
// 12345 hundredths give 2 minutes, 123 % 60 = 3 seconds and 45 hundredths: "02:03:45".
QString countDownMSPerS(qint64 n) { return stringA(n / 6000, (n / 100) % 60, n % 100); }

QString countDownAutoDHMS(qint64 n)
{
    // The fields change meaning at the limits: 3599 gives "59:59", 3600 gives "01:00:00" in hours,
    // and 86400 gives "01:00:00" in days.
    if (n < 3600) return countDownMS(n);
    if (n < 86400) return countDownHMS(n);
    return countDownDHM(n);
}

QString countDownStrWithNum(qint64 n)
{
    return QString::asprintf("%02lld:%02lld:%02lld", static_cast<long long>(n / 3600),
                             static_cast<long long>((n / 60) % 60), static_cast<long long>(n % 60));
}

} // namespace NSString_LTABStr
