// The published copy order record: its field mapping, the display texts of every copy screen, the
// follow rule and the count after a copy.
#include "support/TestSupport.h"

#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "platform/Clock.h"
#include "foundation/NSUserDefaults_LT.h"

#include <QDateTime>

namespace {

// Holding the record in a shared_ptr lets a test call a reader on the temporary: in
// mo(d(...))->canCopy() the record lives until the full expression ends.
std::shared_ptr<CopyMo> mo(const QVariantMap& d) { return CopyMo::objWithDict(d); }

// One row of the table: dict is parsed into a record, read is called on it, and the result must
// equal expected. The name doubles as the gtest suffix, so it has to be unique and made of
// characters gtest accepts in test names.
struct TextCase {
    const char* name;
    QVariantMap dict;
    QString (CopyMo::*read)() const;
    const char* expected;
};

class CopyMoTexts : public ::testing::TestWithParam<TextCase> {
protected:
    // The language is shared by the whole process and words such as "Pending" and "Sell" follow
    // it, so it is set before each row rather than inherited from an earlier test.
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
};

TEST_P(CopyMoTexts, ShowsTheFieldAsTheScreensExpect)
{
    const TextCase& c = GetParam();
    // std::shared_ptr has no ->* operator, hence the get() before the member pointer is applied.
    EXPECT_EQ((mo(c.dict).get()->*c.read)(), QString::fromUtf8(c.expected)) << c.name;
}

// Builds the server-style dictionary. An empty list gives an empty map, which is how the rows for
// absent fields are written. QVariant keeps the type it was given, so "1.5" and 1.5 exercise text
// and number input separately.
QVariantMap d(std::initializer_list<std::pair<const char*, QVariant>> kv)
{
    QVariantMap m;
    for (const auto& [k, v] : kv) m.insert(QString::fromLatin1(k), v);
    return m;
}

// Rules worth knowing before changing a row: 16 letters of a nickname stay whole, while 17 are cut
// to 15 plus "...". The gross profit takes its sign before rounding, so 0.001 gives "+$0.00"; the
// net profit takes it after, so the same value gives "$0.00". The gross rate is profit over
// margin: 12.345 / 217.72 gives 5.67%. A missing or zero margin counts as 1, so 0.5 gives 50.00%.
// The net rate keeps its field's own text, so "-0.40" stays "-0.40%".
INSTANTIATE_TEST_SUITE_P(
    Formatters, CopyMoTexts,
    ::testing::Values(
        TextCase{"nick16", d({{"nickName", "abcdefghijklmnop"}}), &CopyMo::nickName_fmt, "abcdefghijklmnop"},
        TextCase{"nick17", d({{"nickName", "abcdefghijklmnopq"}}), &CopyMo::nickName_fmt, "abcdefghijklmno..."},
        TextCase{"week", d({{"weekProfit", 12.5}}), &CopyMo::weekProfit_Fmt, "12.5%"},
        TextCase{"weekAbsent", d({}), &CopyMo::weekProfit_Fmt, "0%"},
        TextCase{"fee", d({{"fee", "1.5"}}), &CopyMo::fee_Fmt, "$1.5"},
        TextCase{"feeNumber", d({{"fee", 1.5}}), &CopyMo::fee_Fmt, "$1.5"},
        TextCase{"feeEmpty", d({}), &CopyMo::fee_Fmt, "$0.00"},
        TextCase{"deferred", d({{"deferredFee", "2.25"}}), &CopyMo::deferred_ftm, "$2.25"},
        TextCase{"deferredEmpty", d({}), &CopyMo::deferred_ftm, "$0.00"},
        TextCase{"grossUp", d({{"realTimeProfitLoss", "12.345"}}), &CopyMo::profit_Fmt, "+$12.35"},
        TextCase{"grossDown", d({{"realTimeProfitLoss", "-3.1"}}), &CopyMo::profit_Fmt, "-$3.10"},
        TextCase{"grossZero", d({{"realTimeProfitLoss", "0"}}), &CopyMo::profit_Fmt, "$0.00"},
        TextCase{"grossTiny", d({{"realTimeProfitLoss", "0.001"}}), &CopyMo::profit_Fmt, "+$0.00"},
        TextCase{"grossEmpty", d({}), &CopyMo::profit_Fmt, "$0.00"},
        TextCase{"grossNotANumber", d({{"realTimeProfitLoss", "abc"}}), &CopyMo::profit_Fmt, "$0.00"},
        TextCase{"netTiny", d({{"orderProfitNoFee", "0.001"}}), &CopyMo::profitNet_Fmt, "$0.00"},
        TextCase{"netDown", d({{"orderProfitNoFee", "-0.006"}}), &CopyMo::profitNet_Fmt, "-$0.01"},
        TextCase{"rateDown", d({{"realTimeProfitLoss", "-3.1"}, {"margin", "100"}}), &CopyMo::profitAndRate_Fmt, "-$3.10(-3.10%)"},
        TextCase{"rateUp", d({{"realTimeProfitLoss", "12.345"}, {"margin", "217.72"}}), &CopyMo::profitAndRate_Fmt, "+$12.35(+5.67%)"},
        TextCase{"rateNoMargin", d({{"realTimeProfitLoss", "0.5"}}), &CopyMo::profitAndRate_Fmt, "+$0.50(+50.00%)"},
        TextCase{"rateZeroMargin", d({{"realTimeProfitLoss", "0.5"}, {"margin", "0"}}), &CopyMo::profitAndRate_Fmt, "+$0.50(+50.00%)"},
        TextCase{"rateZero", d({}), &CopyMo::profitAndRate_Fmt, "$0.00(0.00%)"},
        TextCase{"netRate", d({{"orderProfitNoFee", "5"}, {"orderNetProfit", "2.5"}}), &CopyMo::netProfitAndRate_Fmt, "+$5.00(+2.5%)"},
        TextCase{"netRateEmpty", d({{"orderProfitNoFee", "5"}}), &CopyMo::netProfitAndRate_Fmt, "+$5.00(0%)"},
        TextCase{"netRateDown", d({{"orderProfitNoFee", "-1"}, {"orderNetProfit", "-0.40"}}), &CopyMo::netProfitAndRate_Fmt, "-$1.00(-0.40%)"},
        TextCase{"vipBadge", d({{"vipType", 1}, {"levelNum", 4}}), &CopyMo::levelsImgStr, "chat_vip_0"},
        TextCase{"level", d({{"vipType", 0}, {"levelNum", 4}}), &CopyMo::levelsImgStr, "chat_vip_4"},
        TextCase{"cancelled", d({{"status", 3}, {"cancelReason", "c"}, {"createReason", "o"}}), &CopyMo::historyReason, "c"},
        TextCase{"opened", d({{"status", 1}, {"cancelReason", "c"}, {"createReason", "o"}}), &CopyMo::historyReason, "o"},
        TextCase{"statusOther", d({{"status", 0}}), &CopyMo::status_String, "Pending"},
        TextCase{"statusOne", d({{"status", 1}}), &CopyMo::status_String, "Filled"},
        TextCase{"sell", d({{"buyType", 1}}), &CopyMo::buyTypeStr, "Sell"},
        TextCase{"buyZero", d({{"buyType", 0}}), &CopyMo::buyTypeStr, "Buy"},
        TextCase{"buyTwo", d({{"buyType", "2"}}), &CopyMo::buyTypeStr, "Buy"}),
    [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

TEST(CopyMo, MapsCopyCountAndKeepsDirectionFlagsTogether)
{
    const auto a = mo(d({{"copyCount", 12}, {"buyType", 1}, {"orderId", 9001}}));
    EXPECT_EQ(a->aCopyCount, QStringLiteral("12"));
    EXPECT_EQ(a->orderId, QStringLiteral("9001"));
    EXPECT_TRUE(a->isSell());
    EXPECT_TRUE(a->isSellType());
    EXPECT_TRUE(a->buyDown());
    // Changing the type after parsing has to turn the direction readers too; a flag worked out
    // once while parsing would still say sell here.
    a->setBuyType(2);
    EXPECT_FALSE(a->isSell());
    EXPECT_FALSE(a->buyDown());
    // The member is aCopyCount but the dictionary key is copyCount, and writing the record back
    // has to use the key.
    EXPECT_EQ(a->objToDict().value(QStringLiteral("copyCount")).toString(), QStringLiteral("12"));
}

TEST(CopyMo, MillisecondTimesGiveTheSameDateBothWays)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // A QDateTime built without a time zone is local time, so the expected 05:06 does not depend
    // on the zone of the machine running the test.
    const QDateTime t(QDate(2026, 3, 4), QTime(5, 6));
    const auto ms = mo(d({{"createTime", QString::number(t.toMSecsSinceEpoch())}}));
    EXPECT_EQ(ms->date_fmt(), QStringLiteral("04/03 05:06"));
    EXPECT_EQ(ms->createTime_fmt(), QStringLiteral("04/03 05:06"));
    // The same moment in seconds is a thousand times smaller than in milliseconds, and both have
    // to give the same text.
    const auto s = mo(d({{"createTime", QString::number(t.toSecsSinceEpoch())}}));
    EXPECT_EQ(s->date_fmt(), QStringLiteral("04/03 05:06"));
    // A record without a time shows nothing, not the date of the epoch.
    EXPECT_EQ(mo(d({}))->date_fmt(), QString());
    WQLanguage::setLanguage(QStringLiteral("zh-Hans"));
    // The same record is read again: month and day swap with the language, so the text must be
    // made at each call and not kept from the first.
    EXPECT_EQ(ms->date_fmt(), QStringLiteral("03/04 05:06"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST(CopyMo, OwnAndClosedOrdersCannotBeCopied)
{
    NSUserDefaults_LT::lt_setObj(QStringLiteral("u-copy-self"), QStringLiteral("uuid"));
    // The id has to be stored first and the cached one dropped after, so that the next read picks
    // up the new id.
    LTUser::resetCachedUserId();
    auto& hub = LTPublicData::sharedData();
    auto closed = std::make_shared<ProductCodeMO>();
    closed->code = QStringLiteral("XAUUSD");
    // The closed period runs from a minute ago to an hour ahead, so the present lies well inside
    // it however slowly the test runs. The other product gets no period at all.
    closed->close_startTime = double(Clock::nowMs() - 60'000);
    closed->close_endTime = double(Clock::nowMs() + 3'600'000);
    auto open = std::make_shared<ProductCodeMO>();
    open->code = QStringLiteral("EURUSD");
    hub.codeSysbolCache.insert(closed->code, closed);
    hub.codeSysbolCache.insert(open->code, open);

    // Each refusal has one cause: here the product is open and only the author stands in the way;
    // in the next line the author is someone else and only the closed product does.
    EXPECT_FALSE(mo(d({{"uuid", "u-copy-self"}, {"code", "EURUSD"}}))->canCopy());
    EXPECT_FALSE(mo(d({{"uuid", "u-other"}, {"code", "XAUUSD"}}))->canCopy());
    EXPECT_TRUE(mo(d({{"uuid", "u-other"}, {"code", "XAUUSD"}}))->isClosed());
    EXPECT_TRUE(mo(d({{"uuid", "u-other"}, {"code", "EURUSD"}}))->canCopy());
    // A product the tables do not know is not closed.
    EXPECT_TRUE(mo(d({{"uuid", "u-other"}, {"code", "NOSUCH"}}))->canCopy());
    // The hub outlives the test, so the made-up products must not stay behind for later tests.
    hub.codeSysbolCache.clear();
}

TEST(CopyMo, ACopyCountsTheUserOnce)
{
    const auto a = mo(d({{"copyCount", "12"}, {"isCopy", 0}}));
    a->markCopied();
    EXPECT_EQ(a->isCopy, 1);
    EXPECT_EQ(a->aCopyCount, QStringLiteral("13"));
    // The second call finds isCopy already 1 and leaves the count at 13.
    a->markCopied();
    EXPECT_EQ(a->aCopyCount, QStringLiteral("13"));
    // A record with no count starts from zero, so its first copy gives "1".
    const auto empty = mo(d({}));
    empty->markCopied();
    EXPECT_EQ(empty->aCopyCount, QStringLiteral("1"));
}

TEST(CopyMo, ReasonHeightsGrowWithTheTextAndTheTranslation)
{
    const auto shortReason = mo(d({{"reason", "Up"}}));
    QString longText;
    for (int i = 0; i < 200; ++i) longText += QStringLiteral("reason words ");
    const auto longReason = mo(d({{"reason", longText}}));
    EXPECT_GT(shortReason->contentHeight(), 18);
    // Greater or equal, not strictly greater, so the check also holds if the height is capped for
    // long reasons.
    EXPECT_GE(longReason->contentHeight(), shortReason->contentHeight());
    const double before = shortReason->transHeight();
    // The translation is looked up by a key made from the reason text, so adding it to the shared
    // cache changes the height of a record that already exists. The earlier height must be read
    // before this line.
    LTPublicData::sharedData().transCache.insert(LTPublicData::transKey(QStringLiteral("Up")), QStringLiteral("Hoch"));
    EXPECT_NE(shortReason->transHeight(), before);
    LTPublicData::sharedData().transCache.clear();
}

} // namespace
