/*
 * Checks how WQLanguage picks a language and finds texts in it. The choice lives in DefaultsStore
 * as two values: "language" holds the code and "appLanguage" the folder of the string table, which
 * setLanguage derives from the code. Lookups go by the folder, so tests that write one value
 * directly can make the two disagree. Several tests count on starting without stored values, and
 * those that change the user id must also reset the copy LTUser caches.
 */
#include "support/CaseNames.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "platform/DefaultsStore.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Reads the store past WQLanguage, so a test sees what was written and not what a getter makes of
// it.
QVariant stored(const char* key) { return DefaultsStore::shared().value(QString::fromLatin1(key)); }

struct PairCase {
    const char* in;
    const char* out;
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << '"' << c.in << '"'; }

class SystemLanguageDefault : public ::testing::TestWithParam<PairCase> {};
TEST_P(SystemLanguageDefault, MapsToOneOfTheNineCodes)
{
    EXPECT_EQ(WQLanguage::defaultCodeForSystemLanguage(QString::fromLatin1(GetParam().in)), QString::fromLatin1(GetParam().out));
}
// Regional variants fall back to the one supported code of their language, as "pt-BR" does to
// "pt-PT", and languages outside the nine to "en-US". Traditional Chinese is chosen for "zh-TW"
// but not for "zh-Hant-TW".
INSTANTIATE_TEST_SUITE_P(Languages, SystemLanguageDefault, ::testing::Values(
    PairCase{"zh-Hant-TW", "zh-CN"}, PairCase{"zh-TW", "zh-TW"}, PairCase{"zh-Hans-CN", "zh-CN"},
    PairCase{"zh", "zh-CN"}, PairCase{"pt-BR", "pt-PT"}, PairCase{"en-GB", "en-US"}, PairCase{"ko-KR", "en-US"},
    PairCase{"it-CH", "it-IT"}, PairCase{"de-AT", "de-DE"}, PairCase{"es-MX", "es-ES"}, PairCase{"fr-CA", "fr-FR"},
    PairCase{"vi", "vi-VN"}, PairCase{"", "en-US"}), TestSupport::CaseByFields());

class CodeFolder : public ::testing::TestWithParam<PairCase> {};
TEST_P(CodeFolder, SelectsTheTableFolder)
{
    EXPECT_EQ(WQLanguage::folderForCode(QString::fromLatin1(GetParam().in)), QString::fromLatin1(GetParam().out));
}
// Unlike the system language mapping, this one does not go by the language part alone: "it" and
// "pt-BR" select "en". "zh-HK" is not one of the nine codes either, yet selects "zh-Hans".
INSTANTIATE_TEST_SUITE_P(Codes, CodeFolder, ::testing::Values(
    PairCase{"zh-TW", "zh-Hant"}, PairCase{"zh-CN", "zh-Hans"}, PairCase{"zh-HK", "zh-Hans"}, PairCase{"it-IT", "it"},
    PairCase{"de-DE", "de"}, PairCase{"pt-PT", "pt-PT"}, PairCase{"es-ES", "es"}, PairCase{"vi-VN", "vi"},
    PairCase{"fr-FR", "fr"}, PairCase{"en-US", "en"}, PairCase{"ko-KR", "en"}, PairCase{"it", "en"},
    PairCase{"pt-BR", "en"}, PairCase{"", "en"}), TestSupport::CaseByFields());

TEST(Language, FirstUseStoresTheSystemDefault)
{
    const QString expected = WQLanguage::defaultCodeForSystemLanguage(WQLanguage::systemLanguage());
    // This call must come before the checks of the store, because reading the language with none
    // stored is what writes both values.
    EXPECT_EQ(WQLanguage::curLanguage(), expected);
    EXPECT_EQ(stored("language").toString(), expected);
    EXPECT_EQ(stored("appLanguage").toString(), WQLanguage::folderForCode(expected));
}

TEST(Language, AStoredCodeIsReturnedAsStored)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("xx-YY"), QStringLiteral("language"));
    EXPECT_EQ(WQLanguage::curLanguage(), QStringLiteral("xx-YY"));
    // The code was stored without setLanguage, and reading it back must not fill in the folder.
    EXPECT_FALSE(DefaultsStore::shared().contains(QStringLiteral("appLanguage")));
}

TEST(Language, UnknownCodeIsKeptAndSelectsEnglish)
{
    WQLanguage::setLanguage(QStringLiteral("ko-KR"));
    EXPECT_EQ(stored("language").toString(), QStringLiteral("ko-KR"));
    EXPECT_EQ(stored("appLanguage").toString(), QStringLiteral("en"));
    EXPECT_EQ(WQLanguage::curAppLanguage(), QStringLiteral("EN"));
}

struct PredicateCase {
    const char* code;
    bool chinese, vi, spain, pt, it, thousands;
    const char* prefix;
    const char* image;
    const char* displayName;
};
void PrintTo(const PredicateCase& c, std::ostream* os) { *os << c.code; }
class LanguagePredicates : public ::testing::TestWithParam<PredicateCase> {};
TEST_P(LanguagePredicates, FollowTheStoredCode)
{
    const PredicateCase c = GetParam();
    WQLanguage::setLanguage(QString::fromLatin1(c.code));
    EXPECT_EQ(WQLanguage::currentLanguageIsChinese(), c.chinese);
    EXPECT_EQ(WQLanguage::currentLanguageIsVi(), c.vi);
    EXPECT_EQ(WQLanguage::currentLanguageIsSpain(), c.spain);
    EXPECT_EQ(WQLanguage::currentLanguageiIsPT(), c.pt);
    EXPECT_EQ(WQLanguage::currentLanguageiIsIT(), c.it);
    EXPECT_EQ(WQLanguage::currentLanguageAmountThousands(), c.thousands);
    EXPECT_EQ(WQLanguage::targetLanguage(), QString::fromLatin1(c.prefix));
    EXPECT_EQ(WQLanguage::curLanguagePrefix(), QString::fromLatin1(c.prefix));
    EXPECT_EQ(WQLanguage::languageImageName(QStringLiteral("ignored")), QString::fromLatin1(c.image));
    EXPECT_EQ(WQLanguage::curAppLanguage(), QString::fromUtf8(c.displayName));
}
// The prefix is the part before the hyphen, whatever the code, but the predicates and display
// names need a known code: "pt-BR" has the prefix "pt", yet does not count as Portuguese and shows
// the fallback "EN". Only Italian, Spanish and German set the thousands flag.
INSTANTIATE_TEST_SUITE_P(Codes, LanguagePredicates, ::testing::Values(
    PredicateCase{"en-US", false, false, false, false, false, false, "en", "usa", "English"},
    PredicateCase{"zh-CN", true, false, false, false, false, false, "zh", "china", "简体中文"},
    PredicateCase{"zh-TW", true, false, false, false, false, false, "zh", "china", "繁體中文"},
    PredicateCase{"pt-PT", false, false, false, true, false, false, "pt", "usa", "Português"},
    PredicateCase{"it-IT", false, false, false, false, true, true, "it", "usa", "Italiano"},
    PredicateCase{"es-ES", false, false, true, false, false, true, "es", "usa", "Español"},
    PredicateCase{"de-DE", false, false, false, false, false, true, "de", "usa", "Deutsch"},
    PredicateCase{"fr-FR", false, false, false, false, false, false, "fr", "usa", "Français"},
    PredicateCase{"vi-VN", false, true, false, false, false, false, "vi", "usa", "Tiếng Việt"},
    PredicateCase{"pt-BR", false, false, false, false, false, false, "pt", "usa", "EN"},
    PredicateCase{"en", false, false, false, false, false, false, "en", "usa", "EN"}), TestSupport::CaseBy<&PredicateCase::code>());

TEST(Language, ListsTheNineLanguagesInMenuOrder)
{
    EXPECT_EQ(WQLanguage::locLanguagesCodes(),
              QStringList({"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"}));
    EXPECT_EQ(WQLanguage::locLanguagesNames().at(8), QStringLiteral("Tiếng Việt"));
    const QVariantMap first = WQLanguage::locLanguages().first().toMap();
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("English"));
    EXPECT_EQ(first.value("i18nCode").toString(), QStringLiteral("en-US"));
}

TEST(Language, SecondListIsParsedFromItsBuiltInText)
{
    const QVariantList list = WQLanguage::locLanguages1();
    // Stops the test on a wrong count, since last() and at(1) below need the entries to exist.
    ASSERT_EQ(list.size(), 9);
    const QVariantMap korean = list.last().toMap();
    EXPECT_EQ(korean.value("code").toString(), QStringLiteral("ko-KR"));
    EXPECT_EQ(korean.value("name").toString(), QStringLiteral("한국어"));
    EXPECT_EQ(korean.value("versionNo").toInt(), 3);
    EXPECT_EQ(korean.value("icon").toString(), QString());
    EXPECT_EQ(list.at(1).toMap().value("versionNo").toInt(), 2);
}

class Lookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tables are replaced by folder name, not by code, so the lookups do not depend on the
        // real texts. LSK_1_2 has its own key as text, which lookups treat as missing.
        WQLanguage::overrideTable("en", {{"LSK_1_1", "Hello"}, {"LSK_1_2", "LSK_1_2"}, {"LSK_1_3", "Pay &value& in {1}"},
                                         {"LSK_1_4", "{0} of {1}"}, {"LSK_1_5", "&value& and {0}"},
                                         {"LSK_1_6", "&value1& x &value2& y &value3&"}, {"LSK_1_7", "{0}{0}"},
                                         {"LSK_1_8", "{0} {1} {2}"}});
        // German gets a single key, so the others are missing there although English has them.
        WQLanguage::overrideTable("de", {{"LSK_1_1", "Hallo"}});
        WQLanguage::setLanguage("en-US");
    }
};

TEST_F(Lookup, LanguageChangeTakesEffectAtTheNextLookup)
{
    EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_1_1"), QStringLiteral("Hello"));
    WQLanguage::setLanguage("de-DE");
    EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_1_1"), QStringLiteral("Hallo"));
    EXPECT_EQ(WQLanguage::localizedStr("LSK_1_1", {}), QStringLiteral("Hallo"));
}

TEST_F(Lookup, MissingKeyAndTextEqualToItsKeyGiveEmpty)
{
    EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_9_999"), QString());
    EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_1_2"), QString());
    EXPECT_EQ(WQLanguage::localizedStr("LSK_9_999", {"5"}), QString());
    WQLanguage::setLanguage("de-DE");
    EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_1_3"), QString());  // no fallback to another language
}

TEST_F(Lookup, StoredFolderOutsideTheNineGivesEmptyTexts)
{
    // The stored folder must match a known one exactly, including case, so path forms such as
    // "../en" find nothing. An unknown code given to setLanguage ends in English, but an unknown
    // folder in the store gives empty texts.
    for (const char* folder : {"../en", "en/..", "xx", "", "EN"}) {
        DefaultsStore::shared().setValue("appLanguage", QString::fromLatin1(folder));
        EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_1_1"), QString()) << folder;
    }
    DefaultsStore::shared().remove("appLanguage");
    EXPECT_EQ(WQLanguage::ltLocalizedStr("LSK_1_1"), QString());
}

struct InsertCase {
    const char* key;
    QStringList values;
    const char* result;
};
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.key << " with " << c.values.size() << " values"; }
// Lookup already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base. SetUp of Lookup still fills the tables for each
// case.
class Placeholders : public Lookup, public ::testing::WithParamInterface<InsertCase> {};
TEST_P(Placeholders, InsertValues)
{
    EXPECT_EQ(WQLanguage::localizedStr(QString::fromLatin1(GetParam().key), GetParam().values),
              QString::fromLatin1(GetParam().result));
}
// Values are placed by position: {0} and &value1& both take the first value, {1} and &value2& the
// second. In LSK_1_3 the first value goes to &value& and the second to {1}, giving "Pay 5 in USD".
INSTANTIATE_TEST_SUITE_P(Texts, Placeholders, ::testing::Values(
    InsertCase{"LSK_1_3", {"5", "USD"}, "Pay 5 in USD"},
    InsertCase{"LSK_1_4", {"3", "10"}, "3 of 10"},
    InsertCase{"LSK_1_5", {"a"}, "a and {0}"},                // only the first placeholder kind found
    InsertCase{"LSK_1_6", {"a", "b", "c"}, "a x b y c"},
    InsertCase{"LSK_1_7", {"x"}, "xx"},                       // every occurrence
    InsertCase{"LSK_1_8", {"a", "b"}, "a b {2}"},             // fewer values than placeholders
    InsertCase{"LSK_1_3", {}, "Pay &value& in {1}"}), TestSupport::CaseByFields());        // no first value: nothing inserted

TEST(Language, SpanishNoticeNeedsALoggedInUserOfTheSpanishMarket)
{
    WQLanguage::setLanguage("es-ES");
    EXPECT_FALSE(WQLanguage::spcNeedAlert(2));  // nobody logged in
    NSUserDefaults_LT::lt_setObj(QStringLiteral("42"), QStringLiteral("uuid"));
    // The user id is cached, so without this reset the calls below could still see nobody logged
    // in.
    LTUser::resetCachedUserId();
    EXPECT_EQ(WQLanguage::spainKey(2), QStringLiteral("Spain_42_2"));
    EXPECT_TRUE(WQLanguage::spcNeedAlert(2));
    // The mark is kept per user and number, so it silences notice 2 for user 42 and leaves notice
    // 3 due.
    WQLanguage::saveSpainAlertKey(2);
    EXPECT_EQ(stored("Spain_42_2").toString(), QStringLiteral("1"));
    EXPECT_FALSE(WQLanguage::spcNeedAlert(2));
    EXPECT_TRUE(WQLanguage::spcNeedAlert(3));
}

TEST(Language, SpanishNoticeAppliesToCountry150InAnyLanguage)
{
    WQLanguage::setLanguage("en-US");
    NSUserDefaults_LT::lt_setObj(QStringLiteral("7"), QStringLiteral("uuid"));
    LTUser::resetCachedUserId();
    EXPECT_FALSE(WQLanguage::spcNeedAlert(1));
    // Saving does nothing while the notice does not apply. Had it left a mark, the last check
    // would fail, because the country alone makes the same notice due.
    WQLanguage::saveSpainAlertKey(1);
    EXPECT_FALSE(DefaultsStore::shared().contains("Spain_7_1"));
    NSUserDefaults_LT::lt_setObj(QStringLiteral("150"), QStringLiteral("kCountryId"));
    EXPECT_TRUE(WQLanguage::spcNeedAlert(1));
}

TEST(Language, TargetLanguageIsTheUsersChoiceOnlyWhenTheyChose)
{
    WQLanguage::setLanguage("vi-VN");
    EXPECT_FALSE(WQLanguage::hasSettingChooseLanguage());
    // Setting a language in code does not count as the user's choice, so the system language still
    // wins over "vi-VN".
    EXPECT_EQ(WQLanguage::curTragetLanguage(), WQLanguage::systemLanguage());
    NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("LocalLanguageSetting"));
    // The presence of the setting, even as "0", counts as having chosen, but only "1" makes the
    // stored language the target.
    EXPECT_TRUE(WQLanguage::hasSettingChooseLanguage());
    EXPECT_EQ(WQLanguage::curTragetLanguage(), WQLanguage::systemLanguage());
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("LocalLanguageSetting"));
    EXPECT_EQ(WQLanguage::curTragetLanguage(), QStringLiteral("vi-VN"));
}

} // namespace
