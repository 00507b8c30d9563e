// The window centre's reactions to failed requests.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "ui/NSView_SaveImg_Overlays.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/AlertWindow.h"
#include "ui/ReqFailedWindow.h"

using namespace WindowCenterParts;

void WindowCenter::errorWindow(const QString& message, const QString& errorCode)
{
    commonErrorWithCode(errorCode, message, QString(), QString());
}

void WindowCenter::errorWindow(const QString& message, const QString& errorCode, const QString& title)
{
    commonErrorWithCode(errorCode, message, title, QString());
}

void WindowCenter::commonErrorWithCode(const QString& code, const QString& msg, const QString& title, const QString& link)
{
    // Offline and refused requests have had their tip already (or need none).
    if (LTResponse::isSilentCode(code)) return;
    static const QStringList profileCodes{QStringLiteral("20241"), QStringLiteral("20206"), QStringLiteral("20207"),
                                          QStringLiteral("20212"), QStringLiteral("20210"), QStringLiteral("20213"),
                                          QStringLiteral("20220")};
    static const QStringList linkAlertCodes{QStringLiteral("30026"), QStringLiteral("640019"), QStringLiteral("30018")};
    if (profileCodes.contains(code)) {
        QString url = LTUser::profileUrl();
        if (code == QLatin1String("20241")) url += QStringLiteral("?fromtrade=1&&dialogtype=0");
        showCompleteWebWithUrl(url);
        return;
    }
    if (code == QLatin1String("8300007")) {
        const QString text = msg.isEmpty() ? lsk("LSK_11_36") : msg;
        recordOpen(QStringLiteral("AlertWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), text}});
        AlertWindow::alertSingleWithTitle(
            lsk("LSK_5_39"), text, lsk("LSK_5_114"),
            [] { NotificationCenter::defaultCenter().post(NFCK_ShowRechargeView); }, [] {}, true, text);
        return;
    }
    if (code == QLatin1String("00100")) {
        if (!msg.isEmpty()) {
            recordOpen(QStringLiteral("FailToast"), {{QStringLiteral("message"), msg}});
            NSView_SaveImg::lt_showFailViewMsg(msg);
        }
        return;
    }
    if (code == QLatin1String("30149")) {
        LTPublicData::sharedData().AYPreWin_StringTag = QStringLiteral("ay_30149");
        const QString text = msg.isEmpty() ? lsk("LSK_11_18") : msg;
        TrackManager::track(QStringLiteral("17_4_5"));
        recordOpen(QStringLiteral("AlertWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), text}});
        AlertWindow::alertSingleWithTitle(
            lsk("LSK_5_39"), text, lsk("LSK_11_19"),
            [] {
                TrackManager::track(QStringLiteral("17_4_6"));
                showCompleteWeb(4, QStringLiteral("check_ay"));
            },
            [] {
                TrackManager::track(QStringLiteral("17_4_7"));
                TrackManager::track(QStringLiteral("17_4_20"));
                AlertWindow::alertSingleWithTitle(
                    lsk("LSK_5_39"), lsk("LSK_11_32"), lsk("LSK_11_19"),
                    [] {
                        TrackManager::track(QStringLiteral("17_4_21"));
                        showCompleteWeb(4, QStringLiteral("check_retain_ay"));
                    },
                    [] { TrackManager::track(QStringLiteral("17_4_22")); }, false, QStringLiteral("ay_30149"));
            },
            false, QStringLiteral("ay_30149"));
        return;
    }
    if (linkAlertCodes.contains(code)) {
        recordOpen(QStringLiteral("AlertWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), msg}});
        AlertWindow::alertSingleWithTitle(title, msg, lsk("LSK_5_114"), [link, title] { webWindowWithUrl(link, title); });
        return;
    }
    if (!link.isEmpty()) {
        webWindowWithUrl(link, title);
        return;
    }
    bool created = false;
    const QSizeF size = msg.contains(QLatin1String("error reson:")) ? QSizeF(630, 468) : QSizeF(276, 168);
    auto* window = windowByTag<ReqFailedWindow>(code, size, &created);
    window->setErrorCode(code);
    window->setMsg(msg.isEmpty() ? lsk("LSK_5_38") : msg);
    if (!title.isEmpty()) window->setWinTitle(title);
    recordOpen(QStringLiteral("ReqFailedWindow"), {{QStringLiteral("code"), code}, {QStringLiteral("message"), window->msg}});
    window->showAction();
}

void WindowCenter::errorReqWindow(const LTResponse& response, const QString& title)
{
    QVariantMap args = responseArgs(response);
    args.insert(QStringLiteral("title"), title);
    recordOpen(QStringLiteral("ErrorReqWindow"), args);
    commonErrorWithCode(response.code(), response.message(), title, response.link());
}

