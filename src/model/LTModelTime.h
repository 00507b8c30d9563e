#pragma once
#include <QString>

// Time texts of the records, in the system's time zone.
namespace LTModelTime {
// A time in seconds since 1970; a value above 10000000000 is taken as milliseconds.
// "" when the time is no finite number or out of the calendar's range.
QString format(double secondsOrMs, const QString& pattern);
// A time in whole seconds since 1970.
QString formatSeconds(qint64 seconds, const QString& pattern);
} // namespace LTModelTime
