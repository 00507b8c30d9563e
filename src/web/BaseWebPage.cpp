#include "web/BaseWebPage.h"

#include "web/BaseWebView.h"
#include "web/WKScriptMessageDelegate.h"
#include "web/WebProfile.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QRandomGenerator>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

const QString kBridgeObject = QStringLiteral("vantroBridge");

// The key the bridge script signs its messages with: one for the whole run, not one per page. A
// renderer process may run the bridge script of a page gone before in a later page ahead of that
// page's own, which then finds the handlers made and leaves them; with a key per page, every message
// of the later page would be refused. A page's messages still reach only its own channel.
const QString& bridgeKey()
{
    static const QString key = [] {
        QByteArray bytes(16, Qt::Uninitialized);
        QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                             reinterpret_cast<quint32*>(bytes.data() + bytes.size()));
        return QString::fromLatin1(bytes.toHex());
    }();
    return key;
}

QString channelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "the web channel script is missing";
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// Defines the page's handlers at document creation; messages wait in order until the channel is up.
QString bridgeScript(const QString& key)
{
    QStringList names;
    for (const QString& n : BaseWebView::handlerNames()) names << u'"' + n + u'"';
    static const QString library = channelLibrary();
    return QStringLiteral(R"JS((function () {
  "use strict";
  if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.__vantro) return;
  var key = "%1", queue = [], bridge = null;
  var QWebChannel = (function (module) { %2
    return QWebChannel; })(undefined);
  function send(name, body) {
    var value = body === undefined ? null : body;
    if (bridge) bridge.postMessage(key, name, value); else queue.push([name, value]);
  }
  var handlers = {};
  [%3].forEach(function (name) {
    handlers[name] = Object.freeze({ postMessage: function (body) { send(name, body); } });
  });
  Object.defineProperty(handlers, "__vantro", { value: true });
  Object.defineProperty(window, "webkit", { value: Object.freeze({ messageHandlers: Object.freeze(handlers) }),
                                            writable: false, configurable: false });
  var tries = 0;
  (function connect() {
    if (typeof qt === "undefined" || !qt.webChannelTransport) {
      if (++tries < 500) setTimeout(connect, 10);
      return;
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.%4;
      var waiting = queue; queue = [];
      waiting.forEach(function (m) { bridge.postMessage(key, m[0], m[1]); });
    });
  })();
})();)JS")
        .arg(key, library, names.join(u','), kBridgeObject);
}

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https";
}

} // namespace

BaseWebPage::BaseWebPage(BaseWebView* view, bool isChild, QObject* parent)
    : QWebEnginePage(WebProfile::shared(), parent), m_view(view), m_isChild(isChild)
{
    WebProfile::keepFor(this);
    const QString& key = bridgeKey();
    auto* channel = new QWebChannel(this);
    channel->registerObject(kBridgeObject, new WKScriptMessageDelegate(view, this, key));
    setWebChannel(channel, QWebEngineScript::MainWorld);

    QWebEngineScript script;
    script.setName(QStringLiteral("vantro-bridge"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(bridgeScript(key));
    scripts().insert(script);

    // A page loaded in the night theme (its "theme=1" parameter) gets the dark colour scheme, so the
    // browser's own scroll bars and controls are dark too.
    QWebEngineScript scheme;
    scheme.setName(QStringLiteral("vantro-colour-scheme"));
    scheme.setInjectionPoint(QWebEngineScript::DocumentReady);
    scheme.setWorldId(QWebEngineScript::ApplicationWorld);
    scheme.setRunsOnSubFrames(false);
    scheme.setSourceCode(QStringLiteral(
        R"JS(if (/[?&#]theme=1(&|#|$)/.test(location.href) && document.documentElement) document.documentElement.style.colorScheme = "dark";)JS"));
    scripts().insert(scheme);

    QWebEngineSettings* s = settings();
    s->setFontSize(QWebEngineSettings::MinimumFontSize, 0);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    s->setAttribute(QWebEngineSettings::LinksIncludedInFocusChain, true);
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
}

bool BaseWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    if (!m_view) return false;
    const bool first = !m_navigated;
    m_navigated = true;
    // A link or tab that asks for a new window loads in the view itself; a popup window stays a child.
    if (m_isChild && first && isMainFrame && m_loadsInView) {
        QPointer<BaseWebView> view = m_view;
        if (isWebScheme(url))
            QMetaObject::invokeMethod(view, [view, url] { if (view) view->setRealURL(url.toString(QUrl::FullyEncoded)); },
                                      Qt::QueuedConnection);
        if (auto* child = qobject_cast<QWebEngineView*>(parent())) m_view->removeChild(child);
        return false;
    }
    bool accept = false;
    m_view->decideNavigation(this, url, isMainFrame, &accept);
    return accept;
}

void BaseWebPage::detachView()
{
    m_view = nullptr;
    for (auto* delegate : findChildren<WKScriptMessageDelegate*>()) delegate->scriptDelegate = nullptr;
}

QWebEnginePage* BaseWebPage::createWindow(WebWindowType type)
{
    if (!m_view) return nullptr;
    auto* child = qobject_cast<BaseWebPage*>(m_view->openChild());
    if (child) child->setLoadsInView(type == WebBrowserTab || type == WebBrowserBackgroundTab);
    return child;
}

QStringList BaseWebPage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles, const QStringList&)
{
    if (!m_view) return {};
    std::unique_ptr<QFileDialog> dialog(m_view->openPanel());
    dialog->setFileMode(mode == FileSelectOpenMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!oldFiles.isEmpty()) dialog->selectFile(oldFiles.first());
    if (dialog->exec() != QDialog::Accepted) return {};
    return dialog->selectedFiles();
}

// The view shows no script panels of its own: an alert is logged, a confirmation is declined and a
// prompt gets no text, so a page can never block the client with a modal dialog.
void BaseWebPage::javaScriptAlert(const QUrl&, const QString& msg) { qInfo().noquote() << "web alert:" << msg; }

bool BaseWebPage::javaScriptConfirm(const QUrl&, const QString& msg)
{
    qInfo().noquote() << "web confirm:" << msg;
    return false;
}

bool BaseWebPage::javaScriptPrompt(const QUrl&, const QString& msg, const QString&, QString*)
{
    qInfo().noquote() << "web prompt:" << msg;
    return false;
}
