#include "model/LTUser.h"
#include "net/LTSocketConfig.h"
#include "platform/DeploySettings.h"
#include "platform/SecretStore.h"
#include "platform/WebRendering.h"
#include "shell/AppDelegate.h"
#include "shell/AppInstanceGuard.h"
#include "shell/ViewController.h"

#include <QApplication>

#include <cstdio>

namespace {
constexpr int kBadDeploymentExit = 2;
} // namespace

int main(int argc, char** argv)
{
    // How web views draw: decided in part before the application exists (see WebRendering).
    WebRendering::prepareBeforeApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvex Vantro"));
    QApplication::setApplicationVersion(QStringLiteral(QV_APP_VERSION));
    // Names the installed desktop entry, so the desktop shows the window under its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QV_APP_ID));
    WebRendering::chooseForThisMachine();

    // A deployment file that was named but cannot be used stops the client: it must not reach the
    // built-in production hosts instead of the ones the file names.
    const QString deployError = DeploySettings::shared().loadError();
    if (!deployError.isEmpty()) {
        std::fprintf(stderr, "Qorvex Vantro cannot start: %s.\n", qUtf8Printable(deployError));
        return kBadDeploymentExit;
    }

    // A second launch by the same user on the same config folder raises the running client.
    AppInstanceGuard instance;
    if (!instance.claim(AppInstanceGuard::currentServerName())) return 0;

    // Every secret the client keeps is read now, before anything runs, so that no read waits later.
    SecretStore::shared().preload(LTUser::secretServices() + LTSocketConfig::secretServices());

    AppDelegate delegate;
    QObject::connect(&instance, &AppInstanceGuard::reopenRequested, &delegate,
                     [&delegate] { delegate.applicationShouldHandleReopen(AppDelegate::hasVisibleWindows()); });

    // The main window exists before the start-up steps; while nobody is logged in it closes again and
    // the login window stays.
    ViewController window;
    window.resize(1280, 800);
    delegate.attachMainWindow(&window);
    window.show();
    delegate.applicationDidFinishLaunching();
    return app.exec();
}
