#include "OrderFixture.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/LotTypeCell.h"
#include "order/components/RebateMo.h"
#include "order/components/TipCell.h"

#include "foundation/QtPrinters.h"
#include "ui/LTPushButton.h"
#include "ui/WQLabel.h"

namespace {
QVariantList five()
{
    QVariantList out;
    for (int i = 0; i < 5; ++i) out.append(QVariantMap{{"DKStr_Left", QStringLiteral("1 : %1").arg((i + 1) * 100)}});
    return out;
}
} // namespace

struct LimitCase { bool isQuan; qint64 limitIdx; int rows; int firstDisabled; };
class VoucherLimit : public OrderTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(VoucherLimit, GreysRowsAboveTheLimitAndAddsTheNoteWhileItApplies)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 237));
    list.isQuan = GetParam().isQuan;
    list.limitIdx = GetParam().limitIdx;
    list.setList(five());
    ASSERT_EQ(list.numberOfRows(), GetParam().rows);
    for (int i = 0; i < 5; ++i) {
        auto* cell = qobject_cast<LotTypeCell*>(list.rowView(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isLimit(), GetParam().firstDisabled >= 0 && i >= GetParam().firstDisabled) << i;
    }
    if (GetParam().rows == 6) {
        EXPECT_NE(qobject_cast<TipCell*>(list.rowView(5)), nullptr);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, VoucherLimit, ::testing::Values(
    LimitCase{true, 0, 5, -1}, LimitCase{true, 2, 6, 3}, LimitCase{true, 5, 6, -1}, LimitCase{false, 2, 5, -1}));

TEST_F(OrderTest, BadgesFollowTheRebateLinesAndTheLotUnitIsAppended)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 129));
    auto line = std::make_shared<RebateMo>();
    line->text = QStringLiteral("Rebate $2");
    auto blank = std::make_shared<RebateMo>();
    list.needLot = true;
    list.setRebateArr({line, blank});
    list.setList(QVariantList{QVariantMap{{"DKStr_Left", "0.5"}}, QVariantMap{{"DKStr_Left", "1"}},
                              QVariantMap{{"DKStr_Left", "2"}, {"DKStr_Right", "200 oz"}}, QStringLiteral("not a row")});
    auto cell = [&](int i) { return qobject_cast<LotTypeCell*>(list.rowView(i)); };
    EXPECT_EQ(cell(0)->leftLab->text(), "0.5 lots");
    EXPECT_FALSE(cell(0)->rebateView->isHidden());
    EXPECT_TRUE(cell(1)->rebateView->isHidden());
    EXPECT_TRUE(cell(2)->rebateView->isHidden());
    EXPECT_EQ(cell(2)->leftLab->y(), 9);
    EXPECT_GT(cell(0)->leftLab->y(), 9);  // no second line: centred
    EXPECT_EQ(cell(3)->leftLab->text(), "");
}

TEST_F(OrderTest, APickRecordsTheChoiceAndHidesTheList)
{
    ChooseLotTypeView list(QRectF(0, 0, 216, 129));
    list.setList(five());
    list.show();
    int picks = 0;
    list.chooseAction = [&] { ++picks; };
    qobject_cast<LotTypeCell*>(list.rowView(3))->tapCellAction();
    EXPECT_EQ(list.selectIdx(), 3);
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(list.isHidden());
    EXPECT_TRUE(qobject_cast<LotTypeCell*>(list.rowView(3))->isSelect());
}
