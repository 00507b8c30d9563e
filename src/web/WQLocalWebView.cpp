/*
 * Shows one file from the local disk in a web view. setFileUrl tells the request interceptor which
 * file is allowed and then loads it; the interceptor blocks requests for other local files. The
 * page hands the client's own scheme links to SchemeCenter, opens requested windows as child views
 * laid over this one, and answers script dialogs without showing them.
 */
#include "web/WQLocalWebView.h"

#include "shell/SchemeCenter.h"
#include "web/WebProfile.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Of the local disk only the shown file itself may be read.
class OwnFileOnly final : public QWebEngineUrlRequestInterceptor {
public:
    explicit OwnFileOnly(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}
    // Empty until setFileUrl sets it, and until then every local file request is blocked.
    QUrl file;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        // Query and fragment are removed before the comparison, so a jump to "#top" in the shown
        // file still passes. Addresses that are not local files are not blocked here.
        if (url.isLocalFile() && url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment) != file) info.block(true);
    }
};

class LocalPage final : public QWebEnginePage {
public:
    LocalPage(QWebEngineProfile* profile, QWidget* view) : QWebEnginePage(profile, view), m_view(view) { WebProfile::keepFor(this); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        const QString decoded = QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8());
        if (SchemeCenter::isZMScheme(decoded)) {
            // A scheme link in an embedded frame is refused like one in the main frame but
            // triggers no action.
            if (isMainFrame) SchemeCenter::schemeWithStr(decoded);
            return false;
        }
        return true;
    }
    QWebEnginePage* createWindow(WebWindowType) override
    {
        // With the parent view gone there is nowhere to put a window, and the page's request is
        // turned down.
        if (!m_view) return nullptr;
        auto* child = new QWebEngineView(m_view);
        auto* page = new LocalPage(profile(), child);
        child->setPage(page);
        child->setGeometry(m_view->rect());
        child->show();
        QPointer<QWebEngineView> weak(child);
        QObject::connect(page, &QWebEnginePage::windowCloseRequested, child, [weak] {
            // Deletion is deferred because the signal comes from a page that belongs to this child
            // view.
            if (weak) weak->deleteLater();
        });
        return page;
    }
    void javaScriptAlert(const QUrl&, const QString& msg) override { qInfo().noquote() << "local page alert:" << msg; }
    bool javaScriptConfirm(const QUrl&, const QString& msg) override
    {
        qInfo().noquote() << "local page confirm:" << msg;
        // Every confirm question counts as accepted; a prompt is accepted too, with an empty text.
        return true;
    }
    bool javaScriptPrompt(const QUrl&, const QString& msg, const QString&, QString* result) override
    {
        qInfo().noquote() << "local page prompt:" << msg;
        if (result) result->clear();
        return true;
    }

private:
    QPointer<QWidget> m_view;
};

} // namespace

WQLocalWebView::WQLocalWebView(const QRectF& frame, QWidget* parent) : QWebEngineView(parent)
{
    setGeometry(frame.toRect());
    auto* page = new LocalPage(WebProfile::shared(), this);
    setPage(page);
    // The interceptor is a child of the page, which is how setFileUrl finds it again.
    page->setUrlRequestInterceptor(new OwnFileOnly(page));
    QWebEngineSettings* s = page->settings();
    s->setFontSize(QWebEngineSettings::MinimumFontSize, 0);
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
    s->setAttribute(QWebEngineSettings::LinksIncludedInFocusChain, true);
    // The file's scripts may not read other local files.
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
}

void WQLocalWebView::setFileUrl(const QString& path)
{
    m_fileUrl = path;
    // An empty path is remembered, but the file shown so far stays on screen.
    if (path.isEmpty()) return;
    const QUrl file = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    // The allowed file must be set before the load, or the interceptor would block the very file
    // being opened.
    if (auto* gate = page()->findChild<OwnFileOnly*>()) gate->file = file;
    load(file);
}
