// The page script bridge of BaseWebView: messages from pages, their dispatch, and the scripts the
// client writes into pages.
#include "web/BaseWebView.h"

#include "foundation/NSDictionary_SafeObject.h"
#include "foundation/NSImage_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSURL_Action.h"
#include "model/AYStatusMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/RechargeMO2.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/TrustedPages.h"
#include "shell/WindowCenter.h"
#include "ui/LTImageCache.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "web/WebScriptText.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEnginePage>

using NSDictionary_SafeObject::boolFoKey;
using NSDictionary_SafeObject::dictionaryFoKey;
using NSDictionary_SafeObject::stringFoKey;

namespace {

// Drops each CR and LF without putting a space in their place, so "one\r\ntwo" becomes "onetwo".
// reloadTransView uses it to bring the stored text into the form in which a translated source is
// announced.
QString withoutLineBreaks(QString text)
{
    text.remove(u'\n');
    text.remove(u'\r');
    return text;
}

void showTip(const QString& key)
{
    NSView_SaveImg::lt_showTips(LTPublicData::sharedData().frontWinView(), WQLanguage::ltLocalizedStr(key), 3);
}

bool isWebAddress(const QString& address)
{
    const QUrl url = NSString_LTABStr::lt_toURL0(address);
    const QString scheme = url.scheme().toLower();
    return !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

} // namespace

// ---- page to client

void BaseWebView::userContentController(const QString& name, const QJsonValue& body, QWebEnginePage* sender)
{
    // A message without a sender or with a name outside handlerNames() is dropped without a log
    // line. The trust check below reads the sender's address, so a child view's message is judged
    // by the child's page and not by this view's.
    if (!sender || !handlerNames().contains(name)) return;
    // Only a trusted page talks to the client; the page's address is read as the message arrives.
    if (!TrustedPages::isTrusted(sender->url().toString(QUrl::FullyEncoded))) {
        qInfo().noquote() << "bridge message refused from an untrusted page:" << name;
        return;
    }
    commomJS(name, body);
}

void BaseWebView::commomJS(const QString& name, const QJsonValue& body)
{
    // Text, number, array and null bodies end here; the handlers below can count on a map.
    if (!body.isObject()) return;
    const QVariantMap message = body.toObject().toVariantMap();
    if (name == u"emit") {
        // "emit" is an envelope: the real name is in "type" and its arguments are in "data".
        // {"type":"translate","data":{"msg":"hi"}} is handled like a direct "translate" message
        // with {"msg":"hi"}.
        const QString type = stringFoKey(message, QStringLiteral("type"));
        if (type == u"webReady") {
            // Returns before emit_id and emit_name are touched, so a request the page made earlier
            // can still be answered.
            jsReady = true;
            return;
        }
        const QVariantMap data = dictionaryFoKey(message, QStringLiteral("data"));
        // Kept as the event name for a later answer; commonOCToJS falls back to it when it is
        // given no name. A message posted directly, not through "emit", leaves the previous id in
        // place.
        emit_id = stringFoKey(data, QStringLiteral("id"));
        commomJSFunction(type, data);
        return;
    }
    commomJSFunction(name, message);
}

void BaseWebView::commomJSFunction(const QString& name, const QVariantMap& data)
{
    // Recorded for every name, also those without an action below. "loginIn" depends on this:
    // nothing happens now, but checkEmitId later looks for exactly this name.
    emit_name = name;
    QPointer<BaseWebView> self(this);
    if (name == u"translate") {
        translate(stringFoKey(data, QStringLiteral("msg")), stringFoKey(data, QStringLiteral("index")));
    } else if (name == u"upload") {
        upload(stringFoKey(data, QStringLiteral("url")));
    } else if (name == u"finish" || name == u"finsh") {
        if (closeWeb) closeWeb();
    } else if (name == u"closeWindow") {
        if (dontCloseWeb) dontCloseWeb(boolFoKey(data, QStringLiteral("close")));
    } else if (name == u"showDialog") {
        showDialog(data);
    } else if (name == u"openNewTab") {
        const QString url = stringFoKey(data, QStringLiteral("url"));
        if (!url.isEmpty() && openNewWebAction) openNewWebAction(url);
    } else if (name == u"oauthLogin") {
        oauthLogin(data);
    } else if (name == u"daywelfarereviced") {
        NotificationCenter::defaultCenter().post(NFCK_WelfareDayReviced);
    } else if (name == u"sign") {
        NotificationCenter::defaultCenter().post(NFCK_ShowView_CheckIn, QStringLiteral("sign"));
        // One observation however often the page asks.
        NotificationCenter::defaultCenter().removeObserver(this, NFCK_CheckInSuccess);
        // The callback holds the view weakly, so a check-in announced after the view is gone does
        // nothing. While the view lives, the success goes back to the page as a "sign" event.
        NotificationCenter::defaultCenter().addObserver(this, NFCK_CheckInSuccess, [self](const Notification&) {
            if (self) self->checkInSuccessAction();
        });
    }
    // "loginIn", "share", "isShowTitle", "showWebDialog", "chatRoomFastReply", "doScanBankCard",
    // "verifyPwd", "razorpay", "easebuzz" and any other name: no action.
}

// Fetches the image through the shared cache and saves it under the address's own file name. The
// outcome arrives later in the callback, which captures the file name by value and uses no member
// of the view.
void BaseWebView::upload(const QString& address)
{
    if (address.isEmpty()) return;
    if (!isWebAddress(address)) {
        qInfo() << "upload refused: not an http or https image";
        return;
    }
    const QString fileName = NSString_LTABStr::lt_toURL0(address).fileName();
    LTImageCache::shared().load(address, this, [fileName](const QImage& image) {
        if (image.isNull()) {
            showTip(QStringLiteral("LSK_15_29"));
            return;
        }
        const QString path = NSImage_LT::lt_saveImageWithFileName(image, fileName);
        if (path.isEmpty()) {
            qInfo() << "upload: the image could not be saved";
            return;
        }
        showTip(QStringLiteral("LSK_15_28"));
    });
}

// Opens the client window or starts the payment step that the page names in "name"; an unknown
// name does nothing.
void BaseWebView::showDialog(const QVariantMap& data)
{
    auto& hub = LTPublicData::sharedData();
    auto& center = NotificationCenter::defaultCenter();
    const QString name = stringFoKey(data, QStringLiteral("name"));
    if (name == u"AY") {
        const QString amount = stringFoKey(data, QStringLiteral("amount"));
        if (amount.isEmpty()) return;
        WindowCenter::RechargeGiftWindow_showWindow_AY(QString(), amount, 2);
    } else if (name == u"AY2") {
        // Either model object may be absent, so each is tested by itself; the requests below go
        // out in both cases.
        if (hub.rechargeMo2) hub.rechargeMo2->aboutu = true;
        if (hub.ayStatusMO) hub.ayStatusMO->aboutYouStatus = 1;
        hub.reqCouponList();
        hub.reqSelectRecharge(true);
        hub.webFinishAY(6, QString());
    } else if (name == u"ND") {
        center.post(NFCK_ShutAY_PreWin);
        hub.webFinishAY(4, stringFoKey(data, QStringLiteral("url")));
    } else if (name == u"ND2") {
        center.post(NFCK_ShutAY_PreWin);
        hub.webFinishAY(5, QString());
    } else if (name == u"NCG") {
        WindowCenter::RechargeWindow2_shutWindow();
        center.post(NFCK_ShutAY_PreWin);
        hub.webFinishAY(6, QString());
    } else if (name == u"openSystemBrowser") {
        // The browser takes http and https addresses only.
        NSURL_Action::openUrl(stringFoKey(data, QStringLiteral("url")));
        // Hides the view on the page's word alone, whatever became of the address above.
        if (boolFoKey(data, QStringLiteral("finish"))) hideAction();
    }
}

void BaseWebView::oauthLogin(const QVariantMap& data)
{
    const QVariantMap user = dictionaryFoKey(data, QStringLiteral("userinfo"));
    // A login without a user id and a trade token is no login: nothing is stored or announced.
    if (stringFoKey(user, QStringLiteral("uuid")).isEmpty() || stringFoKey(user, QStringLiteral("tradeToken")).isEmpty()) {
        qInfo() << "oauthLogin refused: no user id or trade token";
        return;
    }
    // The user is stored before the login is announced, so that observers of NFCK_LoginSuccess
    // read the new user. Closing comes last because the owner's callback may end the view's use.
    LTUser::saveUser(user);
    NotificationCenter::defaultCenter().post(NFCK_LoginSuccess);
    if (closeWeb) closeWeb();
}

// ---- translation

void BaseWebView::translate(const QString& source, const QString& position)
{
    // Position and text are kept before the request because reloadTransView needs both to place
    // the result. One request is remembered at a time: if the page asks for "a" and then "b", a
    // result for "a" arriving afterwards no longer matches and is ignored.
    pos = position;
    text = source;
    LTPublicData::sharedData().transStr(source);
}

void BaseWebView::reloadTransView(const Notification& n)
{
    const QString source = n.object.toString();
    // The announced source is compared with the stored text after its line breaks are removed: a
    // stored "a\nb" matches an announced "ab". Results for texts this view did not ask for stop
    // here.
    if (text.isEmpty() || source != withoutLineBreaks(text)) return;
    const QString translation = LTPublicData::sharedData().transCache.value(LTPublicData::transKey(source));
    // Both values are put in by one arg() call, so a "%2" inside the translation is not taken for
    // a placeholder.
    writeJSString(QStringLiteral("handleTranslate(%1,%2);").arg(WebScriptText::literal(translation), WebScriptText::literal(pos)));
}

// ---- client to page

void BaseWebView::commonOCToJS(const QString& name, const QVariant& data)
{
    const QString event = name.isEmpty() ? emit_id : name;
    if (event.isEmpty()) return;  // never an event without a name
    QJsonObject object{{QStringLiteral("event"), event}};
    // An empty map is still a valid QVariant, so closeWebAction and checkInSuccessAction send
    // "data": {} and do not leave the key out.
    if (data.isValid()) object.insert(QStringLiteral("data"), QJsonValue::fromVariant(data));
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
    // Gives a call such as $emit({"data": {}, "event": "sign"}). As above, the single arg() call
    // keeps percent signs in the data as they are.
    writeJSString(QStringLiteral("$%1(%2)").arg(QStringLiteral("emit"), json));
}

void BaseWebView::writeJSString(const QString& script)
{
    if (script.isEmpty()) return;
    m_writes.append(script);
    if (m_flushQueued) return;
    // One flush serves every script added before it runs: three writes in one handler queue a
    // single call and keep their order.
    m_flushQueued = true;
    // Never inside the handler that asked: the queue runs on a later turn of the main loop.
    QMetaObject::invokeMethod(this, &BaseWebView::flushWrites, Qt::QueuedConnection);
}

void BaseWebView::flushWrites()
{
    // The flag is cleared and the list taken out first. A script written from here on starts a new
    // list and queues its own flush, and the loop below walks a list that nobody changes.
    m_flushQueued = false;
    const QStringList writes = std::exchange(m_writes, {});
    const QString address = page()->url().toString(QUrl::FullyEncoded);
    // Checked again now: a page that moved to an untrusted host gets nothing.
    if (!TrustedPages::isTrusted(address)) {
        // The scripts have already left the queue, so they are lost and are not kept for the next
        // trusted page.
        if (!writes.isEmpty()) qInfo() << "scripts for an untrusted page dropped:" << writes.size();
        return;
    }
    // runJavaScript works asynchronously and the page may move on meanwhile, so each script is
    // wrapped together with the origin that was just checked.
    const QString origin = WebScriptText::originOf(address);
    for (const QString& write : writes) {
        QString script = write;
        // The queue holds a marker in place of the hand-over script. The parameters, identity
        // included, are thus built at this moment, after the trust check, and not when the
        // hand-over was requested.
        if (write == WebScriptText::kHandOverMarker) {
            script = QStringLiteral("localStorage.setItem(%1,%2);")
                         .arg(WebScriptText::literal(QStringLiteral("VantroAPP_userinfo")),
                              WebScriptText::literal(addDefaultParameters(QString(), true)));
        }
        page()->runJavaScript(WebScriptText::guarded(script, origin), [](const QVariant& result) {
            // A result with text is logged as an error; the script is not run again.
            const QString error = result.toString();
            if (!error.isEmpty()) qInfo().noquote() << QStringLiteral("webCallJS *********** Error:%1").arg(error);
        });
    }
}

// Tells the page about the closing but does not close the view. Setting emit_id as well makes a
// later event without a name go out as "finish".
void BaseWebView::closeWebAction()
{
    emit_id = QStringLiteral("finish");
    commonOCToJS(QStringLiteral("finish"), QVariantMap());
}

void BaseWebView::checkInSuccessAction() { commonOCToJS(QStringLiteral("sign"), QVariantMap()); }

// Sends the present user id and trade token as a "loginIn" event. They pass through the write
// queue, so flushWrites drops them if the page is not trusted by then.
void BaseWebView::loginSuccess()
{
    commonOCToJS(QStringLiteral("loginIn"),
                 QVariantMap{{QStringLiteral("uuid"), LTUser::userId()}, {QStringLiteral("tradeToken"), LTUser::tradeToken()}});
}

// Answers a login request that was left open. After {"type":"loginIn","data":{"id":"7"}} emit_id
// is "7" and emit_name is "loginIn", and the event goes out once a login exists. If the page has
// sent a "translate" since, emit_name has changed and nothing is sent.
void BaseWebView::checkEmitId()
{
    if (!emit_id.isEmpty() && emit_name == u"loginIn" && LTUser::hasLogin()) loginSuccess();
}
