/*
 * Checks how a model record is built from parsed JSON and written back to a dictionary, using a
 * small record type defined here. Text literals go through QJsonDocument into a QVariantMap,
 * objWithDict or objsWithList turns that into records, and objToDict or writeToDict makes the
 * return trip. The cases fix the key renaming, the conversion of each kind of value, the result
 * for input of the wrong kind, and nesting. The tests share no records; each builds its own.
 */
#include "support/CaseNames.h"
#include "model/LTBaseMO.h"
#include "model/QuotationMO.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

// A record with every kind of field and the four renamed keys.
class SampleMO final : public LTModel<SampleMO> {
public:
    // The base class template can learn the members only from this table, so a member added below
    // also needs an LT_FIELD entry here to take part in reading and writing. The table is a
    // function-local static, built once on the first call.
    static const LTModelFields& fields()
    {
        static const LTModelFields table{
            LT_FIELD(SampleMO, ID),       LT_FIELD(SampleMO, descStr), LT_FIELD(SampleMO, aCopyCount),
            LT_FIELD(SampleMO, aCopyLimit), LT_FIELD(SampleMO, price), LT_FIELD(SampleMO, flag),
            LT_FIELD(SampleMO, count),    LT_FIELD(SampleMO, small),   LT_FIELD(SampleMO, factor),
            LT_FIELD(SampleMO, lots),     LT_FIELD(SampleMO, rows),    LT_FIELD(SampleMO, rule),
            LT_FIELD(SampleMO, children), LT_FIELD(SampleMO, child),
        };
        return table;
    }
    QString ID, descStr, aCopyCount, aCopyLimit, price;
    bool flag = false;
    qint64 count = 0;
    int small = 0;
    double factor = 0;
    QStringList lots;
    QVariantList rows;
    QVariantMap rule;
    QList<std::shared_ptr<SampleMO>> children;
    std::shared_ptr<SampleMO> child;
};

// Text that does not parse gives an empty map rather than an error, so a typing slip in a test's
// JSON shows up as empty fields in the assertions that follow.
QVariantMap modelBaseJson(const char* text)
{
    return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap();
}

} // namespace

TEST(LTBaseMO, RenamedKeysFillTheirPropertiesAndAreWrittenBack)
{
    // The extra "ID" key carries the property's own name. It must not win over "id", which shows
    // that only the renamed key is read.
    const auto mo = SampleMO::objWithDict(
        modelBaseJson(R"({"id":"7","description":"d","copyCount":3,"copyLimit":"100.5","ID":"ignored"})"));
    EXPECT_EQ(mo->ID, "7");
    EXPECT_EQ(mo->descStr, "d");
    // The JSON holds the number 3, but the property is a text, so it arrives as "3".
    EXPECT_EQ(mo->aCopyCount, "3");
    EXPECT_EQ(mo->aCopyLimit, "100.5");
    const QVariantMap back = mo->objToDict();
    EXPECT_EQ(back.value("id").toString(), "7");
    EXPECT_EQ(back.value("description").toString(), "d");
    EXPECT_EQ(back.value("copyCount").toString(), "3");
    EXPECT_EQ(back.value("copyLimit").toString(), "100.5");
    // Writing uses the JSON names alone; a property name appearing beside them would put the same
    // value under two keys.
    EXPECT_FALSE(back.contains("ID"));
    EXPECT_FALSE(back.contains("descStr"));
}

struct TextCase { const char* json; const char* text; };
class NumberToText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberToText, JsonScalarBecomesItsShortestDecimalText)
{
    // The case text is pasted in unquoted so that the JSON parser decides its type. A case that
    // means a string therefore brings its own quotes.
    const QByteArray doc = QByteArray(R"({"price":)") + GetParam().json + "}";
    EXPECT_EQ(SampleMO::objWithDict(QJsonDocument::fromJson(doc).toVariant().toMap())->price, GetParam().text);
}

// 1.0849999999999999 parses to the same double as 1.085, so the shortest text is "1.085".
// 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if whole numbers
// stay integers throughout. 1e21 is beyond 64 bits and is written out without an exponent. Null,
// arrays and objects have no scalar text and give "".
INSTANTIATE_TEST_SUITE_P(Fields, NumberToText, ::testing::Values(
    TextCase{"1.085", "1.085"}, TextCase{"0.1", "0.1"}, TextCase{"1.0849999999999999", "1.085"},
    TextCase{"0.00001", "0.00001"}, TextCase{"-2.5", "-2.5"}, TextCase{"100", "100"},
    TextCase{"9007199254740993", "9007199254740993"}, TextCase{"9223372036854775807", "9223372036854775807"},
    TextCase{"-9223372036854775808", "-9223372036854775808"}, TextCase{"1e21", "1000000000000000000000"},
    TextCase{"true", "1"}, TextCase{"false", "0"}, TextCase{"\"as sent\"", "as sent"},
    TextCase{"null", ""}, TextCase{"[1,2]", ""}, TextCase{"{\"a\":1}", ""}), TestSupport::CaseByFields());

TEST(LTBaseMO, ValuesOfTheWrongKindGiveEmptyFields)
{
    // Each field gets a value its type cannot take. None may throw or leave the record half built:
    // 1e300 is held at the largest int, "inf" counts as 0 although Qt's own text conversion
    // accepts it, and "1,2" is not split into a list.
    const auto mo = SampleMO::objWithDict(modelBaseJson(
        R"({"flag":{"x":1},"count":"abc","small":1e300,"factor":"inf","lots":"1,2","rows":{"a":1},
            "rule":[1],"children":"x","child":[1]})"));
    EXPECT_FALSE(mo->flag);
    EXPECT_EQ(mo->count, 0);
    EXPECT_EQ(mo->small, std::numeric_limits<int>::max());
    EXPECT_EQ(mo->factor, 0.0);
    EXPECT_TRUE(mo->lots.isEmpty());
    EXPECT_TRUE(mo->rows.isEmpty());
    EXPECT_TRUE(mo->rule.isEmpty());
    EXPECT_TRUE(mo->children.isEmpty());
    // A child that is no dictionary stays a null pointer instead of becoming an empty record, so
    // readers of child have to test it.
    EXPECT_EQ(mo->child, nullptr);
}

TEST(LTBaseMO, NumbersArriveAsTextsOrNumbers)
{
    // "12.9" in an integer field is cut to 12, not rounded to 13. The members of lots follow the
    // same number-to-text rule as single text fields, so 0.01 becomes "0.01" and 1 becomes "1".
    const auto mo = SampleMO::objWithDict(modelBaseJson(R"({"flag":"1","count":"12.9","small":-7,"factor":"0.00001",
                                                  "lots":[0.01,"0.1",1]})"));
    EXPECT_TRUE(mo->flag);
    EXPECT_EQ(mo->count, 12);
    EXPECT_EQ(mo->small, -7);
    EXPECT_DOUBLE_EQ(mo->factor, 0.00001);
    EXPECT_EQ(mo->lots, (QStringList{"0.01", "0.1", "1"}));
}

TEST(LTBaseMO, NestedRecordsAreBuiltAndWrittenBack)
{
    // The 5 between the two dictionaries is dropped, so "b" ends up at index 1 and no null entry
    // marks the gap.
    const auto mo = SampleMO::objWithDict(modelBaseJson(
        R"({"children":[{"id":"a"},5,{"id":"b","children":[{"id":"c"}]}],"child":{"price":1.5}})"));
    // ASSERT rather than EXPECT, because the lines below index the list and a short one would be
    // read out of range.
    ASSERT_EQ(mo->children.size(), 2);
    EXPECT_EQ(mo->children[0]->ID, "a");
    ASSERT_EQ(mo->children[1]->children.size(), 1);
    EXPECT_EQ(mo->children[1]->children[0]->ID, "c");
    ASSERT_NE(mo->child, nullptr);
    EXPECT_EQ(mo->child->price, "1.5");

    // Reading the written dictionary again proves that nested records are written as dictionaries
    // too, in a form objWithDict accepts.
    const auto again = SampleMO::objWithDict(mo->objToDict());
    ASSERT_EQ(again->children.size(), 2);
    EXPECT_EQ(again->children[1]->children[0]->ID, "c");
    EXPECT_EQ(again->child->price, "1.5");
}

TEST(LTBaseMO, ListBuilderKeepsOrderAndSkipsWhatIsNoDictionary)
{
    EXPECT_TRUE(SampleMO::objsWithList(QVariantList{}).isEmpty());
    const auto list = SampleMO::objsWithList(
        QJsonDocument::fromJson(R"([{"id":"1"},null,"x",[],{"id":"2"}])").toVariant().toList());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->ID, "1");
    EXPECT_EQ(list[1]->ID, "2");
}

TEST(LTBaseMO, ANonDictionaryGivesARecordWithEmptyFields)
{
    // Even a plain text gives a record and not a null pointer, so callers may use the result
    // without a check.
    const auto mo = SampleMO::objWithDict(QVariant(QStringLiteral("not a dictionary")));
    ASSERT_NE(mo, nullptr);
    EXPECT_TRUE(mo->ID.isEmpty());
    EXPECT_TRUE(mo->objToDict().value("children").toList().isEmpty());
}

TEST(LTBaseMO, DictionaryRoundTripKeepsEveryField)
{
    // The price keeps its trailing zeros because a text is carried over as it is. The count is
    // 2^63 - 1, which would change if it passed through a double in either direction.
    const QVariantMap in = modelBaseJson(R"({"id":"9","price":"1.10000","flag":true,"count":9223372036854775807,
                                   "small":3,"factor":0.5,"lots":["1","2"],"rows":[{"a":"b"}],"rule":{"k":1}})");
    const QVariantMap out = SampleMO::objWithDict(in)->objToDict();
    const auto again = SampleMO::objWithDict(out);
    EXPECT_EQ(again->price, "1.10000");
    EXPECT_TRUE(again->flag);
    EXPECT_EQ(again->count, std::numeric_limits<qint64>::max());
    EXPECT_EQ(again->small, 3);
    EXPECT_EQ(again->factor, 0.5);
    EXPECT_EQ(again->lots, (QStringList{"1", "2"}));
    EXPECT_EQ(again->rows.value(0).toMap().value("a").toString(), "b");
    EXPECT_EQ(again->rule.value("k").toInt(), 1);
}

TEST(LTBaseMO, WritingIntoADictionaryMatchesObjToDictAndLeavesCopiesAlone)
{
    const auto mo = SampleMO::objWithDict(modelBaseJson(R"({"id":"7","price":"1.5","flag":true,"count":3,"lots":["1"],
                                                  "children":[{"id":"c"}]})"));
    // The target starts with keys the record does not know (aaa, zzz), stale values of other
    // types, and a description the record leaves empty. For the result to equal objToDict,
    // writeToDict has to remove leftovers as well as overwrite.
    QVariantMap dict = modelBaseJson(R"({"aaa":1,"id":5,"price":"old","flag":"x","factor":null,"zzz":[1],"description":"gone"})");
    // QVariantMap shares its data between copies until one is written to. This copy checks that
    // writing into dict detaches it first and leaves the old contents here.
    const QVariantMap copy = dict;
    mo->writeToDict(dict);
    EXPECT_EQ(dict, mo->objToDict());
    EXPECT_EQ(copy.value("price").toString(), "old");
    EXPECT_TRUE(copy.contains("zzz"));

    // A second write into the same dictionary: an emptied text must take its key away, not leave
    // the earlier "1.5" behind.
    mo->price.clear();
    mo->count = 9;
    mo->writeToDict(dict);
    EXPECT_EQ(dict, mo->objToDict());
    EXPECT_FALSE(dict.contains("price"));
    QVariantMap empty;
    mo->writeToDict(empty);
    EXPECT_EQ(empty, mo->objToDict());
}
