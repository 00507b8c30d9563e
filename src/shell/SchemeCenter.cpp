/*
 * Carries out in-app links: the word after the scheme picks a window to open, a tab to choose or a
 * notification to post, and the query supplies the arguments. Links come in through handleLink,
 * which records them, through schemeWithStrFromPage, which checks the page first, or through
 * appSchemeWithStr, which also takes a web address wrapped in a link. They end in schemeWithStr, a
 * chain of prefix tests whose order matters. Current product, account details and main window are
 * read from the shared hub.
 */
#include "shell/SchemeCenter.h"

#include "foundation/NSString_LTABStr_Url.h"
#include "foundation/NSURL_Action.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/RechargeMO2.h"
#include "model/AYStatusMO.h"
#include "model/UserVipExInfoMo.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"
#include "web/WebWindow.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVariantMap>

namespace {

const QString kZelmar = QStringLiteral("zelmar://");
const QString kVantro = QStringLiteral("qorvexvantro://");

// One list for the whole process, created on first use. Only handleLink adds to it, and it grows
// until clearReceived empties it.
QStringList& received()
{
    static QStringList list;
    return list;
}

void post(const QString& name, const QVariant& object = QVariant()) { NotificationCenter::defaultCenter().post(name, object); }

void chooseTab(uint tab) { post(NFCK_ChooseLeftTab, QVariant::fromValue(tab)); }

QString param(const QString& link, const char* key) { return NSString_LTABStr::urlParmerWithKey(link, QLatin1String(key)); }

// A number is tried first and counts as true unless it is zero, so "2" is true and "0" is false.
// Other text must be "true" or "yes" in any case; "on", or a missing parameter, is false.
bool boolParam(const QString& link, const char* key)
{
    const QString v = param(link, key);
    if (v.isEmpty()) return false;
    bool ok = false;
    const long long n = v.toLongLong(&ok);
    if (ok) return n != 0;
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || v.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

// Empty when no product is selected, so callers must cope with an empty code.
QString selectedCode()
{
    const auto& sel = LTPublicData::sharedData().selProductMO;
    return sel ? sel->code : QString();
}

// The first notification goes out for any dialog name, even one that matches no branch below. The
// names are compared whole, so "AY" does not catch "AY2".
void showDialog(const QString& link)
{
    auto& hub = LTPublicData::sharedData();
    post(NFCK_UserCompleteAY);
    const QString name = param(link, "name");
    if (name == QLatin1String("AY")) {
        WindowCenter::RechargeGiftWindow_showWindow_AY(QString(), param(link, "amount"), 2);
        post(NFCK_ReqTopBanner);
    } else if (name == QLatin1String("AY2")) {
        // Updates the hub's copies at once, where they exist, and then asks for the coupon and
        // recharge data again.
        if (hub.rechargeMo2) hub.rechargeMo2->aboutu = true;
        if (hub.ayStatusMO) hub.ayStatusMO->aboutYouStatus = 1;
        hub.reqCouponList();
        hub.reqSelectRecharge(true);
        hub.webFinishAY(6, QString());
    } else if (name == QLatin1String("ND")) {
        post(NFCK_ShutAY_PreWin);
        post(NFCK_AnsweredFinish);
        hub.webFinishAY(4, NSString_LTABStr::urlFromScheme(link));
    } else if (name == QLatin1String("ND2")) {
        post(NFCK_ShutAY_PreWin);
        hub.webFinishAY(5, QString());
    } else if (name == QLatin1String("NCG")) {
        WindowCenter::RechargeWindow2_shutWindow();
        // Only a value of exactly "1" takes this branch; a missing parameter goes to the other
        // one, which also posts the shut notification.
        if (param(link, "testPlanType") == QLatin1String("1")) {
            hub.webFinishAY(7, QString());
        } else {
            post(NFCK_ShutAY_PreWin);
            hub.webFinishAY(6, QString());
        }
    }
}

// The link's own code wins over the selected product. The window is opened first and the task
// notification follows with the same two flags; taskName is a key there only when the caller gave
// one.
void newOrder(const QString& link, const QString& taskName)
{
    QString code = param(link, "code");
    if (code.isEmpty()) code = selectedCode();
    const bool place = boolParam(link, "place");
    const bool credit = boolParam(link, "credit");
    WindowCenter::showSchemeCreateOrderWindow(code, place, credit, param(link, "type"));
    QVariantMap info{{QStringLiteral("isGD"), place}, {QStringLiteral("isQuan"), credit}};
    if (!taskName.isEmpty()) info.insert(QStringLiteral("taskName"), taskName);
    post(NFCK_Task_NewOrder, info);
}

// Takes everything after the first question mark, so a target with its own query stays whole:
// webView?url=X?c=1 gives X?c=1. The leading url= may be left out, and a link without a question
// mark opens nothing.
void webView(const QString& link)
{
    const QStringList parts = link.split(QLatin1Char('?'));
    if (parts.size() < 2) return;
    QString rest = link;
    rest.remove(parts.first() + QLatin1Char('?'));
    if (rest.startsWith(QLatin1String("url="))) rest.remove(0, 4);
    // The web window gives identity and the page bridge to trusted https pages only and refuses
    // every scheme but http and https.
    WindowCenter::webWindowWithUrl(rest, QString());
}

void browser(const QString& link)
{
    if (link.split(QLatin1Char('?')).size() < 2) return;
    QString rest = link;
    // Only the exact lead-in of either scheme is cut off, which keeps any further question marks
    // and parameters of the address.
    rest.remove(kZelmar + QStringLiteral("browser?url="));
    rest.remove(kVantro + QStringLiteral("browser?url="));
    // Handed over as it came: nothing of the user's is added for the desktop browser; schemes other
    // than http and https are refused there.
    NSURL_Action::openUrl(rest);
}

} // namespace

QVariantMap SchemeCenter::dictWihtTitle(const QString& title, const QString& url)
{
    return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("url"), url}};
}

void SchemeCenter::appSchemeWithStr(const QString& link)
{
    // Searches for the last occurrence, so an address wrapped more than once is cut down to its
    // innermost part. Without the scheme the whole link is examined.
    const qsizetype at = link.lastIndexOf(kVantro);
    QString rest = at < 0 ? link : link.mid(at + kVantro.size());
    // With no web address inside, the link goes on untouched, scheme included, because
    // schemeWithStr needs the scheme to accept it.
    if (!rest.contains(QLatin1String("http"))) return schemeWithStr(link);
    // Puts back a colon lost from the address. The two patterns cannot disturb each other, as
    // "https//" does not contain "http//", and an address that still has its colon matches
    // neither.
    rest.replace(QLatin1String("https//"), QLatin1String("https://"));
    rest.replace(QLatin1String("http//"), QLatin1String("http://"));
    // Percent-encoded as a query may hold it; the web window still takes http and https pages only.
    const QString address = QString::fromLatin1(QUrl::toPercentEncoding(rest, "!$&'()*+,-./:;=?@_~"));
    WindowCenter::webWindowWithUrl(address, QString());
}

bool SchemeCenter::isZMScheme(const QString& link) { return link.startsWith(kZelmar) || link.startsWith(kVantro); }

// A prefix test, so parameters may follow the word, but so may more letters: "trade" also matches
// "tradeRecord". Callers must test the longer word first.
bool SchemeCenter::schemeCheck_prefixStr(const QString& word, const QString& link)
{
    return link.startsWith(kZelmar + word) || link.startsWith(kVantro + word);
}

// The whole link must be the word, so a link with parameters does not match.
bool SchemeCenter::schemeCheck_eqStr(const QString& word, const QString& link)
{
    return link == kZelmar + word || link == kVantro + word;
}

void SchemeCenter::schemeWithStr(const QString& link) { schemeWithStr(link, QString()); }

// The first matching word wins and ends the call. Words with a bare return are known but have no
// action here, and they still matter because they stop a later, shorter word from matching. When
// adding a word, place it before any word that is its beginning.
void SchemeCenter::schemeWithStr(const QString& link, const QString& taskName)
{
    if (!isZMScheme(link)) return;
    const auto is = [&link](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (schemeCheck_prefixStr(QLatin1String(w), link)) return true;
        return false;
    };
    auto& hub = LTPublicData::sharedData();

    if (is({"register"})) return;
    if (is({"checkInTab", "sign", "signIn"})) return post(NFCK_ShowView_CheckIn);
    if (is({"mission"})) return post(NFCK_ShowView_Task, param(link, "taskType"));
    // Asks for the email first: without account details or with an empty email the email window
    // opens, otherwise the phone window.
    if (is({"binAccount"})) {
        const bool noMail = !hub.vipInfoMo || hub.vipInfoMo->email.isEmpty();
        return noMail ? WindowCenter::AddEmailWindow_showWindow() : WindowCenter::AddPhoneWindow_showWindow();
    }
    if (is({"updateNick"})) return WindowCenter::ModifyNickNameWindow_showWindow();
    if (is({"tradeRecord"})) return;
    if (is({"tradeStatement"})) {
        chooseTab(2);
        return post(NFCK_ShowTradeNews);
    }
    // Must stay above the "trade" test, which would match this word too.
    if (is({"trade_hold"})) return post(NFCK_Task_Trade_Hold, taskName);
    if (is({"trade"})) {
        chooseTab(0);
        const QString type = param(link, "productType");
        // Without a product type the link only switches the tab.
        if (!type.isEmpty()) {
            post(NFCK_ShowAllProductView);
            post(NFCK_PushMarketWithSelectType, type);
        }
        return;
    }
    if (is({"setReminder"})) {
        QString code = param(link, "code");
        if (code.isEmpty()) code = selectedCode();
        // A code the hub has no product for opens nothing (and shows no guide).
        const auto product = hub.productFromCode(code);
        if (!product) return;
        WindowCenter::MarketAlertWindow_showWindow(product->code);
        return post(NFCK_Task_SetRemind, taskName);
    }
    if (is({"cashin"})) return WindowCenter::showRechargeWindow(param(link, "rechargeSource"));
    if (is({"rechargeRecord"})) {
        // While this flag is set, PushNoticeCenter opens no in-app links from notices.
        hub.selRechargeTab = true;
        return post(NFCK_ShowRechargeView, QVariantMap{{QStringLiteral("typ"), 1},
                                                       {QStringLiteral("rechargeSource"), QStringLiteral("pc_scheme_rechargeRecord")}});
    }
    if (is({"main"})) return;
    if (is({"cashout"})) return WindowCenter::showWithdrawWindow();
    if (is({"profileMain"})) return WindowCenter::showCompleteWeb();
    if (is({"market", "accountManager", "school", "profitList"})) return;
    if (is({"myWallet"})) return WindowCenter::showWalletInfoWindow();
    if (is({"completeContact", "greenHand", "group"})) return;
    if (is({"myHome"})) {
        chooseTab(0);
        // The tab is switched in any case, but the main window is not brought forward over an open
        // window of this class.
        if (hub.windowWithClass(QStringLiteral("AYFinishWindow"))) return;
        if (QWidget* main = hub.keyWindow.data()) {
            main->raise();
            main->activateWindow();
        }
        return;
    }
    if (is({"liveList"})) return;
    if (is({"customerService"})) return WindowCenter::showCustomerWindowWithSource(param(link, "source"));
    if (is({"myVoucher", "liveRoom"})) return;
    if (is({"profileDocument"})) {
        // The address already has its question mark here, so each later parameter joins with an
        // ampersand and is left out when empty.
        QString url = LTUser::profileUrl() + QStringLiteral("?dialogtype=%1").arg(6);
        const QString target = NSString_LTABStr::urlFromScheme(link);
        const QString source = param(link, "sourceOfEntry");
        const QString basictab = param(link, "basictab");
        if (!target.isEmpty()) url += QStringLiteral("&url=%1").arg(target);
        if (!source.isEmpty()) url += QStringLiteral("&sourceOfEntry=%1").arg(source);
        if (!basictab.isEmpty()) url += QStringLiteral("&basictab=%1").arg(basictab);
        WindowCenter::webWindowWithUrl(url, QString());
        return;
    }
    if (is({"profileTradeExp", "profileEconomic"})) return;
    if (is({"profileAboutYou"})) return WindowCenter::showCompleteWeb();
    if (schemeCheck_eqStr(QStringLiteral("hold"), link)) return;
    // Compared whole, so that "copyOrder" passes by and reaches its own test below.
    if (schemeCheck_eqStr(QStringLiteral("copy"), link)) {
        chooseTab(2);
        return post(NFCK_ShowCopyView);
    }
    if (is({"copyOrder"})) {
        const QString code = param(link, "code"), direction = param(link, "direction"), copyId = param(link, "copyId");
        if (code.isEmpty() || direction.isEmpty() || copyId.isEmpty()) return;
        // The windows read the side from buyType: the link's direction sets it, and a link whose
        // side or product code is not one of ours opens nothing. The link only opens the window.
        const QString d = direction.toLower();
        // The side is accepted as a number or a word in any case: "1" and "Sell" give 1, "2" and
        // "BUY" give 2, and "3" gives 0, which is refused below.
        const qint64 buyType = (d == QLatin1String("1") || d == QLatin1String("sell")) ? 1
                             : (d == QLatin1String("2") || d == QLatin1String("buy")) ? 2 : 0;
        // Allows letters, digits, underscore, dot and hyphen, so "A-1.b" passes and "A/1" does
        // not. Being static, the pattern is built once.
        static const QRegularExpression safeCode(QStringLiteral("^[A-Za-z0-9_.-]+$"));
        if (buyType == 0 || !safeCode.match(code).hasMatch()) return;
        return WindowCenter::showCopyOrderWindow({{QStringLiteral("code"), code},
                                                  {QStringLiteral("orderId"), copyId},
                                                  {QStringLiteral("sell"), direction},
                                                  {QStringLiteral("buyType"), buyType},
                                                  {QStringLiteral("number"), QStringLiteral("1")}});
    }
    if (is({"regVoucher", "eduVideo", "payAuth", "notifications", "sourceOfFunds", "share"})) return;
    if (is({"webView"})) return webView(link);
    if (is({"browser"})) return browser(link);
    if (is({"settingAppInfo", "settingTrade", "suggest", "por", "gestureCreate", "stockDetail"})) return;
    if (is({"directGoCashin"})) {
        // Opens the payment-method window prefilled; paying stays with the user.
        return WindowCenter::PaywayWindow_showWindow(param(link, "amount"), param(link, "rechargeSource"),
                                                     param(link, "packageId"));
    }
    if (is({"bindMail", "postDetail", "hotSymbol", "ibAgent"})) return;
    if (is({"optionTrade"})) return chooseTab(1);
    if (is({"newOrder"})) return newOrder(link, taskName);
    if (is({"showDialog"})) return showDialog(link);
    if (is({"rechargeNewTab"})) {
        WindowCenter::showRechargeWindow(QString());
        const QString target = NSString_LTABStr::urlFromScheme(link);
        if (!target.isEmpty()) post(NFCK_RechargeOpenTabUrl, target);
        return;
    }
    if (is({"welfareCenter", "treasure"})) {
        chooseTab(3);
        // The tab is chosen even without a target address; the address follows as a separate
        // notification only when the link has one.
        const QString target = NSString_LTABStr::urlFromScheme(link);
        if (!target.isEmpty()) post(NFCK_WelfareViewTabUrl, target);
        return;
    }
    // The last test: a link with an unknown word gets this far and leaves without any effect.
    if (is({"ableTradeDialog"})) return WindowCenter::showBalanceTradeOrderWin();
}

// The result tells whether the link was passed on, not whether its word had an action. Links from
// pages are not added to the received list.
bool SchemeCenter::schemeWithStrFromPage(const QString& link, const QString& pageUrl)
{
    if (!isZMScheme(link) || !WindowCenter::isTrustedPage(pageUrl)) return false;
    schemeWithStr(link);
    return true;
}

bool SchemeCenter::isInAppLink(const QString& link)
{
    // Parses the scheme instead of comparing a prefix, so surrounding spaces and letter case do
    // not matter to this check.
    const QString scheme = QUrl(link.trimmed()).scheme().toLower();
    return scheme == QLatin1String("zelmar") || scheme == QLatin1String("qorvexvantro");
}

bool SchemeCenter::handleLink(const QString& link)
{
    if (!isInAppLink(link)) return false;
    // Recorded before it is carried out, so a link whose word has no action is listed as well.
    received().append(link.trimmed());
    schemeWithStr(link.trimmed());
    return true;
}

// Gives a reference to the live list, so later links and clearReceived show through it; copy it to
// keep a snapshot.
const QStringList& SchemeCenter::receivedLinks() { return received(); }

void SchemeCenter::clearReceived() { received().clear(); }
