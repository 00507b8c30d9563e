#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qorvex Vantro"));
    QApplication::setApplicationVersion(QStringLiteral(QV_APP_VERSION));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Qorvex Vantro"));
    window.resize(1280, 800);
    window.show();
    return app.exec();
}
