#include "web/WebWindow.h"

#include "foundation/NSView_SaveImg.h"
#include "model/LTUser.h"
#include "platform/DeploySettings.h"
#include "ui/LTBaseView.h"

#include <QUrlQuery>
#include <QWebEngineView>

WebWindow::WebWindow(const QRectF& contentRect) : BaseWindow(contentRect)
{
    releasedWhenClosed = true;
    m_view = new QWebEngineView(continerView);
    m_view->setGeometry(continerView->rect());
}

void WebWindow::resizeEvent(QResizeEvent* event)
{
    BaseWindow::resizeEvent(event);
    if (m_view) m_view->setGeometry(continerView->rect());
}

bool WebWindow::isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool WebWindow::isTrustedUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme().toLower() != QLatin1String("https")) return false;
    const QString host = url.host().toLower();
    const QStringList trusted = DeploySettings::shared().trustedWebHosts();
    for (const QString& entry : trusted) {
        if (entry.compare(host, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QUrl WebWindow::withIdentity(const QUrl& url)
{
    QUrl out(url);
    QUrlQuery query(out);
    if (LTUser::hasLogin()) {
        query.removeAllQueryItems(QStringLiteral("uuid"));
        query.addQueryItem(QStringLiteral("uuid"), LTUser::userId());
        const QString token = LTUser::tradeToken();
        if (!token.isEmpty()) {
            query.removeAllQueryItems(QStringLiteral("tradeToken"));
            query.addQueryItem(QStringLiteral("tradeToken"), token);
        }
    }
    out.setQuery(query);
    return out;
}

bool WebWindow::setUrl(const QString& address)
{
    const QUrl url = QUrl(address.trimmed(), QUrl::StrictMode);
    if (!isWebScheme(url)) return false;
    m_trusted = isTrustedUrl(url);
    m_url = m_trusted ? withIdentity(url) : url;
    m_view->load(m_url);
    return true;
}

bool WebWindow::setRealUrl(const QString& address)
{
    const QUrl url = QUrl(address.trimmed(), QUrl::StrictMode);
    if (!isWebScheme(url)) return false;
    m_trusted = isTrustedUrl(url);
    m_url = url;
    m_view->load(m_url);
    return true;
}

void WebWindow::setPageZoom(double zoom)
{
    m_zoom = zoom > 0 ? zoom : 1.0;
    m_view->setZoomFactor(m_zoom);
}
