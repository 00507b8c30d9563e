#include "web/BaseWebView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "platform/FreedMemory.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Scheduler.h"
#include "platform/TrustedPages.h"
#include "shell/SchemeCenter.h"
#include "web/BaseWebPage.h"
#include "web/WebProfile.h"
#include "web/WebScriptText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QLayout>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTimer>
#include <QWebEngineHttpRequest>

namespace {

QString encoded(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

bool isWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QString pageAddress(const QWebEnginePage* page) { return page ? page->url().toString(QUrl::FullyEncoded) : QString(); }

// The theme an address names, as its page reads it: its last "theme" parameter, in the query or
// after the "#" (0 day, 1 night); -1 when it names none.
int themeOf(const QUrl& url)
{
    static const QRegularExpression parameter(QStringLiteral("[?&#]theme=([01])(?=&|#|$)"));
    int theme = -1;
    for (auto it = parameter.globalMatch(url.toString(QUrl::FullyEncoded)); it.hasNext();) theme = it.next().captured(1).toInt();
    return theme;
}

} // namespace

const QStringList& BaseWebView::handlerNames()
{
    static const QStringList names{
        QStringLiteral("emit"),        QStringLiteral("showDialog"),        QStringLiteral("translate"),
        QStringLiteral("upload"),      QStringLiteral("finish"),            QStringLiteral("closeWindow"),
        QStringLiteral("oauthLogin"),  QStringLiteral("daywelfarereviced"), QStringLiteral("sign"),
        QStringLiteral("isShowTitle"), QStringLiteral("share"),             QStringLiteral("showWebDialog"),
        QStringLiteral("chatRoomFastReply"), QStringLiteral("doScanBankCard"), QStringLiteral("verifyPwd"),
        QStringLiteral("razorpay"),    QStringLiteral("easebuzz"),          QStringLiteral("openSystemBrowser"),
    };
    return names;
}

BaseWebView::BaseWebView(const QRectF& frame, QWidget* parent) : QWebEngineView(parent)
{
    setGeometry(frame.toRect());
    setAttribute(Qt::WA_DeleteOnClose, false);
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->installEventFilter(this);
    install(new BaseWebPage(this, false, this));
    m_loadTimer = new QTimer(this);
    m_loadTimer->setSingleShot(true);
    connect(m_loadTimer, &QTimer::timeout, this, [this] {
        qInfo().noquote() << "web load timed out:" << m_realURL.section(u'?', 0, 0);
        page()->triggerAction(QWebEnginePage::Stop);
        if (endLoadAction) endLoadAction();
    });
    QPointer<BaseWebView> self(this);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_TransFinshReload, [self](const Notification& n) {
        if (self) self->reloadTransView(n);
    });
    nc.addObserver(this, NFCK_Logout, [self](const Notification&) {
        if (self) self->releasePage();
    });
    // After the owners' own login handlers, which may load the page themselves.
    nc.addObserver(this, NFCK_Login, [self](const Notification&) {
        MainQueue::async(self, [self] {
            if (self && self->m_reloadOnShow && self->isVisible()) self->setUrl(self->m_url);
        });
    });
    cachePolicy = 1;
}

BaseWebView::~BaseWebView() { NotificationCenter::defaultCenter().removeObserver(this); }

void BaseWebView::install(BaseWebPage* page)
{
    setPage(page);
    connect(page, &QWebEnginePage::titleChanged, this, [this](const QString& title) {
        // Until a page names itself the engine gives its address as its title: that is no name to
        // show, and the address carries the user's token.
        if (isAddressTitle(title)) return;
        if (reloadTitleAction) reloadTitleAction(title);
    });
    connect(page, &QWebEnginePage::urlChanged, this, [this] {
        if (!m_reloadOnArrival) return;
        m_reloadOnArrival = false;
        m_loadInFlight = true;
        this->page()->triggerAction(m_reloadIgnoringCache ? QWebEnginePage::ReloadAndBypassCache : QWebEnginePage::Reload);
    });
    connect(page, &QWebEnginePage::loadStarted, this, &BaseWebView::loadStartedAt);
    connect(page, &QWebEnginePage::loadFinished, this, &BaseWebView::loadFinishedWith);
}

// ---- addresses

QString BaseWebView::addDefaultParameters(const QString& address)
{
    return addDefaultParameters(address, TrustedPages::isTrusted(address));
}

QString BaseWebView::addDefaultParameters(const QString& address, bool withIdentity)
{
    QString out = address;
    if (!out.contains(QLatin1String("language")))
        out += (address.contains(u'?') ? QStringLiteral("&") : QStringLiteral("?")) + QStringLiteral("language=")
            + encoded(WQLanguage::curLanguage());
    if (!out.contains(QLatin1String("&device"))) out += QStringLiteral("&device=4");
    if (!out.contains(QLatin1String("&sourceId"))) out += QStringLiteral("&sourceId=10");
    if (!out.contains(QLatin1String("&market"))) out += QStringLiteral("&market=pc_website");
    if (!out.contains(QLatin1String("&exchangeId"))) out += QStringLiteral("&exchangeId=7");
    if (!out.contains(QLatin1String("&v"))) out += QStringLiteral("&v=") + encoded(appVersionString());
    if (!out.contains(QLatin1String("&timeZoneOffset")))
        out += QStringLiteral("&timeZoneOffset=") + QString::number(QDateTime::currentDateTime().offsetFromUtc());
    out += QStringLiteral("&t=") + NSDate_LT::curMSString();
    // The user's identity goes to trusted pages only.
    if (withIdentity) {
        if (LTUser::hasLogin()) out += QStringLiteral("&uuid=") + encoded(LTUser::userId());
        const QString token = LTUser::tradeToken();
        if (!token.isEmpty()) out += QStringLiteral("&tradeToken=") + encoded(token);
    }
    out += DayNightThemeManager::sharedData().isDay() ? QStringLiteral("&theme=0") : QStringLiteral("&theme=1");
    return out;
}

bool BaseWebView::setUrl(const QString& address)
{
    m_url = address;
    if (address.isEmpty()) return false;
    jsReady = false;
    return setRealURL(addDefaultParameters(address));
}

bool BaseWebView::setRealURL(const QString& address)
{
    m_reloadOnShow = false;
    m_realURL = address;
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) url = QUrl(NSString_LTABStr::urlEncoding(address.trimmed()), QUrl::StrictMode);
    if (!isWebScheme(url)) {
        qInfo() << "web address refused: not an http or https page";
        return false;
    }
    loadRequest(url, true, cachePolicy == 1);
    return true;
}

void BaseWebView::loadData()
{
    if (m_url.isEmpty()) return;
    if (m_reloadOnShow) {
        // The page went at the logout: the address loads again with the present user's parameters.
        setUrl(m_url);
        return;
    }
    QUrl url(m_realURL.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) url = QUrl(NSString_LTABStr::urlEncoding(m_realURL.trimmed()), QUrl::StrictMode);
    if (isWebScheme(url)) loadRequest(url, false, false);
}

void BaseWebView::loadRequest(const QUrl& url, bool withHandOver, bool ignoreCache)
{
    // The shown page gets the parameters before it is replaced (pages of one origin share the storage).
    if (withHandOver) jsCommenInfo();
    QWebEngineHttpRequest request(url);
    if (ignoreCache) {
        request.setHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-cache"));
        request.setHeader(QByteArrayLiteral("Pragma"), QByteArrayLiteral("no-cache"));
    }
    // An address that differs from the shown page's only after its "#" (single-page routes keep
    // their parameters there) would only move within the shown document, which keeps its theme and
    // language: once there, the page loads anew.
    const QUrl shown = page()->url();
    m_reloadOnArrival = url.hasFragment() && !shown.isEmpty()
        && url.adjusted(QUrl::RemoveFragment) == shown.adjusted(QUrl::RemoveFragment);
    m_reloadIgnoringCache = ignoreCache;
    // A move within the document does not cancel a load of the page still under way (the reload of
    // the last such move, say): that load would end after the move, and its address would stay. A
    // fresh page takes the address instead; the old one goes with its load.
    if (m_reloadOnArrival && (m_loadInFlight || page()->isLoading())) {
        replacePage();
        m_reloadOnArrival = false;
    }
    // A hidden view keeps the last picture its page drew until the page draws again, some time after
    // the view shows: a page of the other theme would show there for a moment. A fresh page, which
    // has drawn nothing, takes such a load instead; until it draws, the view shows the theme's page
    // background (a page whose address names no theme keeps the engine's white).
    const int theme = themeOf(url);
    if (theme >= 0 && m_pageTheme >= 0 && theme != m_pageTheme && !isVisible()) {
        replacePage();
        m_reloadOnArrival = false;
    }
    m_pageTheme = theme;
    page()->setBackgroundColor(theme >= 0 ? DayNightThemeManager::sharedData().White_MainBG() : QColor(Qt::white));
    page()->load(request);
    m_loadInFlight = true;
    m_loadTimer->start(m_loadTimeoutMs);
}

void BaseWebView::releasePage()
{
    m_loadTimer->stop();
    m_reloadOnArrival = false;
    m_writes.clear();
    jsReady = false;
    for (QWebEngineView* child : childViews()) removeChild(child);
    m_children.clear();
    m_reloadOnShow = !m_url.isEmpty();
    replacePage();
}

void BaseWebView::replacePage()
{
    m_pageTheme = -1;
    m_loadInFlight = false;
    auto* old = qobject_cast<BaseWebPage*>(page());
    const double zoom = zoomFactor();
    install(new BaseWebPage(this, false, this));
    setZoomFactor(zoom);
    if (!old) return;
    // Later, not here: the logout may come from a handler of that very page.
    old->disconnect(this);
    old->detachView();
    old->deleteLater();
}

void BaseWebView::showEvent(QShowEvent* event)
{
    QWebEngineView::showEvent(event);
    // The drawing surface takes the view's size again before anything is painted.
    if (QWidget* surface = drawingSurface(); surface && surface->size() != size()) {
        if (layout()) {
            layout()->invalidate();
            layout()->activate();
        }
        if (surface->size() != size()) surface->setGeometry(rect());
    }
    if (m_reloadOnShow && LTUser::hasLogin()) setUrl(m_url);
}

void BaseWebView::hideEvent(QHideEvent* event)
{
    QWebEngineView::hideEvent(event);
    // Once hidden (the view, or the tab or window holding it), the picture the page was drawn into
    // shrinks to a pixel: a hidden page draws nothing, and each view would otherwise hold a picture of
    // its size for as long as it exists. The page stays loaded where it was scrolled; it is laid out
    // for the small size while hidden and for the view's size again as it shows.
    QPointer<BaseWebView> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && !self->isVisible()) self->releaseDrawingSurface();
    });
}

bool BaseWebView::event(QEvent* event)
{
    // The surfaces the pages make are watched for their size (see eventFilter).
    if (event->type() == QEvent::ChildAdded)
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child && child->isWidgetType()) child->installEventFilter(this);
    return QWebEngineView::event(event);
}

bool BaseWebView::eventFilter(QObject* watched, QEvent* event)
{
    // Drawing a hidden view's holder (a rounded tab cut through its layer, a grab) lays the hidden
    // surface out at the view's size again, as after a reload or a new size while hidden; it would
    // then make and keep a picture of that size. It stays at a pixel until the view shows.
    if (event->type() == QEvent::Resize && !isVisible() && watched == drawingSurface()) {
        auto* surface = static_cast<QWidget*>(watched);
        if (surface->size() != QSize(1, 1)) {
            const QSize old = static_cast<QResizeEvent*>(event)->oldSize();
            surface->resize(1, 1);
            QResizeEvent small(surface->size(), old);
            QCoreApplication::sendEvent(surface, &small);
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

bool BaseWebView::isAddressTitle(const QString& title)
{
    const QUrl asUrl(title.trimmed(), QUrl::StrictMode);
    if (!asUrl.isValid()) return false;
    const QString scheme = asUrl.scheme();
    return ((scheme == u"http" || scheme == u"https") && !asUrl.host().isEmpty()) || (scheme == u"file" && !asUrl.path().isEmpty());
}

QWidget* BaseWebView::drawingSurface() const
{
    QWidget* surface = focusProxy();
    return surface && surface->parentWidget() == this && surface->inherits("QQuickWidget") ? surface : nullptr;
}

void BaseWebView::releaseDrawingSurface()
{
    QWidget* surface = drawingSurface();
    if (!surface || surface->size() == QSize(1, 1)) return;
    const QSize old = surface->size();
    surface->resize(1, 1);
    // A hidden widget hears of its new size only when shown; the surface gives its picture up now.
    QResizeEvent resized(surface->size(), old);
    QCoreApplication::sendEvent(surface, &resized);
    // The allocator keeps such a picture's place in its heap for reuse; the system gets it back.
    FreedMemory::returnSoon();
}

void BaseWebView::configPageZoom(double zoom)
{
    if (zoom > 0) setZoomFactor(zoom);
}

QFileDialog* BaseWebView::openPanel()
{
    auto* dialog = new QFileDialog(window());
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(QStringLiteral("Files (*.png *.jpeg *.jpg *.BMP *.bmp *.TIFF *.tiff *.mov *.mp4 *.avi *.mkv *.rmvb)"));
    return dialog;
}

void BaseWebView::jsCommenInfo()
{
    m_writes.append(WebScriptText::kHandOverMarker);
    if (!m_flushQueued) {
        m_flushQueued = true;
        QMetaObject::invokeMethod(this, &BaseWebView::flushWrites, Qt::QueuedConnection);
    }
}

bool BaseWebView::isTrustedPage() const { return TrustedPages::isTrusted(pageAddress(page())); }

// ---- navigation

void BaseWebView::decideNavigation(QWebEnginePage* from, const QUrl& url, bool isMainFrame, bool* accept)
{
    *accept = false;
    const bool own = from == page();
    const QString decoded = QUrl::fromPercentEncoding(url.toString(QUrl::FullyEncoded).toUtf8());
    if (own && isMainFrame && startLoadAction) startLoadAction();
    if (SchemeCenter::isZMScheme(decoded) || SchemeCenter::isInAppLink(decoded)) {
        if (own && endLoadAction) endLoadAction();
        // Only the trusted page itself hands links over; a link of an embedded frame is dropped.
        if (!isMainFrame || !SchemeCenter::schemeWithStrFromPage(decoded, pageAddress(from)))
            qInfo() << "in-app link from a page refused";
        return;
    }
    const QString scheme = url.scheme().toLower();
    const bool frameDocument = !isMainFrame && scheme == u"about";
    if (!frameDocument && !isWebScheme(url)) {
        qInfo().noquote() << "web navigation refused, scheme" << scheme;
        if (own && isMainFrame && endLoadAction) endLoadAction();
        return;
    }
    if (own && isMainFrame) {
        if (!callBack.isEmpty() && callBack == decoded && callBackBlock) callBackBlock();
        if (dontCloseWeb) dontCloseWeb(false);
    }
    *accept = true;
}

QWebEnginePage* BaseWebView::openChild()
{
    auto* child = new QWebEngineView(this);
    auto* childPage = new BaseWebPage(this, true, child);
    child->setPage(childPage);
    child->setGeometry(rect());
    child->show();
    child->raise();
    QPointer<QWebEngineView> weakChild(child);
    connect(childPage, &QWebEnginePage::windowCloseRequested, this, [this, weakChild] {
        if (weakChild) removeChild(weakChild);
    });
    m_children << weakChild;
    return childPage;
}

void BaseWebView::removeChild(QWebEngineView* child)
{
    m_children.removeAll(QPointer<QWebEngineView>(child));
    child->hide();
    child->deleteLater();
}

QList<QWebEngineView*> BaseWebView::childViews() const
{
    QList<QWebEngineView*> out;
    for (const auto& c : m_children)
        if (c) out << c.data();
    return out;
}

void BaseWebView::loadStartedAt()
{
    if (!m_loadTimer->isActive()) m_loadTimer->start(m_loadTimeoutMs);
}

void BaseWebView::loadFinishedWith(bool ok)
{
    m_loadInFlight = false;
    m_loadTimer->stop();
    if (!ok) {
        qInfo() << "web page failed to load";
        if (endLoadAction) endLoadAction();
        return;
    }
    if (endLoadAction) endLoadAction();
    jsCommenInfo();
    if (loadFinishBlock) loadFinishBlock();
}
