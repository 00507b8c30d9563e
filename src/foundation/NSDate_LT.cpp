/*
 * Converts between second counts, instants and text. Numbers first become UTC instants in
 * lt_dateWithSeconds, and a formatter built for the call then shows them in its own zone; texts
 * are read the other way through dateFromString. The current time comes from Clock, and no state
 * is kept between calls.
 */
#include "foundation/NSDate_LT.h"

#include "foundation/NSDateFormatter_LT.h"
#include "platform/Clock.h"

#include <cmath>

namespace NSDate_LT {

QDateTime lt_dateWithSeconds(double seconds)
{
    // The bound also keeps the cast below defined: 1e13 s is 1e16 ms, well inside qint64, while
    // NaN or a larger double might not convert.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e13) return {};  // beyond any real date
    // floor goes to the earlier millisecond on both sides of 1970: -0.0005 s gives -1 ms, where
    // the cast alone would give 0.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(seconds * 1000.0)), Qt::UTC);
}

// 1700000000000 becomes 1700000000, while exactly 1e10 and all negative values pass through
// unchanged.
double lt_seconds(double t) { return t > 1e10 ? t / 1000.0 : t; }

double nowTimeStamp() { return double(Clock::nowMs()) / 1000.0; }
double nowTimeMS() { return nowTimeStamp() * 1000.0; }
double curMS() { return nowTimeMS(); }
QString curMSString() { return QString::number(qint64(curMS())); }

QString todayYMD() { return NSDateFormatter_LT::systemDateFormatter(NSDateFormatter_LT::yMd()).stringFromDate(lt_dateWithSeconds(nowTimeStamp())); }

QString todayYMDHMS()
{
    return NSDateFormatter_LT::systemDateFormatter(NSDateFormatter_LT::yMd_Hms()).stringFromDate(lt_dateWithSeconds(nowTimeStamp()));
}

bool isToday(double milliseconds)
{
    // Comparing day texts tests the calendar day in the system zone, not a distance of 24 hours.
    const QString day = NSDateFormatter_LT::systemDateFormatter(NSDateFormatter_LT::yMd()).stringFromDate(lt_dateWithSeconds(milliseconds / 1000.0));
    return !day.isEmpty() && day == todayYMD();
}

QString timeInterval(double seconds, const QString& pattern)
{
    return NSDateFormatter_LT::systemDateFormatter(pattern).stringFromDate(lt_dateWithSeconds(seconds));
}

QDateTime dateFromString(const QString& text, const QString& pattern)
{
    return NSDateFormatter_LT::systemDateFormatter(pattern).dateFromString(text);
}

QString stringFMT(const QString& outPattern, const QString& dateString, const QString& inPattern)
{
    const QDateTime date = dateFromString(dateString, inPattern);
    if (!date.isValid()) return {};
    return NSDateFormatter_LT::systemDateFormatter(outPattern).stringFromDate(date);
}

QString stringFMT(const QString& outPattern, const QString& string_yMdHms)
{
    // The input must have the field order of the current interface language, for example
    // "31/12/2024 08:00:00" when it is not Chinese.
    return stringFMT(outPattern, string_yMdHms, NSDateFormatter_LT::yMd_Hms());
}

QString systemFmt(const QDateTime& date, const QString& pattern)
{
    return NSDateFormatter_LT::systemDateFormatter(pattern).stringFromDate(date);
}

QString defaultFmt(const QDateTime& date, const QString& pattern)
{
    return NSDateFormatter_LT::defaultDateFormatter(pattern).stringFromDate(date);
}

QString beijingFormatter(const QDateTime& date, const QString& pattern) { return systemFmt(date, pattern); }
QString beijingYMDString(const QDateTime& date) { return beijingFormatter(date, QStringLiteral("yyyy-MM-dd")); }
QString beijingFullString(const QDateTime& date) { return beijingFormatter(date, QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
QString beijingHMString(const QDateTime& date) { return beijingFormatter(date, QStringLiteral("HH:mm")); }

} // namespace NSDate_LT
