/*
 * Drives a PLSubView through its setters and reads its child widgets directly, with no broker
 * involved. State set by one call has to survive or give way to the next, so the order of calls
 * within a test matters.
 */
#include "OrderFixture.h"

#include "order/components/PLSubView.h"

#include "foundation/QtPrinters.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

TEST_F(OrderTest, DisablingAllShowsNoneAndEnablingKeepsIt)
{
    PLSubView view(QRectF(0, 0, 100, 24));
    view.setContent(QStringLiteral("12"));
    view.setDisableAll(true);
    EXPECT_EQ(view.cvLab->text(), "None");
    EXPECT_FALSE(view.addBtn->isEnabled());
    EXPECT_FALSE(view.cvLab->isEnabled());
    view.setDisableAll(false);
    EXPECT_TRUE(view.subBtn->isEnabled());
    EXPECT_EQ(view.cvLab->text(), "None");
}

TEST_F(OrderTest, AnErrorBelowTheMinimumDisablesMinusAndEnablesPlus)
{
    PLSubView view(QRectF(0, 0, 100, 24));
    view.setDisableAdd(true);
    view.configErrorMin(true, false);
    EXPECT_TRUE(view.addBtn->isEnabled());
    EXPECT_FALSE(view.subBtn->isEnabled());
    QList<bool> clicks;
    view.addSubBlock = [&](bool add) { clicks << add; };
    // Calling the actions directly passes by the buttons' enabled state, so the block still hears
    // the minus press as false.
    view.addAction();
    view.subAction();
    EXPECT_EQ(clicks, (QList<bool>{true, false}));
}

TEST_F(OrderTest, EitherRecordsFlagSwitchesToTheWideLayout)
{
    PLSubView view(QRectF(0, 0, 160, 24));
    view.setFromHoldRecord(false);
    // The 160 wide view keeps 53 on the left and gives bgv the rest, 160 - 53 = 107.
    EXPECT_EQ(view.bgv->geometry(), QRect(53, 0, 107, 24));
}
