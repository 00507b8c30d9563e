/*
 * Covers the small records built from server dictionaries and the JSON helpers. Most tests feed
 * parsed JSON to a builder and check how values of other types become text, and what is left when
 * a field is missing. The sort test also relies on the manual clock and on the hub's product
 * cache, which it fills before building the list.
 */
#include "foundation/NSObject_LTJson.h"
#include "model/AreaMo.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "model/SectionMO.h"
#include "model/StockInfoMO.h"
#include "model/TabsMo.h"
#include "platform/Clock.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

TEST(ProductMO, PayoutAndKeys)
{
    ProductMO mo;
    mo.profitRate = "0.85";
    // The payout is the stake times the rate, to two decimals: 100 at 0.85 gives 85.00. An empty
    // stake counts as zero.
    EXPECT_EQ(mo.profit_fmt("100"), "+$85.00");
    mo.profitRate = "0.8";
    EXPECT_EQ(mo.profit_fmt("10"), "+$8.00");
    EXPECT_EQ(mo.profit_fmt(""), "+$0.00");
    mo.excode = "QORVEX";
    mo.contract = "EURUSD";
    QuotationMO q;
    q.excode = "QORVEX";
    q.code = "EURUSD";
    // A product names its code contract and a quote names it code, but both must build the same
    // key for one to be matched with the other.
    EXPECT_EQ(mo.onlykey(), q.onlyKey());
    mo.margin = "0.5";
    mo.mp = "-0.1";
    EXPECT_EQ(mo.change_fmt(), "+0.5(-0.1)");
}

TEST(ProductMO, BuiltFromAQuote)
{
    QuotationMO q;
    q.excode = "QORVEX";
    q.code = "BTCUSD";
    q.sell = "40000.5";
    q.isClosed = "2";
    const auto mo = ProductMO::objWithQuotation(q);
    EXPECT_EQ(mo->contract, "BTCUSD");
    EXPECT_EQ(mo->sell, "40000.5");
    // The closed flag "2" is carried over from the quote.
    EXPECT_TRUE(mo->isClosed_fmt());
    EXPECT_TRUE(mo->fullName.isEmpty());
    EXPECT_EQ(ProductMO::objWithSockeDict({{"code", "X"}, {"sell", 1.5}})->sell, "1.5");
}

TEST(ProductMO, ClosedMarketsGoLast)
{
    // 1500 falls between the start 1000 and the end 2000, so product A is closed while the list is
    // built.
    Clock::useManualClock(1500);
    auto closed = ProductCodeMO::objWithDict(QJsonDocument::fromJson(
        R"({"code":"A","closeTimes":[{"start":1000,"end":2000}]})").toVariant().toMap());
    // The list row calls it contract, but the closing times are looked up under this code.
    LTPublicData::sharedData().codeSysbolCache.insert("A", closed);
    const auto list = ProductMO::objsWithList_xsSort(
        QJsonDocument::fromJson(R"([{"contract":"A"},{"contract":"B","amounts":["10","20"]}])").toVariant().toList());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0]->contract, "B");
    EXPECT_EQ(list[0]->amounts, (QStringList{"10", "20"}));
}

TEST(StockInfoMO, CompanyFieldsComeFromTheNestedObject)
{
    const auto mo = StockInfoMO::objWithDict(QJsonDocument::fromJson(
        R"({"currencyDesObj":"USD","stockDesObj":{"listedDate":"1980","description":"Maker","companyName":"Co",
            "belonged":7}})").toVariant().toMap());
    EXPECT_EQ(mo->currencyDesObj, "USD");
    EXPECT_EQ(mo->listedDate, "1980");
    // The server's key is description while the field is desc.
    EXPECT_EQ(mo->desc, "Maker");
    EXPECT_EQ(mo->companyName, "Co");
    // The number 7 arrives as text, and a key that is absent, as in the next check, gives an empty
    // text.
    EXPECT_EQ(mo->belonged, "7");
    EXPECT_EQ(mo->exchagenName, "");

    // A text stands where the nested object should be. The outer field is still read, and the
    // company fields end up empty.
    const auto bare = StockInfoMO::objWithDict(QVariantMap{{"currencyDesObj", "EUR"}, {"stockDesObj", "x"}});
    EXPECT_EQ(bare->currencyDesObj, "EUR");
    for (const QString* f : {&bare->listedDate, &bare->exchagenName, &bare->desc, &bare->companyName,
                             &bare->companyCreateDate, &bare->belonged}) {
        // Empty but not null: QString tells the two apart, and the builder has to set each of
        // these fields even without a nested object.
        EXPECT_FALSE(f->isNull());
        EXPECT_TRUE(f->isEmpty());
    }
}

TEST(SmallRecords, TabsSectionsAndAreas)
{
    const auto tabs = TabsMo::objsWithList(QJsonDocument::fromJson(
        R"([{"title":"Draw","icon":"a.png","iconSelect":"","link":"qorvexvantro://draw"}])").toVariant().toList());
    ASSERT_EQ(tabs.size(), 1);
    EXPECT_EQ(tabs[0]->link, "qorvexvantro://draw");
    EXPECT_TRUE(tabs[0]->iconSelect.isEmpty());
    const auto section = SectionMO::objWith(1, "");
    EXPECT_EQ(section->typ, 1);
    EXPECT_TRUE(section->name.isEmpty());
    const auto areas = AreaMo::objsWithList(
        QJsonDocument::fromJson(R"([{"areaCode":"GB","countryId":44,"countryName":"UK","telCode":"44"}])").toVariant());
    ASSERT_EQ(areas.size(), 1);
    // The id comes as the number 44 and is kept as text.
    EXPECT_EQ(areas[0]->countryId, "44");
    EXPECT_EQ(areas[0]->telCode, "44");
}

TEST(JsonHelpers, ParseAndSerialise)
{
    using namespace NSObject_LTJson;
    // Only text is parsed. A number, a map that is already parsed, an invalid value and a null
    // string all give an invalid result.
    EXPECT_FALSE(lt_objWithJsonString(QVariant(12)).isValid());
    EXPECT_FALSE(lt_objWithJsonString(QVariant(QVariantMap{{"a", 1}})).isValid());
    EXPECT_FALSE(lt_objWithJsonString(QVariant()).isValid());
    EXPECT_FALSE(lt_objWithJsonString(QVariant(QString())).isValid());
    EXPECT_EQ(lt_objWithJsonString(QVariant(QStringLiteral("[1,2]"))).toList().size(), 2);

    // Each flag starts out opposite to the first answer expected, so the checks fail if a call
    // does not write it.
    bool isArray = true, isDict = true;
    EXPECT_TRUE(lt_jsonStringToArray(R"({"a":1})", &isArray).isEmpty());
    EXPECT_FALSE(isArray);
    EXPECT_TRUE(lt_jsonStringToDictonary("[1]", &isDict).isEmpty());
    EXPECT_FALSE(isDict);
    EXPECT_EQ(lt_jsonStringToDictonary(R"({"a":"b"})", &isDict).value("a").toString(), "b");
    EXPECT_TRUE(isDict);

    EXPECT_FALSE(lt_isNotNull(QVariant()));
    EXPECT_FALSE(lt_isNotNull(QVariant::fromValue(nullptr)));
    // An empty text is a value, and so is zero below; only an invalid variant or a null pointer
    // counts as null.
    EXPECT_TRUE(lt_isNotNull(QVariant(QString(""))));
    EXPECT_TRUE(lt_isNull(QVariant()));
    EXPECT_FALSE(lt_isNull(QVariant(0)));

    const QString json = lt_toJsonString(QVariantMap{{"t", "1"}, {"data", QVariantList{1, "x"}}});
    EXPECT_TRUE(json.contains('\n'));  // pretty-printed
    // Reading the text back shows that the nested list survives the round trip.
    EXPECT_EQ(lt_jsonStringToDictonary(json).value("data").toList().value(1).toString(), "x");
    // A bare number or text is neither an object nor an array, so nothing is written: empty data
    // here, a null string below.
    EXPECT_TRUE(lt_toJsonData(QVariant(5)).isEmpty());
    EXPECT_TRUE(lt_toJsonString(QVariant("text")).isNull());
    // Blanks, the line break and the backslash are all removed.
    EXPECT_EQ(lt_jsonStringFmt("{ \"a\" :\n 1\\ }"), "{\"a\":1}");
}
