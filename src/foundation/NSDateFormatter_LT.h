#pragma once
#include "foundation/LTDateFormatter.h"

#include <QString>

// The client's date formatters. Patterns follow the interface language at each call.
namespace NSDateFormatter_LT {

// "yyyy/MM/dd HH:mm:ss" for a Chinese interface, "dd/MM/yyyy HH:mm:ss" for any other; likewise below.
QString yMd_Hms();
QString yMd_Hm();
QString yMd();

// The zone set in the operating system.
LTDateFormatter systemDateFormatter(const QString& pattern);
LTDateFormatter systemDateFmt();
// The local zone, following later changes of the system zone.
LTDateFormatter localDateFormatter(const QString& pattern);
LTDateFormatter localDateFmt();
// The process's default zone, which the client never changes: the system zone.
LTDateFormatter defaultDateFormatter(const QString& pattern);
LTDateFormatter defaultDateFmt();
// A fixed UTC+8 without daylight saving.
LTDateFormatter chinaDateFmt(const QString& pattern);

} // namespace NSDateFormatter_LT
