#pragma once
// What the sign-in panel tests share: a user logged in at the broker, a shown content view as large
// as the main window's for a panel to cover, and closing the windows a test opened.
#include "support/NetFixture.h"
#include "support/TestSupport.h"

#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "ui/BaseWindow.h"
#include "ui/LTBaseView.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace SignInTests {

// The open window of a class, or null.
template <class W> W* window()
{
    return qobject_cast<W*>(LTPublicData::sharedData().windowWithClass(QLatin1String(W::staticMetaObject.className())));
}

// Deletes every secondary window still open; one may take others with it.
inline void closeAllWindows()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<BaseWindow*>(w)) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

class PanelHost : public NetTest {
protected:
    void hostPanelFor(const QString& user, const QString& token)
    {
        peer.trading().addUser(user, token);
        logIn(user, token);
        content = std::make_unique<QWidget>();
        content->resize(900, 600);
        content->show();
    }
    void TearDown() override
    {
        content.reset();
        closeAllWindows();
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    // The content view with the panel over it, saved as name_day and name_night.
    void shootBothThemes(LTBaseView* panel, const QString& name)
    {
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            panel->changeThemeColor();
            TestSupport::saveScreenshot(content.get(), name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
        }
        DayNightThemeManager::sharedData().changeTheme(true);
    }

    std::unique_ptr<QWidget> content;
};

} // namespace SignInTests
