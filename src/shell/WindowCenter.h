#pragma once
#include <QString>
#include <QStringList>
#include <QVariantMap>

class WebWindow;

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

    // ---- web pages of the profile
    // A web window titled with the text of "LSK_1_21" on the profile page, asking it for the
    // profile document.
    static void showCompletePOIWeb();
    // Records the page and shows it in a web window with the title; returns the window (null when
    // the address is not an http or https page).
    static WebWindow* webWindowWithUrl(const QString& url, const QString& title);

private:
    WindowCenter() = delete;
};
