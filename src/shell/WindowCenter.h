#pragma once
#include <QString>
#include <QStringList>
#include <QSizeF>
#include <QVariantMap>

#include <functional>

class LTResponse;
class WebWindow;

// Opens every secondary window and screen of the client. Screens that are not built yet are recorded
// here instead of opened, so the flows that open them run and can be checked.
class WindowCenter final {
public:
    struct Opened {
        QString name;        // the window or screen, by class name
        QVariantMap args;    // what it was opened with
    };

    // What was opened through the centre since start (or since clearOpened), oldest first.
    static const QList<Opened>& opened();
    static QStringList openedNames();
    static void clearOpened();
    // Records a window of a screen that is not built yet.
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
    // ---- other windows (recorded under their class names until their screens exist)
    static void showCreateOrderWindow(const QString& code);
    static void showCreateOrderWindow(const QString& code, bool isSell);
    static void showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type);
    static void showSchemeCreateOrderWindow(const QString& code, const QString& gdPirce);
    // A voucher record: its "contracts" (comma-separated) limit the order window.
    static void showCreateOrderWindowWithCreditMo(const QVariantMap& creditMo);
    static void showCreateOrderWindow(const QString& code, const QString& limit_contracts);
    static void showCopyOrderWindow(const QVariantMap& copyMo);
    static void showCopyOrderSuccessWindow(const QVariantMap& createDict);
    static void showCopyGuadanSuccessWindow(const QVariantMap& createDict);
    static void showCloseLossWindow(const QVariantMap& compensationModel);
    static void showQuickWalletWindow(const QVariantMap& data);
    static void showWalletInfoWindow();
    static void showNewbieGiftWindow();
    static void showCompleteSuccessWindow();
    static void showCreditTradeOrderWin(bool flag);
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
    // Whether the offered version is newer than the running one, compared number by number; a
    // missing or malformed version is never newer.
    static bool isNewerVersion(const QString& offered, const QString& running);
    // ---- Windows and calls of the data hub and the session (recorded until their screens exist)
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
    static void ReceiveDreamNumAlert_showWindow(const QVariantMap& plan, std::function<void()> lookBlock,
                                                std::function<void()> shutBlock);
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
    // Runs the button (or close) action of the last recorded pop-up of that name; false when it has none.
    static bool runButtonAction(const QString& name);
    static bool runShutAction(const QString& name);
    // Whether the address is an https page on a trusted host (identity parameters and page bridge).
    static bool isTrustedPage(const QString& url);

    // ---- main window
    // Puts the main window into full screen or back (the chart's full-screen button).
    static void toggleMainFullScreen();

private:
    WindowCenter() = delete;
};
