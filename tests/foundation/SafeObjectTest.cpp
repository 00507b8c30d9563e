/*
 * Pins down how loosely typed values are read from maps and lists, stored in maps and turned from
 * text into numbers. The dictionary getters work on reply(), which parses one JSON text into a
 * fresh map on each call, so no test depends on another. The list tests build their own input, and
 * the setter test writes a map and reads it back through the same getters. Where null and empty,
 * or an integer and a real, would compare equal, the tests also check isNull(), contains() or the
 * type id.
 */
#include "foundation/NSArray_SafeObject.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSMutableDictionary_SafeObject.h"
#include "foundation/NSString_LTABStr.h"

#include <gtest/gtest.h>

#include "VariantPrinter.h"

#include <QJsonDocument>

#include <limits>

using namespace NSDictionary_SafeObject;
using namespace NSArray_SafeObject;
using namespace NSMutableDictionary_SafeObject;

namespace {
// A reply as the JSON reader hands it over: texts, integers, reals, booleans, null, containers.
QVariantMap reply()
{
    // id and textId hold the same number, far above 2^53, so a getter that went through a double
    // would change its last digits. big lies outside the range of qint64, and frac shows cutting
    // apart from rounding.
    static const char* json = R"({"text":"12.5","abc":"abc","num":12,"real":12.5,"t":true,"f":false,
        "nul":null,"arr":[1],"obj":{"x":1},"id":1234567890123456789,"textId":"1234567890123456789",
        "frac":"12.9","one":"1","trueText":"true","neg":-3.7,"big":1e30,"empty":""})";
    // A syntax error in the text would give a null document and so an empty map, and each lookup
    // would then act like the one for "missing".
    return QJsonDocument::fromJson(json).toVariant().toMap();
}

struct StringCase { const char* key; const char* out; };

TEST(SafeDictionary, StringFoKeyNeverFails)
{
    // Null, containers and absent keys read as empty text. Booleans read as 1 and 0, not as words,
    // and 1e30 is written out in digits without an exponent.
    const StringCase cases[] = {
        {"text", "12.5"}, {"num", "12"}, {"real", "12.5"}, {"t", "1"}, {"f", "0"}, {"nul", ""}, {"arr", ""},
        {"obj", ""}, {"missing", ""}, {"id", "1234567890123456789"}, {"neg", "-3.7"}, {"empty", ""},
        {"big", "1000000000000000000000000000000"},
    };
    const QVariantMap d = reply();
    for (const auto& c : cases) {
        const QString s = stringFoKey(d, QString::fromUtf8(c.key));
        EXPECT_EQ(s, QString::fromUtf8(c.out)) << c.key;
        // A null and an empty QString compare equal, so the line above cannot tell them apart;
        // callers get a non-null text even for "nul" and "missing".
        EXPECT_FALSE(s.isNull()) << c.key;
    }
    EXPECT_EQ(stringFoKey(d, QString()), QString());
}

// integer is expected from both integerFoKey and longLongFoKey; int32 differs from it where the
// value does not fit 32 bits.
struct IntegerCase { const char* key; qint64 integer; qint32 int32; bool boolean; };

TEST(SafeDictionary, NumericGettersConvertTextsAndCutReals)
{
    // Fractions are cut towards zero: "12.9" gives 12 and -3.7 gives -3, not -4. Out of range, the
    // kinds part ways: the integer id keeps its low 32 bits in intFoKey, while the real 1e30 stops
    // at the maximum of the type.
    const IntegerCase cases[] = {
        {"text", 12, 12, true},
        {"frac", 12, 12, true},
        {"abc", 0, 0, false},
        {"nul", 0, 0, false},
        {"missing", 0, 0, false},
        {"arr", 0, 0, false},
        {"id", 1234567890123456789LL, qint32(1234567890123456789LL), true},
        {"textId", 1234567890123456789LL, qint32(1234567890123456789LL), true},
        {"neg", -3, -3, true},
        {"big", std::numeric_limits<qint64>::max(), std::numeric_limits<qint32>::max(), true},
        {"t", 1, 1, true},
        {"f", 0, 0, false},
        {"one", 1, 1, true},
        {"trueText", 0, 0, false},  // "true" is not a number
        {"empty", 0, 0, false},
    };
    const QVariantMap d = reply();
    for (const auto& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(integerFoKey(d, key), c.integer) << c.key;
        EXPECT_EQ(longLongFoKey(d, key), c.integer) << c.key;
        EXPECT_EQ(intFoKey(d, key), c.int32) << c.key;
        EXPECT_EQ(boolFoKey(d, key), c.boolean) << c.key;
    }
    EXPECT_DOUBLE_EQ(doubleFoKey(d, u"text"_qs), 12.5);
    EXPECT_FLOAT_EQ(floatFoKey(d, u"real"_qs), 12.5f);
    // A negative real reads as unsigned 0 and does not wrap round, unlike the integer -2 in the
    // list test below.
    EXPECT_EQ(unsignedIntegerFoKey(d, u"neg"_qs), 0u);
    EXPECT_EQ(unsignedCharFoKey(d, u"num"_qs), 12);
    EXPECT_EQ(shortFoKey(d, u"frac"_qs), 12);
    EXPECT_EQ(charFoKey(d, u"neg"_qs), -3);
}

TEST(SafeDictionary, NumberFoKeyDistinguishesMissingFromUnreadable)
{
    const QVariantMap d = reply();
    EXPECT_EQ(numberFoKey(d, u"text"_qs).toDouble(), 12.5);
    EXPECT_FALSE(numberFoKey(d, u"abc"_qs).isValid());  // a text that does not read gives nothing
    // Null and absent keys both give a valid 0, so isValid() tells a caller that a text was there
    // but could not be read.
    EXPECT_EQ(numberFoKey(d, u"nul"_qs), QVariant(0));
    EXPECT_EQ(numberFoKey(d, u"missing"_qs), QVariant(0));
    EXPECT_EQ(numberFoKey(d, u"textId"_qs).toLongLong(), 1234567890123456789LL);
}

TEST(SafeDictionary, ContainerAndDateGettersGiveEmptyValuesForOtherKinds)
{
    const QVariantMap d = reply();
    EXPECT_TRUE(dictionaryFoKey(d, u"arr"_qs).isEmpty());
    EXPECT_EQ(dictionaryFoKey(d, u"obj"_qs).value(u"x"_qs).toInt(), 1);
    EXPECT_TRUE(mutabledictionaryFoKey(d, u"nul"_qs).isEmpty());
    EXPECT_TRUE(arrayFoKey(d, u"obj"_qs).isEmpty());
    EXPECT_EQ(arrayFoKey(d, u"arr"_qs).size(), 1);
    EXPECT_EQ(mutablearrayFoKey(d, u"text"_qs).size(), 0);
    // An absent date is the epoch in UTC, a valid QDateTime, so isValid() cannot be used to find
    // out whether the key was there.
    EXPECT_EQ(dateFoKey(d, u"missing"_qs), QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    EXPECT_EQ(dateFoKey(d, u"missing"_qs).toMSecsSinceEpoch(), 0);
    // Even LTValueKind::Any refuses a JSON null. The next two lines show that a number is not
    // taken for a text, but a boolean passes as a number.
    EXPECT_FALSE(objectFoKey(d, u"nul"_qs, LTValueKind::Any).isValid());
    EXPECT_FALSE(objectFoKey(d, u"num"_qs, LTValueKind::Text).isValid());
    EXPECT_EQ(objectFoKey(d, u"t"_qs, LTValueKind::Number), QVariant(true));
}

TEST(SafeArray, IndexGettersNeverReadPastTheEnd)
{
    const QVariantList three = {u"a"_qs, 2, u"c"_qs};
    EXPECT_FALSE(objectAtIdx(three, 3).isValid());
    // quint64(-1) is the largest unsigned index; the signed variable below must be refused in the
    // same way.
    EXPECT_FALSE(objectAtIdx(three, quint64(-1)).isValid());
    const int minusOne = -1;
    EXPECT_FALSE(objectAtIdx(three, minusOne).isValid());
    EXPECT_EQ(objectAtIdx(three, 2), QVariant(u"c"_qs));
    EXPECT_FALSE(objectAtIdx(QVariantList(), 0).isValid());

    // The list and the map sit side by side at 3 and 4, so each container getter can be given the
    // other kind and must come back empty.
    const QVariantList mixed = QJsonDocument::fromJson(R"(["7", 7.9, null, [1], {"k": 1}, true, -2])").toVariant().toList();
    EXPECT_EQ(intAtIdx(mixed, 0), 0);  // texts are never read as numbers here
    EXPECT_FALSE(numberAtIdx(mixed, 0).isValid());
    EXPECT_EQ(intAtIdx(mixed, 1), 7);
    EXPECT_EQ(stringAtIdx(mixed, 0), u"7"_qs);
    // stringFoKey turns a number into text, but stringAtIdx gives a null text for the real 7.9.
    EXPECT_TRUE(stringAtIdx(mixed, 1).isNull());
    EXPECT_FALSE(objectAtIdx(mixed, 2, LTValueKind::Any).isValid());
    EXPECT_EQ(arrayAtIdx(mixed, 3).size(), 1);
    EXPECT_TRUE(arrayAtIdx(mixed, 4).isEmpty());
    EXPECT_EQ(dictionaryAtIdx(mixed, 4).size(), 1);
    EXPECT_TRUE(mutableDictionaryAtIdx(mixed, 3).isEmpty());
    EXPECT_TRUE(boolAtIdx(mixed, 5));
    EXPECT_FALSE(boolAtIdx(mixed, 99));
    EXPECT_EQ(uIntegerAtIdx(mixed, 6), quint64(-2));  // integers wrap as the platform converts them
    EXPECT_EQ(integerAtIdx(mixed, 6), -2);
    EXPECT_DOUBLE_EQ(doubleAtIdx(mixed, 1), 7.9);
    // A text is no date, and the result here is invalid, not the epoch that dateFoKey gives for an
    // absent key.
    EXPECT_FALSE(dateAtIdx(mixed, 0).isValid());

    EXPECT_EQ(lastInteger(mixed), -2);
    EXPECT_TRUE(lastString(mixed).isNull());
    EXPECT_EQ(lastString(three), u"c"_qs);
    EXPECT_EQ(lastInt(QVariantList()), 0);
    // The last element is the text "c", so asking for a number finds nothing; the search does not
    // go back to the 2 before it.
    EXPECT_FALSE(lastObjectwithClass(three, LTValueKind::Number).isValid());
}

TEST(SafeArray, CopiesLeaveTheReceiverAlone)
{
    // Compared as texts these would sort as 1, 10, 2, so the expected order shows that numbers go
    // by value.
    const QVariantList list = {2, 10, 1};
    EXPECT_EQ(lt_sortedDescending(list), (QVariantList{10, 2, 1}));
    EXPECT_EQ(lt_sortedAscending(list), (QVariantList{1, 2, 10}));
    EXPECT_EQ(list, (QVariantList{2, 10, 1}));
    // Numbers of either type come before texts in ascending order. The next line shows texts in
    // code unit order, where capital B precedes small a.
    EXPECT_EQ(lt_sortedAscending({u"b"_qs, 3, u"a"_qs, 1.5}), (QVariantList{1.5, 3, u"a"_qs, u"b"_qs}));
    EXPECT_EQ(lt_sortedAscending({u"b"_qs, u"B"_qs, u"a"_qs}), (QVariantList{u"B"_qs, u"a"_qs, u"b"_qs}));
    // 9007199254740993 is 2^53 + 1, which a double rounds to 9007199254740992, so the value must
    // come back as an integer.
    EXPECT_EQ(lt_sortedDescending({qlonglong(9007199254740993LL), qlonglong(9007199254740992LL)}).first().toLongLong(),
              9007199254740993LL);

    // The first of equal elements stays in its place, so the result is not sorted.
    EXPECT_EQ(lt_removeDuplicate({u"b"_qs, u"a"_qs, u"b"_qs}), (QVariantList{u"b"_qs, u"a"_qs}));
    const QVariantList dup = lt_removeDuplicate({1, 1.0, u"1"_qs, true});
    ASSERT_EQ(dup.size(), 2);  // 1, 1.0 and true are one number; the text stays
    EXPECT_EQ(dup.at(1).typeId(), QMetaType::QString);
    // Both 1 and 1.0 go, as they equal the number asked for, while the text "1" stays.
    EXPECT_EQ(removeObject({1, u"1"_qs, 2, 1.0}, 1), (QVariantList{u"1"_qs, 2}));

    EXPECT_TRUE(lt_removeLastObject({}).isEmpty());
    EXPECT_EQ(lt_removeLastObject(list), (QVariantList{2, 10}));
    EXPECT_EQ(lt_addObject(list, 5).size(), 4);
    EXPECT_EQ(lt_addObject(list, QVariant()).size(), 3);
    // Inserting at the size, 3, appends; 4 is past it and returns the list unchanged. For removal
    // below, 3 is already out of range.
    EXPECT_EQ(lt_insertObject(list, 7, 3).last(), QVariant(7));
    EXPECT_EQ(lt_insertObject(list, 7, 0).first(), QVariant(7));
    EXPECT_EQ(lt_insertObject(list, 7, 4), list);
    EXPECT_EQ(lt_removeObjectAtIndex(list, 1), (QVariantList{2, 1}));
    EXPECT_EQ(lt_removeObjectAtIndex(list, 3), list);
    EXPECT_EQ(lt_replaceObjectAtIndex(list, 0, 9), (QVariantList{9, 10, 1}));
    EXPECT_EQ(lt_replaceObjectAtIndex(list, 5, 9), list);
    EXPECT_EQ(lt_reversed(list), (QVariantList{1, 10, 2}));
    EXPECT_EQ(drawColor(list)(), list);
}

TEST(SafeMutableDictionary, StoresOnlyValuesOfTheRequiredKind)
{
    QVariantMap d{{u"keep"_qs, 1}};
    // The map is implicitly shared and detaches on the first write to d, so this copy keeps the
    // starting content.
    const QVariantMap before = d;
    setString(d, QString(), u"a"_qs);
    // Setters do not convert as the getters do: 12 is not stored as the text "12", nor "12" as a
    // number. A null value or a null key also leaves the map as it was.
    setString(d, 12, u"a"_qs);
    setNumber(d, u"12"_qs, u"a"_qs);
    setDate(d, u"2024-01-01"_qs, u"a"_qs);
    setObject(d, QVariant::fromValue(nullptr), u"a"_qs, LTValueKind::Any);
    setString(d, u"x"_qs, QString());
    EXPECT_EQ(d, before);

    setString(d, u""_qs, u"s"_qs);
    setNumber(d, 2.5, u"n"_qs);
    setUInteger(d, 300, u"u"_qs);
    setUInteger(d, std::numeric_limits<quint64>::max(), u"umax"_qs);
    setBool(d, true, u"b"_qs);
    setInteger(d, -9007199254740993LL, u"i"_qs);
    setFloat(d, 0.1f, u"f"_qs);
    setChar(d, -5, u"c"_qs);
    EXPECT_EQ(stringFoKey(d, u"s"_qs), u""_qs);
    // stringFoKey gives an empty text for an absent key too, so contains() is what proves that the
    // empty text was stored.
    EXPECT_TRUE(d.contains(u"s"_qs));
    EXPECT_EQ(doubleFoKey(d, u"n"_qs), 2.5);
    EXPECT_EQ(unsignedIntegerFoKey(d, u"u"_qs), 300u);
    // Held as a signed number, this value would read as -1.
    EXPECT_EQ(stringFoKey(d, u"umax"_qs), u"18446744073709551615"_qs);
    EXPECT_EQ(stringFoKey(d, u"b"_qs), u"1"_qs);
    EXPECT_EQ(integerFoKey(d, u"i"_qs), -9007199254740993LL);
    // Widened to a double, 0.1f is about 0.10000000149, so the text must be formed with the
    // precision of a float.
    EXPECT_EQ(stringFoKey(d, u"f"_qs), u"0.1"_qs);
    EXPECT_EQ(intFoKey(d, u"c"_qs), -5);
    setInt(d, 4, u"n"_qs);
    EXPECT_EQ(intFoKey(d, u"n"_qs), 4);
}

TEST(TextToNumber, ReadsOnlyPlainNumbers)
{
    // The type of the result is part of the rule: qlonglong where it fits, qulonglong up to
    // 18446744073709551615, and a double for a fraction or for -9223372036854775809, one below the
    // smallest qint64. A point needs a digit on at least one side, so "5." reads and "." does not.
    struct Case { const char* in; QVariant out; } cases[] = {
        {"12", QVariant(qlonglong(12))}, {"-12", QVariant(qlonglong(-12))}, {"12.5", QVariant(12.5)},
        {".5", QVariant(0.5)}, {"5.", QVariant(5.0)}, {"-0", QVariant(qlonglong(0))},
        {"18446744073709551615", QVariant(qulonglong(18446744073709551615ULL))},
        {"-9223372036854775809", QVariant(-9223372036854775809.0)},
        {"", QVariant()}, {"abc", QVariant()}, {"+5", QVariant()}, {" 5", QVariant()}, {"1e5", QVariant()},
        {"1,000", QVariant()}, {"-", QVariant()}, {".", QVariant()}, {"1.2.3", QVariant()},
        {"\xd9\xa3", QVariant()},  // an Arabic-Indic three
    };
    for (const auto& c : cases) {
        const QVariant got = NSString_LTABStr::lt_toNumber(QString::fromUtf8(c.in));
        // QVariant compares numbers across types, so 5 would equal 5.0; the type id catches that
        // and also covers the rows that expect nothing.
        EXPECT_EQ(got.typeId(), c.out.typeId()) << c.in;
        if (c.out.isValid()) {
            EXPECT_EQ(got, c.out) << c.in;
        }
    }
}
} // namespace

#include "foundation/NSObject_LTJson.h"

namespace {
TEST(JsonHelpers, NullTestAndArrayReading)
{
    EXPECT_FALSE(NSObject_LTJson::lt_isNotNull(QVariant()));
    EXPECT_FALSE(NSObject_LTJson::lt_isNotNull(QVariant::fromValue(nullptr)));
    EXPECT_FALSE(NSObject_LTJson::lt_isNotNull(reply().value(u"nul"_qs)));
    EXPECT_TRUE(NSObject_LTJson::lt_isNotNull(QVariant(u""_qs)));
    EXPECT_TRUE(NSObject_LTJson::lt_isNotNull(QVariant(0)));

    // Starts as true, so the false expected after the first call must have been written by that
    // call.
    bool isArray = true;
    EXPECT_TRUE(NSObject_LTJson::lt_jsonStringToArray(u"{\"a\":1}"_qs, &isArray).isEmpty());
    EXPECT_FALSE(isArray);
    EXPECT_TRUE(NSObject_LTJson::lt_jsonStringToArray(u"[1,"_qs, &isArray).isEmpty());
    EXPECT_FALSE(isArray);
    // A null inside the list counts as an element, hence three.
    EXPECT_EQ(NSObject_LTJson::lt_jsonStringToArray(u"[1,\"b\",null]"_qs, &isArray).size(), 3);
    EXPECT_TRUE(isArray);
}
} // namespace
