// The reply JSON reader against Qt's own JSON document: the same documents accepted, the same values
// of the same kinds, texts null or empty alike.
#include "net/LTJsonReader.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <random>

namespace {

std::optional<QVariant> qtRead(const QByteArray& json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError || !(doc.isObject() || doc.isArray())) return std::nullopt;
    return doc.toVariant();
}

// Equal kinds and values all the way down; doubles bit for bit, texts with their nullness.
::testing::AssertionResult same(const QVariant& a, const QVariant& b, const QString& path = QStringLiteral("$"))
{
    if (a.typeId() != b.typeId())
        return ::testing::AssertionFailure() << path.toStdString() << ": kind " << a.typeName() << " vs " << b.typeName();
    switch (a.typeId()) {
    case QMetaType::QVariantMap: {
        const QVariantMap x = a.toMap(), y = b.toMap();
        if (x.keys() != y.keys()) return ::testing::AssertionFailure() << path.toStdString() << ": keys differ";
        for (auto it = x.cbegin(), jt = y.cbegin(); it != x.cend(); ++it, ++jt) {
            if (it.key().isNull() != jt.key().isNull()) return ::testing::AssertionFailure() << path.toStdString() << ": key nullness";
            if (auto r = same(it.value(), jt.value(), path + u'.' + it.key()); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    case QMetaType::QVariantList: {
        const QVariantList x = a.toList(), y = b.toList();
        if (x.size() != y.size()) return ::testing::AssertionFailure() << path.toStdString() << ": sizes differ";
        for (qsizetype i = 0; i < x.size(); ++i)
            if (auto r = same(x[i], y[i], path + QStringLiteral("[%1]").arg(i)); !r) return r;
        return ::testing::AssertionSuccess();
    }
    case QMetaType::QString: {
        const QString x = a.toString(), y = b.toString();
        if (x != y || x.isNull() != y.isNull())
            return ::testing::AssertionFailure() << path.toStdString() << ": text " << x.toStdString() << " vs " << y.toStdString()
                                                 << " null " << x.isNull() << y.isNull();
        return ::testing::AssertionSuccess();
    }
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << path.toStdString() << ": " << x << " vs " << y;
        return ::testing::AssertionSuccess();
    }
    default:
        if (a != b) return ::testing::AssertionFailure() << path.toStdString() << ": " << a.toString().toStdString() << " vs " << b.toString().toStdString();
        return ::testing::AssertionSuccess();
    }
}

::testing::AssertionResult readsAsQt(const QByteArray& json)
{
    const auto expected = qtRead(json);
    const auto got = LTJsonReader::read(json);
    if (expected.has_value() != got.has_value())
        return ::testing::AssertionFailure() << (expected ? "refused" : "accepted") << " what Qt " << (expected ? "accepts" : "refuses")
                                             << ": " << json.left(200).toStdString();
    if (!expected) return ::testing::AssertionSuccess();
    if (auto r = same(*expected, *got); !r) return r << " in " << json.left(200).toStdString();
    // The object form gives the same map, and only for objects.
    const auto object = LTJsonReader::readObject(json);
    if (object.has_value() != (expected->typeId() == QMetaType::QVariantMap))
        return ::testing::AssertionFailure() << "readObject disagrees on " << json.left(200).toStdString();
    if (object) return same(QJsonDocument::fromJson(json).object().toVariantMap(), *object);
    return ::testing::AssertionSuccess();
}

TEST(JsonReader, ReadsWhatQtReads)
{
    const char* const cases[] = {
        // values of every kind
        R"({"s":"x","e":"","i":7,"n":-12,"z":0,"mz":-0,"d":1.5,"t":true,"f":false,"u":null,"a":[],"o":{}})",
        R"([1,2.25,"3",[4,[5]],{"six":6},null,true])",
        "[]", "{}", " \t\r\n{ \"a\" : [ 1 , 2 ] }\n ", "\xEF\xBB\xBF{\"bom\":1}", "\xEF\xBB\xBF[]",
        // numbers: Qt's integers, doubles and whole doubles
        "[1.0,1.000,-0.0,1e2,1E+2,2.5e-1,1e400,-1e400,1e-400,123456789012345678,1234567890123456789,"
        "9223372036854775807,9223372036854775808,-9223372036854775808,-9223372036854775809,18446744073709551616,"
        "0.1,3.0000000000000004,9007199254740993,1.5e300,4.9e-324,-9.223372036854775808e18,9.223372036854775807e18]",
        "[.5]", "[-.5]", "[1.]", "[1.e3]", "[01]", "[-]", "[+1]", "[1e]", "[1e+]", "[--1]", "[0x10]", "[1,]", "[,1]",
        "[Infinity]", "[NaN]", "[1", "[1.5", "[-", "{\"a\":1", "{\"a\":-", "[12]x",
        // strings: escapes, unknown escapes, UTF-8, control characters
        R"(["a\"b\\c\/d\b\f\n\r\t","\u0041\u00e9\u4e2d\uD83D\uDE00","\ud800","\uDC00x","\q\x\ ","\u00","\u12G4"])",
        "[\"caf\xC3\xA9\",\"\xE4\xB8\xAD\xE6\x96\x87\",\"\xF0\x9F\x98\x80\",\"\xEF\xBF\xBF\",\"\xEF\xBF\xBE\"]",
        "[\"\xC3\"]", "[\"\xC0\x80\"]", "[\"\xED\xA0\x80\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xF5\x80\x80\x80\"]",
        "[\"\x80\"]", "[\"\xE4\xB8\"]", "[\"a\\\xC3\xA9\"]", "[\"a\\\x80\"]", "[\"\xC3\xA9\\n\xC3\"]",
        "[\"tab\there\",\"nl\nx\",\"nul\0x\"]", "[\"\\\"]", "[\"\\", "[\"abc", "[\"abc\"", "{\"k\"", "{\"k\":",
        // objects: repeated keys keep the last, keys by escape equal their plain form
        R"({"a":1,"a":2,"b":{"c":1,"c":[3]}})", R"({"a":1,"\u0061":2})", R"({"b":1,"a":2,"é":3,"\u00e9":4})",
        R"({"":1,"":2})",
        // structure faults
        "{,}", "{\"a\"}", "{\"a\" 1}", "{\"a\":1,}", "{\"a\":1 \"b\":2}", "{1:2}", "{\"a\":}", "[}", "{]", "[[]",
        "{\"a\":[1,2}", "", " ", "1", "\"x\"", "null", "true", "[] []", "{}x", "[nul]", "[nulll]", "[tru]", "[fals]",
        "[true ]", "[null,false]", "[n", "[t", "[f", "[nu", "\xEF\xBB\xBF", "\xEF\xBB{}", "[\x01]", "[1]\x00",
    };
    for (const char* c : cases) EXPECT_TRUE(readsAsQt(QByteArray(c)));
    // NUL bytes inside a text, a key and after the document.
    EXPECT_TRUE(readsAsQt(QByteArray("[\"nul\0x\"]", 9)));
    EXPECT_TRUE(readsAsQt(QByteArray("{\"a\0b\":1}", 9)));
    EXPECT_TRUE(readsAsQt(QByteArray("[1]\0", 4)));
}

// A byte-order mark in a string with escapes is one of its characters, wherever it stands, as in Qt
// (which drops only the mark that begins a string without escapes, like the document's own).
struct MarkCase {
    const char* name;
    const char* json;
    const char16_t* key;
    const char16_t* text;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
class MarkInText : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkInText, StaysInTheText)
{
    const QByteArray json(GetParam().json);
    EXPECT_TRUE(readsAsQt(json));
    const auto object = LTJsonReader::readObject(json);
    ASSERT_TRUE(object);
    // Built unit by unit: QString::fromUtf16 would drop a leading mark itself.
    const QString key = QStringView(GetParam().key).toString();
    ASSERT_EQ(object->keys(), QStringList{key});
    if (GetParam().text) {
        EXPECT_EQ(object->value(key).toString(), QStringView(GetParam().text).toString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    JsonReader, MarkInText,
    ::testing::Values(MarkCase{"KeyOfAnEscapeThenTheMark", "{\"\\\\\xEF\xBB\xBF\":1}", u"\\\uFEFF", nullptr},
                      MarkCase{"KeyOfAnEscapeThenTheMarkThenText", "{\"\\\\\xEF\xBB\xBF" "data\":0.1}", u"\\\uFEFFdata",
                               nullptr},
                      MarkCase{"KeyOfTheMarkThenAnEscape", "{\"\xEF\xBB\xBF\\n\":1}", u"\uFEFF\n", nullptr},
                      MarkCase{"TextOfTwoMarksAfterAnEscape", "{\"k\":\"\\t\xEF\xBB\xBF\xEF\xBB\xBF\"}", u"k", u"\t\uFEFF\uFEFF"},
                      MarkCase{"TextWithTheMarkAfterANewline", "{\"k\":\"a\\n\xEF\xBB\xBF" "b\"}", u"k", u"a\n\uFEFFb"},
                      MarkCase{"DocumentMarkThenKeyOfAnEscapeThenTheMark", "\xEF\xBB\xBF{\"\\/\xEF\xBB\xBF\":1}", u"/\uFEFF",
                               nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, NestsAsDeepAsQtAndNoDeeper)
{
    for (int depth : {1023, 1024, 1025}) {
        EXPECT_TRUE(readsAsQt(QByteArray(depth, '[') + QByteArray(depth, ']'))) << depth;
        QByteArray objects;
        for (int i = 0; i < depth; ++i) objects += "{\"k\":";
        objects += "1" + QByteArray(depth, '}');
        EXPECT_TRUE(readsAsQt(objects)) << depth;
    }
}

// Documents of random shape, and random edits of them, read alike; the seed keeps the run the same.
TEST(JsonReader, RandomDocumentsAndTheirCorruptionsReadAsQt)
{
    std::mt19937 gen(20261217);
    auto pick = [&](int n) { return int(gen() % unsigned(n)); };
    const char* const atoms[] = {"0", "-0", "7", "-42", "1.5", "1.0", "2e3", "-1e-2", "123456789012345678901", "0.000",
                                 "true", "false", "null", "\"\"", "\"ab\"", "\"a\\nb\"", "\"\\u00e9\\ud83d\\ude00\"",
                                 "\"\xC3\xA9\xE4\xB8\xAD\"", "\"\\/\\q\"", "\"EURUSD\"", "\"1.8003\""};
    std::function<QByteArray(int)> value = [&](int depth) -> QByteArray {
        const int kind = depth > 3 ? 0 : pick(4);
        if (kind == 0) return atoms[pick(int(std::size(atoms)))];
        QByteArray out = kind == 1 ? "[" : "{";
        const int n = pick(5);
        for (int i = 0; i < n; ++i) {
            if (i) out += pick(8) ? "," : ", ";
            if (kind != 1) out += QByteArray("\"k") + QByteArray::number(pick(4)) + (pick(2) ? "\":" : "\" : ");
            out += value(depth + 1);
        }
        return out + (kind == 1 ? "]" : "}");
    };
    const char alphabet[] = "{}[]:,\"\\ \n01-.eE+unltrfase\x80\xC3\xA9\xEF\xBB\xBF\x01";
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        QByteArray json = pick(2) ? "{\"d\":" + value(0) + "}" : "[" + value(0) + "]";
        ASSERT_TRUE(readsAsQt(json));
        for (int edit = pick(4); edit > 0; --edit) {
            const int at = pick(int(json.size()) + 1);
            const char c = alphabet[pick(int(sizeof alphabet) - 1)];
            switch (pick(3)) {
            case 0: json.insert(at, c); break;
            case 1: if (at < json.size()) json.remove(at, 1); break;
            default: if (at < json.size()) json[at] = c;
            }
        }
        accepted += qtRead(json).has_value();
        ASSERT_TRUE(readsAsQt(json));
    }
    // Both kinds of outcome were exercised.
    EXPECT_GT(accepted, 500);
    EXPECT_LT(accepted, 3500);
}

TEST(JsonReader, LargeReplyOfRecords)
{
    QByteArray json = "{\"errorCode\":\"0\",\"success\":true,\"data\":{\"list\":[";
    for (int i = 0; i < 3000; ++i) {
        if (i) json += ',';
        json += "{\"ask\":\"1." + QByteArray::number(8003 + i % 999) + "\",\"bid\":\"1." + QByteArray::number(8000 + i % 999) +
                "\",\"code\":\"EURUSD\",\"time\":" + QByteArray::number(1700000000000LL + i) + "}";
    }
    json += "]}}";
    EXPECT_TRUE(readsAsQt(json));
}

} // namespace
