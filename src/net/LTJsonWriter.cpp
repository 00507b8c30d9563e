#include "net/LTJsonWriter.h"

#include <QJsonValue>
#include <QLocale>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <type_traits>
#include <cmath>
#include <limits>

namespace {

// The text being written: a buffer filled through a cursor, grown when a piece does not fit, so that
// each character costs a store rather than a call.
class Out {
public:
    Out() { grow(1024); }

    char* room(qsizetype n)
    {
        if (m_end - m_p < n) grow(n);
        return m_p;
    }
    void advance(char* to) { m_p = to; }
    void put(char c)
    {
        *room(1) = c;
        ++m_p;
    }
    void put(const char* text, qsizetype n)
    {
        std::memcpy(room(n), text, size_t(n));
        m_p += n;
    }
    template <qsizetype N>
    void put(const char (&text)[N]) { put(text, N - 1); }
    void put(QByteArrayView bytes) { put(bytes.data(), bytes.size()); }
    void indent(int level)
    {
        // Eight blanks at a time; the room asked for covers the last store's overshoot.
        const qsizetype n = qsizetype(level) * 4;
        char* o = room(n + 8);
        for (qsizetype i = 0; i < n; i += 8) std::memcpy(o + i, "        ", 8);
        m_p += n;
    }
    // After a member or an element: a comma unless it was the last, and the line's end.
    void endItem(bool last)
    {
        char* o = room(2);
        if (!last) *o++ = ',';
        *o++ = '\n';
        m_p = o;
    }
    QByteArray take()
    {
        m_buffer.truncate(m_p - m_buffer.constData());
        return std::move(m_buffer);
    }

private:
    void grow(qsizetype n)
    {
        const qsizetype used = m_p ? m_p - m_buffer.constData() : 0;
        m_buffer.resize(std::max(m_buffer.size() * 2, used + n));
        m_p = m_buffer.data() + used;
        m_end = m_buffer.data() + m_buffer.size();
    }

    QByteArray m_buffer;
    char* m_p = nullptr;
    char* m_end = nullptr;
};

constexpr bool needsEscape(unsigned c) { return c < 0x20 || c == '"' || c == '\\'; }

// The ASCII characters that are written as they are.
constexpr auto kPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (unsigned c = 0; c < 128; ++c) plain[c] = !needsEscape(c);
    return plain;
}();

// The escape of one byte; at most six characters.
char* writeEscaped(char* o, unsigned char c)
{
    static const char hex[] = "0123456789abcdef";
    *o++ = '\\';
    switch (c) {
    case '"': *o++ = '"'; break;
    case '\\': *o++ = '\\'; break;
    case '\b': *o++ = 'b'; break;
    case '\f': *o++ = 'f'; break;
    case '\n': *o++ = 'n'; break;
    case '\r': *o++ = 'r'; break;
    case '\t': *o++ = 't'; break;
    default:
        *o++ = 'u';
        *o++ = '0';
        *o++ = '0';
        *o++ = hex[c >> 4];
        *o++ = hex[c & 0xF];
    }
    return o;
}

void writeString(Out& out, const QString& text)
{
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    // ASCII, the usual case, goes straight across; the rest of a text with other characters as UTF-8.
    // Room for the quotes and for every unit escaped.
    char* o = out.room(n * 6 + 2);
    *o++ = '"';
    qsizetype i = 0;
    for (; i < n && chars[i] < 0x80; ++i) {
        if (kPlainAscii[chars[i]]) *o++ = char(chars[i]);
        else o = writeEscaped(o, static_cast<unsigned char>(chars[i]));
    }
    out.advance(o);
    if (i < n) {
        const QByteArray utf8 = QStringView(chars + i, n - i).toUtf8();
        o = out.room(utf8.size() * 6);
        for (const char byte : utf8) {
            const auto c = static_cast<unsigned char>(byte);
            if (needsEscape(c)) o = writeEscaped(o, c);
            else *o++ = byte;
        }
        out.advance(o);
    }
    out.put('"');
}

void writeInteger(Out& out, qint64 n)
{
    constexpr qsizetype kLongest = 20;  // "-9223372036854775808"
    char* o = out.room(kLongest);
    out.advance(std::to_chars(o, o + kLongest, n).ptr);
}

void writeDouble(Out& out, double d)
{
    if (!std::isfinite(d)) out.put("null");
    else if (d == 0) out.put('0');
    else out.put(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
}

void writeValue(Out& out, const QVariant& v, int level);

template <typename Keys, typename Lookup>
void writeObject(Out& out, const Keys& keys, Lookup value, int level)
{
    out.put("{\n");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        out.indent(level + 1);
        writeString(out, keys[i]);
        out.put(": ");
        writeValue(out, value(keys[i]), level + 1);
        out.endItem(i + 1 == keys.size());
    }
    out.indent(level);
    out.put('}');
}

template <typename List>
void writeArray(Out& out, const List& list, int level)
{
    out.put("[\n");
    for (qsizetype i = 0; i < list.size(); ++i) {
        out.indent(level + 1);
        if constexpr (std::is_same_v<typename List::value_type, QVariant>) writeValue(out, list[i], level + 1);
        else writeString(out, list[i]);
        out.endItem(i + 1 == list.size());
    }
    out.indent(level);
    out.put(']');
}

void writeValue(Out& out, const QVariant& v, int level)
{
    switch (v.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap& map = *static_cast<const QVariantMap*>(v.constData());
        out.put("{\n");
        for (auto it = map.cbegin(); it != map.cend();) {
            out.indent(level + 1);
            writeString(out, it.key());
            out.put(": ");
            writeValue(out, it.value(), level + 1);
            out.endItem(++it == map.cend());
        }
        out.indent(level);
        out.put('}');
        return;
    }
    case QMetaType::QVariantHash: {
        const QVariantHash hash = v.toHash();
        QStringList keys = hash.keys();
        std::sort(keys.begin(), keys.end());
        writeObject(out, keys, [&](const QString& k) { return hash.value(k); }, level);
        return;
    }
    case QMetaType::QVariantList: writeArray(out, *static_cast<const QVariantList*>(v.constData()), level); return;
    case QMetaType::QStringList: writeArray(out, v.toStringList(), level); return;
    case QMetaType::QString: writeString(out, *static_cast<const QString*>(v.constData())); return;
    case QMetaType::Bool: out.put(v.toBool() ? QByteArrayView("true") : QByteArrayView("false")); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong: writeInteger(out, v.toLongLong()); return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const quint64 n = v.toULongLong();
        if (n <= quint64(std::numeric_limits<qint64>::max())) writeInteger(out, qint64(n));
        else writeDouble(out, double(n));
        return;
    }
    case QMetaType::Double: writeDouble(out, v.toDouble()); return;
    case QMetaType::Float: writeDouble(out, double(v.toFloat())); return;
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: out.put("null"); return;
    default: {
        // Every other kind as Qt's JSON conversion sees it (dates and addresses as text, and so on).
        const QJsonValue json = QJsonValue::fromVariant(v);
        if (json.isNull() || json.isUndefined()) out.put("null");
        else writeValue(out, json.toVariant(), level);
    }
    }
}

} // namespace

QByteArray LTJsonWriter::indented(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantHash && type != QMetaType::QVariantList &&
        type != QMetaType::QStringList)
        return {};
    Out out;
    writeValue(out, value, 0);
    out.put('\n');
    return out.take();
}
