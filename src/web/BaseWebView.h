#pragma once
#include <QJsonValue>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWebEngineView>

#include <functional>

class BaseWebPage;
class QFileDialog;
class QTimer;
class QWebEnginePage;
struct Notification;

// The web view of every embedded server page. It appends the client's standard parameters to the
// address, hands them to the page's local storage, keeps in-app links out of the page, opens the
// windows a page asks for as child views, and carries the page script bridge: the 18 handlers under
// window.webkit.messageHandlers and the events written into the page through $emit.
//
// Trust is decided at every navigation by TrustedPages: only a trusted page (https on a host of
// trustedWebHosts) gets "uuid" and "tradeToken", the local-storage hand-over, the bridge and its
// in-app links. Owners follow the page through the callbacks below; they capture themselves weakly.
class BaseWebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit BaseWebView(const QRectF& frame, QWidget* parent = nullptr);
    ~BaseWebView() override;

    static constexpr bool isFlipped() { return true; }

    // The 18 names pages post to.
    static const QStringList& handlerNames();

    // ---- addresses
    // The address as the owner gave it, without standard parameters (hides QWebEngineView::url).
    QString url() const { return m_url; }
    // Stores the address and loads it with the standard parameters; an empty text loads nothing.
    // False when nothing was loaded.
    bool setUrl(const QString& address);
    // The address actually loaded.
    QString realURL() const { return m_realURL; }
    // Loads the address unchanged; false (nothing loaded) for a scheme other than http and https.
    bool setRealURL(const QString& address);
    // The address with the standard parameters appended, identity only when it is a trusted page.
    static QString addDefaultParameters(const QString& address);
    static QString addDefaultParameters(const QString& address, bool withIdentity);
    // Loads realURL again with the default cache handling (nothing when url is empty).
    void loadData();
    void alwaysReload_ignoringCacheData() { cachePolicy = 1; }
    void configPageZoom(double zoom);
    void configPageZoom() { configPageZoom(0.75); }
    virtual void changeThemeColor() { loadData(); }
    // Hides the view itself; no window is closed.
    void hideAction() { setHidden(true); }
    // A file dialog set up like the page file picker; the caller owns it.
    QFileDialog* openPanel();
    // Writes the standard parameters into the shown page's local storage under "VantroAPP_userinfo".
    void jsCommenInfo();

    // The page now shown is trusted (what the bridge, the hand-over and in-app links ask).
    bool isTrustedPage() const;
    // The child views opened by the page's window requests, still shown.
    QList<QWebEngineView*> childViews() const;

    // 1: loads ask the server again instead of a locally cached copy.
    uint cachePolicy = 1;
    // The page announced that its script side listens ("webReady").
    bool jsReady = false;
    // A tag for owners; the view does not read it.
    uint mode = 0;

    std::function<void()> startLoadAction;
    std::function<void()> endLoadAction;
    std::function<void()> loadFinishBlock;
    std::function<void(const QString& title)> reloadTitleAction;
    std::function<void(bool dontClose)> dontCloseWeb;
    std::function<void()> closeWeb;
    // A navigation to exactly this address calls callBackBlock.
    QString callBack;
    std::function<void()> callBackBlock;
    std::function<void(const QString& url)> openNewWebAction;

    // ---- page script bridge
    QString emit_id;
    QString emit_name;
    QString pos;
    QString text;

    // A message of a page (this view's or a child's), checked against that page's address.
    void userContentController(const QString& name, const QJsonValue& body, QWebEnginePage* sender);
    void commomJS(const QString& name, const QJsonValue& body);
    void commomJSFunction(const QString& name, const QVariantMap& data);
    // Sends {"event": name, "data": data} through $emit; an empty name takes emit_id, and with
    // neither nothing is sent. An invalid data is left out.
    void commonOCToJS(const QString& name, const QVariant& data = QVariant());
    // Queues a script for the page; scripts run in order after the current handler has returned,
    // and only while a trusted page is shown.
    void writeJSString(const QString& script);
    void closeWebAction();
    void checkInSuccessAction();
    void loginSuccess();
    void checkEmitId();
    void translate(const QString& text, const QString& pos);
    void reloadTransView(const Notification& n);

    // At logout the page of the user who left goes, and with it its renderer process and the child
    // views it opened; a blank page stands in its place, and the address loads again, with the next
    // user's parameters, when the view is next shown (or at once, if it is on screen at the login).
    void releasePage();
    bool reloadsWhenShown() const { return m_reloadOnShow; }

    // Milliseconds a load may take before it is stopped.
    static constexpr int kLoadTimeoutMs = 60000;
    // Tests shorten the time-out.
    void setLoadTimeoutForTests(int ms) { m_loadTimeoutMs = ms; }

    // Whether a page's title is an address (what the engine reports until the page names itself).
    static bool isAddressTitle(const QString& title);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class BaseWebPage;
    void install(BaseWebPage* page);
    // A fresh page takes the present one's place; the old one, with its renderer, goes once the
    // handlers under way have returned.
    void replacePage();
    void decideNavigation(QWebEnginePage* from, const QUrl& url, bool isMainFrame, bool* accept);
    void loadRequest(const QUrl& url, bool withHandOver, bool ignoreCache);
    QWebEnginePage* openChild();
    void removeChild(QWebEngineView* child);
    // The widget the page is drawn into: it keeps a picture of the view's size while it exists.
    QWidget* drawingSurface() const;
    void releaseDrawingSurface();
    void loadStartedAt();
    void loadFinishedWith(bool ok);
    void flushWrites();
    void upload(const QString& address);
    void showDialog(const QVariantMap& data);
    void oauthLogin(const QVariantMap& data);

    QString m_url;
    QString m_realURL;
    QStringList m_writes;
    bool m_flushQueued = false;
    bool m_observesCheckIn = false;
    bool m_reloadOnShow = false;
    // Set while a load that only moves within the shown document waits to be loaded anew.
    bool m_reloadOnArrival = false;
    bool m_reloadIgnoringCache = false;
    // Set from a load's request until the page reports its end.
    bool m_loadInFlight = false;
    QTimer* m_loadTimer = nullptr;
    // The theme named by the present page's address ("theme": 0 day, 1 night), -1 when none.
    int m_pageTheme = -1;
    int m_loadTimeoutMs = kLoadTimeoutMs;
    QList<QPointer<QWebEngineView>> m_children;
};
