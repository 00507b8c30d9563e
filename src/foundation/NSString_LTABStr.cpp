/*
 * Text helpers for emptiness tests, searching, splitting, trimming, filtering, number recognition,
 * emoji detection and file locations. Most take the text by const reference and return a new one.
 * Many of them keep null and empty apart: null in tends to give null out, while a text emptied by
 * the work is empty but not null. The number checks walk the text by index with the skip helpers,
 * and the variant tests lean on NSObject_LTJson and NSNumber_LT.
 */
#include "foundation/NSString_LTABStr.h"

#include "foundation/NSNumber_LT.h"
#include "foundation/NSObject_LTJson.h"
#include "platform/Resources.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <QUrl>

namespace {
// Blanks are the Unicode space separators and the tab; line breaks are not blanks.
bool isBlank(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

// Blanks plus line feed, carriage return and the other line and paragraph separators.
bool isBlankOrBreak(QChar c) { return c.isSpace(); }

// The characters lt_filterSpecialString removes besides ASCII punctuation, symbols and space.
constexpr char16_t kSpecialMarks[] = u"\n\r\u00A1\u2122\u00A3\u00A2\u221E\u00B6\u00A7\u2022\u00AA\u00BA"
                                     u"\u2013\u2260\u00AB\u2026\u00E6\u00B7\uFF01\uFFE5\uFF08\uFF09\u2014\uFF1A"
                                     u"\uFF1B\u201C\u201D\u2018\u300A\u300B\uFF0C\u3002\u3001\uFF1F\u3010\u3011"
                                     u"\uFF5B\uFF5D";

// Works on single UTF-16 units, so the halves of a surrogate pair never match and such characters
// are kept. ASCII letters and digits are not special.
bool isSpecial(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x20 && u < 0x7F && !((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')))
        return true;  // the space and the 32 ASCII punctuation and symbol characters
    for (const char16_t* m = kSpecialMarks; *m; ++m)
        if (*m == u) return true;
    return false;
}

// A scanner step: skips blanks and line breaks from i.
qsizetype skipBlanks(const QString& s, qsizetype i)
{
    while (i < s.size() && isBlankOrBreak(s[i])) ++i;
    return i;
}

// Accepts ASCII digits only. Returning i unchanged means that there was no digit, which the
// callers test for.
qsizetype skipDigits(const QString& s, qsizetype i)
{
    while (i < s.size() && s[i].unicode() >= u'0' && s[i].unicode() <= u'9') ++i;
    return i;
}

// The two printed forms of null count as no text, but only when they are the whole string. Blanks
// alone are not visible, yet a line break is: " \t" gives false and "\n" gives true.
bool hasVisibleText(const QString& s)
{
    if (s == u"(null)" || s == u"<null>") return false;
    for (QChar c : s)
        if (!isBlank(c)) return true;
    return false;
}
} // namespace

namespace NSString_LTABStr {

bool lt_notemptyString(const QVariant& value)
{
    // Has to come first, as the type switch below would otherwise report a null date or collection
    // as not empty.
    if (!NSObject_LTJson::lt_isNotNull(value)) return false;
    switch (value.typeId()) {
    case QMetaType::QString: return hasVisibleText(value.toString());
    // Collections, bytes and dates always print something ("()", "{}", "<>", a date).
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QDateTime:
    case QMetaType::QDate: return true;
    default: break;
    }
    if (NSNumber_LT::lt_isNumber(value)) return true;  // a number is never empty, 0 included
    // Other types are judged by their text; one that has no text form counts as not empty.
    if (value.canConvert<QString>()) return hasVisibleText(value.toString());
    return true;
}

bool lt_emptyString(const QVariant& value) { return !lt_notemptyString(value); }

// QString finds an empty text in every string; here an empty sub-text is never contained.
bool lt_contains(const QString& receiver, const QString& sub)
{
    return !sub.isEmpty() && receiver.contains(sub, Qt::CaseSensitive);
}

// An absent or empty separator gives an empty list and not the whole text. Empty pieces are kept:
// "a,,b" split at "," gives "a", "" and "b".
QStringList splitWithStr(const QString& receiver, const QString& separator)
{
    if (!lt_contains(receiver, separator)) return {};
    return receiver.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

QString lt_replacStr(const QString& receiver, const QString& from, const QString& to)
{
    // An empty, non-null replacement is allowed and deletes the matches, while a null one leaves
    // the text alone.
    if (from.isNull() || to.isNull() || from.isEmpty()) return receiver;
    return QString(receiver).replace(from, to, Qt::CaseSensitive);
}

// Accepts an optional minus, ASCII digits and at most one point; a plus, an exponent or blanks
// give an invalid value. The result is the first type that fits: signed 64-bit, unsigned 64-bit,
// then double.
QVariant lt_toNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && text[i] == u'-') ++i;
    qsizetype digits = 0, point = -1;
    for (qsizetype j = i; j < n; ++j) {
        const char16_t c = text[j].unicode();
        if (c == u'.' && point < 0) point = j;
        else if (c >= u'0' && c <= u'9') ++digits;
        else return {};
    }
    if (digits == 0) return {};
    const QByteArray latin = text.toLatin1();
    bool ok = false;
    if (point < 0) {
        const qlonglong v = latin.toLongLong(&ok);
        if (ok) return v;
        // 9223372036854775808 is one too large for the signed type and is kept exactly as
        // unsigned. A negative number that does not fit falls through to double.
        if (text[0] != u'-') {
            const qulonglong u = latin.toULongLong(&ok);
            if (ok) return u;
        }
    }
    const double d = latin.toDouble(&ok);
    return ok ? QVariant(d) : QVariant();
}

LTRange lt_rangeOfStr(const QString& receiver, const QString& sub)
{
    // An empty sub-text gives {0, 0} here, whereas getSubRangeWithText reports it as not found.
    if (sub.isEmpty()) return {0, 0};
    const qsizetype at = receiver.indexOf(sub, 0, Qt::CaseSensitive);
    if (at < 0) return {LTRange::kNotFound, 0};
    return {qint64(at), qint64(sub.size())};
}

bool lt_equalsIgnoreCase(const QString& receiver, const QString& other)
{
    // A null other text never matches, but a null receiver does equal an empty one, because
    // QString compares the two as equal.
    return !other.isNull() && receiver.toLower() == other.toLower();
}

QStringList lt_splitWithStr(const QString& receiver, const QString& separator)
{
    const QStringList pieces = splitWithStr(receiver, separator);
    // splitWithStr gives an empty list when there is nothing to split at, so the whole text
    // becomes the single piece.
    return pieces.isEmpty() ? QStringList{receiver} : pieces;
}

QString lt_removeSubStr(const QString& receiver, const QString& sub)
{
    if (sub.isNull()) return receiver;
    // A text equal to the sub-text gives the empty text, never a null one.
    if (receiver == sub) return QStringLiteral("");
    if (sub.isEmpty()) return receiver;
    return QString(receiver).remove(sub, Qt::CaseSensitive);
}

QString lt_removeLastStr(const QString& receiver)
{
    if (receiver.isNull()) return {};
    if (receiver.isEmpty()) return QStringLiteral("");
    return receiver.left(receiver.size() - 1);
}

QString trim(const QString& receiver)
{
    if (receiver.isNull()) return {};
    qsizetype b = 0, e = receiver.size();
    while (b < e && isBlankOrBreak(receiver[b])) ++b;
    while (e > b && isBlankOrBreak(receiver[e - 1])) --e;
    // An untouched text is returned as it is, and one made of blanks alone becomes empty but not
    // null.
    return b == 0 && e == receiver.size() ? receiver : (e > b ? receiver.mid(b, e - b) : QStringLiteral(""));
}

QString lt_trim(const QString& receiver) { return trim(receiver); }

// Removes just the plain space and the line feed, inside the text too; tabs and carriage returns
// stay.
QString lt_filterSpaceStr(const QString& receiver)
{
    QString out = receiver;
    out.remove(u' ');
    out.remove(u'\n');
    return out;
}

QString lt_filterSpecialString(const QString& receiver)
{
    QString out;
    out.reserve(receiver.size());
    for (QChar c : receiver)
        if (!isSpecial(c)) out += c;
    return receiver.isNull() ? QString() : out;
}

// Allows blanks around the number and one sign: " +12 " passes, "1 2" and "12a" do not. The size
// is not checked, so a passing text may still be too long for an integer type.
bool lt_isPureInt(const QString& receiver)
{
    if (lt_emptyString(receiver)) return false;
    qsizetype i = skipBlanks(receiver, 0);
    if (i < receiver.size() && (receiver[i] == u'+' || receiver[i] == u'-')) ++i;
    const qsizetype digitsEnd = skipDigits(receiver, i);
    if (digitsEnd == i) return false;
    return skipBlanks(receiver, digitsEnd) == receiver.size();
}

bool lt_isPureFloat(const QString& receiver)
{
    if (lt_emptyString(receiver)) return false;
    qsizetype i = skipBlanks(receiver, 0);
    if (i < receiver.size() && (receiver[i] == u'+' || receiver[i] == u'-')) ++i;
    qsizetype j = skipDigits(receiver, i);
    qsizetype digits = j - i;
    if (j < receiver.size() && receiver[j] == u'.') {
        const qsizetype f = skipDigits(receiver, j + 1);
        // Digits on both sides of the point are counted together, so ".5" and "5." pass and "."
        // alone fails below.
        digits += f - (j + 1);
        j = f;
    }
    if (digits == 0) return false;
    if (j < receiver.size() && (receiver[j] == u'e' || receiver[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < receiver.size() && (receiver[k] == u'+' || receiver[k] == u'-')) ++k;
        const qsizetype e = skipDigits(receiver, k);
        // The exponent is taken only if it has digits. With "1e5" j moves to the end and the text
        // passes; with "1e" it stays on the letter, so the last check fails.
        if (e > k) j = e;
    }
    return skipBlanks(receiver, j) == receiver.size();
}

// Walks the text by grapheme cluster and stops at the first match. Clusters starting with a
// surrogate pair are judged by their code point, single units by the ranges and the list below.
bool lt_stringContainsEmoji(const QString& receiver)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, receiver);
    qsizetype start = 0;
    while (start < receiver.size()) {
        qsizetype end = finder.toNextBoundary();
        // Without a further boundary the rest of the text is the last cluster, which also makes
        // the loop end.
        if (end < 0) end = receiver.size();
        const QStringView seq = QStringView(receiver).mid(start, end - start);
        start = end;
        if (seq.isEmpty()) continue;
        const char16_t first = seq[0].unicode();
        if (QChar::isHighSurrogate(first)) {
            if (seq.size() > 1) {
                // For U+1F600 the units D83D and DE00 join to 0x1F600, which lies inside the
                // range.
                const char32_t cp = QChar::surrogateToUcs4(first, seq[1].unicode());
                if (cp >= 0x1D000 && cp <= 0x1F77F) return true;
            }
            continue;
        }
        if (seq.size() > 1) {
            if (seq[1].unicode() == 0x20E3) return true;  // a keycap
            continue;
        }
        if ((first >= 0x2100 && first <= 0x27FF) || (first >= 0x2B05 && first <= 0x2B07) ||
            (first >= 0x2934 && first <= 0x2935) || (first >= 0x3297 && first <= 0x3299))
            return true;
        switch (first) {
        case 0x00A9: case 0x00AE: case 0x303D: case 0x3030: case 0x2B55: case 0x2B1C: case 0x2B1B: case 0x2B50:
            return true;
        default: break;
        }
    }
    return false;
}

void lt_copy2Pasteboard(const QString& receiver) { Workspace::copyText(receiver); }

QImage lt_toImage(const QString& receiver) { return Resources::image(receiver); }

// Takes a bare file name and places it directly in the application's directory; names with
// separators and the dot names give a null text. Whether the file exists is not checked.
QString lt_toFilePath(const QString& receiver)
{
    if (receiver.isEmpty() || receiver == u"." || receiver == u".." || receiver.contains(u'/') ||
        receiver.contains(u'\\') || receiver.contains(QChar(0)))
        return {};
    return QCoreApplication::applicationDirPath() + u'/' + receiver;
}

QUrl lt_toFileURL(const QString& receiver)
{
    const QString path = lt_toFilePath(receiver);
    // The null path of a refused name becomes an empty URL; fromLocalFile is not called for it.
    return path.isNull() ? QUrl() : QUrl::fromLocalFile(path);
}

QString lt_stringWithCString(const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

// Reads each UTF-8 byte as one Latin-1 character: U+00E9 is the bytes C3 A9 and becomes the two
// characters U+00C3 and U+00A9. ASCII text comes back unchanged.
QString ISOLatin1StringEncoding(const QString& receiver)
{
    if (receiver.isNull()) return {};
    return QString::fromLatin1(receiver.toUtf8());
}

} // namespace NSString_LTABStr
