#include "OrderFixture.h"

#include "order/components/ChooseLotTypeView.h"
#include "order/components/MarketTypeLotView.h"
#include "order/components/MarketTypeLotView_Old.h"
#include "order/components/RebateMo.h"
#include "order/components/UpDownView.h"

#include "foundation/QtPrinters.h"
#include "ui/LTPushButton.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

QVariantList types(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out.append(QVariantMap{{"DKStr_Left", QStringLiteral("%1 Lot").arg(i + 1)}, {"DKStr_Right", QStringLiteral("%1 oz").arg(i + 1)}});
    return out;
}

std::shared_ptr<RebateMo> line(const char* rebate, const char* text)
{
    auto r = std::make_shared<RebateMo>();
    r->rebate = QString::fromUtf8(rebate);
    r->text = QString::fromUtf8(text);
    return r;
}

class TypeRow : public OrderTest {
protected:
    QWidget host;
    MarketTypeLotView* row = new MarketTypeLotView(QRectF(0, 0, 216, 48), &host);
    int picks = 0;
    void SetUp() override
    {
        OrderTest::SetUp();
        row->chooseIdxAction = [this] { ++picks; };
    }
};

} // namespace

TEST_F(TypeRow, TheStepperStopsAtTheEnds)
{
    row->setList(types(3));
    row->setSelectIdx(0);
    EXPECT_FALSE(row->updownView->downBtn->isEnabled());
    EXPECT_TRUE(row->updownView->upBtn->isEnabled());
    row->setSelectIdx(2);
    EXPECT_FALSE(row->updownView->upBtn->isEnabled());
    row->setSelectIdx(1);
    row->moreAction();
    ASSERT_FALSE(row->chooseView()->isHidden());
    row->upAction();
    EXPECT_EQ(row->selectIdx(), 2);
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(row->chooseView()->isHidden());
    EXPECT_EQ(row->details_leftLab->text(), "3 Lot");
    EXPECT_EQ(row->rightLab->text(), "3 oz");
}

TEST_F(TypeRow, AnEmptyListDisablesBothStepperButtons)
{
    row->setList({});
    row->setSelectIdx(0);
    EXPECT_FALSE(row->updownView->upBtn->isEnabled());
    EXPECT_FALSE(row->updownView->downBtn->isEnabled());
}

TEST_F(TypeRow, ALongListOpensAtMost129High)
{
    row->setList(types(200));
    row->moreAction();
    EXPECT_EQ(row->chooseView()->height(), 129);
}

TEST_F(TypeRow, TheRebateFollowsTheChosenTypeAndVoucherPayment)
{
    row->setList(types(3));
    row->setRebateArr({line("1.5", "Rebate $1.5"), line("2", ""), line("3", "Rebate $3")});
    row->setSelectIdx(0);
    EXPECT_EQ(row->rebate, "1.5");
    EXPECT_FALSE(row->rebateView->isHidden());
    row->setSelectIdx(1);
    EXPECT_EQ(row->rebate, "");
    EXPECT_TRUE(row->rebateView->isHidden());
    row->setSelectIdx(2);
    row->setIsQuan(true);
    EXPECT_TRUE(row->rebateView->isHidden());
    row->setIsQuan(false);
    EXPECT_FALSE(row->rebateView->isHidden());
    row->setRebateArr({});
    EXPECT_EQ(row->rebate, "");
}

TEST_F(TypeRow, NotDealableClearsTheCaptionsUntilTheNextRefresh)
{
    row->setList(types(2));
    row->setIsNoDeal(true);
    EXPECT_EQ(row->details_leftLab->text(), "");
    row->setIsNoDeal(false);
    row->setSelectIdx(1);
    EXPECT_EQ(row->details_leftLab->text(), "2 Lot");
}

TEST_F(TypeRow, TheNewUserRowNeverOpensItsList)
{
    row->type = 8;
    row->newbieConfig();
    row->setList(types(3));
    row->moreAction();
    EXPECT_TRUE(row->chooseView()->isHidden());
}

// ---------------------------------------------------------------- the earlier one-line row

TEST_F(OrderTest, TheOneLineRowClosesOnItsOwnClickOnly)
{
    QWidget host;
    auto* row = new MarketTypeLotView_Old(QRectF(0, 0, 240, 24), &host);
    row->setList(types(3));
    row->moreAction();
    ASSERT_FALSE(row->chooseView()->isHidden());
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    EXPECT_FALSE(row->chooseView()->isHidden());
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(row, &press);
    EXPECT_TRUE(row->chooseView()->isHidden());
}

TEST_F(OrderTest, TheOneLineRowStepsAndShowsBothCaptions)
{
    QWidget host;
    auto* row = new MarketTypeLotView_Old(QRectF(0, 0, 240, 24), &host);
    int picks = 0;
    row->chooseIdxAction = [&] { ++picks; };
    row->setList(types(2));
    row->updownView->upDownAction(true);
    row->updownView->upDownAction(true);
    EXPECT_EQ(row->selectIdx(), 1);
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(row->details_leftLab->text(), "2 Lot");
    EXPECT_EQ(row->details_rightLab->text(), "2 oz");
    row->setIsNoDeal(true);
    EXPECT_EQ(row->details_rightLab->text(), "");
}
