// The window centre's reward windows: loss compensation, the new-user gift, the prize draw, the
// questionnaire's reward and the hub's reward pop-ups.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "model/LTBaseMO.h"
#include "model/LTPublicData.h"
#include "model/PlanPrizeMO.h"
#include "model/SnatchDreamMo.h"
#include "newbie/NewbieGiftWindow.h"
#include "model/AYFinishMO.h"
#include "rewards/AYFinishWindow.h"
#include "rewards/CloseLossWindow.h"
#include "rewards/DPNAlertView.h"
#include "rewards/OverImgAlert.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "shell/SchemeCenter.h"

using namespace WindowCenterParts;

void WindowCenter::showCloseLossWindow(const QVariantMap& compensationModel)
{
    recordOpen(QStringLiteral("CloseLossWindow"), compensationModel);
    // One window per grant: several may be open at once.
    auto* win = new CloseLossWindow(QRectF(0, 0, 330, 249));
    win->setCompensationModel(compensationModel);
    win->showAction();
}

void WindowCenter::showNewbieGiftWindow()
{
    recordOpen(QStringLiteral("NewbieGiftWindow"));
    const QString tag = QStringLiteral("NewbieGiftWindow");
    auto* win = qobject_cast<NewbieGiftWindow*>(LTPublicData::sharedData().windowWithStringTag(tag));
    if (!win) {
        win = new NewbieGiftWindow(QRectF(0, 0, 360, 491));
        win->stringTag = tag;
        win->releasedWhenClosed = true;
    }
    win->showSheetAction();
}

void WindowCenter::showDreamNumDetails(const QString& periodId)
{
    const QString index = staticBase() + QStringLiteral("vantropcstatic/pc_activity/tradeloot/index.html#/");
    const QString page = periodId.isEmpty() ? index : index + QStringLiteral("detail?back=1&id=") + periodId;
    SchemeCenter::schemeWithStr(QStringLiteral("%1%2?url=%3").arg(QStringLiteral("zelmar://"), QStringLiteral("welfareCenter"), page));
}

void WindowCenter::AYFinishWindow_showWindow(const QVariantList& rewards, qint64 type, const QString& subUrl)
{
    recordOpen(QStringLiteral("AYFinishWindow"),
               {{QStringLiteral("rewards"), rewards}, {QStringLiteral("type"), type}, {QStringLiteral("subUrl"), subUrl}});
    AYFinishWindow::showWindow(AYFinishMO::objsWithList(rewards), quint64(type), subUrl, nullptr);
}

void WindowCenter::DPNAlertView_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      std::function<void()> btnBlock, std::function<void()> shutBlock,
                                      const QString& stringTag)
{
    // Recorded with its actions, so callers' flows can be followed without clicking the notice.
    recordPopup(QStringLiteral("DPNAlertView"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                 {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("stringTag"), stringTag}},
                btnBlock, shutBlock);
    DPNAlertView::alertTitle(title, message, btnTitle, std::move(btnBlock), std::move(shutBlock), stringTag);
}

void WindowCenter::DPNAlertView_shutWindow(const QString& stringTag)
{
    recordOpen(QStringLiteral("DPNAlertView.shutWindow"), {{QStringLiteral("stringTag"), stringTag}});
    DPNAlertView::shutWindow(stringTag);
}

void WindowCenter::ReceiveDreamNumAlert_showWindow(const std::shared_ptr<LTBaseMO>& result,
                                                   std::function<void()> lookBlock, std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("ReceiveDreamNumAlert"), result ? result->objToDict() : QVariantMap(), lookBlock, shutBlock);
    ReceiveDreamNumAlert::showWindow(result, std::move(lookBlock), std::move(shutBlock));
}

void WindowCenter::ReceiveDreamNumAlert_shutWindow()
{
    recordOpen(QStringLiteral("ReceiveDreamNumAlert.shutWindow"));
    ReceiveDreamNumAlert::shutWindow();
}

void WindowCenter::OverImgAlert_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      const QString& imgName, const QString& imgName_b, std::function<void()> btnBlock,
                                      std::function<void()> shutBlock)
{
    recordPopup(QStringLiteral("OverImgAlert"),
                {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                 {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("imgName"), imgName},
                 {QStringLiteral("imgName_b"), imgName_b}},
                btnBlock, shutBlock);
    OverImgAlert::alertTitle(title, message, btnTitle, imgName, imgName_b, std::move(btnBlock), std::move(shutBlock));
}

