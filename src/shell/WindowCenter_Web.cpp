// The window centre's web pages: server pages in web windows, customer-service chat and the
// profile pages.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/DeploySettings.h"
#include "platform/TrustedPages.h"
#include "web/WebWindow.h"

#include <QPointer>

#include <algorithm>

using namespace WindowCenterParts;

namespace {

// Returns the address unchanged unless isNoWelfare is set and the flag is missing. The result also
// becomes the window's tag in windowByTag, so the same page with and without the flag counts as
// two windows.
QString withWelfareFlag(const QString& url)
{
    // A page whose caller has added the flag already gets it once.
    if (!LTPublicData::sharedData().isNoWelfare || url.contains(QLatin1String("noWelfareFlag=1"))) return url;
    // The flag joins an existing query with "&" and otherwise starts one: "page.html" becomes
    // "page.html?noWelfareFlag=1", and "page.html?a=1" becomes "page.html?a=1&noWelfareFlag=1".
    return url + (url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?"))
        + QStringLiteral("noWelfareFlag=1");
}

void recordWeb(const QString& url, const QString& title)
{
    // One answer fills both the "identity" and the "bridge" entry, so the two cannot differ in a
    // record. This only reports the trust decision; nothing is granted here.
    const bool trusted = WindowCenter::isTrustedPage(url);
    WindowCenter::recordOpen(QStringLiteral("WebWindow"), {{QStringLiteral("url"), url},
                                                           {QStringLiteral("title"), title},
                                                           {QStringLiteral("identity"), trusted},
                                                           {QStringLiteral("bridge"), trusted}});
}

} // namespace

// ---- web pages

void WindowCenter::showCompletePOIWeb()
{
    // The two-argument overload compares the title with lsk("LSK_1_21") to decide about the
    // welfare flag. The address has a query already, so a flag added there is joined with "&".
    webWindowWithUrl(LTUser::profileUrl() + QStringLiteral("?url=zelmar://profileDocument"),
                     WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")));
}

WebWindow* WindowCenter::webWindow(const QString& url, const QString& title)
{
    return webWindow(url, title, QSizeF(880, 640), 0.75);
}

// Finds or makes the window tagged with the address and loads it, but leaves showing it to the
// caller. Returns null when the address is refused, so callers must check before using the result.
WebWindow* WindowCenter::webWindow(const QString& url, const QString& title, const QSizeF& size, double pageZoom)
{
    // Checked before windowByTag, because that call creates a window when none carries the tag.
    if (!LTHttpSession::webUrl(url)) return nullptr;
    bool created = false;
    auto* window = windowByTag<WebWindow>(url, size, &created);
    // The zoom is taken when the window's web view is made, before its first page.
    window->setPageZoom(pageZoom > 0 ? pageZoom : 0.75);
    if (!window->setUrl(url)) {
        // Only a window made by this call is thrown away. One that was found may already be on
        // screen with a page in it, so it stays.
        if (created) window->deleteLater();
        return nullptr;
    }
    window->setWinTitle(title);
    return window;
}

namespace {
// The shown window of the address, or a new one with the zoom, loaded and shown.
WebWindow* openWeb(const QString& url, const QString& title, double pageZoom)
{
    if (url.isEmpty()) return nullptr;
    WebWindow* window = WindowCenter::webWindow(url, title, QSizeF(880, 640), pageZoom);
    if (!window) return nullptr;
    // Recorded only after the window has accepted the address. The window is not shown here:
    // callers finish their own settings first and then call showAction.
    recordWeb(url, title);
    return window;
}
} // namespace

// Uses the address exactly as given, without adding the welfare flag. A zoom of zero or less ends
// up as 0.75 in webWindow.
WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, double pageZoom)
{
    WebWindow* window = openWeb(url, title, pageZoom);
    if (window) window->showAction();
    return window;
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title)
{
    // The title picks the address here. It is compared as displayed text, so a caller that wants
    // the flag must pass the same localized string, not its key.
    const QString address = title == lsk("LSK_1_21") ? withWelfareFlag(url) : url;
    return webWindowWithUrl(address, title, 1.0);
}

// Opens at zoom 0.75 and sets the callback name and block before showAction, so both are in place
// when the window appears.
WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, const QString& callback,
                                          std::function<void(const QVariant&)> callbackBlock)
{
    WebWindow* window = openWeb(url, title, 0.75);
    if (!window) return nullptr;
    recordOpen(QStringLiteral("WebWindow.callBack"), {{QStringLiteral("url"), url}, {QStringLiteral("callBack"), callback}});
    window->setCallBack(callback);
    // The window's block takes no arguments, so the caller's function receives an empty QVariant.
    // The function is copied into the block, and an empty one is skipped, since calling it would
    // throw.
    window->setCallBackBlock([callbackBlock] { if (callbackBlock) callbackBlock(QVariant()); });
    window->showAction();
    return window;
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, double pageZoom, bool ignoreCloseBlock)
{
    WebWindow* window = openWeb(url, title, pageZoom);
    if (!window) return nullptr;
    window->setIgnoreCloseBlock(ignoreCloseBlock);
    window->showAction();
    return window;
}

// A bool third argument selects this overload and a double such as 1.0 selects the zoom one.
// Passing a plain int would convert equally well to both, so write the literal in the intended
// type.
WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, bool ignoreCloseBlock)
{
    return webWindowWithUrl(url, title, 1.0, ignoreCloseBlock);
}

// Works in a different order from webWindow: the window is shown first and takes its address
// afterwards through setRealUrl.
WebWindow* WindowCenter::oAuthLoginWithRealUrl(const QString& url, const QString& title, const QString& oauthType)
{
    if (url.isEmpty() || !LTHttpSession::webUrl(url)) return nullptr;
    bool created = false;
    auto* window = windowByTag<WebWindow>(url, QSizeF(480, 660), &created);
    // A window found by its tag keeps the zoom, reload setting and login type it was created with;
    // the oauthType passed now is used only for a new one.
    if (created) {
        window->setPageZoom(1.0);
        window->setIsReloadWeb(true);
        // toLongLong gives 0 when the text is not a number.
        window->setOauthType(oauthType.toLongLong());
    }
    window->showAction();
    // The window is already on screen at this point, so a refused address closes it, whether it
    // was new or found.
    if (!window->setRealUrl(url)) {
        window->closeNow();
        return nullptr;
    }
    window->setWinTitle(title);
    recordWeb(url, title);
    return window;
}

void WindowCenter::showQuickRuleWindow()
{
    // staticBase() ends in "/", so "%1%2" needs no separator. The language is part of the address
    // and so of the tag, which gives a separate window per language.
    const QString url = QStringLiteral("%1%2.html?language=%3")
                            .arg(staticBase(), QStringLiteral("vantropcstatic/pc_rule/quick_rules"), WQLanguage::curLanguage());
    if (!LTHttpSession::webUrl(url)) return;
    bool created = false;
    // std::max keeps the height at 1 or more, so a zero or negative value still gives a usable
    // frame.
    auto* window = windowByTag<WebWindow>(url, QSizeF(480, std::max(1.0, LTPublicData::sharedData().sh)), &created);
    if (created) window->setPageZoom(0.75);
    window->showAction();
    window->setUrl(url);
    window->setCenterTitle(lsk("LSK_13_25"));
    window->showSimpleType();
    recordWeb(url, lsk("LSK_13_25"));
}

void WindowCenter::showWithdrawWindow()
{
    TrackManager::track(QStringLiteral("7_4_1"));
    // The result is null when the address is refused, so Escape handling is set only on a real
    // window.
    if (WebWindow* window = webWindowWithUrl(staticBase() + QStringLiteral("vantropcstatic/withdraw.html"), lsk("LSK_5_45"), 0.75))
        window->closeOnEscape();
}

void WindowCenter::showVipWindow()
{
    webWindowWithUrl(staticBase() + QStringLiteral("vantropcstatic/vip.html"), QStringLiteral("VIP"), 0.75);
}

void WindowCenter::showSecurityWindow()
{
    QString host = DeploySettings::shared().string(QStringLiteral("staticHostUrl"));
    // Adds the separating slash only when the setting lacks it. An empty setting stays empty
    // instead of turning into "/".
    if (!host.isEmpty() && !host.endsWith(QLatin1Char('/'))) host += QLatin1Char('/');
    webWindowWithUrl(host + QStringLiteral("activity/withdraw/banner/Asset_guarantee.html"),
                     QString::fromUtf8("资产保障说明"), 1.0);
}

void WindowCenter::showEchatWindow(const QString& url)
{
    if (!LTHttpSession::webUrl(url)) return;
    bool created = false;
    // The tag is fixed and not the address, so one chat window is reused: a later call with
    // another address loads it into the same window.
    auto* window = windowByTag<WebWindow>(QStringLiteral("EchatWindow"), QSizeF(384, 576), &created);
    if (created) window->setPageZoom(0.8);
    // A refused address removes only a window made just now; an open chat stays as it is.
    if (!window->setUrl(url)) {
        if (created) window->deleteLater();
        return;
    }
    window->setWinTitle(lsk("LSK_5_17"));
    recordWeb(url, lsk("LSK_5_17"));
    window->closeOnEscape();
    window->showAction();
}

namespace {
void customerWindow(const QString& source, const QString& urlKey)
{
    // The request is answered later, when the key window's content may be gone. The QPointer then
    // reads as null and the overlay call is skipped.
    QPointer<QWidget> view = LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow.data());
    if (view) NSView_SaveImg::showLoadingView(view);
    RequestCenter::reqServerInfoWithSource(source, [view, urlKey](const LTResponse& r) {
        // The overlay is removed before the success check, so a failed request does not leave it
        // in place.
        if (view) NSView_SaveImg::hideLoadingView(view);
        if (!r.success()) return;
        // A reply without the key gives an empty string, which showEchatWindow puts through its
        // own address check.
        WindowCenter::showEchatWindow(r.resDict().value(urlKey).toString());
    });
}
} // namespace

void WindowCenter::showCustomerWindowWithSource(const QString& source) { customerWindow(source, QStringLiteral("url")); }
void WindowCenter::showCustomerWindow() { customerWindow(QString(), QStringLiteral("url")); }
// Sends the same request as showCustomerWindow but takes the address from another field of the
// reply.
void WindowCenter::showQuickCustomerWindow() { customerWindow(QString(), QStringLiteral("directUrl")); }

// ---- profile page

void WindowCenter::showCompleteWeb() { showCompleteWeb(6); }

void WindowCenter::showCompleteWeb(qint64 dialogType)
{
    QString url = LTUser::profileUrl() + QStringLiteral("?dialogtype=%1").arg(dialogType);
    // Added by hand because the overload called below uses the address as it stands. With
    // dialogType 6 the query becomes "?dialogtype=6&noWelfareFlag=1".
    if (LTPublicData::sharedData().isNoWelfare) url += QStringLiteral("&noWelfareFlag=1");
    // Stores the finished address, flag included, because it is also the window's tag and
    // shutAYWindow looks the window up by it.
    LTPublicData::sharedData().curAYWindowUrl = url;
    webWindowWithUrl(url, lsk("LSK_1_21"), false);
    recordOpen(QStringLiteral("CompleteWeb"), {{QStringLiteral("dialogType"), dialogType}});
}

// The zoom overload does not add the welfare flag, so it is added here. curAYWindowUrl is left
// alone, so shutAYWindow keeps pointing at the page stored earlier.
void WindowCenter::showCompleteWebWithUrl(const QString& url)
{
    webWindowWithUrl(withWelfareFlag(url), lsk("LSK_1_21"), 1.0);
}

void WindowCenter::shutAYWindow()
{
    const QString url = LTPublicData::sharedData().curAYWindowUrl;
    if (url.isEmpty()) return;
    // The lookup gives null when no window carries the tag, and the call then does nothing. The
    // window is hidden, not closed, and the stored address is kept.
    if (BaseWindow* window = LTPublicData::sharedData().windowWithStringTag(url)) window->hideAction();
}

void WindowCenter::showCompleteWeb(qint64 dialogType, const QString& source)
{
    // arg() applies to the literal alone, before the profile address is joined on, so percent
    // signs in that address are not taken for markers. The source goes in last, so its text is not
    // searched either.
    QString url = LTUser::profileUrl() + QStringLiteral("?dialogtype=%1&sourceOfEntry=%2").arg(dialogType).arg(source);
    if (LTPublicData::sharedData().isNoWelfare) url += QStringLiteral("&noWelfareFlag=1");
    LTPublicData::sharedData().curAYWindowUrl = url;
    webWindowWithUrl(url, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")), false);
    recordOpen(QStringLiteral("CompleteWeb"), {{QStringLiteral("dialogType"), dialogType}, {QStringLiteral("source"), source}});
}

void WindowCenter::showCompleteWebSource(const QString& source)
{
    const QString url = LTUser::profileUrl() + QStringLiteral("?sourceOfEntry=%1").arg(source);
    LTPublicData::sharedData().curAYWindowUrl = url;
    webWindowWithUrl(url, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")));
    recordOpen(QStringLiteral("CompleteWeb"), {{QStringLiteral("source"), source}});
}

bool WindowCenter::isTrustedPage(const QString& url)
{
    return TrustedPages::isTrusted(url);
}
