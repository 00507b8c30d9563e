#pragma once
#include <QString>

// Date texts, relative times and countdowns. Server times may be seconds or milliseconds (above
// 1e10); texts are in the system zone. Included by NSString_LTABStr.h.
namespace NSString_LTABStr {

QString curTimeFMD(const QString& pattern);
QString stringFMD(const QString& pattern, double secondsOrMilliseconds);
// The receiver read as a number (a text that is not one counts as 0) and shown as above.
QString timeIntervalStringToFMD(const QString& receiver, const QString& pattern);
// The receiver read in its pattern and shown in another; a null text when it does not read.
QString stringFMD(const QString& receiver, const QString& pattern, const QString& selfPattern);
QString stringFMD(const QString& receiver, const QString& pattern);
// Seconds from now to the receiver's yMd_Hms time, cut toward zero; 0 when it does not read.
qint64 toTimeIntervalSinceNow(const QString& receiver);

// "Just now", "5 min ago", "3 hr ago", "2 d ago", "4 mo ago", "1 yr ago" in the interface language.
QString timeFormatter(double elapsedSeconds);
QString distanceNowYMDHMS(const QString& receiver);
QString distanceNowDoubleString(const QString& receiver);
QString distanceNowWithDouble(double milliseconds);
// Just now, minutes, hours today, "Yesterday HH:mm", a day this year, or a full date.
QString timeFormatter1(double secondsOrMilliseconds);

// Countdowns: fields joined by ":", each at least two digits.
QString countDownMS(qint64 seconds);
QString countDownHMS(qint64 seconds);
QString countDownDHM(qint64 seconds);
QString countDownMSPerS(qint64 hundredths);
QString countDownAutoDHMS(qint64 seconds);
QString stringA(qint64 a, qint64 b, qint64 c);
QString stringAddZero(qint64 value);
QString countDownStrWithNum(qint64 seconds);

} // namespace NSString_LTABStr
