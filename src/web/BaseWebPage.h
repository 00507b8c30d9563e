#pragma once
#include <QPointer>
#include <QWebEnginePage>

class BaseWebView;
class QWebChannel;

// The page of a BaseWebView or of one of its child views: the navigation policy, new windows,
// the file picker and script dialogs of the view, and the bridge script with its own channel.
class BaseWebPage final : public QWebEnginePage {
    Q_OBJECT
public:
    BaseWebPage(BaseWebView* view, bool isChild, QObject* parent);

    // A page made for a link or tab request: its first address loads in the view instead.
    void setLoadsInView(bool loadsInView) { m_loadsInView = loadsInView; }

    bool isChild() const { return m_isChild; }
    // The view has let this page go: it asks nothing of the view any more and takes no messages.
    void detachView();
    // The child has taken its first navigation.
    bool hasNavigated() const { return m_navigated; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles, const QStringList& acceptedMimeTypes) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue, QString* result) override;

private:
    QPointer<BaseWebView> m_view;
    bool m_isChild = false;
    bool m_navigated = false;
    bool m_loadsInView = false;
};
