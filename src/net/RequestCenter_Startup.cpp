// Wrappers around start-up and housekeeping: the start-up request, the outside lookups of the domain
// selection, the first-install report and analytics events, translation, language, pop-ups, and a
// file download.
#include "net/RequestCenter.h"

#include "foundation/NSDate_LT.h"
#include "foundation/NSObject_LTJson.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "net/DomainConfig.h"
#include "net/LTHttpSession.h"
#include "net/LTRequest.h"
#include "net/RequestCatalogue.h"
#include "platform/DeploySettings.h"
#include "platform/Scheduler.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QSaveFile>

#include <cmath>
#include <memory>

namespace {

constexpr double kEventTimeout = 1.0;
// The platform's default time-out of a download session.
constexpr double kDownloadTimeout = 60.0;
const QString kFirstInstallKey = QStringLiteral("firstInstall");

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;

const Row kStartup{"api/startup/init", ""};
const Row kAYUpdate{"api/user/get/update/info", ""};
const Row kIsUK{"api/dict/is/uk", ""};
const Row kUpdateLanguage{"api/user/update/language", ""};
const Row kBulletScreen{"news/api/barrage/get", "", RequestCatalogue::NoGuard, RequestCatalogue::PlainPost};
const Row kPopList{"user/popup/list/v2", "type"};
const Row kCouponPopList{"user/popup/voucher/v2", "type"};
const Row kAwardAlertClose{"user/gift/package/dialog/close", ""};

QString api(const char* path) { return DomainConfig::sharedData().mobile_domain_url() + QLatin1String(path); }
QString setting(const char* key) { return DeploySettings::shared().string(QLatin1String(key)); }

void authPost(const char* path, const QVariantMap& parameters, LTResponseBlock finish)
{
    LTRequest::baseAuthPost(api(path), parameters, std::move(finish));
}

QString deviceInformation() { return QStringLiteral("%1 %2").arg(LTUtils::deviceModel_mac(), LTUtils::systemVersion()); }

// Members without a value (no device id, nobody logged in) are left out.
void insertIfValue(QVariantMap& dict, const QString& key, const QString& value)
{
    if (NSString_LTABStr::lt_notemptyString(value)) dict.insert(key, value);
}

void finishDownload(const LTDownloadBlock& finish, const LTDownloadResult& result)
{
    if (finish) finish(result);
}

} // namespace

// ---------------------------------------------------------------- start-up and lookups

void RequestCenter::reqStartup(LTResponseBlock finish) { RC::send(kStartup, {}, std::move(finish)); }

void RequestCenter::reqIPApi(LTResponseBlock finish)
{
    // The access key travels in the query; this address is never logged.
    const QString url = NSString_LTABStr::lt_urlAppendDict(setting("ipLookupUrl"), {{QStringLiteral("key"), setting("ipLookupKey")}});
    LTRequest::baseOtherGet(url, std::move(finish));
}

void RequestCenter::reqDomain(LTResponseBlock finish) { LTRequest::baseOtherGet(setting("regionListUrl"), std::move(finish)); }

void RequestCenter::reqAYUpdate(LTResponseBlock finish) { RC::send(kAYUpdate, {}, std::move(finish)); }

void RequestCenter::reqTranslationWithStr(const QString& str, LTResponseBlock finish)
{
    const QString target = WQLanguage::curLanguage() == u"zh-TW" ? QStringLiteral("zh-TW") : WQLanguage::targetLanguage();
    authPost("api/translate/google", {{QStringLiteral("target"), target}, {QStringLiteral("q"), str}}, std::move(finish));
}

void RequestCenter::reqIsUK(LTResponseBlock finish) { RC::send(kIsUK, {}, std::move(finish)); }

void RequestCenter::updateLanguage(LTResponseBlock finish) { RC::send(kUpdateLanguage, {}, std::move(finish)); }

void RequestCenter::reqServerInfoWithSource(const QString& source, LTResponseBlock finish)
{
    authPost("api/helpline/click/V2", {{QStringLiteral("uuid"), LTUser::userId()}, {QStringLiteral("source"), source}},
             std::move(finish));
}

void RequestCenter::download(const QString& url, const QString& savePath, LTDownloadBlock finish)
{
    const auto target = LTHttpSession::webUrl(url.trimmed());
    if (!target) {
        MainQueue::async([finish] { finishDownload(finish, LTDownloadResult{0, {}, {}, LTHttpSession::kErrorUnsupportedURL}); });
        return;
    }
    auto file = std::make_shared<QSaveFile>(savePath);
    if (!file->open(QIODevice::WriteOnly)) {
        MainQueue::async([finish] { finishDownload(finish, LTDownloadResult{0, {}, {}, LTHttpSession::kErrorCannotWriteToFile}); });
        return;
    }
    QNetworkReply* reply = LTHttpSession::manager().get(LTHttpSession::request(*target));
    auto writeFailed = std::make_shared<bool>(false);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file, writeFailed] {
        if (*writeFailed) return;
        if (file->write(reply->readAll()) < 0) {
            *writeFailed = true;
            reply->abort();
        }
    });
    LTHttpSession::watch(reply, kDownloadTimeout, [file, writeFailed, savePath, finish = std::move(finish)](const LTHttpResult& r) {
        LTDownloadResult result{r.status, r.headerFields, {}, r.errorCode};
        if (*writeFailed) result.errorCode = LTHttpSession::kErrorCannotWriteToFile;
        if (result.errorCode == 0 && file->write(r.body) >= 0 && file->commit()) {
            result.fileURL = QUrl::fromLocalFile(savePath);
        } else {
            file->cancelWriting();
            if (result.errorCode == 0) result.errorCode = LTHttpSession::kErrorCannotWriteToFile;
        }
        finishDownload(finish, result);
    });
}

// ---------------------------------------------------------------- analytics collector

QString RequestCenter::eventUrl() { return setting("analyticsUrl") + QStringLiteral("p/e"); }
QString RequestCenter::firstInstallUrl() { return setting("analyticsUrl") + QStringLiteral("device/firstInstallation/report"); }

void RequestCenter::reqFirstInstall()
{
    if (NSString_LTABStr::lt_notemptyString(NSUserDefaults_LT::lt_objFoKey(kFirstInstallKey))) return;
    // Marked first, so a report that is lost is not sent again.
    NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), kFirstInstallKey);
    QVariantMap report{{QStringLiteral("v"), appVersionString()},
                       {QStringLiteral("sv"), QStringLiteral("MacOS %1").arg(LTUtils::systemVersion())},
                       {QStringLiteral("t"), 5},
                       {QStringLiteral("de"), 4},
                       {QStringLiteral("m"), NSDate_LT::curMSString()},
                       {QStringLiteral("c"), QStringLiteral("pc_website")}};
    insertIfValue(report, QStringLiteral("d"), LTUtils::idfa());
    insertIfValue(report, QStringLiteral("u"), LTUser::userId());
    baseEventWithDict(report, firstInstallUrl());
}

QNetworkReply* RequestCenter::reqFireBaseEventKey(const QString& key, const QVariant& value)
{
    QVariantMap event{{QStringLiteral("v"), appBuildNumber()},
                      {QStringLiteral("c"), QStringLiteral("MAC")},
                      {QStringLiteral("de"), 4},
                      {QStringLiteral("m"), NSDate_LT::curMSString()},
                      {QStringLiteral("co"), key}};
    insertIfValue(event, QStringLiteral("d"), LTUtils::idfa());
    insertIfValue(event, QStringLiteral("u"), LTUser::userId());
    if (value.isValid()) event.insert(QStringLiteral("e"), value);
    return baseEventWithDict(event, eventUrl());
}

QNetworkReply* RequestCenter::baseEventWithDict(const QVariantMap& dict, const QString& api)
{
    const auto target = LTHttpSession::webUrl(api);
    if (!target) return nullptr;
    QNetworkRequest request = LTHttpSession::request(*target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Sent and forgotten: an event that cannot be delivered within a second is lost.
    QNetworkReply* reply = LTHttpSession::manager().post(request, NSObject_LTJson::lt_toJsonData(dict));
    LTHttpSession::watch(reply, kEventTimeout, nullptr);
    return reply;
}

// ---------------------------------------------------------------- pop-ups, notices, push registration

void RequestCenter::reqBulletScreen(LTResponseBlock finish) { RC::send(kBulletScreen, {}, std::move(finish)); }

void RequestCenter::reqChatRoomInfo(LTResponseBlock finish)
{
    LTRequest::baseAuthGet(api("app/user/netease/user/getRoomInfo"), {{QStringLiteral("uid"), LTUtils::idfa()}}, std::move(finish));
}

void RequestCenter::reqCollectGTPushInfoWithCid(const QString& cid, LTResponseBlock finish)
{
    if (!NSString_LTABStr::lt_notemptyString(cid) || !LTUser::hasLogin()) return LTRequest::refuse(std::move(finish));
    authPost("app/getui/user/version/information",
             {{QStringLiteral("cid"), cid}, {QStringLiteral("version"), appVersionString()},
              {QStringLiteral("deviceInformation"), deviceInformation()}},
             std::move(finish));
}

void RequestCenter::reqCollectFireBasePushInfoWithToken(const QString& token, LTResponseBlock finish)
{
    if (!NSString_LTABStr::lt_notemptyString(token) || !LTUser::hasLogin()) return LTRequest::refuse(std::move(finish));
    authPost("app/firebase/user/version/information",
             {{QStringLiteral("firebaseToken"), token}, {QStringLiteral("version"), appVersionString()},
              {QStringLiteral("deviceInformation"), deviceInformation()}},
             std::move(finish));
}

void RequestCenter::reqCollectChannelPushInfoFinsh(LTResponseBlock finish)
{
    // The parameter list ends at the first absent value: without a stored channel nothing is listed.
    const QVariant refer = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_Channel"));
    QVariantMap parameters;
    if (refer.isValid() && !refer.isNull()) {
        parameters.insert(QStringLiteral("refer"), refer);
        parameters.insert(QStringLiteral("deviceInformation"), deviceInformation());
    }
    authPost("news/api/startup/refer", parameters, std::move(finish));
}

void RequestCenter::reqRegisterAutoServerInfo(LTResponseBlock finish)
{
    authPost("api/helpline/click/V2",
             {{QStringLiteral("language"), WQLanguage::curLanguage()}, {QStringLiteral("uid"), QString()},
              {QStringLiteral("loginType"), QStringLiteral("1")}},
             std::move(finish));
}

void RequestCenter::reqTipsRedPointWithTabType(qint64 tabType, const QString& roomID, LTResponseBlock finish)
{
    QVariantMap parameters{{QStringLiteral("tabType"), tabType}};
    if (!roomID.isNull()) parameters.insert(QStringLiteral("roomId"), roomID);
    authPost("user/red/point/list/v2", parameters, std::move(finish));
}

void RequestCenter::reqPoplistType(qint64 type, LTResponseBlock finish) { RC::send(kPopList, {type}, std::move(finish)); }
void RequestCenter::reqCouponPoplistType(qint64 type, LTResponseBlock finish) { RC::send(kCouponPopList, {type}, std::move(finish)); }

void RequestCenter::reqPopInsertType(qint64 type, const QString& code, const QString& remark, LTResponseBlock finish)
{
    Q_UNUSED(remark)
    QVariantMap parameters{{QStringLiteral("type"), type}};
    if (!code.isNull()) parameters.insert(QStringLiteral("code"), code);
    authPost("user/popup/insert", parameters, std::move(finish));
}

void RequestCenter::reqRechargeAwardAlertClose(LTResponseBlock finish) { RC::send(kAwardAlertClose, {}, std::move(finish)); }

double RequestCenter::reconnectionTime(qint64 n) { return std::pow(2.0, double(n)); }
