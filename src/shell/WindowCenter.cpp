#include "shell/WindowCenter.h"

#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTHttpSession.h"
#include "net/LTResponse.h"
#include "platform/DeploySettings.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"
#include "shell/PushNoticeCenter.h"
#include "web/WebWindow.h"

#include <QHash>
#include <QList>

namespace {
QList<WindowCenter::Opened>& openedList()
{
    static QList<WindowCenter::Opened> list;
    return list;
}
}

const QList<WindowCenter::Opened>& WindowCenter::opened() { return openedList(); }

QStringList WindowCenter::openedNames()
{
    QStringList names;
    for (const auto& o : openedList())
        names << o.name;
    return names;
}

void WindowCenter::clearOpened() { openedList().clear(); }

void WindowCenter::recordOpen(const QString& name, const QVariantMap& args)
{
    openedList().append({name, args});
}

// ---- web pages of the profile

void WindowCenter::showCompletePOIWeb()
{
    webWindowWithUrl(LTUser::profileUrl() + QStringLiteral("?url=zelmar://profileDocument"),
                     WQLanguage::ltLocalizedStr(QStringLiteral("LSK_1_21")));
}

WebWindow* WindowCenter::webWindowWithUrl(const QString& url, const QString& title)
{
    if (!LTHttpSession::webUrl(url)) return nullptr;
    const bool trusted = isTrustedPage(url);
    recordOpen(QStringLiteral("WebWindow"), {{QStringLiteral("url"), url},
                                             {QStringLiteral("title"), title},
                                             {QStringLiteral("identity"), trusted},
                                             {QStringLiteral("bridge"), trusted}});
    auto* window = new WebWindow(QRectF(0, 0, 1000, 700));
    if (!window->setUrl(url)) {
        window->deleteLater();
        return nullptr;
    }
    window->setWinTitle(title);
    window->showAction();
    return window;
}
// ---------------------------------------------------------------- windows of the data hub and the session

namespace {

struct PopupActions {
    std::function<void()> button;
    std::function<void()> shut;
};

QHash<QString, PopupActions>& popupActions()
{
    static QHash<QString, PopupActions> actions;
    return actions;
}

void recordPopup(const QString& name, const QVariantMap& args, std::function<void()> button, std::function<void()> shut)
{
    popupActions().insert(name, {std::move(button), std::move(shut)});
    WindowCenter::recordOpen(name, args);
}

QVariantMap responseArgs(const LTResponse& r)
{
    return {{QStringLiteral("code"), r.code()}, {QStringLiteral("message"), r.message()}, {QStringLiteral("link"), r.link()}};
}

bool runAction(const QString& name, bool button)
{
    const auto it = popupActions().constFind(name);
    if (it == popupActions().constEnd()) return false;
    const std::function<void()> fn = button ? it->button : it->shut;
    if (!fn) return false;
    fn();
    return true;
}

} // namespace

void WindowCenter::errorReqWindow(const LTResponse& response, const QString& title)
{
    QVariantMap args = responseArgs(response);
    args.insert(QStringLiteral("title"), title);
    recordOpen(QStringLiteral("ErrorReqWindow"), args);
}

void WindowCenter::showCompleteWeb(qint64 dialogType, const QString& source)
{
    recordOpen(QStringLiteral("CompleteWeb"), {{QStringLiteral("dialogType"), dialogType}, {QStringLiteral("source"), source}});
}

void WindowCenter::showCompleteWebSource(const QString& source)
{
    recordOpen(QStringLiteral("CompleteWeb"), {{QStringLiteral("source"), source}});
}

void WindowCenter::showUpdateWindow(const QVariantMap& offer) { recordOpen(QStringLiteral("UpdateWindow"), offer); }

void WindowCenter::AYFinishWindow_showWindow(const QVariantList& rewards, qint64 type, const QString& subUrl)
{
    recordOpen(QStringLiteral("AYFinishWindow"),
               {{QStringLiteral("rewards"), rewards}, {QStringLiteral("type"), type}, {QStringLiteral("subUrl"), subUrl}});
}

void WindowCenter::RechargeWindow2_showWindow(const QVariantMap& offer, bool fromWeb)
{
    recordOpen(QStringLiteral("RechargeWindow2"), {{QStringLiteral("offer"), offer}, {QStringLiteral("fromWeb"), fromWeb}});
}

void WindowCenter::RechargeGiftWindow_showWindow_23C(const QString& amount, bool fromQuick)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("23C")},
                                                      {QStringLiteral("amount"), amount}, {QStringLiteral("fromQuick"), fromQuick}});
}

void WindowCenter::RechargeGiftWindow_showWindow_1C(const QString& amount, bool fromQuick)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("1C")},
                                                      {QStringLiteral("amount"), amount}, {QStringLiteral("fromQuick"), fromQuick}});
}

bool WindowCenter::QuickCreditNoEnoughWindow_canShowWithResult(const LTResponse& response)
{
    static const QStringList codes{QStringLiteral("20200"), QStringLiteral("80210"), QStringLiteral("80211"),
                                   QStringLiteral("20000")};
    return codes.contains(response.code());
}

void WindowCenter::QuickCreditNoEnoughWindow_showWinWithResult(const LTResponse& response)
{
    recordOpen(QStringLiteral("QuickCreditNoEnoughWindow"), responseArgs(response));
}

void WindowCenter::DPNAlertView_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      std::function<void()> btnBlock, std::function<void()> shutBlock,
                                      const QString& stringTag)
{
    recordPopup(QStringLiteral("DPNAlertView"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                 {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("stringTag"), stringTag}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::DPNAlertView_shutWindow(const QString& stringTag)
{
    recordOpen(QStringLiteral("DPNAlertView.shutWindow"), {{QStringLiteral("stringTag"), stringTag}});
}

void WindowCenter::ReceiveDreamNumAlert_showWindow(const QVariantMap& plan, std::function<void()> lookBlock,
                                                   std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("ReceiveDreamNumAlert"), plan, std::move(lookBlock), std::move(shutBlock));
}

void WindowCenter::OverImgAlert_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      const QString& imgName, const QString& imgName_b, std::function<void()> btnBlock,
                                      std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("OverImgAlert"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                 {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("imgName"), imgName},
                 {QStringLiteral("imgName_b"), imgName_b}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::NFAlertWindow_alert(const QString& title, const QString& message, const QString& btnTitle,
                                       std::function<void()> btnBlock, std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("NFAlertWindow"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message}, {QStringLiteral("btnTitle"), btnTitle}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::NFAlertWindow_shutWindow() { recordOpen(QStringLiteral("NFAlertWindow.shutWindow")); }

void WindowCenter::SettingWindow_setIsNetValue(bool isNet)
{
    recordOpen(QStringLiteral("SettingWindow.setIsNetValue"), {{QStringLiteral("isNet"), isNet}});
    NSUserDefaults_LT::lt_setObj(isNet ? QStringLiteral("1") : QStringLiteral("0"), SettingWindow::PLKey());
    LTPublicData::sharedData().isNet = isNet;
    NotificationCenter::defaultCenter().post(NFCK_UpdatePLValue);
}

void WindowCenter::AppDelegate_localPushNotice(const QVariantMap& notice)
{
    recordOpen(QStringLiteral("AppDelegate.localPushNotice"), notice);
    PushNoticeCenter::localPushNotice(notice);
}

bool WindowCenter::runButtonAction(const QString& name) { return runAction(name, true); }
bool WindowCenter::runShutAction(const QString& name) { return runAction(name, false); }
// ---------------------------------------------------------------- web pages, menus and push notices

bool WindowCenter::isTrustedPage(const QString& url)
{
    const auto page = LTHttpSession::webUrl(url);
    return page && WebWindow::isTrustedUrl(*page);
}

// ---------------------------------------------------------------- main window

#include <QWidget>

void WindowCenter::showWithdrawWindow() { recordOpen(QStringLiteral("WithdrawWindow")); }

void WindowCenter::showCustomerWindow() { recordOpen(QStringLiteral("CustomerWindow")); }

void WindowCenter::toggleMainFullScreen()
{
    QWidget* main = LTPublicData::sharedData().keyWindow;
    if (!main) return;
    if (main->isFullScreen()) main->showNormal();
    else main->showFullScreen();
}
