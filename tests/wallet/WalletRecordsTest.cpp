// The wallet's records: amounts rounded up in decimal, the normal-credit list, expiry notices and
// the figures the wallet screens show.
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "model/CreditMo.h"
#include "model/PaywayMO.h"
#include "model/RechargeDialogMO.h"
#include "model/WalletHisMo.h"
#include "model/WalletMo.h"
#include "wallet/WalletHisView.h"

#include "foundation/WQLanguage.h"

#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonDocument>

namespace {

// Text that does not parse, or whose top level is no object, gives an empty map. A typo in a
// literal therefore shows up as a record with unset fields and not as a parse error.
QVariantMap json(const char* text) { return QJsonDocument::fromJson(text).toVariant().toMap(); }

// Builds the moment in local time and returns its milliseconds as text, the form the date fields
// take. The expected strings below, such as "05/03 09:30", are local clock times too, so they do
// not depend on the zone of the machine.
QString epochMs(int month, int day, int hour, int minute)
{
    return QString::number(QDateTime(QDate(2026, month, day), QTime(hour, minute)).toMSecsSinceEpoch());
}

struct AmountCase {
    const char* in;
    const char* out;
};
// One input text and the text that all three formatters must give for it.
class TwoDecimalsUp : public ::testing::TestWithParam<AmountCase> {};

// The same text goes into three fields, so a formatter that rounds by a rule of its own fails here
// even if the other two are right.
TEST_P(TwoDecimalsUp, EveryAmountTextOfACredit)
{
    CreditMo credit;
    credit.amount = QString::fromLatin1(GetParam().in);
    credit.waitReceiveAmount = credit.amount;
    credit.normalAmount = credit.amount;
    EXPECT_EQ(credit.amount_fmt(), GetParam().out);
    EXPECT_EQ(credit.waitReceiveAmount_fmt(), GetParam().out);
    EXPECT_EQ(credit.normalAmount_fmt(), GetParam().out);
}
// Anything left beyond the cent lifts the amount to the next cent: "12.341" gives "12.35" where
// rounding to nearest would give "12.34", and "2000.0049" gives "2000.01". Text that is no number
// counts as zero.
INSTANTIATE_TEST_SUITE_P(Credit, TwoDecimalsUp,
                         ::testing::Values(AmountCase{"", "0.00"}, AmountCase{"0.001", "0.01"}, AmountCase{"7.5", "7.50"},
                                           AmountCase{"5", "5.00"}, AmountCase{"12.341", "12.35"},
                                           AmountCase{"2000.0049", "2000.01"}, AmountCase{"abc", "0.00"}), TestSupport::CaseByFields());

// The amount comes through the dictionary parser here, not by assignment, so the test covers how a
// JSON null is stored as well as how it is shown.
TEST(WalletRecords, NullAmountIsZero)
{
    const auto credit = CreditMo::objWithDict(json(R"({"amount":null})"));
    EXPECT_EQ(credit->amount_fmt(), "0.00");
}

TEST(WalletRecords, GroupsAreRecordsInServerOrderAndTheNormalCreditIsMarked)
{
    // The string "junk" and the bare 7 stand between or after real records on purpose: the parser
    // has to drop them without leaving a null entry or ending the list early.
    const auto wallet = WalletMo::objWithDict(json(R"({
        "normalCredit":{"voucherId":"n","normalAmount":"3"},
        "limitCredits":[{"voucherId":"b"},{"voucherId":"a"},"junk",{"voucherId":"c"}],
        "activityCredits":[{"amount":"100","rechargeVoucherId":501}],
        "moreCredits":[{"activityName":"Invite"}],
        "regVouchers":[{"voucherId":"r1","status":1},7]})"));
    ASSERT_TRUE(wallet->normalCredit());
    // The JSON says nothing about being normal. The mark is set while the wallet reads its
    // normalCredit entry, and the entries of limitCredits must stay without it.
    EXPECT_TRUE(wallet->normalCredit()->isNormal);
    ASSERT_EQ(wallet->limitCredits.size(), 3) << "an element that is no object is skipped";
    // The ids arrive as b, a, c, so sorting by id would put "a" first and fail. With "junk"
    // dropped, "c" moves up to index 2.
    EXPECT_EQ(wallet->limitCredits[0]->voucherId, "b");
    EXPECT_EQ(wallet->limitCredits[2]->voucherId, "c");
    EXPECT_FALSE(wallet->limitCredits[0]->isNormal);
    ASSERT_EQ(wallet->activityCredits.size(), 1);
    // The server sends 501 as a number, and the record keeps ids as text.
    EXPECT_EQ(wallet->activityCredits[0]->rechargeVoucherId, "501");
    ASSERT_EQ(wallet->moreCredits.size(), 1);
    EXPECT_EQ(wallet->moreCredits[0]->activityName, "Invite");
    ASSERT_EQ(wallet->regVouchers.size(), 1);
    EXPECT_EQ(wallet->regVouchers[0]->voucherId, "r1");
    EXPECT_EQ(wallet->regVouchers[0]->status, 1);
}

struct QuickAmountCase {
    const char* normalAmount;
    const char* firstLine;
};
class QuickTabAmount : public ::testing::TestWithParam<QuickAmountCase> {};

// The text has two lines, the amount and a label, and only the label sets a font. The test reads
// the styled text back run by run to see where that font starts.
TEST_P(QuickTabAmount, IsTheDollarAmountOverTheSmallCreditLabel)
{
    // The label is compared word for word below, so the language has to be fixed first.
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    CreditMo credit;
    credit.normalAmount = QString::fromLatin1(GetParam().normalAmount);
    const LTAttributedString abs = credit.normalAmount_abs();
    const QString first = QString::fromLatin1(GetParam().firstLine);
    EXPECT_EQ(abs.string(), first + QStringLiteral("\nCredit balance"));
    // Holds the start of each run and its font size. An empty optional means that the run sets no
    // font, which is different from setting one of some default size.
    std::vector<std::pair<qint64, std::optional<int>>> runs;
    abs.enumerateRuns([&](const LTRange& r, const LTTextAttributes& a) {
        runs.emplace_back(r.location, a.font ? std::optional<int>(a.font->pixelSize()) : std::nullopt);
    });
    // Stops the test here if the count is wrong, since both runs are read by index next.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(runs[0].second.has_value()) << "the amount keeps the caller's font";
    // The line break belongs to the amount's run: "$5.01" fills positions 0 to 4, the break is at
    // 5 and the label starts at 6.
    EXPECT_EQ(runs[1].first, first.size() + 1);
    // The expected size is asked of lt_autoFont and not written as 12, so the check follows
    // whatever size that helper gives.
    EXPECT_EQ(runs[1].second, NSFont_LT::lt_autoFont(12).pixelSize());
}
// A minus goes in front of the dollar sign, as in "-$3.00", while a plus is dropped. "5.004" shows
// that this text rounds up like the plain formatters.
INSTANTIATE_TEST_SUITE_P(Amounts, QuickTabAmount,
                         ::testing::Values(QuickAmountCase{"5.004", "$5.01"}, QuickAmountCase{"-3", "-$3.00"},
                                           QuickAmountCase{"", "$0.00"}, QuickAmountCase{"+7.5", "$7.50"}), TestSupport::CaseByFields());

struct NormalCase {
    const char* json;
    int listed;
};
class NormalCredits : public ::testing::TestWithParam<NormalCase> {};

// The list is read twice because reading must not change it: a getter that appended the normal
// credit at every call would answer 1 and then 2.
TEST_P(NormalCredits, ListsTheNormalCreditOnlyWithAUsableAmountAndNeverTwice)
{
    const auto wallet = WalletMo::objWithDict(json(GetParam().json));
    EXPECT_EQ(wallet->normalCredits().size(), GetParam().listed);
    EXPECT_EQ(wallet->normalCredits().size(), GetParam().listed) << "read twice";
}
// A credit whose amount is zero or missing is left out of the list, and so is one that the wallet
// does not have at all.
INSTANTIATE_TEST_SUITE_P(Wallet, NormalCredits,
                         ::testing::Values(NormalCase{R"({"normalCredit":{"normalAmount":"12.50"}})", 1},
                                           NormalCase{R"({"normalCredit":{"normalAmount":"0"}})", 0},
                                           NormalCase{R"({"normalCredit":{"normalAmount":""}})", 0},
                                           NormalCase{R"({"normalCredit":{}})", 0}, NormalCase{R"({})", 0}), TestSupport::CaseByFields());

// One credit and whether it should give a notice. The field named what is only printed when a
// check fails.
struct ExpiryCase {
    const char* what;
    bool normal;
    const char* amount;
    const char* expiring;
    bool empty;
};
class ExpiryNotice : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(ExpiryNotice, NamesTheExpiringAmountAndItsMoment)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    CreditMo credit;
    credit.isNormal = GetParam().normal;
    credit.amount = QString::fromLatin1(GetParam().amount);
    credit.recentExpireAmount = QString::fromLatin1(GetParam().expiring);
    // The two moments differ in day, month and time, so the notice shows which field it was made
    // from. In this language the day comes first: 5 March is "05/03" and 6 April is "06/04".
    credit.recentExpire = epochMs(3, 5, 9, 30);
    credit.expireDate = epochMs(4, 6, 10, 45);
    const QString notice = credit.expiredTimeStr();
    // Without a notice there is no dollar sign or amount to look for, so the checks below do not
    // apply.
    if (GetParam().empty) {
        EXPECT_TRUE(notice.isEmpty()) << GetParam().what;
        return;
    }
    EXPECT_TRUE(notice.contains(credit.recentExpireAmount)) << GetParam().what;
    // The normal credit expires at recentExpire, a limited one at expireDate.
    EXPECT_TRUE(notice.contains(GetParam().normal ? "05/03 09:30" : "06/04 10:45")) << notice.toStdString();

    // The list tab's form: the same text, centred, with the first "$" and the amount in red and the
    // rest in the label's own colour.
    const LTAttributedString styled = credit.timeAbs_wallet();
    EXPECT_EQ(styled.string(), notice);
    const QColor red(0xCA, 0x28, 0x3E);
    // The search for the amount starts after the dollar sign, so that the same digit earlier in
    // the text cannot be taken for it.
    const qsizetype dollar = notice.indexOf(QLatin1Char('$')), amount = notice.indexOf(credit.recentExpireAmount, dollar + 1);
    // indexOf gives -1 when nothing is found, and that must not be passed on as a position.
    ASSERT_GE(dollar, 0);
    EXPECT_EQ(styled.attributesAt(dollar).foregroundColor, std::optional<QColor>(red));
    EXPECT_EQ(styled.attributesAt(amount).foregroundColor, std::optional<QColor>(red));
    // The character right after the amount has no colour of its own, which shows that the red
    // stops there.
    EXPECT_EQ(styled.attributesAt(amount + credit.recentExpireAmount.size()).foregroundColor, std::nullopt);
    ASSERT_TRUE(styled.attributesAt(0).paragraphStyle.has_value());
    EXPECT_EQ(styled.attributesAt(0).paragraphStyle->alignment, int(kTextAlignCenter));
}

// The second case fills both dates and expects expireDate to win for a limited credit. "amount 0"
// has 5 expiring and still gives no notice, so the credit's own amount has to be above zero as
// well.
INSTANTIATE_TEST_SUITE_P(Credit, ExpiryNotice,
                         ::testing::Values(ExpiryCase{"normal", true, "20", "5", false},
                                           ExpiryCase{"limited, recentExpire also present", false, "20", "5", false},
                                           ExpiryCase{"amount 0", true, "0", "5", true},
                                           ExpiryCase{"nothing expiring", true, "20", "0", true},
                                           ExpiryCase{"empty expiring", false, "20", "", true}), TestSupport::CaseByFields());

TEST(WalletRecords, ExpiryNoticeColoursOnlyWhatItHolds)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    EXPECT_TRUE(CreditMo().timeAbs_wallet().isEmpty()) << "no notice, nothing to colour";
    CreditMo credit;
    // Marked as normal, so the notice takes recentExpire and expireDate can stay unset.
    credit.isNormal = true;
    credit.amount = QStringLiteral("20");
    credit.recentExpireAmount = QStringLiteral("5");
    credit.recentExpire = epochMs(3, 5, 9, 30);
    QList<LTRange> red;
    // Gathers the ranges that set a colour. Uncoloured runs are passed over, so the list shows
    // exactly what is not in the default colour.
    credit.timeAbs_wallet().enumerateRuns([&](const LTRange& r, const LTTextAttributes& a) {
        if (a.foregroundColor) red << r;
    });
    // The sign at 0 and the amount at 1 have to come out as one range of length 2. The 5 in
    // "05/03" would add a second range if the colouring matched every 5 in the text.
    EXPECT_EQ(red, (QList<LTRange>{LTRange{0, 2}})) << "\"$5\": the sign and the amount side by side, the date stays plain";
}

TEST(WalletRecords, DepositCreditEndFollowsTheLanguage)
{
    ActivityCreditsMo deposit;
    deposit.expireDate = epochMs(3, 5, 9, 30);
    // The language is shared by the whole process, so the one in force is put back at the end. The
    // checks between are EXPECTs, which do not leave the function early and so cannot skip that.
    const QString before = WQLanguage::curLanguage();
    WQLanguage::setLanguage(QStringLiteral("zh-CN"));
    // The same moment, 5 March, is month-day with a dash in Chinese and day/month with a slash in
    // German. The text is made anew at each call, so changing the language is enough.
    EXPECT_TRUE(deposit.timeStr().contains("03-05 09:30")) << deposit.timeStr().toStdString();
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    EXPECT_TRUE(deposit.timeStr().contains("05/03 09:30")) << deposit.timeStr().toStdString();
    WQLanguage::setLanguage(before);
}

// Extra height needs both conditions. The steps take them away one at a time: first the credit is
// usable with a long remark, then unusable with it, then unusable without it.
TEST(WalletRecords, ChooserRowIsTallerOnlyForAnUnusableCreditWithAReason)
{
    CreditMo credit;
    credit.remark = QString(300, u'x');
    credit.canUse = true;
    EXPECT_EQ(credit.cellH(), 66) << "a usable credit keeps its row however long the remark";
    credit.canUse = false;
    EXPECT_GT(credit.cellH(), 66);
    credit.remark.clear();
    EXPECT_EQ(credit.cellH(), 66);
}

// A credit lists its products as codes separated by commas, and a code has to equal a whole entry.
TEST(WalletRecords, CreditCoversWholeProductCodesOnly)
{
    struct Case {
        const char* contracts;
        const char* code;
        bool covers;
    };
    // A plain substring search would wrongly accept EURUSD within "EURUSD2" and USD within
    // "XAUUSD,EURUSD". A space after the comma is ignored, so "XAUUSD, EURUSD" still covers
    // EURUSD.
    const Case cases[] = {{"", "AUDUSD", true},          {"XAUUSD,EURUSD", "EURUSD", true}, {"XAUUSD, EURUSD", "EURUSD", true},
                          {"EURUSD2", "EURUSD", false},  {"XAUUSD,EURUSD", "USD", false},   {"AUDUSD", "XAUUSD", false}};
    for (const Case& c : cases) {
        CreditMo credit;
        credit.contracts = QString::fromLatin1(c.contracts);
        EXPECT_EQ(credit.coversProduct(QString::fromLatin1(c.code)), c.covers) << c.contracts << " / " << c.code;
    }
}

TEST(WalletRecords, HistoryTotalsAreExactSumsRoundedUp)
{
    struct Case {
        const char* active;
        const char* used;
        const char* expire;
        const char* total;
        const char* available;
    };
    // In binary floating point 0.1 + 0.2 comes to slightly more than 0.3, and rounding that up
    // would show $0.31, so the sum has to be decimal. The last row shows that the available figure
    // is the active amount alone: 1 stays $1.00 with 3.5 used.
    const Case cases[] = {{"0.1", "0.2", "", "$0.30", "$0.10"},
                          {"2000.0049", "0", "0", "$2000.01", "$2000.01"},
                          {"", "", "", "$0.00", "$0.00"},
                          {"1", "3.5", "", "$4.50", "$1.00"}};
    for (const Case& c : cases) {
        WalletAmountInfoMo mo;
        mo.active = QString::fromLatin1(c.active);
        mo.used = QString::fromLatin1(c.used);
        mo.expire = QString::fromLatin1(c.expire);
        EXPECT_EQ(WalletHisView::totalText(mo), c.total) << c.active << " " << c.used;
        EXPECT_EQ(WalletHisView::availableText(mo), c.available) << c.active;
    }
}

TEST(WalletRecords, HistoryRecordTexts)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    const auto received = WalletReviceHisMo::objWithDict(json(R"({"status":1,"availableAmount":"1.5","beginTime":0})"));
    // Looks for the amount within a longer status text, so the wording around it is free to
    // change.
    EXPECT_TRUE(received->status_Ftm().contains("$1.5"));
    EXPECT_TRUE(received->beginTime_Ftm().isEmpty()) << "a time of 0 shows no date";
    // A status the record has no text for gives an empty string.
    EXPECT_TRUE(WalletReviceHisMo::objWithDict(json(R"({"status":9})"))->status_Ftm().isEmpty());
    // A negative time is treated like 0 and shows no date.
    const auto used = WalletUsedHisMo::objWithDict(json(R"({"useTime":-5})"));
    EXPECT_TRUE(used->useTime_Ftm().isEmpty());
}

TEST(WalletRecords, DepositRecords)
{
    // The first id is a number and the second is text, and the second method has no name or
    // prompt. Both must still become records.
    const auto methods = PaywayMO::objsWithList(QJsonDocument::fromJson(
        R"([{"methodId":7,"payName":"Card","prompt":"Instant","isDefault":true},{"methodId":"8"}])").toVariant().toList());
    ASSERT_EQ(methods.size(), 2);
    EXPECT_EQ(methods[0]->methodId, "7") << "a number id becomes its text";
    EXPECT_TRUE(methods[0]->isDefault);
    const auto dialog = RechargeDialogMO::objWithDict(json(R"({"moneyType":2,"extraCreditCountdown":1.5,
        "gifts":[{"rechargeAmount":"100","isDefault":true},{"rechargeAmount":"200"}]})"));
    EXPECT_EQ(dialog->moneyType, 2);
    // The countdown keeps its fraction, so it cannot be held as a whole number.
    EXPECT_DOUBLE_EQ(dialog->extraCreditCountdown, 1.5);
    ASSERT_EQ(dialog->gifts.size(), 2);
    EXPECT_TRUE(dialog->gifts[0]->isDefault);
    EXPECT_EQ(dialog->gifts[1]->rechargeAmount, "200");
}

} // namespace
