/*
 * Turns a notice payload into a desktop notice, an analytics event and the action of its type.
 * Clicks and active remote notices go through showClickPushNotice, which unwraps the payload,
 * while push-channel messages arrive unwrapped and are first shown as a desktop notice. Both ways
 * meet in fireBasePushType, which tracks, checks expiry, runs the type's action and then applies
 * the link rule that action returned. The class keeps no state; install must run before desktop
 * clicks or channel messages can reach it.
 */
#include "shell/PushNoticeCenter.h"

#include "newbie/MaskGuide.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSDictionary_SafeObject.h"
#include "net/TrackManager.h"
#include "net/WQSocketPushServer.h"
#include "platform/DesktopNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "model/LTPublicData.h"
#include "model/SnatchDreamMo.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

using namespace NSDictionary_SafeObject;

namespace {

Q_LOGGING_CATEGORY(lcPush, "qv.shell.push")

enum class LinkRule { Open, Skip, OnlyWhenClicked };

void post(const QString& name) { NotificationCenter::defaultCenter().post(name); }

// The time to live is an absolute time in milliseconds, not a duration. It is read as text first
// so that a missing or blank value means no expiry instead of an expiry at zero. The limit itself
// counts as expired: with a ttl of 5000, 4999 is still live and 5000 is not.
bool isExpired(const QVariantMap& dic)
{
    const QString ttl = stringFoKey(dic, QStringLiteral("ttl"));
    if (ttl.trimmed().isEmpty()) return false;
    return NSDate_LT::nowTimeMS() >= doubleFoKey(dic, QStringLiteral("ttl"));
}

// The web test comes first and its prefix covers both http and https. An in-app link is dropped
// while selRechargeTab is set, whereas web links open regardless of it.
void openLink(const QString& link, const QString& title)
{
    if (link.isEmpty()) return;
    if (link.startsWith(u"http")) {
        WindowCenter::webWindowWithUrl(link, title);
        return;
    }
    if (SchemeCenter::isInAppLink(link) && !LTPublicData::sharedData().selRechargeTab) SchemeCenter::handleLink(link);
}

// The type-87 prize-draw ticket: shown only when the result has a draw period. The alert's own
// details button opens the period's page and closes it.
void showDreamTicket(const QVariantMap& dic)
{
    const QVariantMap dream = dictionaryFoKey(dictionaryFoKey(dic, QStringLiteral("data")), QStringLiteral("dream"));
    const auto result = SnatchDreamMo::objWithDict(dream);
    if (result->periodModels.isEmpty()) return;
    WindowCenter::ReceiveDreamNumAlert_showWindow(result, [] {}, [] {});
}

// Runs the side effects of a type and tells the caller what to do with the link. The hasLink flag
// changes only the tracking of type 1. Types without a case fall to the default, so their link
// simply opens.
LinkRule runTypeAction(qint64 type, const QVariantMap& dic, bool hasLink)
{
    switch (type) {
    case 1:
        TrackManager::track(QStringLiteral("10_8_2"));
        if (hasLink) TrackManager::track(QStringLiteral("10_8_3"));
        return LinkRule::Open;
    case 4: case 23: case 39: case 50: case 75: case 76: case 77:
        post(NFCK_ReloadNewbie);
        return LinkRule::Open;
    case 6: {
        post(NFCK_ReloadNewbie);
        const QVariantMap data = dictionaryFoKey(dic, QStringLiteral("data"));
        // The guide check comes last, so it is asked only for a voucher order that closed with a
        // profit; a profitLoss of exactly 0 posts nothing.
        if (boolFoKey(data, QStringLiteral("isJuan")) && doubleFoKey(data, QStringLiteral("profitLoss")) > 0
            && MaskGuide::notShow(7))
            post(NFCK_MG_Recharge);
        return LinkRule::Open;
    }
    case 49:
    case 69:
        WindowCenter::showRechargeWindow(QStringLiteral("pc_push_%1").arg(type));
        return LinkRule::Open;
    // The link of this type is ignored even when the result has no draw period and no alert
    // appears.
    case 87:
        showDreamTicket(dic);
        return LinkRule::Skip;
    case 88:
        post(NFCK_Menu_OptionWeb);
        return LinkRule::Skip;
    case 90:
        post(NFCK_ShowWalletRedPoint);
        return LinkRule::Open;
    case 91: {
        const QVariantMap grant = dictionaryFoKey(dic, QStringLiteral("data"));
        if (!grant.isEmpty()) WindowCenter::showCloseLossWindow(grant);
        return LinkRule::Skip;
    }
    // The rule is settled by the isPush argument of fireBasePushType, so arrival alone does
    // nothing beyond tracking.
    case 93:
        return LinkRule::OnlyWhenClicked;
    default:
        return LinkRule::Open;
    }
}

} // namespace

QVariantMap PushNoticeCenter::payloadOfUserInfo(const QVariantMap& userInfo)
{
    const QVariant data = userInfo.value(QStringLiteral("data"));
    // Only text is parsed. A "data" that is already a map belongs to the payload itself, and text
    // that is not a JSON object, such as the plain text localPushNotice puts there, also leaves
    // the user info as the payload.
    if (data.typeId() == QMetaType::QString) {
        const QJsonDocument doc = QJsonDocument::fromJson(data.toString().toUtf8());
        if (doc.isObject()) return doc.object().toVariantMap();
    }
    return userInfo;
}

QString PushNoticeCenter::linkOfPayload(const QVariantMap& payload)
{
    if (integerFoKey(payload, QStringLiteral("pcDlgType")) == 2) return stringFoKey(payload, QStringLiteral("url"));
    const QString pushDlgUrl = stringFoKey(payload, QStringLiteral("pushDlgUrl"));
    return pushDlgUrl.isEmpty() ? stringFoKey(payload, QStringLiteral("accessUrl")) : pushDlgUrl;
}

void PushNoticeCenter::didReceiveNotificationResponse(const QVariantMap& userInfo)
{
    QVariantMap clicked = userInfo;
    // The mark goes on the outer map, and showClickPushNotice reads it from there, because a
    // payload parsed out of "data" would not carry it.
    clicked.insert(QStringLiteral("isRemoteAPNS"), true);
    showClickPushNotice(clicked);
}

int PushNoticeCenter::willPresentNotification(const QVariantMap& userInfo, bool fromRemotePush)
{
    if (fromRemotePush) showClickPushNotice(userInfo);
    return kPresentAll;
}

void PushNoticeCenter::showClickPushNotice(const QVariantMap& dictionary)
{
    if (dictionary.isEmpty()) return;
    const QVariantMap payload = payloadOfUserInfo(dictionary);
    fireBasePushType(integerFoKey(payload, QStringLiteral("sendType")), payload,
                     boolFoKey(dictionary, QStringLiteral("isRemoteAPNS")));
}

void PushNoticeCenter::fireBasePushType(qint64 type, const QVariantMap& dic, bool isPush)
{
    // Tracked before the expiry check, so expired notices are counted too.
    TrackManager::track(QStringLiteral("notification_notify_%1").arg(type));
    if (isExpired(dic)) return;
    const QString link = linkOfPayload(dic);
    const QString title = stringFoKey(dic, QStringLiteral("title"));
    switch (runTypeAction(type, dic, !link.isEmpty())) {
    case LinkRule::Open: openLink(link, title); break;
    case LinkRule::OnlyWhenClicked: if (isPush) openLink(link, title); break;
    case LinkRule::Skip: break;
    }
}

void PushNoticeCenter::localPushNotice(const QVariantMap& payload)
{
    if (payload.isEmpty()) return;
    const QString title = stringFoKey(payload, QStringLiteral("title"));
    const QString body = stringFoKey(payload, QStringLiteral("body"));
    const QVariantMap data = dictionaryFoKey(payload, QStringLiteral("data"));
    const QString replyContent = stringFoKey(data, QStringLiteral("replyContent"));
    const QString text = body.isEmpty() ? title : body;

    QVariantMap userInfo = payload;
    // Fills "data" only when the payload has no map with entries there. The user info travels with
    // the notice and comes back on a click, so it must still hold sendType and the link fields.
    if (data.isEmpty()) userInfo.insert(QStringLiteral("data"), text);
    // The notice's heading is the text; a reply, when there is one, is its body.
    if (DesktopNotices::shared().show(text, replyContent, userInfo) == 0)
        qCDebug(lcPush) << "no desktop notification service took the notice";
}

void PushNoticeCenter::receivePushChannelNotice(const QVariantMap& payload)
{
    localPushNotice(payload);
    const qint64 type = integerFoKey(payload, QStringLiteral("sendType"));
    // A type such as 95 is only shown here, but a click on its notice still dispatches it, since
    // the click path has no such limit. Passing false keeps the link of type 93 waiting for that
    // click.
    if (type <= 94) fireBasePushType(type, payload, false);
}

void PushNoticeCenter::deliverTestPayload(const QVariantMap& payload, Path path)
{
    if (path == Path::PushChannel) return receivePushChannelNotice(payload);
    // Wrapping the payload as JSON text sends it through the parsing branch of payloadOfUserInfo.
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact);
    willPresentNotification({{QStringLiteral("data"), QString::fromUtf8(json)}}, true);
}

void PushNoticeCenter::install()
{
    DesktopNotices::shared().clickBlock = [](const QVariantMap& payload) { didReceiveNotificationResponse(payload); };
    WQSocketPushServer::setNoticeSink([](const QVariantMap& payload) { receivePushChannelNotice(payload); });
}
