// The ☰ menu of the top bar and Qt's tooltips in the day and night colours, and again after a
// theme change while they are open.
#include "foundation/DayNightThemeManager.h"
#include "foundation/QtPrinters.h"
#include "shell/MenuBarButton.h"
#include "support/TestSupport.h"
#include "ui/ThemedPopups.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QToolTip>

#include <cstdlib>

namespace {

// Judges popup colours mainly by the pixels of grabbed images. The fixture puts a menu bar on a
// host widget, hands it to a MenuBarButton and installs ThemedPopups; the test then switches the
// shared theme, opens each popup, grabs it and compares it with the colours the theme gives at
// that moment. The tolerance set here decides every pixel match in shareOf and contains. Since the
// theme manager is shared, the fixture notes the theme at the start and restores it at the end.
bool near(const QColor& a, const QColor& b)
{
    // The three channel differences are added up, so 4 + 4 + 4 still matches, while 13 in one
    // channel alone does not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 12;
}

// How much of the image has the colour, in hundredths.
int shareOf(const QImage& image, const QColor& colour)
{
    qint64 hits = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour)) ++hits;
    // The division rounds down, so 399 hits in 1000 pixels give 39 and miss a floor of 40. An
    // empty image gives 0, as the divisor is at least 1.
    return int(hits * 100 / std::max<qint64>(1, qint64(image.width()) * image.height()));
}

// One matching pixel is enough, which suits thin text whose share could round down to 0.
bool contains(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour)) return true;
    return false;
}

// QTipLabel is private to Qt, so the tooltip is recognised by class name; a hidden one does not
// count.
QWidget* shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) return w;
    return nullptr;
}

class PopupTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        wasDay = theme().isDay();
        host.resize(300, 200);
        bar = new QMenuBar(&host);
        // The test picks menus by position, this one as the first and Help as the last, so a menu
        // added after Help would change which one it opens.
        QMenu* app = bar->addMenu(QStringLiteral("Qorvex Vantro"));
        app->addAction(QStringLiteral("About Qorvex Vantro"));
        app->addSeparator();
        app->addAction(QStringLiteral("Quit Qorvex Vantro"));
        QMenu* help = bar->addMenu(QStringLiteral("Help"));
        help->addAction(QStringLiteral("Customer service"));
        help->addSeparator();
        // Disabled so that the test has an item to find in the Medium_Title colour.
        help->addAction(QStringLiteral("Messages (none yet)"))->setEnabled(false);
        MenuBarButton::exportMenuBar(bar);
        button = new MenuBarButton(bar, &host);
        button->move(10, 10);
        host.show();
        ThemedPopups::install();
    }
    void TearDown() override
    {
        // The tooltip belongs to the application, not to this fixture, and could stay up into the
        // next test.
        QToolTip::hideText();
        theme().changeTheme(wasDay);
    }
    static DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

    QWidget host;
    // Owned by host as its Qt parent, so it is not deleted here.
    QMenuBar* bar = nullptr;
    MenuBarButton* button = nullptr;
    bool wasDay = false;
};

TEST_F(PopupTheme, MenuAndToolTipTakeTheThemeColoursAndFollowAChange)
{
    struct Case { bool day; const char* name; };
    // Both themes are run, so at least one pass is a real change whichever theme was set at the
    // start.
    for (const Case c : {Case{false, "night"}, Case{true, "day"}}) {
        theme().changeTheme(c.day);
        button->openMenu();
        QMenu* menu = button->popupMenu();
        ASSERT_TRUE(TestSupport::waitUntil([menu] { return menu->isVisible(); })) << c.name;
        // Highlights a row without moving the pointer; the Lighter_BG share below depends on it.
        menu->setActiveAction(menu->actions().constLast());
        TestSupport::spin(50);
        TestSupport::saveScreenshot(menu, QStringLiteral("shell_menu_%1").arg(QLatin1String(c.name)));
        const QImage menuImage = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(shareOf(menuImage, theme().Line_BG()), 40) << c.name << ": the list is drawn in the menus' colour";
        EXPECT_GE(shareOf(menuImage, theme().Lighter_BG()), 5) << c.name << ": the row under the pointer";
        // A single pixel near the colour fails this, text included: nothing close to 0x1E1F23 by
        // day, nothing close to white by night.
        EXPECT_FALSE(contains(menuImage, c.day ? QColor(0x1E1F23) : QColor(0xFFFFFF))) << c.name << ": nothing of the other theme";

        menu->close();
        // A submenu with a separator and a disabled item.
        QMenu* help = bar->actions().constLast()->menu();
        // Opened directly, not through the button, so the submenu is drawn as a popup of its own.
        help->popup(host.mapToGlobal(QPoint(160, 40)));
        ASSERT_TRUE(TestSupport::waitUntil([help] { return help->isVisible(); })) << c.name;
        TestSupport::spin(50);
        TestSupport::saveScreenshot(help, QStringLiteral("shell_menu_items_%1").arg(QLatin1String(c.name)));
        const QImage helpImage = help->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(shareOf(helpImage, theme().Line_BG()), 40) << c.name;
        EXPECT_TRUE(contains(helpImage, theme().Medium_Title())) << c.name << ": the disabled item";
        help->close();

        QToolTip::showText(host.mapToGlobal(QPoint(40, 60)), QStringLiteral("Quotes connected"), &host);
        ASSERT_TRUE(TestSupport::waitUntil([] { return shownToolTip() != nullptr; })) << c.name;
        QWidget* tip = shownToolTip();
        TestSupport::spin(50);
        TestSupport::saveScreenshot(tip, QStringLiteral("shell_tooltip_%1").arg(QLatin1String(c.name)));
        const QImage tipImage = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(shareOf(tipImage, theme().Lighter_Alert()), 40) << c.name << ": the tooltip's background";
        EXPECT_TRUE(contains(tipImage, theme().Dark_Title())) << c.name << ": its text";
        QToolTip::hideText();
    }

    // A theme change re-colours a menu that is already made, its submenus and the tooltip.
    QMenu* menu = button->popupMenu();
    QMenu* submenu = bar->actions().constFirst()->menu();
    // The loop above ended in day, so starting with night makes both passes real changes.
    for (const bool day : {false, true}) {
        theme().changeTheme(day);
        menu->popup(host.mapToGlobal(QPoint(20, 40)));
        ASSERT_TRUE(TestSupport::waitUntil([menu] { return menu->isVisible(); }));
        TestSupport::spin(50);
        const QImage again = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_GE(shareOf(again, theme().Line_BG()), 40) << (day ? "to day" : "to night");
        // The submenu is not opened in this loop, so its style sheet is compared instead of its
        // pixels.
        EXPECT_EQ(submenu->styleSheet(), ThemedPopups::menuStyleSheet()) << "submenus too";
        // No tooltip is up here; this palette is what the next one will be drawn with.
        EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), theme().Lighter_Alert());
        menu->close();
    }
}

} // namespace
