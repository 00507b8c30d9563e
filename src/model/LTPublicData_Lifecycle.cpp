// The hub's initialisation, its observers and the logout, login and language-change flows.
#include "model/LTPublicData.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/AYFinishMO.h"
#include "model/AYStatusMO.h"
#include "model/CouponMo.h"
#include "model/LTUser.h"
#include "model/NCGiftMO.h"
#include "model/ProductInfoMO.h"
#include "net/LTRequest.h"
#include "net/NetInfoManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/DisplaySettings.h"
#include "shell/WindowCenter.h"

void LTPublicData::init()
{
    pmoCache.clear();
    waitReloadPmos.clear();
    quoCache.clear();
    config_tradeModes(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("accountTrades")));
    holds.clear();
    holdNums.clear();
    holdPmoCache.clear();
    orders.clear();
    holdHistory.clear();
    orderHistory.clear();
    records.clear();
    reminds.clear();
    remindNums.clear();
    remindSets.clear();
    canSetRemindSets.clear();
    remindSetDicts.clear();
    AITypCodeDict.clear();
    codeSysbols.clear();
    codeSortSysbols.clear();
    codeSysbolCache.clear();
    if (!netInfo) netInfo = new NetInfoManager(this);
    typeNameCache.clear();
    transCache.clear();
    favoriteMos.clear();
    areaList.clear();
    winArr.clear();
    welfareTitleList.clear();
    holdProducts.clear();
    needLoadCoupon = true;
    curTabIdx = 0;
    showWelfare = true;
    canShowDrawLine = true;
    showUserInfo = false;
    isuk = false;
    isNewTradeMode = LTUser::isTraditionModel();
    configProductCodeMoList(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("productCodeMOListKey")).toList());
    isNet = DisplaySettings::isNetValue();
    configLocalZeroSpread();
    closeOnlyDict.clear();
    selLotDict.clear();
    resetLocLot();
    isNoWelfare = locIsNoWelfare();
    registerObservers();
}

void LTPublicData::registerObservers()
{
    // The hub lives to the end of the process; its observers are registered once.
    if (m_observing) return;
    m_observing = true;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) { nfc_logout(); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { nfc_login(); });
    nc.addObserver(this, NFCK_ReloadRemindList, [this](const Notification&) { reqRemindRecords([](const LTResponse&) {}); });
    nc.addObserver(this, NFCK_MeLanguageChange, [this](const Notification&) { nfck_languageChange(); });
    nc.addObserver(this, NFCK_UserCompleteAY, [this](const Notification&) { reqAYStatusMO(); });
    nc.addObserver(this, NFCK_UserInfo_Change, [this](const Notification&) { reqAYStatusMO(); });
    nc.addObserver(this, NFCK_ShutAY_PreWin, [this](const Notification&) { WindowCenter::DPNAlertView_shutWindow(AYPreWin_StringTag); });
    nc.addObserver(this, NFCK_ReqPLSettingValue, [this](const Notification&) { reqPLSetting(); });
    nc.addObserver(this, NFCK_User_SpreadChange, [this](const Notification&) { reqSpreadInfo(); });
    nc.addObserver(this, NFCK_SocketUpdateQuotations, [this](const Notification& n) { updateQuotations(n); });
    // A feed may not notice a lost network for minutes: its state drops when the report comes (not
    // when the status bar reads netState), so after the network returns the bar and the pop-up read
    // "connecting" until a feed reports again, and the WebSocket feed's next quote posts its reconnect.
    // The monitor owns this watch: it lasts as long as the reports, whatever else the hub stops hearing.
    nc.addObserver(netInfo, NFCK_NetWorkChange, [this](const Notification&) {
        if (LTRequest::isOffline()) socketNetState = 1;
    });
    nc.addObserver(this, NFCK_Req_User_LevelChange,
                   [this](const Notification& n) { reqLevelChangeProductInfo(n.object.toString()); });
    nc.addObserver(this, NFCK_UpdateLever, [this](const Notification& n) {
        const auto mo = n.object.value<std::shared_ptr<ProductInfoMO>>();
        if (mo && !mo->code.isEmpty()) pmoCache.insert(mo->code, mo);
    });
}

void LTPublicData::nfc_logout()
{
    showNewbieGiftWin = false;
    needLoadCoupon = true;
    showWelfare = false;
    isNewTradeMode = false;
    cashSteerFlag = false;
    canShowDrawLine = true;
    holds.clear();
    holdsVersion = 0;
    m_closedHoldIds.clear();
    reminds.clear();
    holdNums.clear();
    holdPmoCache.clear();
    orders.clear();
    holdHistory.clear();
    orderHistory.clear();
    AITypCodeDict.clear();
    hotSelCode = QStringLiteral("");
    clearTaskUnReceiveCredit();
    clearDreamNum();
    selPid_Cz = selPid_Gd = selPid_CzHis = selPid_GdHis = selPid_Hqtx = QString();
    auto& nc = NotificationCenter::defaultCenter();
    showRP_holdHistory = false;
    nc.post(NFCK_HideRP_holdHistory);
    showRP_orderHistory = false;
    nc.post(NFCK_HideRP_orderHistory);
    ayStatusMO = nullptr;
    couponMo = nullptr;
    topBannerMO = nullptr;
    regCoupons.clear();
    ayFinishMos.clear();
    ncgRechargeSource = QString();
    curAYWindowUrl = QString();
    isNet = false;
    endTime_bindPhone = endTime_modifyPhone = endTime_modifyEmail = 0;
    pmoCache.clear();
    favoriteCodes = QStringLiteral("");
    favoriteProducts.clear();
    favoriteMos.clear();
    nc.post(NFCK_UpdateFavorite);
    isuk = false;
    reqIsUK();
    zeroSpread = nullptr;
    isNoWelfare = false;
    // The deposit offers were the last user's.
    rechargeGiftMo = nullptr;
    rechargeMo2 = nullptr;
    // So were the held products and their quote keys, the unread counts, the
    // check-in and plan records and the alert settings.
    holdProducts.clear();
    onlykeys_hold.clear();
    onlykeys_order.clear();
    msgUnReadMO = nullptr;
    checkInListMO = nullptr;
    planPrizeMO = nullptr;
    remindSets.clear();
    canSetRemindSets.clear();
    canSetRemindCodes.clear();
    remindSetDicts.clear();
}

void LTPublicData::nfc_login()
{
    resetLocLot();
    nfck_languageChange();
}

void LTPublicData::nfck_languageChange()
{
    isNewTradeMode = LTUser::isTraditionModel();
    transCache.clear();
    reqProductSysbolList();
    reqIsUK();
    reqTradesInfo();
    configWaitReloadPmos();
    reloadCachePmo();
    reqPLSetting();
}

uint LTPublicData::netState()
{
    // The request layer's rule: only a report of no network counts; before the monitor's first
    // report (or without a monitor) the network is taken as reachable.
    const bool hasNet = !LTRequest::isOffline();
    pushNetState = hasNet ? 0 : 1;
    if (!hasNet) {
        markeNetState = 1;
        return 1;
    }
    return socketNetState != 0 ? 2 : 0;
}
