#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Opens every secondary window and screen of the client. Screens that are not built yet are recorded
// here instead of opened, so the flows that open them run and can be checked.
class WindowCenter final {
public:
    struct Opened {
        QString name;        // the window or screen, by class name
        QVariantMap args;    // what it was opened with
    };

    // What was opened through the centre since start (or since clearOpened), oldest first.
    static const QList<Opened>& opened();
    static QStringList openedNames();
    static void clearOpened();
    // Records a window of a screen that is not built yet.
    static void recordOpen(const QString& name, const QVariantMap& args = {});

    // ---- main window
    // Opens a web window on an http or https page (anything else is dropped); a page that is not
    // trusted opens without the user's identity.
    static void webWindowWithUrl(const QString& url, const QString& title);
    static void showWithdrawWindow();
    static void showCustomerWindow();
    // Puts the main window into full screen or back (the chart's full-screen button).
    static void toggleMainFullScreen();

private:
    WindowCenter() = delete;
};
