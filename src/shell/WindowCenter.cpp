#include "shell/WindowCenter.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "model/QuotationMO.h"
#include "net/DomainConfig.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "foundation/NSView_SaveImg_Overlays.h"
#include "shell/PlaceholderWindow.h"
#include "shell/SchemeCenter.h"
#include "ui/AlertWindow.h"
#include "ui/ReqFailedWindow.h"
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"
#include "shell/PushNoticeCenter.h"
#include "web/WebWindow.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <algorithm>

namespace {
QList<WindowCenter::Opened>& openedList()
{
    static QList<WindowCenter::Opened> list;
    return list;
}
}

const QList<WindowCenter::Opened>& WindowCenter::opened() { return openedList(); }

QStringList WindowCenter::openedNames()
{
    QStringList names;
    for (const auto& o : openedList())
        names << o.name;
    return names;
}

void WindowCenter::clearOpened() { openedList().clear(); }

void WindowCenter::recordOpen(const QString& name, const QVariantMap& args)
{
    openedList().append({name, args});
}

// ---- web pages of the profile

void WindowCenter::showCompletePOIWeb()
{
    webWindowWithUrl(LTUser::profileUrl() + QStringLiteral("?url=zelmar://profileDocument"),
                     WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")));
}

namespace {

QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QLatin1String(key)); }

QString staticBase() { return DomainConfig::sharedData().static_domain_url(); }

QString withWelfareFlag(const QString& url)
{
    // A page whose caller has added the flag already gets it once.
    if (!LTPublicData::sharedData().isNoWelfare || url.contains(QLatin1String("noWelfareFlag=1"))) return url;
    return url + (url.contains(QLatin1Char('?')) ? QStringLiteral("&") : QStringLiteral("?"))
        + QStringLiteral("noWelfareFlag=1");
}

// The shown window tagged with the tag, or a new one of the size given the tag.
template <typename W>
W* windowByTag(const QString& tag, const QSizeF& size, bool* created = nullptr)
{
    if (auto* found = qobject_cast<W*>(LTPublicData::sharedData().windowWithStringTag(tag))) {
        if (created) *created = false;
        return found;
    }
    auto* window = new W(QRectF(QPointF(0, 0), size));
    window->stringTag = tag;
    if (created) *created = true;
    return window;
}

void recordWeb(const QString& url, const QString& title)
{
    const bool trusted = WindowCenter::isTrustedPage(url);
    WindowCenter::recordOpen(QStringLiteral("WebWindow"), {{QStringLiteral("url"), url},
                                                           {QStringLiteral("title"), title},
                                                           {QStringLiteral("identity"), trusted},
                                                           {QStringLiteral("bridge"), trusted}});
}

// A window of a screen that is not built yet: recorded under its class name with what it gets, and
// a small window naming it is shown in its place.
void placeholder(const QString& name, const QVariantMap& args)
{
    WindowCenter::recordOpen(name, args);
    PlaceholderWindow::showFor(name);
}

} // namespace

WebWindow* WindowCenter::webWindow(const QString& url, const QString& title)
{
    return webWindow(url, title, QSizeF(880, 640), 0.75);
}

WebWindow* WindowCenter::webWindow(const QString& url, const QString& title, const QSizeF& size, double pageZoom)
{
    if (!LTHttpSession::webUrl(url)) return nullptr;
    bool created = false;
    auto* window = windowByTag<WebWindow>(url, size, &created);
    window->setPageZoom(pageZoom > 0 ? pageZoom : 0.75);
    if (!window->setUrl(url)) {
        if (created) window->deleteLater();
        return nullptr;
    }
    window->setWinTitle(title);
    return window;
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, double pageZoom)
{
    if (url.isEmpty()) return nullptr;
    WebWindow* window = webWindow(url, title);
    if (!window) return nullptr;
    recordWeb(url, title);
    window->setPageZoom(pageZoom);
    window->showAction();
    return window;
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title)
{
    const QString address = title == lsk("LSK_1_21") ? withWelfareFlag(url) : url;
    return webWindowWithUrl(address, title, 1.0);
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, const QString& callback,
                                          std::function<void(const QVariant&)> callbackBlock)
{
    Q_UNUSED(callbackBlock);
    if (url.isEmpty()) return nullptr;
    WebWindow* window = webWindow(url, title);
    if (!window) return nullptr;
    recordWeb(url, title);
    recordOpen(QStringLiteral("WebWindow.callBack"), {{QStringLiteral("url"), url}, {QStringLiteral("callBack"), callback}});
    window->showAction();
    return window;
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, double pageZoom, bool ignoreCloseBlock)
{
    if (url.isEmpty()) return nullptr;
    WebWindow* window = webWindow(url, title);
    if (!window) return nullptr;
    recordWeb(url, title);
    window->setPageZoom(pageZoom);
    window->setProperty("ignoreCloseBlock", ignoreCloseBlock);
    window->showAction();
    return window;
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title, bool ignoreCloseBlock)
{
    return webWindowWithUrl(url, title, 1.0, ignoreCloseBlock);
}

WebWindow* WindowCenter::oAuthLoginWithRealUrl(const QString& url, const QString& title, const QString& oauthType)
{
    if (url.isEmpty() || !LTHttpSession::webUrl(url)) return nullptr;
    bool created = false;
    auto* window = windowByTag<WebWindow>(url, QSizeF(480, 660), &created);
    if (created) window->setProperty("oauthType", oauthType);
    window->showAction();
    if (!window->setRealUrl(url)) {
        window->hideAction();
        return nullptr;
    }
    window->setWinTitle(title);
    recordWeb(url, title);
    return window;
}

void WindowCenter::showQuickRuleWindow()
{
    const QString url = QStringLiteral("%1%2.html?language=%3")
                            .arg(staticBase(), QStringLiteral("vantropcstatic/pc_rule/quick_rules"), WQLanguage::curLanguage());
    if (!LTHttpSession::webUrl(url)) return;
    bool created = false;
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
    webWindowWithUrl(staticBase() + QStringLiteral("vantropcstatic/withdraw.html"), lsk("LSK_5_45"), 0.75);
}

void WindowCenter::showVipWindow()
{
    webWindowWithUrl(staticBase() + QStringLiteral("vantropcstatic/vip.html"), QStringLiteral("VIP"), 0.75);
}

void WindowCenter::showSecurityWindow()
{
    QString host = DeploySettings::shared().string(QStringLiteral("staticHostUrl"));
    if (!host.isEmpty() && !host.endsWith(QLatin1Char('/'))) host += QLatin1Char('/');
    webWindowWithUrl(host + QStringLiteral("activity/withdraw/banner/Asset_guarantee.html"),
                     QString::fromUtf8("资产保障说明"), 1.0);
}

void WindowCenter::showEchatWindow(const QString& url)
{
    if (!LTHttpSession::webUrl(url)) return;
    bool created = false;
    auto* window = windowByTag<WebWindow>(QStringLiteral("EchatWindow"), QSizeF(384, 576), &created);
    if (created) window->setPageZoom(0.8);
    if (!window->setUrl(url)) {
        if (created) window->deleteLater();
        return;
    }
    window->setWinTitle(lsk("LSK_5_17"));
    recordWeb(url, lsk("LSK_5_17"));
    window->showAction();
}

namespace {
void customerWindow(const QString& source, const QString& urlKey)
{
    QPointer<QWidget> view = LTPublicData::contentViewOf(LTPublicData::sharedData().keyWindow.data());
    if (view) NSView_SaveImg::showLoadingView(view);
    RequestCenter::reqServerInfoWithSource(source, [view, urlKey](const LTResponse& r) {
        if (view) NSView_SaveImg::hideLoadingView(view);
        if (!r.success()) return;
        WindowCenter::showEchatWindow(r.resDict().value(urlKey).toString());
    });
}
} // namespace

void WindowCenter::showCustomerWindowWithSource(const QString& source) { customerWindow(source, QStringLiteral("url")); }
void WindowCenter::showCustomerWindow() { customerWindow(QString(), QStringLiteral("url")); }
void WindowCenter::showQuickCustomerWindow() { customerWindow(QString(), QStringLiteral("directUrl")); }

// ---- profile page

void WindowCenter::showCompleteWeb() { showCompleteWeb(6); }

void WindowCenter::showCompleteWeb(qint64 dialogType)
{
    QString url = LTUser::profileUrl() + QStringLiteral("?dialogtype=%1").arg(dialogType);
    if (LTPublicData::sharedData().isNoWelfare) url += QStringLiteral("&noWelfareFlag=1");
    LTPublicData::sharedData().curAYWindowUrl = url;
    webWindowWithUrl(url, lsk("LSK_1_21"), false);
    recordOpen(QStringLiteral("CompleteWeb"), {{QStringLiteral("dialogType"), dialogType}});
}

void WindowCenter::showCompleteWebWithUrl(const QString& url)
{
    webWindowWithUrl(withWelfareFlag(url), lsk("LSK_1_21"), 1.0);
}

void WindowCenter::shutAYWindow()
{
    const QString url = LTPublicData::sharedData().curAYWindowUrl;
    if (url.isEmpty()) return;
    if (BaseWindow* window = LTPublicData::sharedData().windowWithStringTag(url)) window->hideAction();
}

// ---- other windows

void WindowCenter::showCreateOrderWindow(const QString& code)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code}});
}

void WindowCenter::showCreateOrderWindow(const QString& code, bool isSell)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("isSell"), isSell},
                                                {QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code}});
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("isQuan"), isCredit},
                                                {QStringLiteral("type"), type},
                                                {QStringLiteral("isGD"), place}});
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, const QString& gdPirce)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("gdPrice"), gdPirce},
                                                {QStringLiteral("isGD"), true}});
}

void WindowCenter::showCreateOrderWindowWithCreditMo(const QVariantMap& creditMo)
{
    if (creditMo.isEmpty()) return;
    const QString contracts = creditMo.value(QStringLiteral("contracts")).toString();
    QString code = contracts.split(QLatin1Char(',')).value(0).trimmed();
    if (code.isEmpty()) {
        const auto& sel = LTPublicData::sharedData().selProductMO;
        code = sel ? sel->code : QString();
    }
    if (code.isEmpty()) code = QStringLiteral("XAUUSD");
    QVariantMap args{{QStringLiteral("code"), code}, {QStringLiteral("creditMo"), creditMo}, {QStringLiteral("isQuan"), true}};
    if (!contracts.isEmpty()) args.insert(QStringLiteral("limit_contracts"), contracts);
    placeholder(QStringLiteral("OrderWindow"), args);
}

void WindowCenter::showCreateOrderWindow(const QString& code, const QString& limit_contracts)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("limit_contracts"), limit_contracts},
                                                {QStringLiteral("isQuan"), true}});
}

void WindowCenter::showCopyOrderWindow(const QVariantMap& copyMo)
{
    if (copyMo.isEmpty()) return;
    placeholder(LTPublicData::sharedData().isNewTradeMode ? QStringLiteral("CopyOrderWindow2") : QStringLiteral("CopyOrderWindow"),
                copyMo);
}

void WindowCenter::showCopyOrderSuccessWindow(const QVariantMap& createDict)
{
    placeholder(QStringLiteral("CopySuccessWindow"), {{QStringLiteral("type"), 0}, {QStringLiteral("createDict"), createDict}});
}

void WindowCenter::showCopyGuadanSuccessWindow(const QVariantMap& createDict)
{
    TrackManager::track(QStringLiteral("2_8_1"));
    placeholder(QStringLiteral("CopySuccessWindow"), {{QStringLiteral("type"), 3}, {QStringLiteral("createDict"), createDict}});
}

void WindowCenter::showCloseLossWindow(const QVariantMap& compensationModel)
{
    placeholder(QStringLiteral("CloseLossWindow"), compensationModel);
}

void WindowCenter::showQuickWalletWindow(const QVariantMap& data) { placeholder(QStringLiteral("QuickWalletWindow"), data); }
void WindowCenter::showWalletInfoWindow() { placeholder(QStringLiteral("WalletDetailsWindow"), {}); }
void WindowCenter::showNewbieGiftWindow() { placeholder(QStringLiteral("NewbieGiftWindow"), {}); }
void WindowCenter::showCompleteSuccessWindow()
{
    placeholder(QStringLiteral("OrderSuccessWindow"), {});
}
void WindowCenter::showCreditTradeOrderWin(bool flag)
{
    placeholder(QStringLiteral("AllProductWinView.showCreditWindow"), {{QStringLiteral("flag"), flag}});
}
void WindowCenter::showBalanceTradeOrderWin() { placeholder(QStringLiteral("AllProductWinView.showWindow"), {}); }

void WindowCenter::showDreamNumDetails(const QString& periodId)
{
    const QString index = staticBase() + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html#/");
    const QString page = periodId.isEmpty() ? index : index + QStringLiteral("detail?back=1&id=") + periodId;
    SchemeCenter::schemeWithStr(QStringLiteral("%1%2?url=%3").arg(QStringLiteral("zelmar://"), QStringLiteral("welfareCenter"), page));
}

// ---- routing without a window

void WindowCenter::showRechargeWindow(const QString& source, uint typ)
{
    NotificationCenter::defaultCenter().post(
        NFCK_SelTab_Recharge,
        QVariantMap{{QStringLiteral("typ"), typ}, {QStringLiteral("rechargeSource"), source}});
    TrackManager::track(QStringLiteral("7_3_1"));
}

void WindowCenter::showRechargeWindow(const QString& source) { showRechargeWindow(source, 0); }

void WindowCenter::tokenTimeOuntAlert() { NotificationCenter::defaultCenter().post(NFCK_TokenTimeOut); }

// ---- request errors

void WindowCenter::errorWindow(const QString& message, const QString& errorCode)
{
    commonErrorWithCode(errorCode, message, QString(), QString());
}

void WindowCenter::errorWindow(const QString& message, const QString& errorCode, const QString& title)
{
    commonErrorWithCode(errorCode, message, title, QString());
}

void WindowCenter::commonErrorWithCode(const QString& code, const QString& msg, const QString& title, const QString& link)
{
    // Offline and refused requests have had their tip already (or need none).
    if (LTResponse::isSilentCode(code)) return;
    static const QStringList profileCodes{QStringLiteral("20241"), QStringLiteral("20206"), QStringLiteral("20207"),
                                          QStringLiteral("20212"), QStringLiteral("20210"), QStringLiteral("20213"),
                                          QStringLiteral("20220")};
    static const QStringList linkAlertCodes{QStringLiteral("30026"), QStringLiteral("640019"), QStringLiteral("30018")};
    if (profileCodes.contains(code)) {
        QString url = LTUser::profileUrl();
        if (code == QLatin1String("20241")) url += QStringLiteral("?fromtrade=1&&dialogtype=0");
        showCompleteWebWithUrl(url);
        return;
    }
    if (code == QLatin1String("8300007")) {
        const QString text = msg.isEmpty() ? lsk("LSK_11_36") : msg;
        recordOpen(QStringLiteral("AlertWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), text}});
        AlertWindow::alertSingleWithTitle(
            lsk("LSK_5_39"), text, lsk("LSK_5_114"),
            [] { NotificationCenter::defaultCenter().post(NFCK_ShowRechargeView); }, [] {}, true, text);
        return;
    }
    if (code == QLatin1String("00100")) {
        if (!msg.isEmpty()) {
            recordOpen(QStringLiteral("FailToast"), {{QStringLiteral("message"), msg}});
            NSView_SaveImg::lt_showFailViewMsg(msg);
        }
        return;
    }
    if (code == QLatin1String("30149")) {
        LTPublicData::sharedData().AYPreWin_StringTag = QStringLiteral("ay_30149");
        const QString text = msg.isEmpty() ? lsk("LSK_11_18") : msg;
        TrackManager::track(QStringLiteral("17_4_5"));
        recordOpen(QStringLiteral("AlertWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), text}});
        AlertWindow::alertSingleWithTitle(
            lsk("LSK_5_39"), text, lsk("LSK_11_19"),
            [] {
                TrackManager::track(QStringLiteral("17_4_6"));
                showCompleteWeb(4, QStringLiteral("check_ay"));
            },
            [] {
                TrackManager::track(QStringLiteral("17_4_7"));
                TrackManager::track(QStringLiteral("17_4_20"));
                AlertWindow::alertSingleWithTitle(
                    lsk("LSK_5_39"), lsk("LSK_11_32"), lsk("LSK_11_19"),
                    [] {
                        TrackManager::track(QStringLiteral("17_4_21"));
                        showCompleteWeb(4, QStringLiteral("check_retain_ay"));
                    },
                    [] { TrackManager::track(QStringLiteral("17_4_22")); }, false, QStringLiteral("ay_30149"));
            },
            false, QStringLiteral("ay_30149"));
        return;
    }
    if (linkAlertCodes.contains(code)) {
        recordOpen(QStringLiteral("AlertWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), msg}});
        AlertWindow::alertSingleWithTitle(title, msg, lsk("LSK_5_114"), [link, title] { webWindowWithUrl(link, title); });
        return;
    }
    if (!link.isEmpty()) {
        webWindowWithUrl(link, title);
        return;
    }
    bool created = false;
    const QSizeF size = msg.contains(QLatin1String("error reson:")) ? QSizeF(630, 468) : QSizeF(276, 168);
    auto* window = windowByTag<ReqFailedWindow>(code, size, &created);
    window->setErrorCode(code);
    window->setMsg(msg.isEmpty() ? lsk("LSK_5_38") : msg);
    if (!title.isEmpty()) window->setWinTitle(title);
    recordOpen(QStringLiteral("ReqFailedWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), window->msg}});
    window->showAction();
}

bool WindowCenter::isNewerVersion(const QString& offered, const QString& running)
{
    const auto parts = [](const QString& v, QList<qulonglong>& out) {
        const QStringList items = v.trimmed().split(QLatin1Char('.'));
        for (const QString& item : items) {
            bool ok = false;
            const qulonglong n = item.toULongLong(&ok);
            if (!ok) return false;
            out << n;
        }
        return !out.isEmpty();
    };
    QList<qulonglong> a, b;
    if (!parts(offered, a) || !parts(running, b)) return false;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const qulonglong x = a.value(i, 0), y = b.value(i, 0);
        if (x != y) return x > y;
    }
    return false;
}

// ---------------------------------------------------------------- windows of the data hub and the session

namespace {

struct PopupActions {
    std::function<void()> button;
    std::function<void()> shut;
};

QHash<QString, PopupActions>& popupActions()
{
    static QHash<QString, PopupActions> actions;
    return actions;
}

void recordPopup(const QString& name, const QVariantMap& args, std::function<void()> button, std::function<void()> shut)
{
    popupActions().insert(name, {std::move(button), std::move(shut)});
    WindowCenter::recordOpen(name, args);
}

QVariantMap responseArgs(const LTResponse& r)
{
    return {{QStringLiteral("code"), r.code()}, {QStringLiteral("message"), r.message()}, {QStringLiteral("link"), r.link()}};
}

bool runAction(const QString& name, bool button)
{
    const auto it = popupActions().constFind(name);
    if (it == popupActions().constEnd()) return false;
    const std::function<void()> fn = button ? it->button : it->shut;
    if (!fn) return false;
    fn();
    return true;
}

} // namespace

void WindowCenter::errorReqWindow(const LTResponse& response, const QString& title)
{
    QVariantMap args = responseArgs(response);
    args.insert(QStringLiteral("title"), title);
    recordOpen(QStringLiteral("ErrorReqWindow"), args);
    commonErrorWithCode(response.code(), response.message(), title, response.link());
}

void WindowCenter::showCompleteWeb(qint64 dialogType, const QString& source)
{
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

void WindowCenter::showUpdateWindow(const QVariantMap& offer)
{
    // Only a newer version is offered; an offer without "v" offers nothing.
    if (!isNewerVersion(offer.value(QStringLiteral("v")).toString(), appVersionString())) return;
    recordOpen(QStringLiteral("UpdateWindow"), offer);
}

void WindowCenter::AYFinishWindow_showWindow(const QVariantList& rewards, qint64 type, const QString& subUrl)
{
    recordOpen(QStringLiteral("AYFinishWindow"),
               {{QStringLiteral("rewards"), rewards}, {QStringLiteral("type"), type}, {QStringLiteral("subUrl"), subUrl}});
}

void WindowCenter::RechargeWindow2_showWindow(const QVariantMap& offer, bool fromWeb)
{
    recordOpen(QStringLiteral("RechargeWindow2"), {{QStringLiteral("offer"), offer}, {QStringLiteral("fromWeb"), fromWeb}});
}

void WindowCenter::RechargeGiftWindow_showWindow_23C(const QString& amount, bool fromQuick)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("23C")},
                                                      {QStringLiteral("amount"), amount}, {QStringLiteral("fromQuick"), fromQuick}});
}

void WindowCenter::RechargeGiftWindow_showWindow_1C(const QString& amount, bool fromQuick)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("1C")},
                                                      {QStringLiteral("amount"), amount}, {QStringLiteral("fromQuick"), fromQuick}});
}

bool WindowCenter::QuickCreditNoEnoughWindow_canShowWithResult(const LTResponse& response)
{
    static const QStringList codes{QStringLiteral("20200"), QStringLiteral("80210"), QStringLiteral("80211"),
                                   QStringLiteral("20000")};
    return codes.contains(response.code());
}

void WindowCenter::QuickCreditNoEnoughWindow_showWinWithResult(const LTResponse& response)
{
    recordOpen(QStringLiteral("QuickCreditNoEnoughWindow"), responseArgs(response));
}

void WindowCenter::DPNAlertView_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      std::function<void()> btnBlock, std::function<void()> shutBlock,
                                      const QString& stringTag)
{
    recordPopup(QStringLiteral("DPNAlertView"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                 {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("stringTag"), stringTag}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::DPNAlertView_shutWindow(const QString& stringTag)
{
    recordOpen(QStringLiteral("DPNAlertView.shutWindow"), {{QStringLiteral("stringTag"), stringTag}});
}

void WindowCenter::ReceiveDreamNumAlert_showWindow(const QVariantMap& plan, std::function<void()> lookBlock,
                                                   std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("ReceiveDreamNumAlert"), plan, std::move(lookBlock), std::move(shutBlock));
}

void WindowCenter::OverImgAlert_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      const QString& imgName, const QString& imgName_b, std::function<void()> btnBlock,
                                      std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("OverImgAlert"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                 {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("imgName"), imgName},
                 {QStringLiteral("imgName_b"), imgName_b}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::NFAlertWindow_alert(const QString& title, const QString& message, const QString& btnTitle,
                                       std::function<void()> btnBlock, std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("NFAlertWindow"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message}, {QStringLiteral("btnTitle"), btnTitle}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::NFAlertWindow_shutWindow() { recordOpen(QStringLiteral("NFAlertWindow.shutWindow")); }

void WindowCenter::SettingWindow_setIsNetValue(bool isNet)
{
    recordOpen(QStringLiteral("SettingWindow.setIsNetValue"), {{QStringLiteral("isNet"), isNet}});
    NSUserDefaults_LT::lt_setObj(isNet ? QStringLiteral("1") : QStringLiteral("0"), SettingWindow::PLKey());
    LTPublicData::sharedData().isNet = isNet;
    NotificationCenter::defaultCenter().post(NFCK_UpdatePLValue);
}

void WindowCenter::AppDelegate_localPushNotice(const QVariantMap& notice)
{
    recordOpen(QStringLiteral("AppDelegate.localPushNotice"), notice);
    PushNoticeCenter::localPushNotice(notice);
}

bool WindowCenter::runButtonAction(const QString& name) { return runAction(name, true); }
bool WindowCenter::runShutAction(const QString& name) { return runAction(name, false); }
// ---------------------------------------------------------------- web pages, menus and push notices

bool WindowCenter::isTrustedPage(const QString& url)
{
    const auto page = LTHttpSession::webUrl(url);
    return page && WebWindow::isTrustedUrl(*page);
}

// ---------------------------------------------------------------- main window

#include <QWidget>

void WindowCenter::toggleMainFullScreen()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main) return;
    if (main->isFullScreen()) main->showNormal();
    else main->showFullScreen();
}
