// Screens that are not built yet: every way the running client reaches one opens its small named
// placeholder window and records the call, so no click does nothing.
#include "ShellFixture.h"

#include "support/TestSupport.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/UserVipExInfoMo.h"
#include "shell/MainLeftBar.h"
#include "shell/PlaceholderWindow.h"
#include "shell/SchemeCenter.h"
#include "shell/SystemMenuConfig.h"
#include "shell/WindowCenter.h"
#include "ui/WQLabel.h"

#include <QImage>

#include <functional>
#include <memory>

namespace {

// Drives WindowCenter's static entry points and checks what they leave in shared state: a
// PlaceholderWindow found by its name's tag in LTPublicData, and an entry in the list of opened
// names. The tests look windows up there instead of using a return value, so leftovers of one step
// could satisfy the next; each entry case therefore starts by closing windows and clearing the
// names. The coach mark test opens no window: it sets flags in the user defaults and asks
// MaskGuide_notShow about the logged-in user.
class PlaceholderWindows : public ShellTest {
protected:
    void TearDown() override
    {
        // The shared data outlives the test, so a value left here would reach the next one.
        LTPublicData::sharedData().vipInfoMo = nullptr;
        ShellTest::TearDown();
    }
    static PlaceholderWindow* shownPlaceholder(const QString& name)
    {
        // The cast gives null both when nothing has the tag and when the window found is of
        // another type.
        return qobject_cast<PlaceholderWindow*>(LTPublicData::sharedData().windowWithStringTag(PlaceholderWindow::tagFor(name)));
    }
    static void closeAll()
    {
        // Works on a copy, because hiding a window may change winArr during the loop.
        const auto windows = LTPublicData::sharedData().winArr;
        for (const auto& w : windows)
            if (w) w->hideAction();
        TestSupport::spin(0);
    }
};

struct EntryCase {
    const char* entry;               // where the person clicks, or what the client runs
    const char* screen;              // the screen that opens there
    std::function<void()> open;
};

TEST_F(PlaceholderWindows, EveryEntryPointOfAnUnbuiltScreenOpensItsNamedWindow)
{
    logIn(QStringLiteral("10086"));
    const EntryCase cases[] = {
        {"quick tab: wallet", "QuickWalletWindow", [] { WindowCenter::showQuickWalletWindow({{"amount", "100"}}); }},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.entry);
        closeAll();
        // With the record emptied, the name found below can only come from this case's call.
        WindowCenter::clearOpened();
        c.open();
        PlaceholderWindow* window = shownPlaceholder(QLatin1String(c.screen));
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->nameLab->text(), QLatin1String(c.screen)) << "the window names its screen";
        EXPECT_TRUE(WindowCenter::openedNames().contains(QLatin1String(c.screen))) << "the call is recorded";
    }
    // Starts with no window open, so null below means that this call opened none.
    closeAll();
    WindowCenter::showUpdateWindow({{"v", "0.0.1"}});
    EXPECT_EQ(shownPlaceholder(QStringLiteral("UpdateWindow")), nullptr) << "an older version is not offered";
}

TEST_F(PlaceholderWindows, ASecondOpeningReusesTheShownWindowAndItsCloseHidesIt)
{
    WindowCenter::showQuickWalletWindow({});
    PlaceholderWindow* first = shownPlaceholder(QStringLiteral("QuickWalletWindow"));
    ASSERT_NE(first, nullptr);
    WindowCenter::showQuickWalletWindow({{"amount", "5"}});
    EXPECT_EQ(shownPlaceholder(QStringLiteral("QuickWalletWindow")), first);
    first->hideAction();
    TestSupport::spin(0);
    // The lookup goes by tag, so null shows that a hidden window can no longer be found, not just
    // that it is invisible.
    EXPECT_EQ(shownPlaceholder(QStringLiteral("QuickWalletWindow")), nullptr);
}

TEST_F(PlaceholderWindows, PlaceholderNamesItsScreen)
{
    WindowCenter::showQuickWalletWindow({});
    PlaceholderWindow* window = shownPlaceholder(QStringLiteral("QuickWalletWindow"));
    ASSERT_NE(window, nullptr);
    const QString path = TestSupport::saveScreenshot(window, QStringLiteral("placeholder-QuickWalletWindow"));
    const QImage shot = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    // The name is drawn: the label's area is not one flat colour.
    const QRect label(window->nameLab->mapTo(window, QPoint(0, 0)), window->nameLab->size());
    // The screenshot may have more pixels than the window has logical units: a 300 wide window
    // saved 600 wide gives scale 2, and a label at x 20 starts at pixel 40.
    const double scale = double(shot.width()) / window->width();
    const QRect area(QPoint(int(label.left() * scale), int(label.top() * scale)), label.size() * scale);
    ASSERT_TRUE(shot.rect().contains(area));
    bool drawn = false;
    // The label's corner stands for the background; the first pixel that differs ends both loops.
    const QRgb ground = shot.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom() && !drawn; ++y)
        for (int x = area.left(); x <= area.right() && !drawn; ++x) drawn = shot.pixel(x, y) != ground;
    EXPECT_TRUE(drawn);
}

struct CoachCase {
    const char* uid;        // logged-in user, empty for nobody
    const char* storedKey;  // the flag set in the defaults, empty for none
    qint64 type;
    bool notShown;
};

TEST_F(PlaceholderWindows, CoachMarkIsNotShownUntilThisUsersFlagIsSet)
{
    // Types 7 and 5 have key names of their own, while 28 uses its number. Another user's flag or
    // another type's flag does not count, and with nobody logged in even a key with an empty user
    // part leaves the mark hidden.
    const CoachCase cases[] = {
        {"1001", "", 7, true},
        {"1001", "UDK_MG_Recharge_1001", 7, false},
        {"1001", "UDK_MG_Recharge_1002", 7, true},
        {"1001", "UDK_MG_Hold_1001", 5, false},
        {"1001", "MaskGuideType_28_1001", 28, false},
        {"1001", "MaskGuideType_28_1001", 27, true},
        {"", "UDK_MG_Recharge_", 7, true},
    };
    for (const CoachCase& c : cases) {
        SCOPED_TRACE(std::string(c.storedKey) + " " + std::to_string(c.type));
        if (*c.uid) logIn(QLatin1String(c.uid));
        else logOut();
        if (*c.storedKey) NSUserDefaults_LT::lt_setObj(true, QLatin1String(c.storedKey));
        EXPECT_EQ(WindowCenter::MaskGuide_notShow(c.type), c.notShown);
        // A flag left behind would spoil later rows: UDK_MG_Recharge_1001 from the second row
        // would turn the third row's expected true into false.
        if (*c.storedKey) NSUserDefaults_LT::lt_removeObjFoKey(QLatin1String(c.storedKey));
    }
}

} // namespace
