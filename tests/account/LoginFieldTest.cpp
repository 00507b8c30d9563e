// The password box of the login window: the eye keeps the text, the clear button, Return and
// Shift-Return, and the icons of the types and themes.
#include "support/TestSupport.h"

#include "account/LoginField.h"
#include "account/LoginLineEdit.h"
#include "foundation/DayNightThemeManager.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace {

// A box holds two line edits and its type picks the one that shows: field() at first, fieldPass()
// once the type is 1. The icon name follows the type and the theme, so DL_Pwd by day turns into
// B_DL_Pwd after changeTheme(false) and changeThemeColor().
TEST(LoginField, ANewBoxLooksLikeTheEmailTypeUntilItsTypeIsSet)
{
    DayNightThemeManager::sharedData().changeTheme(true);
    LoginField box(QRectF(0, 0, 300, 30));
    EXPECT_EQ(box.tipImageName(), QStringLiteral("DL_Email"));
    // The box is never shown, so isVisible() would be false for both edits; isHidden() still tells
    // which one was hidden on purpose.
    EXPECT_FALSE(box.field()->isHidden());
    EXPECT_TRUE(box.eyeBtn()->isHidden());
    box.setFieldType(1);
    EXPECT_EQ(box.tipImageName(), QStringLiteral("DL_Pwd"));
    EXPECT_TRUE(box.field()->isHidden());
    EXPECT_FALSE(box.fieldPass()->isHidden());
    DayNightThemeManager::sharedData().changeTheme(false);
    box.changeThemeColor();
    EXPECT_EQ(box.tipImageName(), QStringLiteral("B_DL_Pwd"));
}

TEST(LoginField, TheEyeShowsAndHidesTheSameText)
{
    LoginField box(QRectF(0, 0, 300, 30));
    box.setFieldType(1);
    QTest::keyClicks(box.fieldPass(), QStringLiteral("abc"));
    box.eyeAction();
    EXPECT_TRUE(box.openEye());
    EXPECT_EQ(box.field()->text(), QStringLiteral("abc"));
    EXPECT_EQ(box.stringValue(), QStringLiteral("abc"));
    box.eyeAction();
    EXPECT_EQ(box.stringValue(), QStringLiteral("abc"));
    // Two toggles have closed the eye again, so this text is set while it is closed and the next
    // toggle must carry it over.
    box.setStringValue(QStringLiteral("secret1"));
    box.eyeAction();
    EXPECT_EQ(box.stringValue(), QStringLiteral("secret1"));
}

TEST(LoginField, ClearingEmptiesWithoutAnEditAndReturnCallsEnterOnceButShiftReturnDoesNot)
{
    LoginField box(QRectF(0, 0, 300, 30));
    box.setFieldType(1);
    int edits = 0, enters = 0;
    box.editBlock = [&](int kind, const QString&) { EXPECT_EQ(kind, 1); ++edits; };
    box.enterAction = [&] { ++enters; };
    QTest::keyClicks(box.fieldPass(), QStringLiteral("ab"));
    EXPECT_EQ(edits, 2);
    box.clearAction();
    EXPECT_TRUE(box.stringValue().isEmpty());
    EXPECT_EQ(edits, 2);
    // Shift-Return goes first: the count still at 0 proves it was ignored, and plain Return then
    // makes it 1.
    QTest::keyClick(box.fieldPass(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(enters, 0);
    QTest::keyClick(box.fieldPass(), Qt::Key_Return);
    EXPECT_EQ(enters, 1);
    box.setPlaceholder(QString());
    EXPECT_TRUE(box.field()->placeholderText().isEmpty());
}

} // namespace
