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

    // ---- Session, products, account, rewards and alerts (the data hub's wrappers)
    static void reqLoginWithUserName(const QString& userName, const QString& telCode, const QString& pwd,
                                     LTResponseBlock finish);
    static void reqAppVersionUpdate(LTResponseBlock finish);
    static void reqNFCanShowAlert(LTResponseBlock finish);
    static void reqNFAlertClickSure(const QString& code, LTResponseBlock finish);
    // Login guard: refused with "-90001" while nobody is logged in.
    static void reqProductSysbolList(LTResponseBlock finish);
    static void reqFavoriteList(LTResponseBlock finish);
    static void reqUpdateFavoriteProducts(const QString& products, LTResponseBlock finish);
    static void reqProductListWithCode(const QString& code, LTResponseBlock finish);
    static void reqQuotationTradeStatus(LTResponseBlock finish);
    static void reqProductTradetime(LTResponseBlock finish);
    static void reqAccountTradesInfo(LTResponseBlock finish);
    static void reqAccountPLValueSetting(LTResponseBlock finish);
    static void reqUserSpreadInfo(LTResponseBlock finish);
    static void reqWalletInfo(LTResponseBlock finish);
    static void reqAccountPoint(LTResponseBlock finish);
    static void reqRechargeAYStatus(LTResponseBlock finish);
    static void reqCouponList(LTResponseBlock finish);
    static void reqRegCoupons(LTResponseBlock finish);
    static void reqRegCouponsRechargeFinishAY(LTResponseBlock finish);
    // A copy of the caller's dictionary with "versionNo" 5.
    static void reqRechargeGiftCycle(const QVariantMap& dict, LTResponseBlock finish);
    static void reqSelectRecharge(LTResponseBlock finish);
    static void reqTaskUnReceiveCredit(LTResponseBlock finish);
    static void reqSignSelect(LTResponseBlock finish);
    static void reqLoginAfterPop(LTResponseBlock finish);
    // "page", "pageSize", "latestTime", then "code" and "excode" in one fixed list.
    static void reqRemindRecords(qint64 page, qint64 pageSize, const QString& code, const QString& excode,
                                 double latestTime, LTResponseBlock finish);
    static void reqRemindSetList(LTResponseBlock finish);
    static void reqRemindDelete(const QString& pid, LTResponseBlock finish);
    static void reqRemindDeleteAll(const QVariant& pids, LTResponseBlock finish);
    static void reqMsgUnread(LTResponseBlock finish);
    static void reqLoginCountryCodeSelect(LTResponseBlock finish);

private:
    RequestCenter() = delete;
};
