// The voucher summary of the new-user screens: its lists read into records, and the flags the
// screens decide by.
#include "model/CouponListBannerMo.h"
#include "model/CouponListMo.h"
#include "model/CouponMo.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

// Works for a top-level array as well as an object. A parse error is recorded as a test failure
// but does not stop the test, since the fatal ASSERT macros cannot be used in a function that
// returns a value.
QVariant json(const char* text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return doc.toVariant();
}

// Tells which of the two builders a case goes through: the bare gift list, which holds offers
// alone, or the summary object, which can hold vouchers and offers.
enum class Built { FromGiftList, FromObject };

// One input with the list sizes and flags expected from it. The name also becomes the test's name,
// so it must be unique and consist of letters, digits and underscores.
struct SummaryCase {
    const char* name;
    Built built;
    const char* json;
    qsizetype balances;
    qsizetype vouchers;
    bool isNew;
    bool isNone;
    bool showCoupon;
};

// Lets GoogleTest print a failing case by its name instead of dumping its bytes. It has to stay in
// the namespace of SummaryCase to be found by argument lookup.
std::ostream& operator<<(std::ostream& os, const SummaryCase& c) { return os << c.name; }

class SummaryFlags : public ::testing::TestWithParam<SummaryCase> {};

// In these cases isNew follows the offers alone, and isNone needs both lists to be empty. A
// deposit offer, type 3, turns showCoupon on.
TEST_P(SummaryFlags, FollowTheOffersAndVouchers)
{
    const SummaryCase& c = GetParam();
    const QVariant value = json(c.json);
    // The gift list is unpacked to a list first, while the object builder takes the variant as it
    // is.
    const auto mo = c.built == Built::FromGiftList ? CouponMo::objWithList(value.toList()) : CouponMo::objWithDict(value);
    EXPECT_EQ(mo->balances.size(), c.balances);
    EXPECT_EQ(mo->voucherList.size(), c.vouchers);
    EXPECT_EQ(mo->isNew(), c.isNew);
    EXPECT_EQ(mo->isNone(), c.isNone);
    EXPECT_EQ(mo->showCoupon(), c.showCoupon);
}

// Missing, null, empty and wrongly typed lists all count as empty. In the mixed gift list only the
// last of five entries is an object, so one offer remains. A lone voucher with status 0 shows the
// coupon without making the user new; a voucher with status 1 beside a type 1 offer does not show
// it.
INSTANTIATE_TEST_SUITE_P(Summary, SummaryFlags, ::testing::Values(
    SummaryCase{"EmptyGiftList", Built::FromGiftList, "[]", 0, 0, false, true, false},
    SummaryCase{"GiftListOfOnlyOrderAndBalanceOffers", Built::FromGiftList, R"([{"type":1},{"type":2}])", 2, 0, true, false, false},
    SummaryCase{"GiftListWithADepositOffer", Built::FromGiftList, R"([{"type":1},{"type":2},{"type":3}])", 3, 0, true, false, true},
    SummaryCase{"GiftListSkipsWhatIsNoObject", Built::FromGiftList, R"([1,"x",null,[],{"type":3}])", 1, 0, true, false, true},
    SummaryCase{"ObjectWithoutLists", Built::FromObject, "{}", 0, 0, false, true, false},
    SummaryCase{"ObjectWithAnEmptyVoucherList", Built::FromObject, R"({"voucherList":[]})", 0, 0, false, true, false},
    SummaryCase{"ObjectWithNullLists", Built::FromObject, R"({"voucherList":null,"balances":null})", 0, 0, false, true, false},
    SummaryCase{"ObjectWithListsThatAreNoArrays", Built::FromObject, R"({"voucherList":"a","balances":{"type":3}})", 0, 0, false, true, false},
    SummaryCase{"ObjectWithVouchersOnly", Built::FromObject, R"({"voucherList":[{"status":0}]})", 0, 1, false, false, true},
    SummaryCase{"ObjectWithOffersTheVouchersDoNotCountFor", Built::FromObject,
                R"({"voucherList":[{"status":1}],"balances":[{"type":1}]})", 1, 1, true, false, false},
    SummaryCase{"ObjectWithADepositOffer", Built::FromObject, R"({"balances":[{"type":2},{"type":3}]})", 2, 0, true, false, true}),
    [](const ::testing::TestParamInfo<SummaryCase>& info) { return std::string(info.param.name); });

// The text between the two vouchers must be dropped without leaving a gap or a null record, so v-2
// moves up to index 1. Offers keep the order of the reply, type 3 before type 1, and are not
// sorted.
TEST(CouponSummary, AnObjectGivesRecordsInOrder)
{
    const auto mo = CouponMo::objWithDict(json(R"({
        "amount": "30.5", "message": "Two vouchers", "finishAyAmount": "5",
        "voucherList": [
            {"voucherId": "v-1", "amount": "10", "status": 1, "voucherType": 0, "endTime": 1767225600000, "isNewIcon": true},
            "not a voucher",
            {"voucherId": "v-2", "amount": "20.5", "status": 4, "voucherType": 3, "title": "Deposit gift"}
        ],
        "balances": [
            {"type": 3, "amount": "100", "title": "Deposit 500", "rechargeAmountSort": "500", "currency": "USD"},
            {"type": 1, "amount": "10", "title": "First order"}
        ]
    })"));
    EXPECT_EQ(mo->amount, QStringLiteral("30.5"));
    EXPECT_EQ(mo->message, QStringLiteral("Two vouchers"));
    EXPECT_EQ(mo->finishAyAmount, QStringLiteral("5"));

    // The size and the pointers are checked with ASSERT, because the lines below index the list
    // and dereference its records; a short list then ends the test instead of crashing it.
    ASSERT_EQ(mo->voucherList.size(), 2);
    ASSERT_TRUE(mo->voucherList.at(0) && mo->voucherList.at(1));
    EXPECT_EQ(mo->voucherList.at(0)->voucherId, QStringLiteral("v-1"));
    EXPECT_EQ(mo->voucherList.at(0)->status, 1);
    // This millisecond time is too large for 32 bits but well below 2^53, so a double holds it
    // exactly and a plain equality check is sound.
    EXPECT_EQ(mo->voucherList.at(0)->endTime, 1767225600000.0);
    EXPECT_TRUE(mo->voucherList.at(0)->isNewIcon);
    EXPECT_EQ(mo->voucherList.at(1)->voucherId, QStringLiteral("v-2"));
    EXPECT_EQ(mo->voucherList.at(1)->voucherType, 3);
    EXPECT_EQ(mo->voucherList.at(1)->amount, QStringLiteral("20.5"));

    ASSERT_EQ(mo->balances.size(), 2);
    ASSERT_TRUE(mo->balances.at(0) && mo->balances.at(1));
    EXPECT_EQ(mo->balances.at(0)->type, 3);
    EXPECT_EQ(mo->balances.at(0)->title, QStringLiteral("Deposit 500"));
    EXPECT_EQ(mo->balances.at(0)->rechargeAmountSort, QStringLiteral("500"));
    EXPECT_EQ(mo->balances.at(0)->currency, QStringLiteral("USD"));
    EXPECT_EQ(mo->balances.at(1)->type, 1);
    EXPECT_EQ(mo->balances.at(1)->title, QStringLiteral("First order"));

    // Written back and read again, the lists keep their records and order.
    const auto again = CouponMo::objWithDict(mo->objToDict());
    ASSERT_EQ(again->voucherList.size(), 2);
    EXPECT_EQ(again->voucherList.at(1)->voucherId, QStringLiteral("v-2"));
    ASSERT_EQ(again->balances.size(), 2);
    EXPECT_EQ(again->balances.at(1)->title, QStringLiteral("First order"));
    // Comparing the two written forms also covers the fields that are not checked one by one, such
    // as the voucher's end time.
    EXPECT_EQ(again->objToDict(), mo->objToDict());
}

// A bare list carries no summary texts, so these must be null, not just empty: isNull() is false
// for an empty string that was set. The voucher list stays empty too.
TEST(CouponSummary, TheGiftListFillsOnlyTheOffers)
{
    const auto mo = CouponMo::objWithList(json(R"([{"type":3,"amount":"50","title":"A"},{"type":2,"title":"B"}])").toList());
    ASSERT_EQ(mo->balances.size(), 2);
    EXPECT_EQ(mo->balances.at(0)->title, QStringLiteral("A"));
    EXPECT_EQ(mo->balances.at(0)->amount, QStringLiteral("50"));
    EXPECT_EQ(mo->balances.at(1)->title, QStringLiteral("B"));
    EXPECT_TRUE(mo->voucherList.isEmpty());
    EXPECT_TRUE(mo->amount.isNull());
    EXPECT_TRUE(mo->message.isNull());
    EXPECT_TRUE(mo->finishAyAmount.isNull());
}

} // namespace
