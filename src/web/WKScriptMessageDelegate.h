#pragma once
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QString>

class BaseWebView;
class QWebEnginePage;

// The object a page's bridge script talks to over the web channel: it passes each message on to
// the web view that handles it, naming the page it came from, and drops it once that view is gone.
// Only messages that carry the page's own key are taken, so a frame without the bridge script (an
// embedded frame of another site) cannot post through the channel.
class WKScriptMessageDelegate final : public QObject {
    Q_OBJECT
public:
    WKScriptMessageDelegate(BaseWebView* scriptDelegate, QWebEnginePage* page, const QString& key);

    QPointer<BaseWebView> scriptDelegate;

    Q_INVOKABLE void postMessage(const QString& key, const QString& name, const QJsonValue& body);

private:
    QPointer<QWebEnginePage> m_page;
    QString m_key;
};
