// Pictures of the main window at 1280 × 800 in the day and night themes and in two languages, and
// of the login window, for a person to look at.
#include "MainWindowFixture.h"

#include "shell/BottomNetSateView.h"
#include "shell/MainLeftBar.h"
#include "shell/TopUserAdminView.h"
#include "account/LoginRegisterWindow.h"
#include "shell/TopContentBar.h"

#include <QEnterEvent>
#include <QImage>
#include <QPixmap>

namespace {
struct ShotCase {
    bool day;
    const char* language;
    const char* name;
};
} // namespace

using MainWindowScreenshot = MainWindowFixture;

TEST_F(MainWindowScreenshot, MainWindowInBothThemesAndTwoLanguages)
{
    const ShotCase cases[] = {{true, "en-US", "main_window_day_en"},
                              {false, "en-US", "main_window_night_en"},
                              {true, "zh-CN", "main_window_day_zh"},
                              {false, "zh-CN", "main_window_night_zh"}};
    LTPublicData::sharedData().socketNetState = 0;
    make(QSize(1280, 800));
    vc->configTopBanner({{"type", 1}, {"status", 1}, {"profileTaskAmount", "50"}, {"url", "https://h5.qorvexvantro.com/t"}});
    for (const auto& c : cases) {
        DayNightThemeManager::sharedData().setIsDay(c.day);
        NotificationCenter::defaultCenter().post(NFCK_ThemeChage);
        WQLanguage::setLanguage(QLatin1String(c.language));
        NotificationCenter::defaultCenter().post(NFCK_MeLanguageChange);
        QCoreApplication::processEvents();
        const QString path = TestSupport::saveScreenshot(vc.get(), QLatin1String(c.name));
        const QImage shot(path);
        ASSERT_FALSE(shot.isNull()) << c.name;
        // The left bar is dark in both themes; the content background follows the theme.
        EXPECT_LT(QColor(shot.pixel(20, 300 * shot.height() / 800)).lightness(), 60) << c.name;
        const int content = QColor(shot.pixel(700 * shot.width() / 1280, 790 * shot.height() / 800 - 20)).lightness();
        if (c.day) EXPECT_GT(content, 180) << c.name;
        else EXPECT_LT(content, 90) << c.name;
    }
    // The bar widened under the pointer, with its titles, in the last language.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(vc->leftBar, &enter);
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("main_window_left_bar_open"));
}

TEST_F(MainWindowScreenshot, PopUpsOverTheMainWindow)
{
    LTPublicData::sharedData().socketNetState = 2;
    make(QSize(1280, 800));
    vc->show_netSateView();
    vc->adminView->changeThemeAction();
    QCoreApplication::processEvents();
    EXPECT_TRUE(vc->netSateView()->reConnectShown());
    TestSupport::saveScreenshot(vc.get(), QStringLiteral("main_window_popups"));
}

TEST_F(MainWindowScreenshot, LoginWindow)
{
    LoginRegisterWindow login;
    login.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(login.size(), QSize(630, 390));
    TestSupport::saveScreenshot(&login, QStringLiteral("main_window_login"));
}
