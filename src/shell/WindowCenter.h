#pragma once
#include <QString>
#include <QStringList>
#include <QSizeF>
#include <QVariantMap>

#include <functional>
#include <memory>

class ConfirmOrderWindow;
class CopyMo;
class CouponListMo;
class GuadanMO;
class HoldMO;
class LTBaseMO;
class LTResponse;
class QWidget;
class QuotationMO;
class VoucherChooser;
class WebWindow;

// Opens every secondary window and screen of the client, and records each opening by the window's
// class name with what it was given, so the flows that open it can be checked. The operations live
// in WindowCenter_<subsystem>.cpp; WindowCenter.cpp holds the record.
class WindowCenter final {
public:
    struct Opened {
        QString name;        // the window or screen, by class name
        QVariantMap args;    // what it was opened with
    };

    // What was opened through the centre since start (or since clearOpened), oldest first: the
    // latest kKeptOpened.
    static constexpr int kKeptOpened = 512;
    static const QList<Opened>& opened();
    static QStringList openedNames();
    static void clearOpened();
    // Records a call that a screen not built yet will answer (a view in place of the screen, a step of it).
    static void recordOpen(const QString& name, const QVariantMap& args = {});

    // ---- web pages of the profile
    // A web window titled with the text of "LSK_1_21" on the profile page, asking it for the
    // profile document.
    static void showCompletePOIWeb();
    // The web window of the address (the shown one tagged with it, else a new 880 x 640 one), zoom
    // 0.75, page loaded and titled, not shown; null when the address is not an http or https page.
    static WebWindow* webWindow(const QString& url, const QString& title);
    static WebWindow* webWindow(const QString& url, const QString& title, const QSizeF& size, double pageZoom);
    // As webWindow, then zoom and shown; records the page. Null for an empty or non-web address.
    static WebWindow* webWindowWithUrl(const QString& url, const QString& title, double pageZoom);
    // Zoom 1.0; the profile page's title adds "noWelfareFlag=1" for a user without welfare offers.
    static WebWindow* webWindowWithUrl(const QString& url, const QString& title);
    static WebWindow* webWindowWithUrl(const QString& url, const QString& title, const QString& callback,
                                       std::function<void(const QVariant&)> callbackBlock);
    static WebWindow* webWindowWithUrl(const QString& url, const QString& title, double pageZoom, bool ignoreCloseBlock);
    static WebWindow* webWindowWithUrl(const QString& url, const QString& title, bool ignoreCloseBlock);
    static WebWindow* oAuthLoginWithRealUrl(const QString& url, const QString& title, const QString& oauthType);
    static void showQuickRuleWindow();
    static void showWithdrawWindow();
    static void showVipWindow();
    static void showSecurityWindow();
    static void showEchatWindow(const QString& url);
    // Asks the server for the chat address behind the loading overlay of the main window; the overlay
    // goes away whatever the reply (also when the request is refused or offline).
    static void showCustomerWindowWithSource(const QString& source);
    static void showCustomerWindow();
    static void showQuickCustomerWindow();
    // ---- profile page
    static void showCompleteWeb();
    static void showCompleteWeb(qint64 dialogType);
    static void showCompleteWebWithUrl(const QString& url);
    static void shutAYWindow();
    // ---- other windows
    static void showCreateOrderWindow(const QString& code);
    static void showCreateOrderWindow(const QString& code, bool isSell);
    // The price-alert window of a product (recorded as "MarketAlertWindow" with its code).
    static void showMarketAlertWindow(const QString& code);
    static void showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type);
    // The same, opened on the sell side when `isSell` (the trade buttons of the product choosers).
    static void showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type, bool isSell);
    static void showSchemeCreateOrderWindow(const QString& code, const QString& gdPirce);
    // A voucher record: its "contracts" (comma-separated) limit the order window.
    static void showCreateOrderWindowWithCreditMo(const QVariantMap& creditMo);
    static void showCreateOrderWindow(const QString& code, const QString& limit_contracts);
    static void showCopyOrderWindow(const QVariantMap& copyMo);
    // The copy-order window of the current trade mode for a published order (recorded by that name).
    static void showCopyOrderWindow(const std::shared_ptr<CopyMo>& copyMo);
    static void showCopyOrderSuccessWindow(const QVariantMap& createDict);
    static void showCopyGuadanSuccessWindow(const QVariantMap& createDict);
    static void showCloseLossWindow(const QVariantMap& compensationModel);
    static void showQuickWalletWindow(const QVariantMap& data);
    static void showWalletInfoWindow();
    // The new-user order window (720 x 581) with a registration voucher (recorded as "NewbieWindow").
    static void NewbieWindow_showWithMo(const std::shared_ptr<CouponListMo>& voucher);
    static void showNewbieGiftWindow();
    static void showCompleteSuccessWindow();
    // The products the credit amount can trade, each with sell and buy buttons (AllProductWinView).
    static void showCreditTradeOrderWin(const QString& amount);
    // The products the account's free margin can trade (AllProductWinView).
    static void showBalanceTradeOrderWin();
    static void showDreamNumDetails(const QString& periodId);
    // ---- routing without a window
    static void showRechargeWindow(const QString& source, uint typ);
    static void showRechargeWindow(const QString& source);
    static void tokenTimeOuntAlert();
    // ---- request errors
    static void errorWindow(const QString& message, const QString& errorCode);
    static void errorWindow(const QString& message, const QString& errorCode, const QString& title);
    // The reaction a failed request's code calls for; "-1009" and "-90001" stay silent.
    static void commonErrorWithCode(const QString& code, const QString& msg, const QString& title, const QString& link);
    // Whether the server's offered version is one to offer: any text other than the running version.
    static bool offersUpdate(const QString& offered, const QString& running);
    // ---- Windows and calls of the data hub and the session
    // Each records one entry; a pop-up's button and close actions are kept for runButtonAction and
    // runShutAction under the recorded name.
    static void errorReqWindow(const LTResponse& response, const QString& title);
    // The questionnaire page with a dialog type and a source.
    static void showCompleteWeb(qint64 dialogType, const QString& source);
    static void showCompleteWebSource(const QString& source);
    static void showUpdateWindow(const QVariantMap& offer);
    static void AYFinishWindow_showWindow(const QVariantList& rewards, qint64 type, const QString& subUrl);
    static void RechargeWindow2_showWindow(const QVariantMap& offer, bool fromWeb);
    static void RechargeGiftWindow_showWindow_23C(const QString& amount, bool fromQuick);
    static void RechargeGiftWindow_showWindow_1C(const QString& amount, bool fromQuick);
    // Whether the quick-trading credit pop-up handles a refused order ("20200", "80210", "80211", "20000").
    static bool QuickCreditNoEnoughWindow_canShowWithResult(const LTResponse& response);
    static void QuickCreditNoEnoughWindow_showWinWithResult(const LTResponse& response);
    static void DPNAlertView_alert(const QString& title, const QString& message, const QString& btnTitle,
                                   std::function<void()> btnBlock, std::function<void()> shutBlock,
                                   const QString& stringTag = QString());
    static void DPNAlertView_shutWindow(const QString& stringTag = QString());
    // The dream-number received alert for a result record: a login prize (PlanPrizeMO), a task
    // reward (LotteryListMO) or a sign-in or push result (SnatchDreamMo).
    static void ReceiveDreamNumAlert_showWindow(const std::shared_ptr<LTBaseMO>& result, std::function<void()> lookBlock,
                                                std::function<void()> shutBlock);
    static void ReceiveDreamNumAlert_shutWindow();
    static void OverImgAlert_alert(const QString& title, const QString& message, const QString& btnTitle,
                                   const QString& imgName, const QString& imgName_b, std::function<void()> btnBlock,
                                   std::function<void()> shutBlock);
    static void NFAlertWindow_alert(const QString& title, const QString& message, const QString& btnTitle,
                                    std::function<void()> btnBlock, std::function<void()> shutBlock);
    static void NFAlertWindow_shutWindow();
    // The settings window's profit display: stores "1" or "0" under the user's profit key, sets the
    // hub's isNet and posts NFCK_UpdatePLValue.
    static void SettingWindow_setIsNetValue(bool isNet);
    static void AppDelegate_localPushNotice(const QVariantMap& notice);
    // ---- Screens of the menus, the left bar and the in-app links
    static void SettingWindow_showView();
    static void AboutAppWindow_showView();
    // The account-cancellation notice.
    static void SignOutWindow_showView();
    static void MsgWindow_showWindow();
    static void AddEmailWindow_showWindow();
    static void AddPhoneWindow_showWindow();
    static void ModifyNickNameWindow_showWindow();
    // The price-alert editor of a product.
    static void MarketAlertWindow_showWindow(const QString& code);
    // The payment-method window, prefilled; paying stays with the user.
    static void PaywayWindow_showWindow(const QString& amount, const QString& rechargeSource, const QString& packageId);
    static void RechargeGiftWindow_showWindow_AY(const QString& ay, const QString& bounty, qint64 fromTyp);
    static void RechargeWindow2_shutWindow();
    // The pop-up of the server's start-up alert.
    static void WaitLoginAlertView_showWithMo(const QVariantMap& mo);
    // Whether the coach mark of that type has not been shown to the current user (also when nobody is
    // logged in): its per-user flag in the defaults is not set.
    static bool MaskGuide_notShow(qint64 type);
    // The defaults key of the coach mark's per-user shown flag.
    static QString MaskGuide_keyWithType(qint64 type);
    // Runs the button (or close) action of the last recorded pop-up of that name; false when it has none.
    static bool runButtonAction(const QString& name);
    static bool runShutAction(const QString& name);
    // Whether the address is an https page on a trusted host (identity parameters and page bridge).
    static bool isTrustedPage(const QString& url);

    // ---- order forms (WindowCenter_Order.cpp)
    // A new voucher chooser window (276 x 342), hidden; its owner keeps it for its own life.
    static std::unique_ptr<VoucherChooser> newWalletChooseWindow();

    // ---- the chart (WindowCenter_Chart.cpp)
    // The normal chart's one-click buy/sell bar (192 x 21), a child of `parent`; the chart places it.
    static QWidget* newBuySellView(QWidget* parent);
    // Shows that product's prices on a bar made by newBuySellView (its configMO); called on every
    // product change and quote of the chart.
    static void configBuySellView(QWidget* view, const std::shared_ptr<QuotationMO>& mo);
    // The indicator settings window of a pane header (360 x 360), made hidden with its callbacks:
    // `sureBlock` after each change it applies, `cancelBlock` when it hides. The first one made in a
    // run loads the user's saved settings.
    // The price-alert window of the product in its add state, prefilled with that price.
    static void MarketAlertWindow_showWindowAddState(const std::shared_ptr<QuotationMO>& mo, const QString& addPrice);
    // The product's details (F10) and the compare chart, opened from the chart header.
    static void showStockDetailsWindow(const std::shared_ptr<QuotationMO>& mo);
    static void showChartVSWindow(const std::shared_ptr<QuotationMO>& mo);
    static QWidget* newStockSettingWindow(std::function<void()> sureBlock, std::function<void()> cancelBlock);
    static void StockSettingWindow_setType(QWidget* window, int type);
    // Whether any line of the indicator is on (an unset line counts as on); switches every line of it.
    static bool StockSettingWindow_allEnableFlagWithType(int type);
    static void StockSettingWindow_allEnableWithType(int type, bool isEnable);
    static void StockSettingWindow_show(QWidget* window, bool show);
    static bool StockSettingWindow_shown(QWidget* window);
    // As if the window applied a change (its sure callback).
    static void StockSettingWindow_applied(QWidget* window);

    // ---- trading records (WindowCenter_Records.cpp)
    // The records confirmation window of the owner's tag ("holdConfirm", "guadanConfirm",
    // "remindConfirm", "copyHoldConfirm"; 276 x 168), found or made once and kept; an empty tag is the
    // chart's (kind 14, 368 x 224). Each show sets the kind, the record (a HoldMO for kind 1, a
    // GuadanMO for 3, a RemindMO for 15) and both callbacks, then shows it.
    static ConfirmOrderWindow* showRecordsConfirm(const QString& tag, uint type, const QVariant& record,
                                                  std::function<void()> sureBlock, std::function<void()> cancelBlock);
    static void hideRecordsConfirm(const QString& tag);
    // The owner's window when one was made; null before.
    static ConfirmOrderWindow* recordsConfirm(const QString& tag);
    // The pending-order modification window of the trade mode, given the order and shown (recorded as
    // "GuaDanModifyWindow2" or "GuaDanModifyWindow" until those windows exist).
    static void showGuaDanModifyWindow(const std::shared_ptr<GuadanMO>& order);
    // The position modification window with the position and the positions tab's callbacks (recorded
    // as "HoldModifyWindow2" until that window exists; its close callback is kept for runCloseHold).
    static void showHoldModifyWindow(const std::shared_ptr<HoldMO>& hold, std::function<void()> sure,
                                     std::function<void()> cancel, std::function<void()> hide,
                                     std::function<void(const std::shared_ptr<HoldMO>&)> closeHold);
    // Runs the close callback the modification window was last given, with its position; false without one.
    static bool runCloseHold();

    // ---- main window
    // Puts the main window into full screen or back (the chart's full-screen button).
    static void toggleMainFullScreen();

    // ---- for the widget kit, which sits below the screens and the request layer
    // The demo account's top-up window (the tip window's top-up button).
    static void showAddSimBalanceWindow();
    // Sends the analytics event.
    static void trackKitEvent(const QString& eventId);
    // The web window tagged with the link (a new 720 x 450 one when none is shown), shown in its
    // simple form with the page loaded and no title; null for a scheme other than http and https.
    static WebWindow* showLinkWebWindow(const QString& link);
    // Whether the loading overlays may show: true unless the network monitor reports no network
    // (also true while there is no monitor).
    static bool networkReachable();

private:
    WindowCenter() = delete;
};
