#pragma once
// The text a web view's page shows (its body's inner text), once the page has loaded.
#include "support/TestSupport.h"
#include "web/BaseWebView.h"

#include <QString>
#include <QVariant>
#include <QWebEnginePage>

namespace PageText {

// Empty while the page loads, and for a missing or hidden view.
inline QString of(BaseWebView* web)
{
    if (!web || !web->isVisible()) return QString();
    QString text;
    bool done = false;
    web->page()->runJavaScript(QStringLiteral("document.readyState === 'complete' ? document.body.innerText : ''"), [&](const QVariant& v) {
        text = v.toString();
        done = true;
    });
    TestSupport::waitUntil([&done] { return done; }, 20000);
    return text;
}

} // namespace PageText
