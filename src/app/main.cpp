#include "shell/AppDelegate.h"
#include "shell/AppInstanceGuard.h"
#include "shell/MainWindowHooks.h"
#include "shell/ViewController.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvex Vantro"));
    QApplication::setApplicationVersion(QStringLiteral(QV_APP_VERSION));

    // A second launch by the same user on the same config folder raises the running client.
    AppInstanceGuard instance;
    if (!instance.claim(AppInstanceGuard::currentServerName())) return 0;

    MainWindowHooks::useClientOperations();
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
