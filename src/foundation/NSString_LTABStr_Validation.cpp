/*
 * Tests texts against regular expressions and filters what goes into number fields. The is_ tests
 * mostly hand a pattern to fullMatch, which takes the compiled expression from a per-thread cache
 * and accepts only a match of the entire text. The trimming functions use those same tests as
 * their stop condition, removing characters from the end until the text passes, so changing a
 * number pattern also changes what they return. The replace functions share one character loop,
 * and legalString combines them with the digit-run test.
 */
#include "foundation/NSString_LTABStr_Validation.h"

#include <QDebug>
#include <QHash>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>

namespace {
// Compiled patterns, kept per thread; caller patterns are few and fixed, the cap only guards a leak.
const QRegularExpression& compiled(const QString& pattern)
{
    // The returned reference points into this hash, so it holds only until the next call on the
    // same thread, which may insert or clear. fullMatch uses it at once and does not keep it.
    thread_local QHash<QString, QRegularExpression> cache;
    auto it = cache.constFind(pattern);
    if (it != cache.constEnd()) return *it;
    // The size is checked before the insert, so the new entry survives the clearing and the cache
    // holds at most 257 patterns.
    if (cache.size() > 256) cache.clear();
    // anchoredPattern ties both ends to the text itself, so patterns without "^" and "$" are just
    // as strict. It also refuses a trailing newline, which "$" alone would let through: "abc\n"
    // fails is_lowercase.
    return *cache.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                                     QRegularExpression::UseUnicodePropertiesOption));
}

bool fullMatch(const QString& text, const QString& pattern)
{
    const QRegularExpression& re = compiled(pattern);
    // A pattern that fails to compile is cached like any other, so validity is checked on each
    // call.
    if (!re.isValid()) return false;
    return re.match(text).hasMatch();
}

// The special characters that legalString ignores when it looks for runs of digits.
const QString& specialSet2()
{
    // Each of these characters is a single UTF-16 unit, which lets callers look them up one QChar
    // at a time.
    static const QString set = QStringLiteral("[]{}#%-*+=_\\|~$^'@&(),.\" ")
        + QStringLiteral(u"\uFF0F\uFF1A\uFF1B\uFF08\uFF09\u00A5\u300C\u300D\uFF02\u3001\uFF1C\uFF1E\u20AC\u2022\uFF0C\u3002");
    return set;
}

// Narrower than QChar::isDigit on purpose of agreement with [0-9]: a full-width digit kept by
// trimToFloat would stop is_floatNumber from ever passing.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A tab is a control character in Unicode, not a space separator, so it needs its own test. Line
// breaks do not count as blank.
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space; }

// Removes every character that is not an ASCII digit, from the last to the first, until the text
// is a valid decimal number; positions are those of the text before any removal.
QString trimToFloat(QString text)
{
    // Going backwards, a removal shifts only characters already visited, so i stays valid. "1.2.3"
    // loses its last point and stops at "1.23"; "1a2.5" loses the point before the letter is
    // reached and becomes "125".
    for (int i = text.size() - 1; i >= 0; --i) {
        if (NSString_LTABStr::is_floatNumber(text)) break;
        if (!isAsciiDigit(text.at(i))) text.remove(i, 1);
    }
    return text;
}

QString replaceEach(const QString& text, const QString& replacement, const std::function<bool(QChar)>& hit)
{
    // Building a new text means the replacement is never scanned again, even if it contains
    // characters that hit accepts. An empty replacement deletes the hits.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (hit(c)) out += replacement;
        else out += c;
    }
    return out;
}
} // namespace

namespace NSString_LTABStr {

bool matchRegularExpressions(const QString& text, const QString& pattern) { return fullMatch(text, pattern); }
bool isNationalityRegex(const QString& text, const QString& pattern) { return fullMatch(text, pattern); }

bool is_number(const QString& text) { return fullMatch(text, QStringLiteral("^[0-9]*$")); }
// Digits are optional on both sides, so "", ".", "5." and ".5" pass. Because the empty text
// passes, trimToFloat can end with a valid result even when nothing in the text is a digit.
bool is_floatNumber(const QString& text) { return fullMatch(text, QStringLiteral(R"(^[0-9]*(\.?)[0-9]*$)")); }
bool is_floatNumber_AndSomeSymbol(const QString& text)
{
    // The separator and its decimals are optional together: "12", "12," and "12.34567" pass,
    // "12.345678" does not.
    return fullMatch(text, QStringLiteral(R"(^[0-9]*((\.|,)[0-9]{0,5})?$)"));
}
bool is_lowercase(const QString& text) { return fullMatch(text, QStringLiteral("^[a-z]+$")); }
bool is_uppercase(const QString& text) { return fullMatch(text, QStringLiteral("^[A-Z]+$")); }
bool is_letters(const QString& text) { return fullMatch(text, QStringLiteral("^[A-Za-z]+$")); }
bool is_lettersOrNumber(const QString& text) { return fullMatch(text, QStringLiteral("^[A-Za-z0-9]+$")); }
bool is_lettersOrNumber(const QString& text, long minimumLength)
{
    // Each different minimum produces its own pattern and therefore its own cache entry.
    return fullMatch(text, QStringLiteral("^[A-Za-z0-9]{%1,}$").arg(minimumLength));
}
bool is_lettersOrNumberOrUnderline(const QString& text) { return fullMatch(text, QStringLiteral("^[A-Za-z0-9_]+$")); }
bool is_ChineseCharacter(const QString& text) { return fullMatch(text, QStringLiteral(u"^[\u4E00-\u9FA5]{0,}$")); }
bool is_IDcard(const QString& text) { return fullMatch(text, QStringLiteral(R"((^\d{15}$)|(^\d{18}$)|(^\d{17}(\d|X|x)$))")); }
bool is_password(const QString& text) { return fullMatch(text, QStringLiteral("^[a-zA-Z0-9]{6,18}$")); }
bool is_email(const QString& text)
{
    return fullMatch(text, QStringLiteral(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})"));
}
bool is_URL(const QString& text)
{
    // The spaces are taken out of a copy, so a text that passes may still contain them.
    return fullMatch(QString(text).remove(u' '),
                     QStringLiteral(R"(((http|ftp|https)://|www.)(([a-zA-Z0-9\._-]+\.[a-zA-Z]{2,6})|)"
                                    R"(([0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}))(:[0-9]{1,4})*)"
                                    R"((/[a-zA-Z0-9\&%_\./-~-]*)?)"));
}
bool is_domain(const QString& text)
{
    return fullMatch(text, QStringLiteral("[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(/.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+/.?"));
}
bool is_IPAddress(const QString& text)
{
    return fullMatch(text, QStringLiteral(R"(((?:(?:25[0-5]|2[0-4]\d|[01]?\d?\d)\.){3}(?:25[0-5]|2[0-4]\d|[01]?\d?\d)))"));
}
bool is_PhoneNum1(const QString& text)
{
    return fullMatch(text, QStringLiteral(R"(^(13[0-9]|14[5|7]|15[0|1|2|3|5|6|7|8|9]|18[0|1|2|3|5|6|7|8|9])\d{8}$)"));
}
bool is_PhoneNum(const QString& text) { return fullMatch(text, QStringLiteral(R"(^1\d{10}$)")); }
bool is_phoneNumRigorous(const QString& text)
{
    return fullMatch(text, QStringLiteral("^(130|131|132|133|185|186|156|155)[0-9]{8}"))
        || fullMatch(text, QStringLiteral("^(134|135|136|137|138|139|147|150|151|152|157|158|159|182|187|188)[0-9]{8}"))
        || fullMatch(text, QStringLiteral("^(133|153|180|181|189)[0-9]{8}"));
}

bool is_ContainsPhoneStr(const QString& text)
{
    // The greedy run takes all adjacent digits, so twelve digits in a row give length 12 and are
    // not taken for eleven. Between runs the pattern matches empty pieces of length 0, which the
    // length test passes over.
    static const QRegularExpression digitRun(QStringLiteral(R"(\d*)"), QRegularExpression::UseUnicodePropertiesOption);
    bool found = false;
    for (auto it = digitRun.globalMatch(text); it.hasNext() && !found;)
        found = it.next().capturedLength() == 11;
    qDebug("is_ContainsPhoneStr = %i", int(found));
    return found;
}

bool is_containsSpecStr(const QString&) { return false; }

bool is_liveStringLegal(const QString& text) { return !fullMatch(text, QStringLiteral(".*[0-9]{8,}.*")); }

bool textFieldOnlyNumberEdit(const QString& replacement, const QString& fieldText)
{
    // The empty replacement of a deletion passes here, as is_number accepts an empty text.
    if (is_number(replacement)) return true;
    return replacement == u"." && !fieldText.contains(u'.');
}

bool textFieldOnlyNumberEdit(const QString& replacement, const QLineEdit* field)
{
    // A null field counts as an empty one, so a first "." is allowed.
    return textFieldOnlyNumberEdit(replacement, field ? field->text() : QString());
}

QString onlyFloatString(const QString& text)
{
    QString s = text;
    const int dot = s.indexOf(u'.');
    // The cut counts characters, not digits, and comes before any trimming: "3.1415926" becomes
    // "3.14159".
    if (dot >= 0 && s.size() - dot - 1 > 5) s.truncate(dot + 1 + 5);
    return is_floatNumber(s) ? s : trimToFloat(s);
}

QString onlyFloatStringWithLength(const QString& text, long decimals)
{
    const long d = qMax(0L, decimals);
    QString s = text;
    const int dot = s.indexOf(u'.');
    // A text that starts with the point gives a null text here, whereas onlyFloatString keeps
    // ".5".
    if (dot == 0) return QString();
    // With 0 decimals the point itself stays, so "3.14" becomes "3.". The cast to int cannot
    // overflow, since d is smaller than the text's length here.
    if (dot > 0 && long(s.size() - dot - 1) > d) s.truncate(dot + 1 + int(d));
    return is_floatNumber(s) ? s : trimToFloat(s);
}

QString numberString(const QString& text)
{
    QString s = text;
    for (int i = s.size() - 1; i >= 0; --i) {
        if (is_floatNumber_AndSomeSymbol(s)) break;
        // A lone "." or "," passes this test, so separators stay where trimToFloat would drop a
        // point: "12a,5" becomes "12,5".
        if (!is_floatNumber_AndSomeSymbol(QString(s.at(i)))) s.remove(i, 1);
    }
    return s;
}

int floatStringLength(const QString& text)
{
    const int dot = text.indexOf(u'.');
    if (dot < 0) return 0;
    const QStringView rest = QStringView(text).mid(dot + 1);
    // One character that is not blank makes the whole rest count, blanks included: "1.2 " gives 2,
    // "1. " gives 0.
    for (QChar c : rest)
        if (!isBlank(c)) return int(rest.size());
    return 0;
}

QString specialCharactersReplace(const QString& text, const QString& replacement)
{
    return replaceEach(text, replacement, [](QChar c) { return specialSet2().contains(c); });
}

QString specialCharactersReplace0(const QString& text, const QString& replacement)
{
    return replaceEach(text, replacement, [](QChar c) { return isAsciiDigit(c) || c == u' '; });
}

QString legalString(const QString& text)
{
    QString stripped = text;
    // The stripped copy serves only the test, so separators cannot hide a long number: "1234-5678"
    // is tested as "12345678", fails, and comes back as "****-****".
    stripped.removeIf([](QChar c) { return specialSet2().contains(c); });
    return is_liveStringLegal(stripped) ? text : specialCharactersReplace0(text, QStringLiteral("*"));
}

} // namespace NSString_LTABStr
