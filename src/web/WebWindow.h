#pragma once
#include "ui/BaseWindow.h"

#include <QUrl>

class QWebEngineView;

// A window that shows one web page. Only a trusted page (https on a host of the deployment setting
// trustedWebHosts) gets the identity parameters and the page bridge; any other http or https page
// loads as it is, without either; any other scheme is refused.
class WebWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit WebWindow(const QRectF& contentRect);

    // Loads the address; false (and nothing loaded) for a scheme other than http and https.
    bool setUrl(const QString& address);
    // Loads the address as given, without the identity parameters (the bridge still follows trust).
    bool setRealUrl(const QString& address);
    void setPageZoom(double zoom);
    double pageZoom() const { return m_zoom; }
    // The address as loaded, identity included for a trusted page.
    QUrl url() const { return m_url; }
    bool isTrusted() const { return m_trusted; }
    bool hasBridge() const { return m_trusted; }
    QWebEngineView* webView() const { return m_view; }

    static bool isWebScheme(const QUrl& url);
    static bool isTrustedUrl(const QUrl& url);
    // The address with "uuid" and "tradeToken" of the logged-in user added (trusted pages only).
    static QUrl withIdentity(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWebEngineView* m_view = nullptr;
    QUrl m_url;
    bool m_trusted = false;
    double m_zoom = 1.0;
};
