#include "net/LTJsonReader.h"

#include <QString>
#include <QStringDecoder>
#include <QUtf8StringView>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <map>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// As deep as Qt's parser lets objects and arrays nest.
constexpr int kNestingLimit = 1024;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// QString's order (by UTF-16 unit), inline for the short keys of records.
bool before(const QString& a, const QString& b)
{
    const char16_t* x = reinterpret_cast<const char16_t*>(a.constData());
    const char16_t* y = reinterpret_cast<const char16_t*>(b.constData());
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i]) return x[i] < y[i];
    return a.size() < b.size();
}

// A variant holding the value, moved in rather than copied (no reference count touched).
template <typename T>
QVariant variantOf(T&& value)
{
    using V = std::remove_cvref_t<T>;
    QVariant v{QMetaType::fromType<V>()};
    *static_cast<V*>(v.data()) = std::forward<T>(value);
    return v;
}

// The first '"' or '\' at or after p, or end; `ascii` says whether every byte before it is ASCII.
const char* findQuoteOrEscape(const char* p, const char* end, bool* ascii)
{
    int high = 0;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i escape = _mm_set1_epi8('\\');
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, escape)));
        const int nonAscii = _mm_movemask_epi8(block);
        if (hits) {
            const int at = __builtin_ctz(unsigned(hits));
            *ascii = !(high | (nonAscii & ((1 << at) - 1)));
            return p + at;
        }
        high |= nonAscii;
    }
#endif
    for (; p < end && *p != '"' && *p != '\\'; ++p) high |= uchar(*p) & 0x80;
    *ascii = !high;
    return p;
}

// Valid UTF-8 as text, a byte-order mark at its start kept. QString::fromUtf8 drops such a mark, but
// a run of a string between its escapes is no document of its own: the mark is one of its characters
// (Qt keeps it too in a string with escapes).
QString utf8Text(QByteArrayView bytes)
{
    if (bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB && uchar(bytes[2]) == 0xBF) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

// Short ASCII texts that recur (keys above all) are made once per document and shared.
class TextCache {
public:
    QString text(const char* p, qsizetype n)
    {
        if (n == 0 || n > kLongest) return QString::fromLatin1(p, n);
        QString& slot = m_slots[slotOf(p, n)];
        if (!holds(slot, p, n)) slot = QString::fromLatin1(p, n);
        return slot;
    }

private:
    static constexpr qsizetype kLongest = 24;
    static constexpr int kSlots = 256;

    // From the length and three of the bytes: cheap, and a collision only costs a new text.
    static unsigned slotOf(const char* p, qsizetype n)
    {
        const quint32 h = quint32(n) * 0x9E3779B1u ^ uchar(p[0]) * 0x85EBCA77u ^ uchar(p[n - 1]) * 0xC2B2AE3Du ^
                          uchar(p[n >> 1]) * 0x27D4EB2Fu;
        return (h ^ (h >> 15) ^ (h >> 24)) & (kSlots - 1);
    }
    static bool holds(const QString& slot, const char* p, qsizetype n)
    {
        if (slot.size() != n) return false;
        const QChar* units = slot.constData();
        for (qsizetype i = 0; i < n; ++i)
            if (units[i].unicode() != uchar(p[i])) return false;
        return true;
    }

    QString m_slots[kSlots];
};

// Qt's JSON grammar and leniencies: blanks are space, tab, CR and LF; an unknown escape stands for
// its character; strings may hold control characters; "\u" escapes are taken unit by unit, lone
// surrogates included; a number is an integer when it has no exponent, only zeros after its
// point and fits 64 bits, or when its value is a whole number that fits them.
class Reader {
public:
    Reader(const char* begin, const char* end) : m_p(begin), m_end(end) {}

    std::optional<QVariant> document()
    {
        if (m_end - m_p > 3 && uchar(m_p[0]) == 0xEF && uchar(m_p[1]) == 0xBB && uchar(m_p[2]) == 0xBF) m_p += 3;
        QVariant result;
        const char token = nextToken();
        if (token == '[') {
            QVariantList list;
            if (!array(&list)) return std::nullopt;
            result = variantOf(std::move(list));
        } else if (token == '{') {
            QVariantMap map;
            if (!object(&map)) return std::nullopt;
            result = variantOf(std::move(map));
        } else {
            return std::nullopt;
        }
        skipSpace();
        if (m_p != m_end) return std::nullopt;
        return result;
    }

private:
    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p)) ++m_p;
    }

    // The next structural character after blanks, taken; 0 for anything else (taken too) or the end.
    char nextToken()
    {
        skipSpace();
        if (m_p == m_end) return 0;
        const char c = *m_p++;
        switch (c) {
        case '[': case '{': case ']': case '}': case ':': case ',': case '"': return c;
        default: return 0;
        }
    }

    // After "{".
    bool object(QVariantMap* out)
    {
        if (++m_depth > kNestingLimit) return false;
        std::map<QString, QVariant> members;
        const QString* last = nullptr;  // the greatest key so far
        char token = nextToken();
        while (token == '"') {
            QString key;
            if (!string(&key)) return false;
            if (nextToken() != ':') return false;
            skipSpace();
            if (m_p == m_end) return false;
            QVariant v;
            if (!value(&v)) return false;
            // Keys usually come in order: one past the last is placed at the end. Any other goes
            // where it belongs, a repeated key keeping its last value.
            if (!last || before(*last, key))
                last = &members.emplace_hint(members.end(), std::move(key), std::move(v))->first;
            else members.insert_or_assign(std::move(key), std::move(v));
            token = nextToken();
            if (token != ',') break;
            token = nextToken();
            if (token == '}') return false;
        }
        if (token != '}') return false;
        --m_depth;
        if (!members.empty()) *out = QVariantMap(std::move(members));
        return true;
    }

    // After "[".
    bool array(QVariantList* out)
    {
        if (++m_depth > kNestingLimit) return false;
        skipSpace();
        if (m_p == m_end) return false;
        if (*m_p == ']') {
            ++m_p;
        } else {
            for (;;) {
                skipSpace();
                if (m_p == m_end) return false;
                QVariant v;
                if (!value(&v)) return false;
                out->append(std::move(v));
                const char token = nextToken();
                if (token == ']') break;
                if (token != ',') return false;
            }
        }
        --m_depth;
        return true;
    }

    // At a character that is no blank.
    bool value(QVariant* out)
    {
        switch (*m_p++) {
        case 'n':
            if (m_end - m_p < 4 || m_p[0] != 'u' || m_p[1] != 'l' || m_p[2] != 'l') return false;
            m_p += 3;
            *out = QVariant::fromValue(nullptr);
            return true;
        case 't':
            if (m_end - m_p < 4 || m_p[0] != 'r' || m_p[1] != 'u' || m_p[2] != 'e') return false;
            m_p += 3;
            *out = QVariant(true);
            return true;
        case 'f':
            if (m_end - m_p < 5 || m_p[0] != 'a' || m_p[1] != 'l' || m_p[2] != 's' || m_p[3] != 'e') return false;
            m_p += 4;
            *out = QVariant(false);
            return true;
        case '"': {
            QString text;
            if (!string(&text)) return false;
            *out = variantOf(std::move(text));
            return true;
        }
        case '[': {
            QVariantList list;
            if (!array(&list)) return false;
            *out = variantOf(std::move(list));
            return true;
        }
        case '{': {
            QVariantMap map;
            if (!object(&map)) return false;
            *out = variantOf(std::move(map));
            return true;
        }
        case ',':
        case ']':
        case '}': return false;
        default: --m_p; return number(out);
        }
    }

    // After the opening quote. Runs of UTF-8 between escapes must be valid UTF-8; the string must
    // be followed by at least one more character, as in Qt.
    bool string(QString* out)
    {
        const char* run = m_p;
        bool ascii = true;
        const char* stop = findQuoteOrEscape(run, m_end, &ascii);
        if (stop == m_end) return false;
        if (*stop == '"') {
            if (stop + 1 == m_end) return false;
            if (ascii) {
                *out = m_texts.text(run, stop - run);
            } else {
                const QByteArrayView bytes(run, stop - run);
                if (!QUtf8StringView(bytes).isValidUtf8()) return false;
                *out = QString::fromUtf8(bytes);  // as Qt, which drops a mark that begins a string without escapes
            }
            m_p = stop + 1;
            return true;
        }
        QString text;
        for (;;) {
            const QByteArrayView bytes(run, stop - run);
            if (!ascii && !QUtf8StringView(bytes).isValidUtf8()) return false;
            if (!bytes.isEmpty()) text += ascii ? QString::fromLatin1(bytes) : utf8Text(bytes);
            if (*stop == '"') break;
            // An escape.
            const char* p = stop + 1;
            if (p == m_end) return false;
            const uchar escaped = uchar(*p++);
            char16_t unit = escaped;
            switch (escaped) {
            case 'b': unit = 0x8; break;
            case 'f': unit = 0xc; break;
            case 'n': unit = 0xa; break;
            case 'r': unit = 0xd; break;
            case 't': unit = 0x9; break;
            case 'u': {
                if (m_end - p < 4) return false;
                unit = 0;
                for (int i = 0; i < 4; ++i, ++p) {
                    const char c = *p;
                    int digit;
                    if (c >= '0' && c <= '9') digit = c - '0';
                    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                    else return false;
                    unit = char16_t((unit << 4) | digit);
                }
                break;
            }
            default: break;  // '"', '\', '/' and any other character stand for themselves
            }
            text += QChar(unit);
            run = p;
            stop = findQuoteOrEscape(run, m_end, &ascii);
            if (stop == m_end) return false;
        }
        if (stop + 1 == m_end) return false;
        *out = std::move(text);
        m_p = stop + 1;
        return true;
    }

    bool number(QVariant* out)
    {
        const char* start = m_p;
        const char* p = m_p;
        const bool negative = p < m_end && *p == '-';
        if (negative) ++p;
        const char* digits = p;
        if (p < m_end && *p == '0') ++p;
        else
            while (p < m_end && isDigit(*p)) ++p;
        const char* intEnd = p;
        bool isInt = true;
        if (p < m_end && *p == '.') {
            ++p;
            for (; p < m_end && isDigit(*p); ++p) isInt = isInt && *p == '0';
        }
        if (p < m_end && (*p == 'e' || *p == 'E')) {
            isInt = false;
            ++p;
            if (p < m_end && (*p == '-' || *p == '+')) ++p;
            while (p < m_end && isDigit(*p)) ++p;
        }
        if (p == m_end) return false;
        m_p = p;
        // Up to 18 digits and nothing else always fit 64 bits.
        if (p == intEnd && intEnd > digits && intEnd - digits <= 18) {
            qint64 n = 0;
            for (const char* d = digits; d < intEnd; ++d) n = n * 10 + (*d - '0');
            *out = QVariant(qlonglong(negative ? -n : n));
            return true;
        }
        const QByteArray text = QByteArray::fromRawData(start, p - start);
        bool ok = false;
        if (isInt) {
            const qlonglong n = text.toLongLong(&ok);
            if (ok) {
                *out = QVariant(n);
                return true;
            }
        }
        const double d = text.toDouble(&ok);
        if (!ok) return false;
        // A whole number within 64 bits is an integer.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && double(qint64(d)) == d)
            *out = QVariant(qlonglong(qint64(d)));
        else
            *out = QVariant(d);
        return true;
    }

    const char* m_p;
    const char* m_end;
    int m_depth = 0;
    TextCache m_texts;
};

} // namespace

std::optional<QVariant> LTJsonReader::read(QByteArrayView json)
{
    Reader reader(json.data(), json.data() + json.size());
    return reader.document();
}

std::optional<QVariantMap> LTJsonReader::readObject(QByteArrayView json)
{
    auto value = read(json);
    if (!value || value->typeId() != QMetaType::QVariantMap) return std::nullopt;
    return std::move(*static_cast<QVariantMap*>(value->data()));
}
