/*
 * Checks how a StepTextFiled turns a press of its arrows into a new text, and how its enabled and
 * error states reach the arrow buttons. The table drives upDownValue directly, while the disabled
 * case goes through the UpDownView's own button action. The error flag and the enabled flag act on
 * the same down button, so the order in which they are set decides the result.
 */
#include "support/CaseNames.h"
#include "OrderFixture.h"

#include "order/components/StepTextFiled.h"
#include "order/components/UpDownView.h"

#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

#include "foundation/QtPrinters.h"

struct StepCase { const char* text; bool up; double step; double min; double max; const char* prefix; const char* out; };
class Stepping : public OrderTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, StepsClampsAndPrintsSixDigits)
{
    StepTextFiled field(QRectF(0, 0, 120, 24));
    const StepCase& c = GetParam();
    field.step = c.step;
    field.minValue = c.min;
    // A max of 0 in the table leaves the field's own maximum in place.
    if (c.max > 0) field.maxValue = c.max;
    field.prexString = QString::fromUtf8(c.prefix);
    field.txf->setText(QString::fromUtf8(c.text));
    int calls = 0;
    field.updownAction = [&](WQTextField*) { ++calls; };
    field.upDownValue(c.up);
    EXPECT_EQ(field.txf->text(), QString::fromUtf8(c.out));
    EXPECT_EQ(calls, 1);
}
// Down from 0.05 by 0.1 stops at 0, and 9.95 + 0.1 = 10.05 stops at 10. The prefix is cut off
// before counting and not put back. Six digits turn 123457.7 into 123458 and 1000000 into 1e+06.
// Unreadable text counts as 0, but an empty field stays empty and still calls the action once.
INSTANTIATE_TEST_SUITE_P(Cases, Stepping, ::testing::Values(
    StepCase{"1.2", true, 0.1, 0, 10, "", "1.3"}, StepCase{"0.05", false, 0.1, 0, 0, "", "0"},
    StepCase{"9.95", true, 0.1, 0, 10, "", "10"}, StepCase{"-$12.5", true, 0.5, 0, 0, "-$", "13"},
    StepCase{"123456.7", true, 1, 0, 0, "", "123458"}, StepCase{"999999", true, 1, 0, 0, "", "1e+06"},
    StepCase{"007", true, 0, 0, 0, "", "7"}, StepCase{"-5", true, 0, 0, 0, "", "0"},
    StepCase{"abc", true, 1, 0, 0, "", "1"}, StepCase{"abc", false, 1, 0, 0, "", "0"},
    StepCase{"", true, 1, 0, 0, "", ""}), TestSupport::CaseByFields());

TEST_F(OrderTest, ADisabledStepperIgnoresClicksAndShowsGreyArrows)
{
    StepTextFiled field(QRectF(0, 0, 120, 24));
    field.step = 1;
    field.txf->setText(QStringLiteral("3"));
    field.setIsEnable(false);
    field.updownView->btnAction(field.updownView->upBtn);
    EXPECT_EQ(field.txf->text(), "3");
    EXPECT_FALSE(field.updownView->isEnable());
}

TEST_F(OrderTest, AnErrorDisablesTheDownButtonUntilEnabledAgain)
{
    StepTextFiled field(QRectF(0, 0, 120, 24));
    field.setIsEnable(true);
    field.setIsError(true);
    EXPECT_FALSE(field.updownView->downBtn->isEnabled());
    // Clearing the error does not bring the button back; only setIsEnable(true) does.
    field.setIsError(false);
    EXPECT_FALSE(field.updownView->downBtn->isEnabled());
    field.setIsEnable(true);
    EXPECT_TRUE(field.updownView->downBtn->isEnabled());
    field.setIsError(true);
    // Disabling the field also drops an error that is still set.
    field.setIsEnable(false);
    EXPECT_FALSE(field.isError());
}
