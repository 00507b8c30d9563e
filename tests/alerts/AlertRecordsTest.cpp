// The records of the alerts and the message centre, and the figures their screens derive.
#include "support/CaseNames.h"
#include "alerts/MAlertChangeCell.h"
#include "alerts/MsgMoMarket.h"
#include "alerts/MsgMoMessage.h"
#include "alerts/MsgMoTrade.h"
#include "alerts/MsgTabBtn.h"
#include "alerts/MsgWindow.h"
#include "foundation/WQLanguage.h"
#include "model/MAlertSetMO.h"
#include "model/RemindMO.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

// Text that fails to parse gives a null document and so an empty map. A slip in a test literal
// therefore shows up as missing fields, not as a parse error.
QVariantMap json(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).toVariant().toMap(); }

TEST(AlertRecords, TagsAndSettingKeys)
{
    // The pid arrives as a JSON number but is expected back as text in the tag. 10231 becomes
    // "Remind_10231".
    const auto mo = RemindMO::objWithDict(json(R"({"pid": 10231, "buyType": 0})"));
    EXPECT_EQ(mo->pid_fmt(), "Remind_10231");
    EXPECT_FALSE(mo->isSell()) << "a new record shows as the buy side";
    EXPECT_EQ(MAlertSetMO::keyFromCode(QStringLiteral("EURUSD")), "___EURUSD,");
}

// `index` is the expected position of `stored` among the choices, with -1 for no match. `choices`
// is the expected number of entries.
struct ToleranceCase {
    const char* setting;
    const char* stored;
    qsizetype index;
    int choices;
};
class Tolerances : public ::testing::TestWithParam<ToleranceCase> {};

// The stored tolerance is matched by its value, not its spelling: "10.0" finds "10" at index 1,
// and "10" finds "10.0" there too. A value that is not listed, or an empty one, gives -1.
TEST_P(Tolerances, MatchAsThirtyTwoBitFloats)
{
    const auto set = MAlertSetMO::objWithDict(json(GetParam().setting));
    // Both lists must have the same length, otherwise an index found in one would point at the
    // wrong entry of the other.
    EXPECT_EQ(set->pointList_fmt0().size(), GetParam().choices);
    EXPECT_EQ(set->pointList_fmt().size(), GetParam().choices);
    EXPECT_EQ(set->indexOfTolerance(QString::fromLatin1(GetParam().stored)), GetParam().index);
}
TEST(Tolerances, ChoicesShowTheNumberAndTheUnitApart)
{
    const auto set = MAlertSetMO::objWithDict(json(R"({"pointListStr": "5,20"})"));
    const QString unit = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_13"));
    EXPECT_EQ(set->pointList_fmt(), (QStringList{QStringLiteral("5 ") + unit, QStringLiteral("20 ") + unit}));
}

// A missing pointListStr gives no choices, while an empty one gives a single choice, and neither
// matches "10".
INSTANTIATE_TEST_SUITE_P(Settings, Tolerances, ::testing::Values(
    ToleranceCase{R"({"pointListStr": "5,10,20"})", "10.0", 1, 3}, ToleranceCase{R"({"pointListStr": "5,10.0,20"})", "10", 1, 3},
    ToleranceCase{R"({"pointListStr": "5,10,20"})", "15", -1, 3}, ToleranceCase{R"({"pointListStr": "5,10,20"})", "", -1, 3},
    ToleranceCase{R"({"code": "EURUSD"})", "10", -1, 0}, ToleranceCase{R"({"pointListStr": ""})", "10", -1, 1}), TestSupport::CaseByFields());

// A time of zero is not treated as "no expiry": it is formatted as the epoch itself.
TEST(AlertRecords, ExpiryIsMillisecondsInTheSystemZone)
{
    const auto mo = RemindMO::objWithDict(json(R"({"expirationTime": 0})"));
    // fromSecsSinceEpoch yields local time, so the expected text follows the machine's zone and
    // the test passes in any of them.
    const QString start = QDateTime::fromSecsSinceEpoch(0).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    EXPECT_EQ(mo->expirationTime_ftm(), start);
    // The field counts milliseconds, so this is 1'765'000'000 seconds. A double holds the 13-digit
    // number exactly.
    mo->expirationTime = 1'765'000'000'000.0;
    EXPECT_EQ(mo->expirationTime_ftm(), QDateTime::fromSecsSinceEpoch(1'765'000'000).toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

// The band is the price plus and minus the number in `pip` times `step` times `calculatePoint`.
// For 1.23456 with "5 Points", 0.00001 and 10, the distance is 0.0005, which gives 1.23406 and
// 1.23506.
struct BandCase {
    const char* price;
    const char* pip;
    const char* step;
    double calculatePoint;
    const char* sample;
    const char* low;
    const char* high;
};
class Band : public ::testing::TestWithParam<BandCase> {};

// The number is read from `pip` with or without a space before "Points". A zero or empty price
// gives "-" at both ends, and 2400 gains two decimals in its ends.
TEST_P(Band, SpansTheTolerancePointsAroundThePrice)
{
    const auto& c = GetParam();
    EXPECT_EQ(MAlertChangeCell::bandEnds(c.price, c.pip, c.step, c.calculatePoint, c.sample), (QStringList{c.low, c.high}));
}
INSTANTIATE_TEST_SUITE_P(Prices, Band, ::testing::Values(
    BandCase{"1.2345", "10Points", "0.0001", 1, "1.2000", "1.2335", "1.2355"},
    BandCase{"1.23456", "5 Points", "0.00001", 10, "1.08500", "1.23406", "1.23506"},
    BandCase{"2400", "20Points", "0.01", 1, "2350.50", "2399.80", "2400.20"},
    BandCase{"0", "10Points", "0.0001", 1, "1.2000", "-", "-"}, BandCase{"", "10Points", "0.0001", 1, "1.2", "-", "-"},
    // Typed digits past a 32-bit float's precision stay exact.
    BandCase{"12345.12345", "10Points", "0.00001", 1, "1.00000", "12345.12335", "12345.12355"}), TestSupport::CaseByFields());

struct PlCase {
    const char* received;
    const char* shown;
    bool loss;
};
class ProfitText : public ::testing::TestWithParam<PlCase> {};

// The digits are kept as received and a minus moves in front of the dollar sign, so "-3.20" shows
// as "-$3.20". Empty text and "<null>" show nothing, zero counts as a gain, and text that is no
// number still passes through.
TEST_P(ProfitText, SignAndDollarAroundTheReceivedDigits)
{
    MsgMoTrade mo;
    mo.profitLoss = QString::fromLatin1(GetParam().received);
    EXPECT_EQ(mo.pl_fmt(), GetParam().shown);
    EXPECT_EQ(mo.isLoss(), GetParam().loss);
}
INSTANTIATE_TEST_SUITE_P(Trades, ProfitText, ::testing::Values(
    PlCase{"", "", false}, PlCase{"<null>", "", false}, PlCase{"0.00", "+$0.00", false}, PlCase{"0", "+$0", false},
    PlCase{"-0.5", "-$0.5", true}, PlCase{"-3.20", "-$3.20", true}, PlCase{"12.50", "+$12.50", false}, PlCase{"abc", "+$abc", false}), TestSupport::CaseByFields());

// The two records differ both in unit and in JSON type, a number of seconds against a string of
// milliseconds.
TEST(MessageRecords, SecondsAndMillisecondsShowTheSameTime)
{
    const auto s = MsgMoMarket::objWithDict(json(R"({"createTime": 1765000000})"));
    const auto ms = MsgMoMarket::objWithDict(json(R"({"createTime": "1765000000000"})"));
    // Without this check, two empty texts would pass the comparison below.
    EXPECT_FALSE(s->time_fmt().isEmpty());
    EXPECT_EQ(s->time_fmt(), ms->time_fmt());
}

// The map carries a cashOutType of false for all the types, so types 1 and 2 pass only if that
// entry is ignored.
TEST(MessageRecords, CashOutComesFromTheTypeOnly)
{
    for (int type : {0, 1, 2, 3, 5, 9}) {
        const auto mo = MsgMoMessage::objWithDict(QVariantMap{{"type", type}, {"cashOutType", false}, {"cashOutOrderNum", "W1"}});
        EXPECT_EQ(mo->cashOutType(), type == 1 || type == 2) << type;
        EXPECT_FALSE(mo->closeDialog);
        EXPECT_EQ(mo->cashOutStr_fmt(), "Serial number:W1");
    }
}

struct BadgeCase {
    const char* count;
    const char* shown;
    bool badge;
    bool circle;
};
class Badges : public ::testing::TestWithParam<BadgeCase> {};

// The count goes through str_fmt first, so "100" reaches the button as "99+". A count of "0" is
// kept as the button's text but draws no badge.
TEST_P(Badges, CircleBelowTenPillFromTenNoneBelowOne)
{
    MsgTabBtn btn;
    btn.resize(102, 63);
    btn.setUnRead(MsgWindow::str_fmt(QString::fromLatin1(GetParam().count)));
    EXPECT_EQ(btn.unRead(), GetParam().shown);
    EXPECT_EQ(btn.badgeShown(), GetParam().badge);
    if (GetParam().badge) {
        EXPECT_EQ(btn.badgeRect().height(), 12);
        // The height is fixed at 12, so a width of 12 means a circle and any other width means a
        // pill.
        EXPECT_EQ(btn.badgeRect().width() == 12, GetParam().circle);
    }
}
INSTANTIATE_TEST_SUITE_P(Counts, Badges, ::testing::Values(
    BadgeCase{"100", "99+", true, false}, BadgeCase{"250", "99+", true, false}, BadgeCase{"99", "99", true, false},
    BadgeCase{"7", "7", true, true}, BadgeCase{"0", "0", false, false}, BadgeCase{"", "", false, false}), TestSupport::CaseByFields());

} // namespace
