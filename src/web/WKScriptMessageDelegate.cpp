/*
 * Ties the bridge object's life to its page by parenting, and forwards a message only when the key
 * matches and both view and page still exist.
 */
#include "web/WKScriptMessageDelegate.h"

#include "web/BaseWebView.h"

#include <QWebEnginePage>

WKScriptMessageDelegate::WKScriptMessageDelegate(BaseWebView* delegate, QWebEnginePage* page, const QString& key)
    : QObject(page), scriptDelegate(delegate), m_page(page), m_key(key)
{
}

void WKScriptMessageDelegate::postMessage(const QString& key, const QString& name, const QJsonValue& body)
{
    if (key != m_key || !scriptDelegate || !m_page) return;
    scriptDelegate->userContentController(name, body, m_page);
}
