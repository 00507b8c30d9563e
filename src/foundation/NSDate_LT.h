#pragma once
#include <QDateTime>
#include <QString>

// The clock and date conversions. Times are seconds since 1970 unless the name says milliseconds;
// every text is in the system zone unless the name says otherwise.
namespace NSDate_LT {

// A server time in seconds: values above 1e10 are milliseconds and are divided by 1000.
double lt_seconds(double secondsOrMilliseconds);
// The instant of a time in seconds; invalid for NaN, infinities and times beyond any real date.
QDateTime lt_dateWithSeconds(double seconds);

double nowTimeStamp();
double nowTimeMS();
double curMS();
// The current milliseconds as a whole number text (13 digits in this century).
QString curMSString();
QString todayYMD();
QString todayYMDHMS();
bool isToday(double milliseconds);
// The time shown in the pattern (seconds only, no millisecond detection).
QString timeInterval(double seconds, const QString& pattern);
// The date the text denotes in the pattern, read in the system zone; invalid when it does not fit.
QDateTime dateFromString(const QString& text, const QString& pattern);
// The text read with one pattern and shown with another; a null text when reading fails.
QString stringFMT(const QString& outPattern, const QString& dateString, const QString& inPattern);
QString stringFMT(const QString& outPattern, const QString& string_yMdHms);

QString systemFmt(const QDateTime& date, const QString& pattern);
QString defaultFmt(const QDateTime& date, const QString& pattern);
// Despite the name, the system zone.
QString beijingFormatter(const QDateTime& date, const QString& pattern);
QString beijingYMDString(const QDateTime& date);
QString beijingFullString(const QDateTime& date);
QString beijingHMString(const QDateTime& date);

} // namespace NSDate_LT
