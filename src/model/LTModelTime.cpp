/*
 * Turns epoch times into local-time texts, with format reducing its input to whole seconds for
 * formatSeconds.
 */
#include "model/LTModelTime.h"

#include <QDateTime>

#include <cmath>

namespace LTModelTime {

QString formatSeconds(qint64 seconds, const QString& pattern)
{
    // Beyond a few hundred thousand years QDateTime has no calendar date.
    if (seconds > 8'000'000'000'000LL || seconds < -8'000'000'000'000LL) return QString();
    const QDateTime t = QDateTime::fromSecsSinceEpoch(seconds);
    return t.isValid() ? t.toString(pattern) : QString();
}

QString format(double secondsOrMs, const QString& pattern)
{
    if (!std::isfinite(secondsOrMs)) return QString();
    double seconds = secondsOrMs > 10000000000.0 ? secondsOrMs / 1000.0 : secondsOrMs;
    // Tested before the cast, which is undefined beyond the qint64 range.
    if (std::fabs(seconds) > 8e12) return QString();
    // Floor keeps times before 1970 in their own second: -0.5 becomes -1.
    return formatSeconds(qint64(std::floor(seconds)), pattern);
}

} // namespace LTModelTime
