#pragma once
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

class AccountInfoMO;
class AreaMo;
class AYFinishMO;
class AYStatusMO;
class BaseWindow;
class CheckInListMO;
class CouponMo;
class ExchangeMO;
class GDHisMO;
class GuadanMO;
class HoldHisMO;
class HoldMO;
class LTBaseMO;
class LTResponse;
class MAlertSetMO;
class MsgUnReadMO;
class NCGiftMO;
class NetInfoManager;
class PlanPrizeMO;
class RechargeGiftMO;
class RechargeMO2;
class RemindMO;
class TopBannerMO;
class UserVipExInfoMo;
class WalletMo;
class WebTabsMo;
struct Notification;
class ProductCodeMO;
class ProductInfoMO;
class QWidget;
class QuotationMO;
class ZeroSpreadMo;

// The application-wide data hub: market data, the user's trading data and shared interface state.
// Everything here is read and written on the main thread.
class LTPublicData final : public QObject {
public:
    static LTPublicData& sharedData();
    // Tests only: the next sharedData() makes a fresh hub, as at a fresh start. The old one stops
    // listening but stays alive, since replies still on their way hold it.
    static void forgetSharedForTests();

    // Products, quotes and symbol records
    QList<std::shared_ptr<QuotationMO>> products;
    // Code to the very record the product lists show, so patching one updates every list.
    QHash<QString, std::shared_ptr<QuotationMO>> quoCache;
    QList<std::shared_ptr<ProductCodeMO>> codeSysbols;
    QHash<QString, std::shared_ptr<ProductCodeMO>> codeSysbolCache;
    // Code to the product's trading parameters.
    QHash<QString, std::shared_ptr<ProductInfoMO>> pmoCache;
    // Code to "may only be closed".
    QHash<QString, bool> closeOnlyDict;
    // Comma-terminated quote keys of all listed stock products.
    QString stockOnlykeys;

    // Account and settings
    bool isNewTradeMode = false;
    // Charts and price cells show the buy price (true) or the sell price (false).
    bool buyLineTyp = false;
    std::shared_ptr<ZeroSpreadMo> zeroSpread;

    void setProducts(const QList<std::shared_ptr<QuotationMO>>& list);
    // The first product of `products` with the code; null when none has it.
    std::shared_ptr<QuotationMO> productFromCode(const QString& code) const;
    // The symbol record of a code; null for an empty code or one without a record.
    std::shared_ptr<ProductCodeMO> codeMoWitCode(const QString& code) const;
    // Whether the market of the product is closed now; false without a symbol record.
    bool isClosedWitCode(const QString& code) const;

    void setCloseOnly(bool closeOnly, const QString& code);
    bool closeOnly_code(const QString& code) const;

    void setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo);

    // ---- live quotes
    // Connection state of the quote feed: 0 connected, 1 disconnected or failed, 2 connecting.
    uint socketNetState = 1;
    // Connection state of the trade connection, set from reachability only (same values).
    uint pushNetState = 0;
    // Patches the cached record of the quote's product; the quote feeds call it on the main thread
    // for every parsed quote, before they post NFCK_SocketUpdateQuotations with the same quote.
    void updateQuoMo(const std::shared_ptr<QuotationMO>& quote);
    // The one entry of both quote feeds, on the main thread, for every parsed quote: patches the
    // cached record (updateQuoMo), calls the QuoteObserver watches of the quote's code, then posts
    // NFCK_SocketUpdateQuotations with the quote.
    void deliverQuote(const std::shared_ptr<QuotationMO>& quote);

    // ---- window registry and network state
    // The shown secondary windows, oldest first; a window shown twice without hiding is here twice.
    // Entries are weak: a window that only the registry holds is released by BaseWindow when it hides.
    QList<QPointer<BaseWindow>> winArr;
    // The client's main window, stored by the main window's controller at start-up.
    QPointer<QWidget> keyWindow;
    // Main content of the main window: 0 trading view, 1 quick trading, 2 strategy page.
    uint mainTabType = 0;
    // The reachability monitor, kept for the whole run.
    NetInfoManager* netInfo = nullptr;
    // The tag of the profile-questionnaire prompt shown last; null until set.
    QString AYPreWin_StringTag;

    // Removes every entry of the window (nothing when it is not registered).
    void removeWin(QWidget* window);
    // The last registered window; the main window when none is registered.
    QWidget* lastWindow() const;
    // The main window when it is key; else the first registered window that is key; else the last
    // registered one; else the main window.
    QWidget* frontWin() const;
    // The content view of frontWin; null when there is no such window.
    QWidget* frontWinView() const;
    // The container view of frontWin when it is a BaseWindow, else its content view.
    QWidget* frontWinContinerView() const;
    // The window a success toast goes over: the last registered window whose class name holds
    // neither "Confirm" nor "Fail"; else the main window. Its content view and container view.
    QWidget* successFrontWin() const;
    QWidget* successFrontWinView() const;
    QWidget* successFrontWinContinerView() const;
    // The first registered window whose class name (or, for a window without a class of its own,
    // whose object name) equals the text; null when none.
    BaseWindow* windowWithClass(const QString& className) const;
    BaseWindow* windowWithStringTag(const QString& stringTag) const;
    // The view windows of the client put their content in: a BaseWindow's content view, a main
    // window's central widget, else the window itself.
    static QWidget* contentViewOf(QWidget* window);

    // The logical key window: set by the client when it makes a window key and when the user
    // activates one of its windows, so it does not depend on what the window manager reports.
    void makeKeyWindow(QWidget* window);
    // Clears the key window when it is this one.
    void resignKeyWindow(QWidget* window);
    QWidget* currentKeyWindow() const;
    // Whether the window is key; every window counts as key while the client has no key window.
    bool isKeyWindow(const QWidget* window) const;

    // ================================================================ the rest of the hub
    // The initialisation: caches, stored settings and the observers (registered once).
    void init();

    // ---- products, quotes and symbol records
    QVariantList allExchangeList;                          // the catalogue reply: exchange-group dictionaries
    QHash<QString, QString> typeNameCache;                 // code to the name of its exchange
    QList<std::shared_ptr<ProductCodeMO>> codeSortSysbols; // favourites first
    QStringList waitReloadPmos;
    QVariantList tradeTimes;                               // {"code", "startTime", "endTime"}
    QString visibleOnlykeys, visibleOnlykeys_3, visibleOnlykeys_Fav, onlykey_copy;

    bool productCanDealWithCode(const QString& code) const;
    // The order panel's product menu: favourites, then the other tradable products.
    QStringList orderCodes() const;
    // The neighbour of the code in orderCodes, wrapping at both ends; null for an empty list.
    QString orderCodes(const QString& code, bool addSub) const;
    QString tradeTime(const QString& code) const;

    // ---- favourites
    QList<std::shared_ptr<QuotationMO>> favoriteProducts;
    QList<std::shared_ptr<ProductCodeMO>> favoriteMos;
    QString favoriteCodes;                                 // each code followed by ","

    QStringList favoriteCodesToArray() const;
    // Moves the code to the front of favoriteCodes only: the products and the server keep their order.
    void favorite_toTopCode(const QString& code);
    bool isFavoriteWithCode(const QString& code) const;
    void setFavoriteProducts(const QList<std::shared_ptr<QuotationMO>>& list);
    void favoriteList_Add(const std::shared_ptr<QuotationMO>& mo, std::function<void(const LTResponse&)> finish = nullptr);
    void favoriteList_Remove(const std::shared_ptr<QuotationMO>& mo, std::function<void(const LTResponse&)> finish = nullptr);
    void favoriteList_Top(const std::shared_ptr<QuotationMO>& mo, std::function<void(const LTResponse&)> finish = nullptr);
    // Uploads the code list; `finish` gets the upload's completion (at once with "-90001" when the
    // change was refused: no product, or already in the wanted state).
    void updateFavoriteList(std::function<void(const LTResponse&)> finish = nullptr);

    void reqProductSysbolList(std::function<void(const LTResponse&)> finish = nullptr);
    void configProductCodeMoList(const QVariantList& list);

    // ---- product parameters and trading status
    void reqProductInfoWithCode(const QString& code, std::function<void(const LTResponse&)> finish);
    void configWaitReloadPmos();
    void reloadCachePmo();
    void polling_closeOnly();
    void reqQuotationTradeStatus();
    void configTradeStatus(const QVariantList& list);
    void reqProductTradetime();
    // The product's trading hours from tradeTimes, "HH:mm~HH:mm" in local time; "" when it has none.
    QString tradeTime1(const QString& code) const;
    void clearPolling_closeOnly() {}
    bool selMultipleChart = false;
    // The products of a multi-chart view: up to four tradable ones, the selected product first
    // (multipleProducts1 leaves it out), then the favourites, then the other products.
    static constexpr int kMultipleChartCount = 4;
    QList<std::shared_ptr<QuotationMO>> multipleProducts() const;
    QList<std::shared_ptr<QuotationMO>> multipleProducts1() const;
    // Keeps the products' quote keys (comma-terminated text and list) and subscribes them.
    void configOnlykeys_mu(const QList<std::shared_ptr<QuotationMO>>& list);
    // The multi-chart mode on or off; off forgets its keys, on takes them from multipleProducts
    // (setSelMultipleChart1: multipleProducts1).
    void setSelMultipleChart(bool selected);
    void setSelMultipleChart1(bool selected);
    QString onlykeys_mu;
    QStringList onlykeys_mu_list;

    // ---- positions, pending orders, record filters and last lot
    QList<std::shared_ptr<HoldMO>> holds;
    // The account's holdListVersion that `holds` were built from (0: not built from the account).
    quint64 holdsVersion = 0;
    QList<std::shared_ptr<QuotationMO>> holdProducts;
    QHash<QString, qint64> holdNums;
    QString onlykeys_hold;                                 // comma-terminated quote keys
    QHash<QString, std::shared_ptr<QuotationMO>> holdPmoCache;  // quote key to the latest quote
    QList<std::shared_ptr<GuadanMO>> orders;
    QString onlykeys_order;
    QList<std::shared_ptr<HoldHisMO>> holdHistory;
    QList<std::shared_ptr<GDHisMO>> orderHistory;
    QStringList records;
    uint recordType = 0;
    bool showRP_holdHistory = false, showRP_orderHistory = false;
    QString selPid_Cz, selPid_Gd, selPid_CzHis, selPid_GdHis, selPid_Hqtx;
    QHash<QString, QString> selLotDict;                    // code to the last lot text

    void config_holds(const QList<std::shared_ptr<HoldMO>>& list);
    // Positions that the server has closed: they leave the account record and the position list at
    // once, the account's figures are worked out again and NFCK_ReloadAccount and
    // NFCK_HoldPLToReloadAccountInfo follow, so every list, line and figure drops them. An account
    // record applied later (a fetch sent before the close) does not bring them back.
    void dropClosedHolds(const QStringList& orderIds);
    // The account record just stored, without the positions closed in this session.
    void forgetClosedHolds();
    void config_orders(const QList<std::shared_ptr<GuadanMO>>& list);
    // A pending order the server has cancelled leaves the hub's list at once.
    void dropCancelledOrder(const QString& orderId);
    QStringList recordsMenu(qint64 type);
    QStringList recordsMenu(qint64 type, qint64 from);
    bool isLotEnable(const QString& lot) const;
    void config_selLot(const QString& lot, const QString& code, const QVariant& sender);
    QString lastLotWithCode(const QString& code) const;
    void saveLastLotWithLot(const QString& lot, const QString& code);
    static QString lastLotKey();
    static QVariantMap locLotDict();
    void resetLocLot();

    // ---- account trading settings
    std::shared_ptr<AccountInfoMO> accountInfo;
    QVariantList tradeModes;
    QStringList tradeModes_names, tradeModes_types;
    bool isNet = false;
    bool isuk = false;
    QString spreadType, excludeCodes, specialCodes;

    void reqTradesInfo();
    // Nothing (a null variant) leaves the names, types and stored list as they were.
    void config_tradeModes(const QVariant& list);
    void setTradeModes(const QVariantList& list) { tradeModes = list; }
    bool showTradesMelu() const { return tradeModes.size() >= 2; }
    void reqPLSetting();
    void reqAccountTradeSetting(std::function<void(const LTResponse&)> finish = nullptr);
    void reqSpreadInfo();
    void saveLocalZeroSpread();
    void configLocalZeroSpread();
    void reqIsUK();

    // ---- wallet, vouchers, deposit offers and balance errors
    std::shared_ptr<WalletMo> walletMo;
    std::shared_ptr<CouponMo> couponMo;
    QList<std::shared_ptr<NCGiftMO>> regCoupons;
    std::shared_ptr<UserVipExInfoMo> vipInfoMo;
    std::shared_ptr<AYStatusMO> ayStatusMO;
    std::shared_ptr<RechargeGiftMO> rechargeGiftMo;
    std::shared_ptr<RechargeMO2> rechargeMo2;
    std::shared_ptr<TopBannerMO> topBannerMO;
    std::shared_ptr<MsgUnReadMO> msgUnReadMO;
    bool needLoadCoupon = true;
    bool isReqWallet = false, isReqAccount = false;
    QString otherLoginErrorMsg;
    qint64 endTime_bindPhone = 0, endTime_modifyPhone = 0, endTime_modifyEmail = 0;
    QList<std::shared_ptr<AreaMo>> areaList;

    static QString userHasRechargeKey();
    void reqWalletInfo(std::function<void(const LTResponse&)> finish = nullptr);
    void reqAccountExpWithFinish(std::function<void(const LTResponse&)> finish = nullptr);
    void reqAYStatusMO(std::function<void(const LTResponse&)> finish = nullptr);
    void reqCouponList(std::function<void(const LTResponse&)> finish = nullptr);
    void reqRegCoupons(std::function<void(const LTResponse&)> finish = nullptr);
    void webFinishAY(qint64 type, const QString& url, std::function<void(const LTResponse&)> finish = nullptr);
    void reqRechargeGiftCycle(std::function<void(const LTResponse&)> finish = nullptr);
    void reqSelectRecharge() { reqSelectRecharge(false); }
    void reqSelectRecharge(bool fromWeb);
    void balanceIsNotEnough(const LTResponse& response, const QString& title) { balanceIsNotEnough(response, title, false); }
    void balanceIsNotEnough(const LTResponse& response, const QString& title, bool fromQuick);

    // ---- reward credits, questionnaire reminders and prize-draw prompts
    bool showRedPoint_Sign = false, showRedPoint_Task = false, showRedPoint_collectCard = false;
    QString sign_curCredit = QStringLiteral("0"), task_curCredit = QStringLiteral("0"),
            collectCard_curCredit = QStringLiteral("0");
    qint64 signRewradType = 0;
    bool cashSteerFlag = false;
    std::shared_ptr<CheckInListMO> checkInListMO;
    bool showWelfare = true;
    QList<std::shared_ptr<WebTabsMo>> welfareTitleList;
    bool isNoWelfare = false;
    bool ayLimitCountry = false;
    QList<std::shared_ptr<AYFinishMO>> ayFinishMos;
    QString ncgRechargeSource, curAYWindowUrl;
    std::shared_ptr<PlanPrizeMO> planPrizeMO;
    bool showNewbieGiftWin = false, rdnAlertShowing = false;

    void reqTaskUnReceiveCredit(std::function<void(const LTResponse&)> finish = nullptr);
    void configUnReceiveCredit(const QVariantMap& dict);
    void clearTaskUnReceiveCredit();
    void reqSignSelect(std::function<void(const LTResponse&)> finish = nullptr);
    void reqLoginAfterPop();
    void updateWelfareTitleList(const QList<std::shared_ptr<WebTabsMo>>& list);
    void saveIsNoWelfareFlag(const QString& flag);
    static QString locIsNoWelfareKey();
    static bool locIsNoWelfare();
    // Whether the user's rebates were used today: always when logged out, else whether today's
    // date is stored under "todayUseRebateArr_<userId>"; saveUseRebateArrDay stores it (logged in only).
    static bool todayUseRebateArr();
    static void saveUseRebateArrDay();
    void startAYUpdate();
    void stopAYUpdate(double delaySec);
    bool canShowAYUpdate() const;
    void ayUpdateLocalPush(const QString& url, double delaySec);
    void configDreamNumPop(const QVariantMap& dict);
    void clearDreamNum() { planPrizeMO = nullptr; }
    void pushToAY(const QString& source, bool showAlert);
    void show2AmountAlert(const QString& source);
    void showDreamPlanBar();
    void showNewComerGift();

    // ---- price alerts, unread messages, translations and area codes
    QList<std::shared_ptr<RemindMO>> reminds;
    QHash<QString, qint64> remindNums;
    QList<std::shared_ptr<MAlertSetMO>> remindSets, canSetRemindSets;
    QString canSetRemindCodes;
    QHash<QString, std::shared_ptr<MAlertSetMO>> remindSetDicts;
    bool reqingDeleteRemind = false, reqingDeleteAllRemind = false, reqingRemindRecords = false;
    QHash<QString, QString> transCache;                    // translation key to translated text
    QString curTransStr;
    QHash<QString, QString> AITypCodeDict;

    void reqRemindRecords(std::function<void(const LTResponse&)> finish = nullptr);
    void configList(const QVariantMap& dict);
    void reqRemindSetList(std::function<void(const LTResponse&)> finish = nullptr);
    void configRemindSets(const QVariantList& list);
    void deleteRemind(const QString& pid, std::function<void(const LTResponse&)> block = nullptr);
    void deleteAllRemind(const QVariant& pids, std::function<void(const LTResponse&)> block = nullptr);
    void reqMsgUnRead(std::function<void(const LTResponse&)> finish = nullptr);
    void reqLoginAreaList(std::function<void(const LTResponse&)> finish = nullptr);
    bool canSetRemind(const QString&) const { return true; }
    void transStr(const QString& text);
    void transWithToken(const QString& text);
    static QString transKey(const QString& text);
    QString transValue(const QString& text) const;
    void transCacheWithStr(const QString& translation, const QString& source);
    void setCode(const QString& code, qint64 aiType);
    QString getCodeWithAIType(qint64 aiType) const;

    // ---- live profit loop
    bool showConnect = false;
    void updateQuotations(const Notification& n);
    // One recomputation of every position with a buffered quote, then the two account notifications.
    void reloadAllHold();

    // ---- network state
    uint markeNetState = 0;
    // The status bar's connection state: 1 no network (the quote state drops to 1 too), else 2 while
    // the quote feed is not connected and 0 when it is; pushNetState follows reachability.
    uint netState();
    void setSocketNetState(uint state) { socketNetState = state; }

    // ---- interface state shared between screens
    QPointer<QWidget> rootView;
    QPointer<QWidget> productView;
    std::shared_ptr<QuotationMO> selProductMO;
    uint mouseLastClick = 0;
    double sw = 0, sh = 0, mainMidBtmW = 0, mainMidBtmY = 0, righSelCodeY = 0;
    qint64 curTabIdx = 0;
    bool selRechargeTab = false, hideRightView = false;
    qint64 showProductIdx = 0;
    bool fullChartView = false;
    double kline_scale = 0;
    bool canShowDrawLine = true;
    bool showUserInfo = false;
    double TRMVW = 0;
    QString hotSelCode;
    QString lp;

private:
    LTPublicData();
    bool isRegistered(const QWidget* window) const;
    void followActivation();
    QPointer<QWidget> m_keyWin;

    void registerObservers();
    void nfc_logout();
    void nfc_login();
    void nfck_languageChange();
    void reqLevelChangeProductInfo(const QString& code);
    bool m_observing = false;
    QSet<QString> m_closedHoldIds;
    // The held-quote keys as a set, rebuilt when onlykeys_hold changes.
    QString m_holdKeysText;
    QSet<QString> m_holdKeys;
    quint64 m_trailingPass = 0;
    quint64 m_ayUpdateCall = 0;

    ~LTPublicData() override;
};
