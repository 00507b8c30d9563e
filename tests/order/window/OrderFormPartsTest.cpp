// The order forms' shared parts: which rebate each lot type gets, and the old mode's lot-count rows.
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include "foundation/WQLanguage.h"
#include "model/ProductInfoMO.h"
#include "model/ProductSpecsMO.h"
#include "order/components/RebateMo.h"
#include "order/panel/OrderFormParts.h"

#include <memory>
#include <vector>

namespace {

// Checks two helpers of the order forms as plain functions, without a widget or a broker.
// rebatesPerLotType lines a list of rebates up with a product's lot types by price, and
// lotCountList builds the rows of lot counts with the profit per point of each. The two builders
// make records with just the fields the checks need, and one parameterised body compares the
// rebates row by row, while separate tests cover a null product, a null lot type and a profit that
// is no number.
std::shared_ptr<ProductSpecsMO> specs(const QString& price, const QString& yk = QStringLiteral("0.5"))
{
    auto s = std::make_shared<ProductSpecsMO>();
    s->price = price;
    s->yk = yk;
    return s;
}

std::shared_ptr<RebateMo> rebate(const QString& price, const QString& value)
{
    auto r = std::make_shared<RebateMo>();
    r->price = price;
    r->rebate = value;
    return r;
}

struct RebateCase {
    const char* name;
    std::vector<const char*> lotTypePrices;
    std::vector<std::pair<const char*, const char*>> rebates;  // price, rebate; a null price is a null entry
    std::vector<const char*> expected;                        // one rebate per lot type; "" for an empty record
};

class RebatesPerLotType : public ::testing::TestWithParam<RebateCase> {};

TEST_P(RebatesPerLotType, EachLotTypeGetsTheRebateOfItsPrice)
{
    const RebateCase& c = GetParam();
    auto pmo = std::make_shared<ProductInfoMO>();
    // The lot types go in as the case lists them, and the result is compared in that same order.
    for (const char* p : c.lotTypePrices) pmo->specs.append(specs(QString::fromLatin1(p)));
    QList<std::shared_ptr<RebateMo>> rebates;
    for (const auto& [price, value] : c.rebates)
        rebates.append(price ? rebate(QString::fromLatin1(price), QString::fromLatin1(value)) : nullptr);

    const auto perType = OrderFormParts::rebatesPerLotType(pmo.get(), rebates);
    // A wrong size ends the test here, before the loop can index past the expected values. With no
    // rebates both sizes are 0 and the loop does not run.
    ASSERT_EQ(perType.size(), qsizetype(c.expected.size())) << c.name;
    for (qsizetype i = 0; i < perType.size(); ++i) {
        // A lot type without a rebate must still have a record, because the next line reads
        // through the pointer.
        ASSERT_NE(perType.at(i), nullptr) << c.name << " row " << i;
        EXPECT_EQ(perType.at(i)->rebate, QString::fromLatin1(c.expected.at(size_t(i)))) << c.name << " row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrderForms, RebatesPerLotType,
    ::testing::Values(RebateCase{"matched by price, not by position", {"100", "200"}, {{"200", "0.3"}, {"100", "0.5"}}, {"0.5", "0.3"}},
                      RebateCase{"a lot type without a rebate gets an empty one", {"100", "200", "300"}, {{"200", "0.3"}}, {"", "0.3", ""}},
                      RebateCase{"no rebates at all: nothing", {"100", "200"}, {}, {}},
                      RebateCase{"a null entry is passed over, the first match wins", {"100"}, {{nullptr, ""}, {"100", "0.1"}, {"100", "0.9"}}, {"0.1"}},
                      RebateCase{"rebates of prices no lot type has", {"100"}, {{"999", "0.4"}}, {""}}), TestSupport::CaseByName());

TEST(RebatesPerLotTypeWithoutProduct, IsEmpty)
{
    EXPECT_TRUE(OrderFormParts::rebatesPerLotType(nullptr, {rebate(QStringLiteral("100"), QStringLiteral("0.5"))}).isEmpty());
}

TEST(LotCountList, TwoHundredRowsWithTheProfitPerPointOfEachCount)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    const auto lotType = specs(QStringLiteral("100"), QStringLiteral("0.25"));
    const QVariantList rows = OrderFormParts::lotCountList(lotType.get(), QStringLiteral("USD"));
    ASSERT_EQ(rows.size(), 200);
    const auto row = [&](int i) { return rows.at(i).toMap(); };
    EXPECT_EQ(row(0).value("DKStr_Left").toString(), QStringLiteral("1 lots")) << "one space between the count and its unit";
    EXPECT_EQ(row(199).value("DKStr_Left").toString(), QStringLiteral("200 lots"));
    // Row 2 stands for three lots, so its profit is 3 x 0.25 = 0.75.
    EXPECT_EQ(row(2).value("DKStr_Right").toString(), WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {QStringLiteral("0.75"), QStringLiteral("USD")}));
    // 200 x 0.25 = 50, shown without trailing decimals.
    EXPECT_EQ(row(199).value("DKStr_Right").toString(), WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {QStringLiteral("50"), QStringLiteral("USD")}));
}

TEST(LotCountList, AProfitPerPointThatIsNoNumberShowsZeroAndNoLotTypeNoRows)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    // Text that is no number counts as zero, so the row of five lots shows 0 and the list keeps
    // its 200 rows.
    const auto broken = specs(QStringLiteral("100"), QStringLiteral("n/a"));
    const QVariantList rows = OrderFormParts::lotCountList(broken.get(), QStringLiteral("USD"));
    ASSERT_EQ(rows.size(), 200);
    EXPECT_EQ(rows.at(4).toMap().value("DKStr_Right").toString(),
              WQLanguage::localizedStr(QStringLiteral("LSK_3_10"), {QStringLiteral("0"), QStringLiteral("USD")}));
    EXPECT_TRUE(OrderFormParts::lotCountList(nullptr, QStringLiteral("USD")).isEmpty());
}

} // namespace
