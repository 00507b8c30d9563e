/*
 * Checks the table of chart indicators behind the settings window, without a server: that each
 * row's store key is the one its getter reads, that titles and types map to each other, and that a
 * fetched record changes the store as it should. The fixture logs in one user and fixes the
 * language first, because store keys carry the user's id and records are matched by their
 * localized title. The record tests hand a map straight to resetReqSettingData and read the
 * outcome back through the LTStockManager getters. The parsers for colours and flags and the help
 * texts are checked on their own.
 */
#include "support/CaseNames.h"
#include "chart/kline/LTStockManager.h"
#include "chart/windows/StockSettingTable.h"
#include "chart/windows/StockSettingWindow1.h"
#include "chart/windows/WQStockIntroduceView.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"

#include <gtest/gtest.h>

namespace {

// The cached id is dropped after the new uuid is stored; otherwise the keys could still be built
// for the user before.
void logIn(const QString& uuid)
{
    NSUserDefaults_LT::lt_setObj(uuid, QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
}

// The key is built for whoever is logged in at the time of the call, so call this after logIn. For
// u7, UDK_MACD_N1 becomes UDK_MACD_N1_u7.
QString userKey(const char* base) { return LTStockManager::userStockCountEnableKey(QString::fromLatin1(base)); }

class StockSettingTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        logIn(QStringLiteral("u7"));
    }
};

// The window writes the store under the table's keys and the engine reads it through the getters:
// a key spelt differently on either side would make a setting that never reaches the chart.
TEST_F(StockSettingTables, EveryStoredKeyIsReadByItsIndicatorGetter)
{
    // Counts on across all types, so that neighbouring rows get different numbers and a getter
    // reading its neighbour's key is noticed.
    int n = 0;
    for (const auto& t : StockSettingTable::all()) {
        for (const auto& row : t.params) {
            // Gives 100 to 249: row 0 stores 100, row 149 stores 249 and row 150 would start at
            // 100 again.
            const QString text = QString::number(100 + (n++ % 150));
            NSUserDefaults_LT::lt_setObj(text, userKey(row.baseKey));
            EXPECT_EQ(row.value(), text) << t.type << " " << row.baseKey;
        }
        for (size_t i = 0; i < t.lines.size(); ++i) {
            const auto& line = t.lines[i];
            // Both states are stored in turn, because a getter that read another key would still
            // return its default and pass one of the two checks.
            NSUserDefaults_LT::lt_setObj(QVariant(false), userKey(line.enableKey));
            EXPECT_FALSE(line.enabled()) << t.type << " " << line.enableKey;
            NSUserDefaults_LT::lt_setObj(QVariant(true), userKey(line.enableKey));
            EXPECT_TRUE(line.enabled()) << t.type << " " << line.enableKey;
            // Has to come before the colour is saved below: with nothing stored, a line takes the
            // palette colour of its place in the table.
            EXPECT_EQ(line.color(), LTStockManager::paletteColor(int(i))) << t.type << " " << line.enableKey << " default";
            // Green differs for each line, so a mixed-up key shows, and the alpha of 200 checks
            // that transparency survives the store.
            const QColor colour(10, 20 + int(i), 30, 200);
            LTStockManager::save_StockColor(colour, userKey(line.enableKey));
            EXPECT_EQ(line.color(), colour) << t.type << " " << line.enableKey;
        }
    }
    // Also guards the loops above, which would pass without checking anything if the table were
    // empty.
    EXPECT_EQ(StockSettingTable::all().size(), 18u);
}

TEST_F(StockSettingTables, KeysFollowTheUserAndTheTable)
{
    StockSettingWindow1 w(QRectF(0, 0, 360, 360));
    EXPECT_TRUE(w.keysWithType(106).isEmpty()) << "CDP has lines but no parameters";
    EXPECT_EQ(StockSettingWindow1::enableKeysWithType(106).size(), 5);
    EXPECT_TRUE(w.keysWithType(300).isEmpty());
    EXPECT_TRUE(StockSettingWindow1::enableKeysWithType(300).isEmpty());
    EXPECT_EQ(w.keysWithType(200), (QStringList{"UDK_MACD_N1_u7", "UDK_MACD_N2_u7", "UDK_MACD_N3_u7"}));
    // The two keys differ in the case of "enable". That spelling is part of the key and must stay
    // as it is, or values already stored are no longer found.
    EXPECT_EQ(StockSettingWindow1::enableKeysWithType(206), (QStringList{"UDK_enable_numWRN_u7", "UDK_ENABLE_numWRN2_u7"}));
    // The window was made while u7 was logged in, yet its keys follow the logout: they are built
    // at each call, not kept from construction.
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    EXPECT_EQ(w.keysWithType(102), (QStringList{"UDK_BollN", "UDK_BollP"})) << "logged out: the bare base keys";
}

TEST_F(StockSettingTables, TitlesNameTheirTypeAndAnythingElseIsMA)
{
    StockSettingWindow1 w(QRectF(0, 0, 360, 360));
    // Also proves the titles distinct: if two types shared one, the lookup could return only one
    // of them and the other would fail here.
    for (const auto& t : StockSettingTable::all())
        EXPECT_EQ(w.typeWithTypeName(WQLanguage::ltLocalizedStr(QString::fromLatin1(t.titleKey))), t.type) << t.type;
    // The result 100 for an unknown title cannot be told from a real MA, so a caller that writes
    // to the store has to compare the title as well.
    EXPECT_EQ(w.typeWithTypeName(QStringLiteral("no such indicator")), 100);
    EXPECT_EQ(w.typeWithTypeName(QString()), 100);
}

TEST_F(StockSettingTables, ShowAllSwitchTurnsEveryLineOfTheTypeOnOrOff)
{
    EXPECT_TRUE(StockSettingWindow1::allEnableFlagWithType(100)) << "nothing stored counts as on, MA 4-6 included";
    EXPECT_FALSE(LTStockManager::enable_numMAN4()) << "although line 4 is off by default";
    StockSettingWindow1::allEnableWithType(100, false);
    EXPECT_FALSE(StockSettingWindow1::allEnableFlagWithType(100));
    EXPECT_FALSE(LTStockManager::enable_numMAN1());
    StockSettingWindow1::allEnableWithType(100, true);
    for (auto on : {LTStockManager::enable_numMAN1(), LTStockManager::enable_numMAN4(), LTStockManager::enable_numMAN6()}) EXPECT_TRUE(on);
    EXPECT_FALSE(StockSettingWindow1::allEnableFlagWithType(999));
    StockSettingWindow1::allEnableWithType(999, true);  // no lines: nothing to do
}

// The expected value is written as 0xAARRGGBB and is not looked at when the text is no colour.
struct ColourCase { const char* text; bool isColour; QRgb rgba; };
class RecordColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(RecordColour, ReadsSixOrEightHexDigitsAfterRemovingHashes)
{
    const auto c = StockSettingWindow1::colorFromText(QString::fromLatin1(GetParam().text));
    // Stops here on a mismatch, before the optional is read.
    ASSERT_EQ(c.has_value(), GetParam().isColour) << GetParam().text;
    if (c) {
        EXPECT_EQ(c->rgba(), GetParam().rgba) << GetParam().text;
    }
}
// With eight digits the alpha comes first: 80ff0000 is red at alpha 0x80, while six digits give
// alpha 0xFF. Seven digits are refused rather than padded, and so is a colour name.
INSTANTIATE_TEST_SUITE_P(Texts, RecordColour, ::testing::Values(
    ColourCase{"ff0000", true, 0xFFFF0000}, ColourCase{"#FF0000", true, 0xFFFF0000}, ColourCase{"##ff0000", true, 0xFFFF0000},
    ColourCase{"80ff0000", true, 0x80FF0000}, ColourCase{"red", false, 0}, ColourCase{"", false, 0},
    ColourCase{"zzzzzz", false, 0}, ColourCase{"ff00000", false, 0}), TestSupport::CaseByFields());

TEST(RecordColourText, WritesSixLowerCaseDigitsWithoutAlpha)
{
    EXPECT_EQ(StockSettingWindow1::colorHex(QColor(255, 0, 0)), QStringLiteral("ff0000"));
    // Each channel is padded to two digits: 1, 2 and 171 give 01, 02 and ab. The alpha of 128 is
    // lost, so a translucent colour sent in a record comes back opaque.
    EXPECT_EQ(StockSettingWindow1::colorHex(QColor(1, 2, 171, 128)), QStringLiteral("0102ab"));
    for (int v : {0, 1, 127, 128, 254, 255})
        EXPECT_EQ(StockSettingWindow1::colorFromText(StockSettingWindow1::colorHex(QColor(v, v, v)))->red(), v) << v;
}

struct FlagCase { const char* text; bool on; };
class RecordFlag : public ::testing::TestWithParam<FlagCase> {};
TEST_P(RecordFlag, ReadsLikeThePlatformBooleanOfItsText)
{
    EXPECT_EQ(StockSettingWindow1::boolFromText(QString::fromLatin1(GetParam().text)), GetParam().on) << GetParam().text;
}
// Case does not matter, and leading zeros do not decide: 007 is on because of its 7, while 000 is
// off like the empty text.
INSTANTIATE_TEST_SUITE_P(Texts, RecordFlag, ::testing::Values(
    FlagCase{"1", true}, FlagCase{"true", true}, FlagCase{"TRUE", true}, FlagCase{"Yes", true}, FlagCase{"0", false},
    FlagCase{"false", false}, FlagCase{"no", false}, FlagCase{"", false}, FlagCase{"007", true}, FlagCase{"000", false}), TestSupport::CaseByFields());

// The name is looked up in the language set at the time of the call, so a record must be applied
// before the language changes.
QVariantMap macdRecord(const QVariantList& params, const QVariantList& styles = {})
{
    return {{QStringLiteral("name"), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_19"))},
            {QStringLiteral("params"), params},
            {QStringLiteral("styles"), styles}};
}

TEST_F(StockSettingTables, AFetchedRecordChangesOnlyTheRowsItCovers)
{
    const QString macd = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_19"));
    // One value for three parameters: rows are matched by position, so only row 0 is written and
    // the others keep 12 and 9. The result lists the indexes of the rows that were set.
    const auto applied = StockSettingWindow1::resetReqSettingData(macdRecord({QVariantMap{{"value", "20"}}}), 200, macd);
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("20"));
    EXPECT_EQ(LTStockManager::numMACDN2(), QStringLiteral("12"));
    EXPECT_EQ(LTStockManager::numMACDN3(), QStringLiteral("9"));
    EXPECT_TRUE(LTStockManager::enable_numMACDN1());
    EXPECT_EQ(applied.params, QList<int>{0});
    EXPECT_TRUE(applied.enables.isEmpty());
}

TEST_F(StockSettingTables, ServerValuesAreKeptWithinTheRangeAndNonNumbersAreNotStored)
{
    const QString macd = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_19"));
    // The limits are 1 and 300, so 0 is stored as 1 and 301 as 300. Values may arrive as text or
    // as numbers.
    StockSettingWindow1::resetReqSettingData(
        macdRecord({QVariantMap{{"value", "0"}}, QVariantMap{{"value", 301}}, QVariantMap{{"value", "abc"}}}), 200, macd);
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("1"));
    EXPECT_EQ(LTStockManager::numMACDN2(), QStringLiteral("300"));
    EXPECT_EQ(LTStockManager::numMACDN3(), QStringLiteral("9")) << "a non-number leaves the default";
    // The getter returns 9 whether or not something unusable was stored, so the store itself is
    // asked.
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(userKey("UDK_MACD_N3")).isValid());
}

TEST_F(StockSettingTables, LineFlagsAndColoursOfARecord)
{
    const QString macd = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_19"));
    // Flags arrive as a number or as text. The third is empty: boolFromText would read that as
    // off, yet the line stays on, so an empty flag counts as not given.
    StockSettingWindow1::resetReqSettingData(
        macdRecord({}, {QVariantMap{{"enable", 0}, {"color", "#FF0000"}}, QVariantMap{{"enable", "true"}, {"color", "80ff0000"}},
                        QVariantMap{{"enable", ""}, {"color", "red"}}}),
        200, macd);
    EXPECT_FALSE(LTStockManager::enable_numMACDN1());
    EXPECT_EQ(LTStockManager::StockColor_MACD_DIF().rgba(), 0xFFFF0000u);
    EXPECT_TRUE(LTStockManager::enable_numMACDN2());
    EXPECT_EQ(LTStockManager::StockColor_MACD_MACD().rgba(), 0x80FF0000u);
    EXPECT_TRUE(LTStockManager::enable_numMACDN3());
    EXPECT_EQ(LTStockManager::StockColor_MACD_DEA(), LTStockManager::paletteColor(2)) << "the word red is no colour";
}

// A record is applied to the type it was fetched for, and only when it names that type: a record
// of another indicator (or one read under another language) would otherwise land on MA's keys.
TEST_F(StockSettingTables, ARecordNamingAnotherTypeChangesNothing)
{
    const QString macd = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_19"));
    QVariantMap record = macdRecord({QVariantMap{{"value", "33"}}});
    record.insert(QStringLiteral("name"), QStringLiteral("KDJ"));
    StockSettingWindow1::resetReqSettingData(record, 200, macd);
    record.insert(QStringLiteral("name"), QStringLiteral("Ausgedacht"));
    // The invented name resolves to 100, the very type asked for here, so only the comparison with
    // the title keeps 33 out of MA's first parameter.
    StockSettingWindow1::resetReqSettingData(record, 100, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_20")));
    EXPECT_EQ(LTStockManager::numMACDN1(), QStringLiteral("26"));
    EXPECT_EQ(LTStockManager::numMAN1(), QStringLiteral("5"));
    EXPECT_EQ(LTStockManager::numKDJN1(), QStringLiteral("9"));

    // The counterpart: with a matching name, both the value and the flag are written.
    const QString bbi = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_142"));
    StockSettingWindow1::resetReqSettingData({{"name", bbi}, {"params", QVariantList{QVariantMap{{"value", "4"}}}},
                                              {"styles", QVariantList{QVariantMap{{"enable", false}}}}},
                                             104, bbi);
    EXPECT_EQ(LTStockManager::numBBIN1(), QStringLiteral("4"));
    EXPECT_FALSE(LTStockManager::enable_BBI());
}

TEST_F(StockSettingTables, EveryTypeHasHelpInEveryLanguage)
{
    const char* languages[] = {"zh-CN", "en-US", "pt-PT", "it-IT", "es-ES", "de-DE", "zh-TW", "fr-FR", "vi-VN"};
    for (const auto& t : StockSettingTable::all()) {
        const QVariantMap table = WQStockIntroduceView::helpTable(t.type);
        // Together with the loop below this means exactly these nine languages, with none missing
        // and none extra.
        EXPECT_EQ(table.size(), 9) << t.type;
        for (const char* lang : languages) {
            const QVariantMap entry = table.value(QLatin1String(lang)).toMap();
            EXPECT_FALSE(entry.value("title").toString().isEmpty()) << t.type << " " << lang;
            EXPECT_FALSE(entry.value("msg").toString().isEmpty()) << t.type << " " << lang;
            // A %@ left in the text would be a placeholder that never got the indicator's name.
            EXPECT_FALSE(entry.value("title").toString().contains(QStringLiteral("%@"))) << t.type << " " << lang;
        }
    }
    EXPECT_EQ(WQStockIntroduceView::helpTable(107).value("en-US").toMap().value("title").toString(),
              WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_235")) + QStringLiteral(" Indicator Description:"));
    // A type that is not in the table gets an empty map, not the help of MA.
    EXPECT_TRUE(WQStockIntroduceView::helpTable(300).isEmpty());
}

} // namespace
