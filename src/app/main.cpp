#include "shell/MainWindowHooks.h"
#include "shell/ViewController.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvex Vantro"));
    QApplication::setApplicationVersion(QStringLiteral(QV_APP_VERSION));

    MainWindowHooks::useClientOperations();
    // The main window shows itself; while nobody is logged in it hides and the login window stays.
    ViewController window;
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
