/*
 * Translates Unicode date patterns into Qt's format syntax once, at construction, then formats and
 * parses dates with the stored result. Both directions use the system locale; they differ in the
 * zone, which formatting applies before writing the fields and parsing attaches after reading
 * them.
 */
#include "foundation/LTDateFormatter.h"

#include <QLocale>

namespace {
// Maps a run of `count` equal letters to one Qt field. Qt uses d for weekdays too, so EEE gives
// ddd, while a day of the month is held to at most dd.
QString field(QChar letter, int count)
{
    switch (letter.unicode()) {
    case 'y':
    case 'u':
    case 'Y': return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'L': return QString(std::min(count, 4), u'M');
    case 'd': return count == 1 ? QStringLiteral("d") : QStringLiteral("dd");
    case 'H':
    case 'k': return count == 1 ? QStringLiteral("H") : QStringLiteral("HH");
    case 'h':
    case 'K': return count == 1 ? QStringLiteral("h") : QStringLiteral("hh");
    case 'm': return count == 1 ? QStringLiteral("m") : QStringLiteral("mm");
    case 's': return count == 1 ? QStringLiteral("s") : QStringLiteral("ss");
    case 'S': return count == 3 ? QStringLiteral("zzz") : QStringLiteral("z");
    case 'a': return QStringLiteral("AP");
    case 'E':
    case 'e':
    case 'c': return count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    case 'z':
    case 'Z':
    case 'v':
    case 'V':
    case 'O':
    case 'x':
    case 'X': return QStringLiteral("t");
    // The quotes keep Qt from reading the letters as a field of its own: QQ becomes 'QQ'.
    default:
        // A field Qt has no form for is shown as its letters.
        return u'\'' + QString(count, letter) + u'\'';
    }
}
} // namespace

LTDateFormatter::LTDateFormatter(const QString& pattern, const std::optional<QTimeZone>& zone)
    : m_pattern(pattern), m_qtFormat(qtFormat(pattern)), m_zone(zone)
{
}

// Copies quoted text and punctuation and converts each run of one letter: "EEE d/MM" becomes "ddd
// d/MM".
QString LTDateFormatter::qtFormat(const QString& unicodePattern)
{
    QString out;
    const qsizetype n = unicodePattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = unicodePattern[i];
        if (c == u'\'') {
            // Quoting is the same in both syntaxes: '...' and '' for a quote.
            qsizetype j = i + 1;
            if (j < n && unicodePattern[j] == u'\'') {
                out += QStringLiteral("''");
                i = j + 1;
                continue;
            }
            // A doubled quote inside the literal is skipped as a pair, so 'o''clock' stays one
            // literal.
            while (j < n) {
                if (unicodePattern[j] == u'\'') {
                    if (j + 1 < n && unicodePattern[j + 1] == u'\'') {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += unicodePattern.mid(i, std::min(j + 1, n) - i);
            // An unclosed literal ran to the end of the pattern; closing it gives Qt balanced
            // quotes.
            if (j >= n) out += u'\'';
            i = j + 1;
            continue;
        }
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype j = i;
            while (j < n && unicodePattern[j] == c) ++j;
            out += field(c, int(j - i));
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString LTDateFormatter::stringFromDate(const QDateTime& date) const
{
    if (!date.isValid()) return {};
    // The instant stays the same; only the zone its fields are written in changes.
    const QDateTime shown = m_zone ? date.toTimeZone(*m_zone) : date.toLocalTime();
    return QLocale::system().toString(shown, m_qtFormat);
}

QDateTime LTDateFormatter::dateFromString(const QString& text) const
{
    // Only the date and time fields are kept below, so "12:00" becomes noon in the formatter's
    // zone, not local noon converted to it.
    const QDateTime parsed = QLocale::system().toDateTime(text, m_qtFormat);
    if (!parsed.isValid()) return {};
    // Qt reads the fields as local time; they name a time in the formatter's zone.
    const QDateTime inZone = m_zone ? QDateTime(parsed.date(), parsed.time(), *m_zone)
                                    : QDateTime(parsed.date(), parsed.time(), Qt::LocalTime);
    return inZone.isValid() ? inZone : QDateTime();
}
