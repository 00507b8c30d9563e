#pragma once
#include "ui/BaseWindow.h"

#include <QUrl>

#include <functional>

class BaseWebView;
class LTBaseIV;
class QWebEngineView;

// The secondary window that shows one server page: a spinner while the page loads, the page's
// title as window title, and a close that the page may negotiate. A page that asked to be asked
// ("closeWindow") gets the event "finish" at the user's close and closes the window with its own
// "finish"; a second press closes it anyway. At logout every web window closes at once. Every close
// sends the close events (an account login window's, the sign-in page's). Trust follows
// BaseWebView: only a trusted page gets identity and bridge.
class WebWindow final : public BaseWindow {
    Q_OBJECT
public:
    explicit WebWindow(const QRectF& contentRect);

    // Loads the address with the standard parameters; false (nothing loaded) for an empty address
    // or a scheme other than http and https.
    bool setUrl(const QString& address);
    // Loads the address as given, without the standard parameters.
    bool setRealUrl(const QString& address);
    void setCallBack(const QString& callBack);
    QString callBack() const { return m_callBack; }
    // Called when the page navigates to callBack, before the window closes.
    std::function<void()> callBackBlock;
    void setCallBackBlock(std::function<void()> block) { callBackBlock = std::move(block); }
    // An account login page: loads ignoring cached data; its close sends the login close event.
    void setIsReloadWeb(bool isReloadWeb);
    bool isReloadWeb() const { return m_isReloadWeb; }
    // The page's own close requests ("finish", the close after "oauthLogin") are ignored.
    void setIgnoreCloseBlock(bool ignore);
    bool ignoreCloseBlock() const { return m_ignoreCloseBlock; }
    // 1, 2 or 3: the kind of account login page (Google, Facebook, Apple).
    void setOauthType(qint64 type) { m_oauthType = type; }
    qint64 oauthType() const { return m_oauthType; }
    // Read once, when the web view is made.
    void setPageZoom(double zoom);
    double pageZoom() const { return m_pageZoom; }
    void setDontCloseWin(bool dontClose) { m_dontCloseWin = dontClose; }
    bool dontCloseWin() const { return m_dontCloseWin; }

    BaseWebView* detailsWeb();
    LTBaseIV* loadImg();

    // The address as given (url) and as loaded, standard parameters included.
    QString pageUrl() const { return m_url; }
    QString realUrl() const { return m_realUrl; }
    QUrl url() const;
    // The page now shown (or being loaded when none is shown yet) is trusted, so it has the bridge.
    bool isTrusted() const;
    bool hasBridge() const { return isTrusted(); }
    QWebEngineView* webView();

    static bool isWebScheme(const QUrl& url);
    static bool isTrustedUrl(const QString& address);

    void showAction() override;
    // The close request (close button, page, window centre); negotiated with the page as above.
    void hideAction() override;
    // Closes without asking the page.
    void closeNow();
    void changeLanguage() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void sendCloseEvents();

    BaseWebView* m_detailsWeb = nullptr;
    LTBaseIV* m_loadImg = nullptr;
    QString m_url;
    QString m_realUrl;
    QString m_callBack;
    bool m_isReloadWeb = false;
    bool m_ignoreCloseBlock = false;
    bool m_dontCloseWin = false;
    bool m_askedPage = false;
    qint64 m_oauthType = 0;
    double m_pageZoom = 1.0;
};
