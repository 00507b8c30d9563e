#include "net/LTJsonWriter.h"

#include <QJsonValue>
#include <QLocale>
#include <QStringList>
#include <QVariantHash>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <type_traits>
#include <cmath>
#include <limits>

namespace {

void indent(QByteArray& out, int level) { out.append(qsizetype(level) * 4, ' '); }

void writeEscaped(QByteArray& out, unsigned char c)
{
    static const char hex[] = "0123456789abcdef";
    switch (c) {
    case '"': out.append("\\\""); break;
    case '\\': out.append("\\\\"); break;
    case '\b': out.append("\\b"); break;
    case '\f': out.append("\\f"); break;
    case '\n': out.append("\\n"); break;
    case '\r': out.append("\\r"); break;
    case '\t': out.append("\\t"); break;
    default:
        out.append("\\u00");
        out.append(hex[c >> 4]);
        out.append(hex[c & 0xF]);
    }
}

bool needsEscape(unsigned c) { return c < 0x20 || c == '"' || c == '\\'; }

void writeString(QByteArray& out, const QString& text)
{
    out.append('"');
    const char16_t* chars = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
    // ASCII, the usual case, goes straight across; the rest of a text with other characters as UTF-8.
    for (; i < n && chars[i] < 0x80; ++i) {
        if (needsEscape(chars[i])) writeEscaped(out, static_cast<unsigned char>(chars[i]));
        else out.append(char(chars[i]));
    }
    if (i < n) {
        const QByteArray utf8 = QStringView(chars + i, n - i).toUtf8();
        for (const char byte : utf8) {
            const auto c = static_cast<unsigned char>(byte);
            if (needsEscape(c)) writeEscaped(out, c);
            else out.append(byte);
        }
    }
    out.append('"');
}

void writeDouble(QByteArray& out, double d)
{
    if (!std::isfinite(d)) out.append("null");
    else if (d == 0) out.append('0');
    else out.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
}

void writeValue(QByteArray& out, const QVariant& v, int level);

template <typename Keys, typename Lookup>
void writeObject(QByteArray& out, const Keys& keys, Lookup value, int level)
{
    out.append("{\n");
    for (qsizetype i = 0; i < keys.size(); ++i) {
        indent(out, level + 1);
        writeString(out, keys[i]);
        out.append(": ");
        writeValue(out, value(keys[i]), level + 1);
        out.append(i + 1 < keys.size() ? ",\n" : "\n");
    }
    indent(out, level);
    out.append('}');
}

template <typename List>
void writeArray(QByteArray& out, const List& list, int level)
{
    out.append("[\n");
    for (qsizetype i = 0; i < list.size(); ++i) {
        indent(out, level + 1);
        if constexpr (std::is_same_v<typename List::value_type, QVariant>) writeValue(out, list[i], level + 1);
        else writeString(out, list[i]);
        out.append(i + 1 < list.size() ? ",\n" : "\n");
    }
    indent(out, level);
    out.append(']');
}

void writeValue(QByteArray& out, const QVariant& v, int level)
{
    switch (v.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap& map = *static_cast<const QVariantMap*>(v.constData());
        out.append("{\n");
        for (auto it = map.cbegin(); it != map.cend();) {
            indent(out, level + 1);
            writeString(out, it.key());
            out.append(": ");
            writeValue(out, it.value(), level + 1);
            out.append(++it != map.cend() ? ",\n" : "\n");
        }
        indent(out, level);
        out.append('}');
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
    case QMetaType::QString: writeString(out, v.toString()); return;
    case QMetaType::Bool: out.append(v.toBool() ? "true" : "false"); return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong: out.append(QByteArray::number(v.toLongLong())); return;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const quint64 n = v.toULongLong();
        if (n <= quint64(std::numeric_limits<qint64>::max())) out.append(QByteArray::number(qint64(n)));
        else writeDouble(out, double(n));
        return;
    }
    case QMetaType::Double: writeDouble(out, v.toDouble()); return;
    case QMetaType::Float: writeDouble(out, double(v.toFloat())); return;
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: out.append("null"); return;
    default: {
        // Every other kind as Qt's JSON conversion sees it (dates and addresses as text, and so on).
        const QJsonValue json = QJsonValue::fromVariant(v);
        if (json.isNull() || json.isUndefined()) out.append("null");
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
    QByteArray out;
    out.reserve(256);
    writeValue(out, value, 0);
    out.append('\n');
    return out;
}
