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

    // ---- Web pages, menus and push notices
    // A web window for an http or https address; only a trusted page (https on a trusted host) gets
    // the identity parameters and the page bridge. Any other address opens nothing.
    static void webWindowWithUrl(const QString& url, const QString& title);
    static bool isTrustedPage(const QString& url);

private:
    WindowCenter() = delete;
};
