/*
 * Checks how settings held in DefaultsStore come back through LTStockManager as display text,
 * switches, colours and the LTStockParams snapshot the engine computes with. A test usually writes
 * raw values under the full key and reads them back through the accessors. The user id is part of
 * the key and is cached by LTUser, so it has to be reset whenever it changes; tests that log
 * nobody in use the plain keys. The last test hands a snapshot to a second thread and compares its
 * result with one computed here.
 */
#include "support/CaseNames.h"
#include "KLineTestUtil.h"

#include "chart/kline/LTStockMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "platform/DefaultsStore.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

void logIn(const QString& userId)
{
    if (userId.isEmpty())
        DefaultsStore::shared().remove(QStringLiteral("uuid"));
    else
        DefaultsStore::shared().setValue(QStringLiteral("uuid"), userId);
    // LTUser keeps the id in memory, so without this the keys would go on carrying the previous
    // user's suffix.
    LTUser::resetCachedUserId();
}

void store(const QString& key, const QVariant& value) { DefaultsStore::shared().setValue(key, value); }

// Each test starts from a fresh store; the user id kept in memory must start afresh too.
class LTStockManagerTest : public ::testing::Test {
protected:
    void SetUp() override { LTUser::resetCachedUserId(); }
};

TEST_F(LTStockManagerTest, FreshInstallGivesEveryDefault)
{
    logIn(QStringLiteral("u1"));
    EXPECT_EQ(LTStockManager::numMAN1(), QStringLiteral("5"));
    EXPECT_EQ(LTStockManager::numBIASN3(), QStringLiteral("30"));
    EXPECT_EQ(LTStockManager::numADXN1(), QStringLiteral("14"));
    EXPECT_TRUE(LTStockManager::enable_numMAN3());
    EXPECT_FALSE(LTStockManager::enable_numMAN4());
    EXPECT_FALSE(LTStockManager::enable_numMAN6());
    EXPECT_TRUE(LTStockManager::enable_OSC1());
    EXPECT_EQ(LTStockManager::StockColor_MA_N6(), QColor("#C400ED"));
    EXPECT_EQ(LTStockManager::StockColor_CDP4(), QColor("#702F00"));
    EXPECT_EQ(LTStockManager::StockColor_EMAN4(), QColor("#FF9C00"));
    EXPECT_EQ(LTStockManager::StockColor_Flat(), QColor("#88A0C2"));
    EXPECT_EQ(LTStockManager::BBI_MaxN(), 24);
    EXPECT_EQ(LTStockManager::stringWR(), QStringLiteral("WR(10,24)"));
    EXPECT_EQ(LTStockManager::stringMA(), QStringLiteral("MA(5, 10, 20, 60)"));
    EXPECT_EQ(LTStockManager::stringMACD(), QStringLiteral("MACD(26, 12, 9)"));
    // With nothing stored, the snapshot must equal a default-built LTStockParams, so a default
    // changed in one place has to change in the other.
    EXPECT_EQ(LTStockManager::currentParams(), LTStockParams{});
}

TEST_F(LTStockManagerTest, EachUserHasHisOwnSettings)
{
    logIn(QStringLiteral("A"));
    // For user A the helper turns UDK_MA_N1 into UDK_MA_N1_A, so B, who has nothing stored, still
    // reads the default 5.
    store(LTStockManager::userStockCountEnableKey(QStringLiteral("UDK_MA_N1")), QStringLiteral("7"));
    EXPECT_TRUE(DefaultsStore::shared().contains(QStringLiteral("UDK_MA_N1_A")));
    EXPECT_EQ(LTStockManager::currentParams().numMAN1, 7);
    logIn(QStringLiteral("B"));
    EXPECT_EQ(LTStockManager::numMAN1(), QStringLiteral("5"));
    EXPECT_EQ(LTStockManager::currentParams().numMAN1, 5);
    logIn(QStringLiteral("A"));
    EXPECT_EQ(LTStockManager::numMAN1(), QStringLiteral("7"));
    // Without a user the key gets no suffix, and A's 7 does not show through.
    logIn(QString());
    EXPECT_EQ(LTStockManager::userStockCountEnableKey(QStringLiteral("UDK_MA_N1")), QStringLiteral("UDK_MA_N1"));
    EXPECT_EQ(LTStockManager::numMAN1(), QStringLiteral("5"));
}

TEST_F(LTStockManagerTest, LineColourLivesUnderTheDoublyUserKeyedSwitchKey)
{
    logIn(QStringLiteral("42"));
    const QString switchKey = LTStockManager::userStockCountEnableKey(QStringLiteral("UDK_ENABLE_MA_N1"));
    // The id appears twice: the switch key already ends in _42, and userStockKey puts
    // stockColor_42_ in front of it.
    EXPECT_EQ(LTStockManager::userStockKey(switchKey), QStringLiteral("stockColor_42_UDK_ENABLE_MA_N1_42"));
    const QColor translucent(10, 20, 30, 128);
    LTStockManager::save_StockColor(translucent, switchKey);
    EXPECT_EQ(LTStockManager::StockColor_MA_N1(), translucent);
    EXPECT_EQ(LTStockManager::StockColor_MA_N1().alpha(), 128);
    LTStockManager::remove_StockColorWithKey(switchKey);
    EXPECT_EQ(LTStockManager::StockColor_MA_N1(), QColor("#C0001C"));

    // Data that is not a colour, or a value that is not data, counts as absent.
    store(QStringLiteral("stockColor_42_UDK_ENABLE_MA_N1_42"), QByteArray("garbage"));
    EXPECT_EQ(LTStockManager::StockColor_MA_N1(), QColor("#C0001C"));
    // QColor could parse this text, but a stored colour has to be a byte array, so the default is
    // used.
    store(QStringLiteral("stockColor_42_UDK_ENABLE_MA_N1_42"), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(LTStockManager::StockColor_MA_N1(), QColor("#C0001C"));
    // An extended-range colour whose blue is a NaN half float (spec, alpha, red, green, blue, padding).
    store(QStringLiteral("stockColor_42_UDK_ENABLE_MA_N1_42"),
          QByteArray::fromHex("05" "3939" "3939" "3939" "ffff" "ffff"));
    // The raw getter reports the unusable value as no colour, and the named accessor then puts the
    // default in its place.
    EXPECT_FALSE(LTStockManager::get_StockColorWithKey(switchKey));
    EXPECT_EQ(LTStockManager::StockColor_MA_N1(), QColor("#C0001C"));
    EXPECT_TRUE(LTStockManager::userStockKey(QString()).isEmpty());
}

TEST_F(LTStockManagerTest, SwitchStoredAsTextIsIgnored)
{
    store(QStringLiteral("UDK_ENABLE_MA_N5"), QStringLiteral("1"));
    EXPECT_FALSE(LTStockManager::enable_numMAN5());
    store(QStringLiteral("UDK_ENABLE_MA_N5"), true);
    EXPECT_TRUE(LTStockManager::enable_numMAN5());
    // A number counts as a switch where text does not, so 0 turns off a line that is on by
    // default.
    store(QStringLiteral("UDK_ENABLE_MA_N1"), 0);
    EXPECT_FALSE(LTStockManager::enable_numMAN1());
}

TEST_F(LTStockManagerTest, ResetBringsDefaultsBackButKeepsColours)
{
    logIn(QStringLiteral("u"));
    store(QStringLiteral("UDK_ENABLE_MA_N4_u"), true);
    store(QStringLiteral("UDK_MA_N2_u"), QStringLiteral("11"));
    LTStockManager::save_StockColor(Qt::cyan, QStringLiteral("UDK_ENABLE_MA_N4_u"));
    // N4 is off by default, so this proves the stored switch was seen; otherwise the check after
    // the reset would pass without testing anything.
    ASSERT_TRUE(LTStockManager::enable_numMAN4());
    LTStockManager::resetMA();
    EXPECT_FALSE(LTStockManager::enable_numMAN4());
    EXPECT_EQ(LTStockManager::numMAN2(), QStringLiteral("10"));
    EXPECT_EQ(LTStockManager::StockColor_MA_N4(), QColor(Qt::cyan));
}

struct StoredPeriod {
    QVariant stored;
    const char* text;  // what the accessor hands out
    int period;        // what the engine uses
};

class LTStockManagerPeriod : public ::testing::TestWithParam<StoredPeriod> {
protected:
    void SetUp() override { LTUser::resetCachedUserId(); }
};

TEST_P(LTStockManagerPeriod, EngineClampsWhileTheStoredTextStays)
{
    store(QStringLiteral("UDK_MA_N1"), GetParam().stored);
    EXPECT_EQ(LTStockManager::numMAN1(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(LTStockManager::currentParams().numMAN1, GetParam().period);
}

// Periods are held within 1 to 300: 0 and -3 give 1, 500 gives 300, and 99999999999, too large for
// a 32-bit int, also gives 300 rather than wrapping. Leading digits count, so 12abc gives 12 and
// 2.9 gives 2. Text without a number, such as abc, is handed out as it is while the engine uses 5;
// blanks and <null> count as absent, so even the text becomes 5.
INSTANTIATE_TEST_SUITE_P(Texts, LTStockManagerPeriod, ::testing::Values(
    StoredPeriod{QVariant("7"), "7", 7}, StoredPeriod{QVariant("0"), "0", 1}, StoredPeriod{QVariant("-3"), "-3", 1},
    StoredPeriod{QVariant("500"), "500", 300}, StoredPeriod{QVariant("abc"), "abc", 5},
    StoredPeriod{QVariant("  "), "5", 5}, StoredPeriod{QVariant("<null>"), "5", 5},
    StoredPeriod{QVariant("12abc"), "12abc", 12}, StoredPeriod{QVariant("2.9"), "2.9", 2},
    StoredPeriod{QVariant(8), "8", 8}, StoredPeriod{QVariant(99999999999LL), "99999999999", 300}), TestSupport::CaseByFields());

TEST_F(LTStockManagerTest, BbiLongestPeriodFollowsItsTexts)
{
    // The other periods stay at their defaults, whose longest is 24, so this one becomes the
    // maximum.
    store(QStringLiteral("UDK_BBI_N1"), QStringLiteral("40"));
    EXPECT_EQ(LTStockManager::BBI_MaxN(), 40);
    EXPECT_EQ(LTStockManager::currentParams().BBI_MaxN(), 40);
}

TEST_F(LTStockManagerTest, SnapshotFollowsTheStoreAndACopyStaysAsTaken)
{
    const LTStockParams taken = LTStockManager::currentParams();
    store(QStringLiteral("UDK_BollN"), QStringLiteral("33"));
    EXPECT_EQ(LTStockManager::currentParams().numBollN, 33);
    EXPECT_EQ(taken.numBollN, 20);

    // A pass on another thread with the copy taken here computes what this thread would.
    const QVariantList raw = KLineTest::randomWalk(2, 150);
    const LTStockParams params = LTStockManager::currentParams();
    LTStockMOList background;
    // The lambda captures by reference, so raw, params and background must outlive the thread, and
    // background may be read only after the join.
    std::thread worker([&] { background = LTStockMO::objsWithList(raw, params); });
    store(QStringLiteral("UDK_BollN"), QStringLiteral("5"));  // a change while it runs does not reach it
    worker.join();
    const LTStockMOList here = LTStockMO::objsWithList(raw, params);
    ASSERT_EQ(background.size(), here.size());
    for (size_t i = 0; i < here.size(); ++i) ASSERT_EQ(background[i]->UP, here[i]->UP);
    // Guards against two passes that agree merely because no band was computed.
    EXPECT_NE(here.back()->UP, 0);
    EXPECT_EQ(LTStockManager::currentParams().numBollN, 5);
}

} // namespace
