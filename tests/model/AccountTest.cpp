/*
 * Feeds small JSON replies and hand-built maps to the account record and checks the money figures
 * it works out from its position list. Most tests build an account, pass one position to
 * reloadPLWithHoldMo, and compare the resulting profit, margin, equity and level as exact strings,
 * so rounding and trailing zeros matter. Later tests cover the display texts and the zero-spread
 * setting that parsing publishes. User defaults, the language, the cached user id and LTPublicData
 * are shared by the whole process, so tests that depend on them set them first.
 */
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/HoldAccountMO.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ZeroSpreadMo.h"
#include "settings/SettingWindow.h"

#include "foundation/QtPrinters.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QRandomGenerator>

namespace {

// Text that does not parse becomes an empty map here and reports nothing, so a typo in a JSON
// literal shows up only as wrong field values in the test that uses it.
std::shared_ptr<AccountInfoMO> account(const char* json)
{
    return AccountInfoMO::objWithDict(QJsonDocument::fromJson(QByteArray(json)).toVariant().toMap());
}

// Balance 1000; A is a normal position, B is paid with a voucher.
const char* kAccount = R"({"balance":"1000","equity":"from the reply","marginRatio":"from the reply","holdList":[
    {"orderId":"A","realTimeProfitLoss":"10.00","plFeeAmount":"8.25","buyMoney":"50.00","deferred":"-0.25","isJuan":false},
    {"orderId":"B","realTimeProfitLoss":"5.00","plFeeAmount":"5.00","buyMoney":"20","deferred":"-1","isJuan":true}]})";

// Returns a copy of the record, so a test can change its fields without touching the account. The
// account sees the new values only when the copy is handed to reloadPLWithHoldMo.
HoldMO holdOf(const QVariantMap& entry) { return *HoldMO::objWithDict(entry); }

} // namespace

// Only position A changes, yet the totals cover both. Gross profit is 12.345 + 5.00 = 17.345,
// shown as 17.35; net is 10.595 + 5.00 = 15.595, shown as 15.60. Equity builds on the gross
// figure: 1000 + 17.35 - 0.25 = 1017.1. Free margin is 1017.1 - 50 = 967.1, and the level is
// 1017.1 / 50 = 2034.20%.
TEST(AccountInfoMO, FoldsProfitMarginEquityAndLevel)
{
    // The equity and level in this reply are plain words, so the checks below can pass only if the
    // fold overwrites them.
    const auto acc = account(kAccount);
    HoldMO a = holdOf(acc->holdList().at(0).toMap());
    a.realTimeProfitLoss = "12.345";
    a.plFeeAmount = "10.595";
    acc->reloadPLWithHoldMo(a);
    // The voucher position's profit counts, its margin and overnight charge do not.
    EXPECT_EQ(acc->plAmount, "17.35");
    EXPECT_EQ(acc->plFeeAmount, "15.60");
    EXPECT_EQ(acc->useMargin, "50.00");
    EXPECT_EQ(acc->equity, "1017.1");
    EXPECT_EQ(acc->freeMargin, "967.1");
    EXPECT_EQ(acc->marginRatio, "2034.20");
    EXPECT_EQ(acc->marginRatio_fmt(), "2034.20%");
    // The fold also writes the position back: the entry with the same orderId now equals the
    // passed record, while B keeps its place.
    EXPECT_EQ(acc->holdList().at(0).toMap(), a.objToDict());
    EXPECT_EQ(acc->holdList().at(1).toMap().value("orderId").toString(), "B");
}

// Used margin rounds down, also from a half; free margin and level are taken from the rounded figure.
TEST(AccountInfoMO, UsedMarginRoundsDownAtTheThirdDecimal)
{
    struct Case { const char* marginA; const char* marginB; const char* used; const char* free; const char* ratio; };
    const Case cases[] = {
        {"50.009", "0", "50.00", "950", "2000.00"},
        {"50.005", "0", "50.00", "950", "2000.00"},
        {"25.004", "25.004", "50.00", "950", "2000.00"},    // 50.008
        {"25.0025", "25.0025", "50.00", "950", "2000.00"},  // exactly 50.005
        {"33.333", "0", "33.33", "966.67", "3000.30"},
        {"50.01", "0", "50.01", "949.99", "1999.60"},
    };
    // The 33.333 row tells the two ways of computing the level apart: 1000 / 33.33 gives 3000.30,
    // while the unrounded margin would give 3000.03. Likewise 50.009 leaves 950 free, not 949.991.
    for (const Case& c : cases) {
        const auto acc = AccountInfoMO::objWithDict(QVariantMap{
            {"balance", "1000"},
            {"holdList", QVariantList{
                QVariantMap{{"orderId", "A"}, {"realTimeProfitLoss", "0"}, {"buyMoney", c.marginA}, {"isJuan", false}},
                QVariantMap{{"orderId", "B"}, {"realTimeProfitLoss", "0"}, {"buyMoney", c.marginB}, {"isJuan", false}}}}});
        // An empty record has no orderId that matches an entry, so this call recomputes the totals
        // from the list as it stands. Other tests use the same trick.
        acc->reloadPLWithHoldMo(HoldMO());
        EXPECT_EQ(acc->useMargin, c.used) << c.marginA << " + " << c.marginB;
        EXPECT_EQ(acc->freeMargin, c.free) << c.marginA << " + " << c.marginB;
        EXPECT_EQ(acc->marginRatio, c.ratio) << c.marginA << " + " << c.marginB;
    }
}

// Gross and net profit round to the nearest cent, halves away from zero.
TEST(AccountInfoMO, ProfitsRoundToTheNearestCentAtTheThirdDecimal)
{
    struct Case { const char* grossA; const char* grossB; const char* gross; };
    const Case cases[] = {
        {"1.005", "0", "1.01"}, {"-1.005", "0", "-1.01"}, {"1.004", "0", "1.00"},
        {"0.0025", "0.0025", "0.01"}, {"-0.0025", "-0.0025", "-0.01"}, {"1.845", "-0.001", "1.84"},
    };
    // Rounding must come after the sum. 0.0025 twice is 0.005 and gives 0.01, though each part
    // alone would round to zero; 1.845 - 0.001 is 1.844 and gives 1.84, where rounding first would
    // give 1.85.
    for (const Case& c : cases) {
        const auto acc = AccountInfoMO::objWithDict(QVariantMap{
            {"balance", "1000"},
            {"holdList", QVariantList{
                QVariantMap{{"orderId", "A"}, {"realTimeProfitLoss", c.grossA}, {"plFeeAmount", c.grossA}, {"buyMoney", "10"}},
                QVariantMap{{"orderId", "B"}, {"realTimeProfitLoss", c.grossB}, {"plFeeAmount", c.grossB}, {"buyMoney", "10"}}}}});
        acc->reloadPLWithHoldMo(HoldMO());
        EXPECT_EQ(acc->plAmount, c.gross) << c.grossA << " + " << c.grossB;
        EXPECT_EQ(acc->plFeeAmount, c.gross) << c.grossA << " + " << c.grossB;
    }
}

// With no positions the server's own equity and level must stay, even though a position is passed
// in. Recomputing would turn the equity into the balance, 1000.
TEST(AccountInfoMO, AnEmptyPositionListIsNotRecomputed)
{
    const auto acc = account(R"({"balance":"1000","equity":"999","marginRatio":"45","holdList":[]})");
    HoldMO h;
    h.orderId = "A";
    acc->reloadPLWithHoldMo(h);
    EXPECT_EQ(acc->equity, "999");
    EXPECT_EQ(acc->marginRatio, "45");
}

// A used margin of zero leaves nothing to divide by, so the level becomes "--", which must not
// raise the warning. Equity is 100 - 3 = 97; the overnight charge of -1 is left out. The voucher
// flag is given here as the number 1 instead of a boolean.
TEST(AccountInfoMO, OnlyVoucherPositionsUseNoMargin)
{
    const auto acc = account(R"({"balance":"100","holdList":[
        {"orderId":"V","realTimeProfitLoss":"-3","plFeeAmount":"-3","buyMoney":"20","deferred":"-1","isJuan":1}]})");
    acc->reloadPLWithHoldMo(holdOf(acc->holdList().at(0).toMap()));
    EXPECT_EQ(acc->useMargin, "0.00");
    EXPECT_EQ(acc->marginRatio, "--");
    EXPECT_EQ(acc->equity, "97");
    EXPECT_FALSE(acc->hasRedTip_fmt());
}

// Thousands separators must be dropped before the sums: 1000 + 1234.5 = 2234.5, and 2234.5 / 2000
// = 111.725%, shown as 111.73. An update for an unlisted order neither joins the list nor alters
// the totals, and an entry that is no map stays in the list but adds nothing.
TEST(AccountInfoMO, GroupedAmountsAndUnknownPositions)
{
    const auto acc = account(R"({"balance":"1,000.00","holdList":[
        {"orderId":"A","realTimeProfitLoss":"1,234.50","plFeeAmount":"1,230.00","buyMoney":"2,000","deferred":"abc"},
        "not a position"]})");
    HoldMO other;
    other.orderId = "not listed";
    other.realTimeProfitLoss = "999";
    acc->reloadPLWithHoldMo(other);
    EXPECT_EQ(acc->plAmount, "1234.50");
    EXPECT_EQ(acc->plFeeAmount, "1230.00");
    EXPECT_EQ(acc->useMargin, "2000.00");
    EXPECT_EQ(acc->equity, "2234.5");   // a deferred charge that is no number counts as 0
    EXPECT_EQ(acc->marginRatio, "111.73");
    EXPECT_EQ(acc->holdList().size(), 2);
    EXPECT_EQ(acc->holdList().at(0).toMap().value("realTimeProfitLoss").toString(), "1,234.50");
}

// Folding one position after another gives what summing the final list from scratch gives.
TEST(AccountInfoMO, RunningFoldEqualsAFreshFold)
{
    QVariantList list;
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    auto money = [&rng]() {
        return QString::number(qint64(rng.bounded(2000000)) - 1000000) + u'.' + QString::number(rng.bounded(100));
    };
    for (int i = 0; i < 50; ++i)
        list.append(QVariantMap{{"orderId", QString::number(i)}, {"realTimeProfitLoss", money()},
                                {"plFeeAmount", money()}, {"buyMoney", money()}, {"deferred", money()},
                                {"isJuan", i % 7 == 0}});
    const auto live = AccountInfoMO::objWithDict(QVariantMap{{"balance", "5000.5"}, {"holdList", list}});
    // Each step replaces amounts of a randomly chosen entry, so entries are hit repeatedly. An old
    // share that was not fully taken out of a running total would build up over the 400 steps. The
    // overnight charge and voucher flag keep their first values.
    for (int step = 0; step < 400; ++step) {
        HoldMO h = holdOf(live->holdList().at(rng.bounded(50)).toMap());
        h.realTimeProfitLoss = money();
        h.plFeeAmount = money();
        h.buyMoney = money();
        live->reloadPLWithHoldMo(h);
    }
    const auto fresh = AccountInfoMO::objWithDict(QVariantMap{{"balance", "5000.5"}, {"holdList", live->holdList()}});
    fresh->reloadPLWithHoldMo(HoldMO());
    EXPECT_EQ(live->plAmount, fresh->plAmount);
    EXPECT_EQ(live->plFeeAmount, fresh->plFeeAmount);
    EXPECT_EQ(live->useMargin, fresh->useMargin);
    EXPECT_EQ(live->equity, fresh->equity);
    EXPECT_EQ(live->freeMargin, fresh->freeMargin);
    EXPECT_EQ(live->marginRatio, fresh->marginRatio);
}

// Totals of the old list must not leak into the new one: 10 + 5 = 15.00 before, then just C's
// 1.00.
TEST(AccountInfoMO, ANewListStartsANewFold)
{
    const auto acc = account(kAccount);
    acc->reloadPLWithHoldMo(HoldMO());
    EXPECT_EQ(acc->plAmount, "15.00");
    acc->setHoldList({QVariantMap{{"orderId", "C"}, {"realTimeProfitLoss", "1"}, {"buyMoney", "10"}}});
    acc->reloadPLWithHoldMo(HoldMO());
    EXPECT_EQ(acc->plAmount, "1.00");
    EXPECT_EQ(acc->useMargin, "10.00");
}

// The limit is strict: 79.99 warns and 80.00 does not. Placeholders, an empty text and zero mean
// no level and stay quiet, but a negative level warns.
TEST(AccountInfoMO, MarginWarning)
{
    struct { const char* ratio; bool warn; } cases[] = {
        {"79.99", true}, {"80.00", false}, {"--", false}, {"-", false}, {"", false}, {"0", false}, {"-5", true},
    };
    AccountInfoMO acc;
    for (const auto& c : cases) {
        acc.marginRatio = QString::fromLatin1(c.ratio);
        EXPECT_EQ(acc.hasRedTip_fmt(), c.warn) << c.ratio;
    }
}

// Down means towards the lower number, not towards zero, so a margin of -1.001 shows as -1.01. A
// minus sign goes before the currency sign, as in -$7.50.
TEST(AccountInfoMO, BalancesRoundUpMarginsDown)
{
    WQLanguage::setLanguage("en-US");
    AccountInfoMO acc;
    EXPECT_EQ(acc.balance_ftm(), "0.00");
    acc.balance = "100.001";
    acc.voucherAmount = "5.001";
    acc.freeMargin = "100.009";
    acc.useMargin = "-1.001";
    acc.quickMargin = "3";
    EXPECT_EQ(acc.balance_ftm(), "100.01");
    EXPECT_EQ(acc.voucherAmount_ftm(), "5.01");
    EXPECT_EQ(acc.freeMargin_ftm(), "100.00");
    EXPECT_EQ(acc.useMargin_ftm(), "-1.01");
    EXPECT_EQ(acc.quickMargin_ftm(), "3.00");
    EXPECT_EQ(acc.freeMargin_abs().string(), "$100.00\nFree margin");
    acc.freeMargin = "-7.5";
    const LTAttributedString free = acc.freeMargin_abs();
    EXPECT_EQ(free.string(), "-$7.50\nFree margin");
    // The amount keeps the view's font; only the label line is set small.
    EXPECT_FALSE(free.attributesAt(0).font.has_value());
    EXPECT_EQ(free.attributesAt(free.string().indexOf(u'F')).font, NSFont_LT::lt_autoFont(12));
    EXPECT_EQ(acc.voucherAmount_abs().string(), "$5.01\nCredit balance");
}

TEST(AccountInfoMO, ProfitTextFollowsTheNetSetting)
{
    // The user id is stored and the cached one dropped before PLKey() is asked for the setting's
    // key.
    NSUserDefaults_LT::lt_setObj("u2", "uuid");
    LTUser::resetCachedUserId();
    AccountInfoMO acc;
    acc.plAmount = "10.005";
    acc.plFeeAmount = "-2.005";
    EXPECT_EQ(acc.plAmount_Str(), "10.01");
    NSUserDefaults_LT::lt_setObj("1", SettingWindow::PLKey());
    // The same record now shows its net figure without being rebuilt, so the setting is read at
    // each call.
    EXPECT_EQ(acc.plAmount_Str(), "-2.01");
    HoldAccountMO reduced;
    reduced.plFeeAmount = "3";
    EXPECT_EQ(reduced.plAmount_Str(), "3.00");
    EXPECT_EQ(reduced.useMargin_ftm(), "0.00");
}

// Parsing has a side effect: a reply with a zero-spread object also places that same object in
// LTPublicData. A null one leaves the earlier object there, while the account itself holds none.
// The reduced account record publishes in the same way and replaces what was there.
TEST(AccountInfoMO, ZeroSpreadFromTheReplyReachesTheHub)
{
    LTPublicData::sharedData().zeroSpread.reset();
    const auto acc = account(R"({"zeroSpread":{"type":2,"excludeCodes":"QORVEX|EURUSD"},"copyLimit":"100"})");
    ASSERT_NE(acc->zeroSpread(), nullptr);
    EXPECT_EQ(acc->zeroSpread()->type, 2);
    EXPECT_EQ(LTPublicData::sharedData().zeroSpread, acc->zeroSpread());
    EXPECT_EQ(acc->aCopyLimit, "100");
    EXPECT_EQ(acc->objToDict().value("zeroSpread").toMap().value("excludeCodes").toString(), "QORVEX|EURUSD");

    const auto none = account(R"({"zeroSpread":null})");
    EXPECT_EQ(none->zeroSpread(), nullptr);
    EXPECT_EQ(LTPublicData::sharedData().zeroSpread, acc->zeroSpread());
    const auto reduced = HoldAccountMO::objWithDict(QVariantMap{{"zeroSpread", QVariantMap{{"type", 3}}}});
    EXPECT_EQ(LTPublicData::sharedData().zeroSpread->type, 3);
    EXPECT_EQ(reduced->zeroSpread()->type, 3);
}
