// The window centre's account and settings windows, the update offer, the session's alerts and the
// messages of the left bar.
#include "shell/WindowCenter.h"
#include "alerts/MsgWindow.h"

#include "settings/AboutAppWindow.h"
#include "settings/UpdateWindow.h"
#include "shell/WindowCenter_p.h"

#include "account/AddEmailWindow.h"
#include "account/AddPhoneWindow.h"
#include "account/ModifyNickNameWindow.h"
#include "account/SignOutWindow.h"

#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "newbie/MaskGuide.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "settings/SettingWindow.h"
#include "shell/PushNoticeCenter.h"
#include "wallet/WaitLoginAlertView.h"

using namespace WindowCenterParts;

void WindowCenter::showUpdateWindow(const QVariantMap& offer)
{
    // An offer names its version: a reply without one ({} when there is no update) shows nothing.
    const QString offered = offer.value(QStringLiteral("v")).toString();
    if (offered.isEmpty() || !offersUpdate(offered, appVersionString())) return;
    recordOpen(QStringLiteral("UpdateWindow"), offer);
    UpdateWindow::showUpdateWindow(offer);
}

void WindowCenter::NFAlertWindow_alert(const QString& title, const QString& message, const QString& btnTitle,
                                       std::function<void()> btnBlock, std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("NFAlertWindow"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message}, {QStringLiteral("btnTitle"), btnTitle}},
                std::move(btnBlock), std::move(shutBlock));
}

void WindowCenter::NFAlertWindow_shutWindow() { recordOpen(QStringLiteral("NFAlertWindow.shutWindow")); }

void WindowCenter::SettingWindow_setIsNetValue(bool isNet) { SettingWindow::setIsNetValue(isNet); }

void WindowCenter::AppDelegate_localPushNotice(const QVariantMap& notice)
{
    recordOpen(QStringLiteral("AppDelegate.localPushNotice"), notice);
    PushNoticeCenter::localPushNotice(notice);
}


// ---- screens of the menus, the left bar and the in-app links

void WindowCenter::SettingWindow_showView()
{
    recordOpen(QStringLiteral("SettingWindow"));
    SettingWindow::showView();
}
void WindowCenter::AboutAppWindow_showView()
{
    recordOpen(QStringLiteral("AboutAppWindow"), {});
    AboutAppWindow::showView();
}
void WindowCenter::SignOutWindow_showView()
{
    recordOpen(QStringLiteral("SignOutWindow"));
    SignOutWindow::showView();
}
void WindowCenter::MsgWindow_showWindow()
{
    recordOpen(QStringLiteral("MsgWindow"));
    MsgWindow::showWindow();
}
void WindowCenter::AddEmailWindow_showWindow()
{
    recordOpen(QStringLiteral("AddEmailWindow"));
    AddEmailWindow::showWindow();
}
void WindowCenter::AddPhoneWindow_showWindow()
{
    recordOpen(QStringLiteral("AddPhoneWindow"));
    AddPhoneWindow::showWindow();
}
void WindowCenter::ModifyNickNameWindow_showWindow()
{
    recordOpen(QStringLiteral("ModifyNickNameWindow"));
    ModifyNickNameWindow::showWindow();
}
void WindowCenter::WaitLoginAlertView_showWithMo(const QVariantMap& mo)
{
    recordOpen(QStringLiteral("WaitLoginAlertView"), mo);
    WaitLoginAlertView::showWithMo(mo, nullptr);
}

// ---- coach marks

bool WindowCenter::MaskGuide_notShow(qint64 type)
{
    return type < 0 || MaskGuide::notShow(quint64(type));
}

QString WindowCenter::MaskGuide_keyWithType(qint64 type) { return MaskGuide::keyWithType(quint64(std::max<qint64>(type, 0))); }
