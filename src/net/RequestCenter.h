#pragma once
#include "net/LTResponse.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QNetworkReply;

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
    // ---- Endpoint catalogue. Object arguments may be absent (a null text or an invalid value):
    // an absent value ends its key list. A refused request (login guard, required text) sends
    // nothing and completes with "-90001".

    // Market orders, positions and closing
    static void reqOrderCreateBefore(LTResponseBlock finish);
    static void reqBuySellPrice(const QVariantMap& dict, LTResponseBlock finish);
    static void reqOrderCreateV3(const QVariantMap& dict, LTResponseBlock finish);
    static void reqOrderCreate(const QVariantMap& dict, LTResponseBlock finish);
    // isTradeHall is not sent and changes nothing.
    static void reqOrderCloseWithOrderId(const QString& orderId, const QVariant& price, const QVariant& requestTime,
                                         bool isTradeHall, LTResponseBlock finish);
    // The ids travel joined by ",".
    static void reqOrderCloseWithOrderIds(const QStringList& orderIds, const QVariant& requestTime, qint64 orderSource,
                                          LTResponseBlock finish);
    static void reqHoldUpdateNew(const QVariantMap& dict, LTResponseBlock finish);
    static void reqUpdateLever(const QVariant& lever, const QString& code, bool isJuan, LTResponseBlock finish);
    // Pending orders
    static void reqGuaDanOrderV3(const QVariantMap& dict, LTResponseBlock finish);
    static void reqGuaDanOrder(const QVariantMap& dict, LTResponseBlock finish);
    static void reqGuaDanOrderUpdateV2(const QVariantMap& dict, LTResponseBlock finish);
    static void reqGuaDanOrderUpdate(const QVariantMap& dict, LTResponseBlock finish);
    static void reqGuaDanOrderDeleteWithOrderID(const QString& orderId, const QString& reason, LTResponseBlock finish);
    // Lists, histories and account
    static void reqHoldList(LTResponseBlock finish);
    static void reqGDList(LTResponseBlock finish);
    static void reqHoldHisListPage(qint64 page, qint64 listType, const QString& code, const QVariant& startId,
                                   qint64 startType, qint64 modelType, LTResponseBlock finish);
    // historyTime travels as "startId"; type is not sent.
    static void reqGDHisListPage(qint64 page, qint64 listType, qint64 status, const QString& code, qint64 type,
                                 qint64 modelType, const QVariant& reqId, const QVariant& reqTime,
                                 const QVariant& historyTime, qint64 startType, LTResponseBlock finish);
    static void reqAccountExp(LTResponseBlock finish);
    static void reqAccountInfo(LTResponseBlock finish);
    // Products and charts. `type` is a period name ("min1", "day" ...); refused without a product
    // code, and without an exchange code (which would leave the product code out).
    static void reqKLineCharts(const QString& excode, const QString& code, const QString& type, LTResponseBlock finish);
    static void reqKLineChartMore(const QVariantMap& dict, LTResponseBlock finish);
    static void reqDesStockpk(const QString& code, LTResponseBlock finish);
    static void reqDesStockInfo(const QString& code, LTResponseBlock finish);
    // The server period code of a period name: "" for an empty name, a null text for an unknown one.
    static QString kLinePeriodCode(const QString& periodName);
    // Chart drawings: refused without a product code, and when an absent key before it would leave it out.
    static void reqKLineDrawListWithDrawKey(const QString& drawKey, const QString& code, LTResponseBlock finish);
    static void reqKLineDrawAddWithDrawKey(const QString& drawKey, const QString& code, const QString& drawData,
                                           LTResponseBlock finish);
    // Price alerts
    static void reqRemindSetting(const QString& code, const QString& excode, LTResponseBlock finish);
    static void reqRemindAdd(const QVariantMap& dict, LTResponseBlock finish);
    static void reqRemindUpdate(const QVariantMap& dict, LTResponseBlock finish);
    // Wallet
    static void reqWalletAmountInfo(LTResponseBlock finish);
    static void reqWalletReceiveHisListPage(qint64 page, qint64 type, LTResponseBlock finish);
    static void reqWalletUsedHisListPage(qint64 page, LTResponseBlock finish);
    static void reqActivityRedeemCode(const QString& code, LTResponseBlock finish);
    // No server operation behind these two: nothing is sent, the completion gets "-90001".
    static void reqSetBuySellLineType(const QVariant& type, LTResponseBlock finish);
    static void reqSelectBuySellLineType(LTResponseBlock finish);

    // User account
    static void reqRegisterWithUserName(const QString& userName, const QString& password, const QString& telCode,
                                        const QString& code, LTResponseBlock finish);
    static void reqRegisterSendSMSWithTelCode(const QString& telCode, const QString& telNum, bool hasSmsType,
                                              LTResponseBlock finish);
    static void reqEmailRegisterEnable(LTResponseBlock finish);
    static void reqOtherLoginAuthList(LTResponseBlock finish);
    static void reqUpdateNick(const QString& nickName, LTResponseBlock finish);
    static void reqUpdateAvatar(const QString& baseStr, LTResponseBlock finish);
    static void reqSendSmsCode(const QString& telCode, const QString& phone, qint64 type, bool hasSmsType,
                               LTResponseBlock finish);
    static void reqBindPhone(const QString& telCode, const QString& phone, const QString& code, LTResponseBlock finish);
    static void reqUpdatePhone(const QString& telCode, const QString& phone, const QString& code,
                               const QString& password, LTResponseBlock finish);
    static void reqBindEmailVali(const QString& email, LTResponseBlock finish);
    static void reqBindEmail(const QString& email, LTResponseBlock finish);
    static void reqUpdateEmail(const QString& email, const QString& password, LTResponseBlock finish);
    static void reqVerifyEmailSendCode(const QString& email, qint64 type, LTResponseBlock finish);
    static void reqVerifyEmail(const QString& email, const QString& code, qint64 type, LTResponseBlock finish);
    static void reqChangeEmail(const QString& email, const QString& code, const QString& pwd, qint64 type,
                               LTResponseBlock finish);
    // "profitOption" "2" for net profit, "1" for gross.
    static void reqAccountUpdatePLValueSetting(bool netProfit, LTResponseBlock finish);
    static void reqSetYJJY(bool openType, qint64 mode, LTResponseBlock finish);
    static void reqUserSettingWithKey(const QString& optKey, LTResponseBlock finish);
    static void reqUserSaveSettingWithKey(const QString& optKey, const QString& optData, LTResponseBlock finish);
    // The push token stored under "pushToken".
    static void reqPushTokenInsert(LTResponseBlock finish);
    static void reqVoucherPopUp(LTResponseBlock finish);
    static void reqVoucherPopUpInsert(const QString& code, LTResponseBlock finish);

    // Market lists, copy trading, check-in and messages
    static void reqQuotationList(LTResponseBlock finish);
    static void reqBuyRateWithCodes(const QVariant& codes, LTResponseBlock finish);
    static void reqTabs(LTResponseBlock finish);
    static void reqNewsBanner(LTResponseBlock finish);
    static void reqNewsListWithPage(qint64 page, LTResponseBlock finish);
    static void reqQuickButtons(LTResponseBlock finish);
    static void reqCopyBanner(LTResponseBlock finish);
    // Filters switch off with an empty text or a negative number.
    static void reqCopyListWithPage(qint64 page, qint64 status, qint64 filterType, qint64 sortType,
                                    const QString& contract, const QString& cowUserId, LTResponseBlock finish);
    static void reqCopyListWithids(const QVariant& ids, LTResponseBlock finish);
    static void reqCopyListHasNewWithStatus(qint64 status, const QString& contract, qint64 productType,
                                            const QString& cowUserId, const QVariant& orderLastTime,
                                            LTResponseBlock finish);
    static void reqSearchCowUserWithKey(const QString& key, LTResponseBlock finish);
    static void reqEntrustUpdateReson(const QString& reason, const QVariant& entrustId, LTResponseBlock finish);
    static void reqCopyOrderUpdateReson(const QString& reason, const QVariant& orderId, LTResponseBlock finish);
    static void reqCowUserRedPoint(LTResponseBlock finish);
    static void reqCopyIsCowUser(LTResponseBlock finish);
    static void reqSignInsertWithReceiveType(const QString& recordId, LTResponseBlock finish);
    static void reqSignInsertAnswer(const QVariant& answer, const QVariant& sort, LTResponseBlock finish);
    static void reqSignEndorsementStatus(LTResponseBlock finish);
    static void reqSignDreamEndorsementStatus(LTResponseBlock finish);
    static void reqDayWelfareInfo(LTResponseBlock finish);
    static void reqDayWelfareRewardWithWelfareKey(const QString& welfareKey, const QVariant& giftId, LTResponseBlock finish);
    static void reqMsgListMarket(qint64 page, LTResponseBlock finish);
    static void reqMsgListTrade(qint64 page, LTResponseBlock finish);
    static void reqMsgListNotice(qint64 page, LTResponseBlock finish);
    static void reqMsgListMail(qint64 page, LTResponseBlock finish);
    static void reqMsgListMessage(qint64 page, LTResponseBlock finish);

    // Deposits, vouchers, tasks, pending cash, notices. The deposit calls with a dictionary send a
    // copy of it with their version number in place of the caller's.
    static void reqRechargeTypeList(const QVariantMap& dict, LTResponseBlock finish);
    static void reqPayBeforeCheck(LTResponseBlock finish);
    static void reqRechargePay(const QVariantMap& dict, LTResponseBlock finish);
    static void reqRechargeGift(const QVariantMap& dict, LTResponseBlock finish);
    static void reqRechargeCheckBtn(LTResponseBlock finish);
    static void reqCouponList3(LTResponseBlock finish);
    static void reqCouponCreate(const QVariantMap& dict, LTResponseBlock finish);
    static void reqProductRebateWithCode(const QString& code, LTResponseBlock finish);
    static void reqNewbieGift3(LTResponseBlock finish);
    static void reqTaskTitle(LTResponseBlock finish);
    static void reqTaskListWithtaskType(const QVariant& taskType, LTResponseBlock finish);
    static void reqTaskRewardWithTaskId(const QVariant& taskId, qint64 receiveType, LTResponseBlock finish);
    static void reqNewsWatchWithId(const QVariant& newsId, LTResponseBlock finish);
    static void reqWaitMainInfo(LTResponseBlock finish);
    static void reqWaitRecordWithType(qint64 type, qint64 page, LTResponseBlock finish);
    static void reqWaitRevice(LTResponseBlock finish);
    static void reqWaitStartAlert(LTResponseBlock finish);
    static void reqNoticeList(LTResponseBlock finish);
    static void reqTopBanner(LTResponseBlock finish);

    // Quick trading
    static void reqOptionInit(LTResponseBlock finish);
    static void reqOptionSimulation(LTResponseBlock finish);
    static void reqOptionProducts(LTResponseBlock finish);
    static void reqOptionHolds(LTResponseBlock finish);
    static void reqOptionHolds(const QString& contract, LTResponseBlock finish);
    static void reqOptionCreateOrderBefore(LTResponseBlock finish);
    static void reqOptionCreateOrder(const QVariantMap& dict, LTResponseBlock finish);
    // The whole history in one page: "page" 1 and "pageSize" 1000 replace the caller's.
    static void reqOptionHistorys(const QVariantMap& dict, LTResponseBlock finish);
    static void reqOptionNotifyList(LTResponseBlock finish);
    static void reqOptionNotifyShowWithOrderId(const QVariant& orderId, LTResponseBlock finish);
    static void reqQuickShowCreditWithCode(const QString& contract, LTResponseBlock finish);
    static void reqSimBalanceList(LTResponseBlock finish);
    static void reqSimAddBalance(const QVariant& amount, LTResponseBlock finish);

    // Strategy page
    static void reqHotList(LTResponseBlock finish);
    static void reqHotProducts(qint64 page, qint64 type, qint64 subType, qint64 sortType, LTResponseBlock finish);
    static void reqEditorRecommends(qint64 page, LTResponseBlock finish);
    static void reqAIList(qint64 subType, LTResponseBlock finish);
    static void reqMarketChanges(qint64 page, double lastUpdateTime, double pageLastTime, LTResponseBlock finish);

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
    // `value` null: the event has no "e" member. Both answer the post under way (it deletes itself
    // when it ends), or null when nothing was sent.
    static QNetworkReply* reqFireBaseEventKey(const QString& key, const QVariant& value);
    static QNetworkReply* baseEventWithDict(const QVariantMap& dict, const QString& api);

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
