/*
 * Escapes and unescapes text for addresses, reads and writes query parameters, and makes requests
 * from address texts. urlEncoding and urlEncoding1 share one walk over the code points and differ
 * in the test they pass to it; urlEncode works on UTF-8 bytes instead. Failure shows in the
 * result: a null text from urlDecoding, an empty QUrl from lt_toURL0, which lt_toURLRequest turns
 * into no request.
 */
#include "foundation/NSString_LTABStr.h"

#include "foundation/NSDictionary_SafeObject.h"

#include <QStringDecoder>

namespace {
// Read in opposite senses: urlEncoding keeps these characters, urlEncoding1 escapes them. As "%"
// is among them, "%20" stays whole in the first and becomes "%2520" in the second.
constexpr char kSetA[] = "!$&'()*+,-./:;=?@_~%#[]";
constexpr char kHex[] = "0123456789ABCDEF";

bool inSetA(char16_t c)
{
    for (const char* p = kSetA; *p; ++p)
        if (char16_t(*p) == c) return true;
    return false;
}

bool isAsciiAlnum(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

void appendEscaped(QString& out, const QString& character)
{
    for (const char byte : character.toUtf8()) {
        // A plain char may be signed; without the cast a byte from 0x80 up could index before the
        // start of kHex.
        const auto b = static_cast<unsigned char>(byte);
        out += u'%';
        out += QLatin1Char(kHex[b >> 4]);
        out += QLatin1Char(kHex[b & 15]);
    }
}

// Walks the text by code points, escaping those `escape` picks.
template <typename Pred>
QString percentEncode(const QString& text, Pred escape)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        qsizetype len = 1;
        // The two halves of a surrogate pair must go to UTF-8 together, since neither has an
        // encoding alone. The test sees just the first half, which both callers' tests pick as
        // non-ASCII.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) len = 2;
        if (escape(c.unicode())) appendEscaped(out, text.mid(i, len));
        else out += text.mid(i, len);
        i += len - 1;
    }
    return out;
}

int hexValue(char16_t c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
} // namespace

namespace NSString_LTABStr {

QString urlEncoding(const QString& receiver)
{
    if (receiver.isNull()) return {};
    return percentEncode(receiver, [](char16_t c) { return !(c < 128 && (isAsciiAlnum(c) || inSetA(c))); });
}

QString urlFormat(const QString& receiver)
{
    if (receiver.isNull()) return QStringLiteral("");
    // Trimmed first, or blanks at the ends would come out as "%20".
    return urlEncoding(trim(receiver));
}

QString urlEncoding1(const QString& receiver)
{
    if (receiver.isNull()) return {};
    return percentEncode(receiver, [](char16_t c) { return c >= 128 || inSetA(c); });
}

QString urlDecoding(const QString& receiver)
{
    if (receiver.isNull()) return {};
    QByteArray bytes;
    bytes.reserve(receiver.size());
    for (qsizetype i = 0; i < receiver.size(); ++i) {
        const char16_t c = receiver[i].unicode();
        if (c != u'%') {
            bytes += QString(receiver[i]).toUtf8();
            continue;
        }
        // An escape needs two more characters: in "a%4" the index is 1 and the size 3, so the
        // result is null.
        if (i + 2 >= receiver.size()) return {};
        const int hi = hexValue(receiver[i + 1].unicode()), lo = hexValue(receiver[i + 2].unicode());
        if (hi < 0 || lo < 0) return {};
        bytes += char(hi * 16 + lo);
        i += 2;
    }
    // Decoded once at the end because one character can span several escapes, as in "%C3%A9".
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs when the QString is made, so hasError has to be asked after this line.
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) return {};
    return text.isNull() ? QStringLiteral("") : text;
}

QString urlEncode(const QString& receiver)
{
    if (receiver.isNull()) return {};
    QString out;
    const QByteArray utf8 = receiver.toUtf8();
    out.reserve(utf8.size());
    for (const char byte : utf8) {
        const auto b = static_cast<unsigned char>(byte);
        if (isAsciiAlnum(b) || b == '-' || b == '.' || b == '_' || b == '~') {
            out += QLatin1Char(char(b));
        } else if (b == ' ') {
            out += u'+';
        } else {
            out += u'%';
            out += QLatin1Char(kHex[b >> 4]);
            out += QLatin1Char(kHex[b & 15]);
        }
    }
    return receiver.isEmpty() ? QStringLiteral("") : out;
}

QString lt_urlEncode(const QString& receiver) { return urlEncode(receiver); }

QUrl lt_toURL0(const QString& receiver)
{
    const QString text = lt_trim(receiver);
    if (text.isEmpty()) return {};
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

QUrl lt_toURL(const QString& receiver) { return lt_toURL0(receiver); }

std::optional<QNetworkRequest> lt_toURLRequest(const QString& receiver)
{
    const QUrl url = lt_toURL(receiver);
    if (url.isEmpty()) return std::nullopt;
    return QNetworkRequest(url);
}

std::optional<QNetworkRequest> lt_toFileURLRequest(const QString& receiver)
{
    const QUrl url = lt_toFileURL(receiver);
    if (url.isEmpty()) return std::nullopt;
    return QNetworkRequest(url);
}

QVariantMap urlParmer(const QString& receiver)
{
    QVariantMap params;
    if (lt_emptyString(receiver)) return params;
    const qsizetype mark = receiver.indexOf(u'?');
    if (mark < 0) return params;
    const QString query = receiver.mid(mark + 1);
    for (const QString& item : query.split(u'&')) {
        // The first "=" divides, so "t=ab==" gives "ab==" for "t".
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0) params.remove(item);
        else params.insert(item.left(eq), item.mid(eq + 1));
    }
    return params;
}

QString urlParmerWithKey(const QString& receiver, const QString& name)
{
    // Parses the whole query again at each call; for several names take the map from urlParmer
    // once.
    const QVariant value = urlParmer(receiver).value(name);
    return lt_notemptyString(value) ? value.toString() : QStringLiteral("");
}

QString urlFromScheme(const QString& receiver)
{
    const qsizetype at = receiver.indexOf(QStringLiteral("url="));
    if (at < 0) return {};
    return receiver.mid(at + 4);
}

QString lt_urlAppendDict(const QString& receiver, const QVariantMap& dict)
{
    QString out = receiver;
    // No separator of our own right after a "?" or "&" that the address already ends with.
    bool needSeparator = !(out.endsWith(u'?') || out.endsWith(u'&'));
    // The map is walked in key order, whatever the order of insertion. With a=1 and b=2, "p"
    // becomes "p?a=1&b=2" and "p?x=0" becomes "p?x=0&a=1&b=2"; an empty map leaves the address as
    // it is.
    QChar separator = out.contains(u'?') ? u'&' : u'?';
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        if (needSeparator) out += separator;
        out += QString::fromLatin1(QUrl::toPercentEncoding(it.key()));
        out += u'=';
        out += QString::fromLatin1(QUrl::toPercentEncoding(NSDictionary_SafeObject::stringFoKey(dict, it.key())));
        separator = u'&';
        needSeparator = true;
    }
    return out;
}

} // namespace NSString_LTABStr
