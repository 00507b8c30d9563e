/*
 * Pairs a date pattern with a time zone and returns the formatter by value. The forms without an
 * argument hand yMd_Hms() to their pattern-taking twins; nothing is cached here, so they ask for
 * the interface language again on each call.
 */
#include "foundation/NSDateFormatter_LT.h"

#include "foundation/WQLanguage.h"

namespace NSDateFormatter_LT {

QString yMd_Hms() { return WQLanguage::currentLanguageIsChinese() ? QStringLiteral("yyyy/MM/dd HH:mm:ss") : QStringLiteral("dd/MM/yyyy HH:mm:ss"); }
QString yMd_Hm() { return WQLanguage::currentLanguageIsChinese() ? QStringLiteral("yyyy/MM/dd HH:mm") : QStringLiteral("dd/MM/yyyy HH:mm"); }
QString yMd() { return WQLanguage::currentLanguageIsChinese() ? QStringLiteral("yyyy/MM/dd") : QStringLiteral("dd/MM/yyyy"); }

LTDateFormatter systemDateFormatter(const QString& pattern) { return {pattern, QTimeZone::systemTimeZone()}; }
LTDateFormatter systemDateFmt() { return systemDateFormatter(yMd_Hms()); }
// std::nullopt leaves the zone open, where the system and default forms pass the zone found at the
// call.
LTDateFormatter localDateFormatter(const QString& pattern) { return {pattern, std::nullopt}; }
LTDateFormatter localDateFmt() { return localDateFormatter(yMd_Hms()); }
LTDateFormatter defaultDateFormatter(const QString& pattern) { return {pattern, QTimeZone::systemTimeZone()}; }
LTDateFormatter defaultDateFmt() { return defaultDateFormatter(yMd_Hms()); }
// The offset is in seconds: 8 * 3600 = 28800.
LTDateFormatter chinaDateFmt(const QString& pattern) { return {pattern, QTimeZone(8 * 3600)}; }

} // namespace NSDateFormatter_LT
