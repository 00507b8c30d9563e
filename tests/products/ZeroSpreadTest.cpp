// The zero-spread offer rewrites quote keys, and the bar requests carry its type and codes.
#include "ProductsFixture.h"

#include "model/ZeroSpreadMo.h"
#include "net/RequestCenter.h"

#include <gtest/gtest.h>

namespace {

// Checks how a zero-spread offer turns a "market|code" key into the key to quote, and what a bar
// request sends while an offer is in force. NewOnlyKey runs a table: each row fills a fresh
// ZeroSpreadMo and the buy-line flag, then compares what newOnlyKey returns. SpreadBars puts
// offers into the hub, asks for bars through RequestCenter and reads the parameters the peer
// received. The flag and the hub's offer are shared state, so the first is reset after each row
// and the second ends as null.
struct KeyCase {
    const char* name;
    qint64 type;
    const char* specialCodes;
    const char* excludeCodes;
    bool buyLine;
    const char* key;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes instead of its name.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class NewOnlyKey : public ::testing::TestWithParam<KeyCase> {
protected:
    // The flag sits in a singleton and outlives the row; left true, it would add "|1" to keys in
    // later tests.
    void TearDown() override { LTPublicData::sharedData().buyLineTyp = false; }
};

TEST_P(NewOnlyKey, RewritesTheKeyForTheOffer)
{
    const KeyCase& c = GetParam();
    ZeroSpreadMo mo;
    mo.type = c.type;
    mo.specialCodes = QString::fromLatin1(c.specialCodes);
    mo.excludeCodes = QString::fromLatin1(c.excludeCodes);
    LTPublicData::sharedData().buyLineTyp = c.buyLine;
    EXPECT_EQ(mo.newOnlyKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.expected));
}

// Two suffixes can follow the code: the type if it is not 0, then "|1" for the buy line unless the
// suffix already contains it. So type 2 gives "|2|1", while "|1" and "|12" gain nothing. A
// matching special entry replaces the code and takes no type.
INSTANTIATE_TEST_SUITE_P(
    Offer, NewOnlyKey,
    ::testing::Values(
        KeyCase{"type0_keepsTheKey", 0, "", "", false, "QORVEX|EURUSD", "QORVEX|EURUSD"},
        KeyCase{"type2_appendsTheType", 2, "", "", false, "QORVEX|EURUSD", "QORVEX|EURUSD|2"},
        KeyCase{"excludedKey_staysPlain", 2, "", "QORVEX|EURUSD", false, "QORVEX|EURUSD", "QORVEX|EURUSD"},
        KeyCase{"otherKey_notExcluded", 2, "", "QORVEX|EURUSD", false, "QORVEX|GBPUSD", "QORVEX|GBPUSD|2"},
        // Exclusions compare whole keys: a longer code that merely contains the key is not excluded.
        KeyCase{"excludeComparesWholeKeys", 2, "", "QORVEX|EURUSDZ", false, "QORVEX|EURUSD", "QORVEX|EURUSD|2"},
        KeyCase{"excludeOfLongerKey_notByPrefix", 2, "", "QORVEX|EURUSD", false, "QORVEX|EURUSDZ", "QORVEX|EURUSDZ|2"},
        // Special codes keep the containment rule the quote feed relies on.
        KeyCase{"specialEntryContainingTheCode", 2, "EURUSDZ,XAUUSDZ", "", false, "QORVEX|EURUSD", "QORVEX|EURUSDZ"},
        KeyCase{"specialIgnoresExclusions", 2, "EURUSDZ,XAUUSDZ", "QORVEX|GBPUSD", false, "QORVEX|GBPUSD", "QORVEX|GBPUSD|2"},
        KeyCase{"buyLine_type2", 2, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|2|1"},
        KeyCase{"buyLine_type1_noSecondOne", 1, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|1"},
        KeyCase{"buyLine_type12_containsOne", 12, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|12"},
        KeyCase{"buyLine_type0", 0, "", "", true, "QORVEX|EURUSD", "QORVEX|EURUSD|1"},
        // "|1" is looked for after the product code only: a code starting with 1 still gets the buy line.
        KeyCase{"buyLine_codeStartingWithOne", 0, "", "", true, "QORVEX|1299", "QORVEX|1299|1"},
        KeyCase{"buyLine_codeStartingWithOne_type2", 2, "", "", true, "QORVEX|1299", "QORVEX|1299|2|1"}),
    [](const auto& info) { return std::string(info.param.name); });

class SpreadBars : public ProductsTest {};

TEST_F(SpreadBars, BarRequestsCarryTheOffersTypeAndCodes)
{
    struct Case {
        qint64 type;
        const char* special;
        const char* exclude;
        const char* codes;  // nullptr: no "spreadCodes"
    };
    // Special codes win over excluded ones: the second row sends "EURUSDZ" though both are set,
    // the third falls back to the exclusions.
    const Case cases[] = {{0, "", "", nullptr}, {2, "EURUSDZ", "QORVEX|GBPUSD", "EURUSDZ"}, {2, "", "QORVEX|GBPUSD", "QORVEX|GBPUSD"}};
    for (const Case& c : cases) {
        auto mo = std::make_shared<ZeroSpreadMo>();
        mo->type = c.type;
        mo->specialCodes = QString::fromLatin1(c.special);
        mo->excludeCodes = QString::fromLatin1(c.exclude);
        hub().setZeroSpread(mo);
        completion([](LTResponseBlock f) { RequestCenter::reqKLineCharts("QORVEX", "EURUSD", "min1", f); });
        const QJsonObject params = lastParams(peer, QStringLiteral("api/quotation/kChart/v2"));
        // The default of -1 tells a missing field from type 0, which must be sent.
        EXPECT_EQ(params.value("spreadType").toInteger(-1), c.type);
        if (c.codes) {
            EXPECT_EQ(params.value("spreadCodes").toString(), QString::fromLatin1(c.codes));
        } else {
            EXPECT_FALSE(params.contains("spreadCodes"));
        }
    }
    // No offer differs from an offer of type 0: the field is left out altogether.
    hub().setZeroSpread(nullptr);
    completion([](LTResponseBlock f) { RequestCenter::reqKLineCharts("QORVEX", "EURUSD", "min1", f); });
    EXPECT_FALSE(lastParams(peer, QStringLiteral("api/quotation/kChart/v2")).contains("spreadType"));
}

} // namespace
