#pragma once
#include "net/LTResponse.h"

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// What a file download gave: the HTTP status and header fields, the file written (empty when none
// was) and the platform's error code (0 for none).
struct LTDownloadResult {
    int statusCode = 0;
    QVariantMap headerFields;
    QUrl fileURL;
    qint64 errorCode = 0;
};
using LTDownloadBlock = std::function<void(const LTDownloadResult&)>;

// The request wrappers, one per endpoint: each builds its URL from the API base URL and its
// parameters, sends through LTRequest and hands the response to its completion unchanged.
class RequestCenter final {
public:
    // ---- Start-up, domain selection, install and analytics
    static void reqStartup(LTResponseBlock finish);
    // The two outside lookups of the domain selection (no envelope).
    static void reqIPApi(LTResponseBlock finish);
    static void reqDomain(LTResponseBlock finish);
    static void reqAYUpdate(LTResponseBlock finish);
    // "target" is "zh-TW" for Traditional Chinese, else the language before its "-".
    static void reqTranslationWithStr(const QString& str, LTResponseBlock finish);
    static void reqIsUK(LTResponseBlock finish);
    static void updateLanguage(LTResponseBlock finish);
    static void reqServerInfoWithSource(const QString& source, LTResponseBlock finish);
    // Downloads any http(s) address into savePath, replacing the file only when the whole body
    // arrived with a 2xx status.
    static void download(const QString& url, const QString& savePath, LTDownloadBlock finish);

    // Fire-and-forget posts to the analytics collector (1 s, reply ignored).
    static void reqFirstInstall();
    // `value` null: the event has no "e" member.
    static void reqFireBaseEventKey(const QString& key, const QVariant& value);
    static void baseEventWithDict(const QVariantMap& dict, const QString& api);

    static void reqBulletScreen(LTResponseBlock finish);
    static void reqChatRoomInfo(LTResponseBlock finish);
    // Sent only with a client id (token) and a logged-in user; otherwise refused with "-90001".
    static void reqCollectGTPushInfoWithCid(const QString& cid, LTResponseBlock finish);
    static void reqCollectFireBasePushInfoWithToken(const QString& token, LTResponseBlock finish);
    static void reqCollectChannelPushInfoFinsh(LTResponseBlock finish);
    static void reqRegisterAutoServerInfo(LTResponseBlock finish);
    static void reqTipsRedPointWithTabType(qint64 tabType, const QString& roomID, LTResponseBlock finish);
    static void reqPoplistType(qint64 type, LTResponseBlock finish);
    static void reqCouponPoplistType(qint64 type, LTResponseBlock finish);
    static void reqPopInsertType(qint64 type, const QString& code, const QString& remark, LTResponseBlock finish);
    static void reqRechargeAwardAlertClose(LTResponseBlock finish);
    // 2 to the power of n.
    static double reconnectionTime(qint64 n);

    // The collector's two addresses.
    static QString eventUrl();
    static QString firstInstallUrl();

    // ---- Drawing files
    // Registers the public address of an uploaded drawing file; refused with "-90001" without a code.
    static void reqKLineDrawAddWithDrawKey(const QString& drawKey, const QString& code, const QString& drawData,
                                           LTResponseBlock finish);

    // ---- Notice ticker
    static void reqNoticeList(LTResponseBlock finish);

private:
    RequestCenter() = delete;
};
