// The window centre's reward windows: loss compensation, the new-user gift, the prize draw, the
// questionnaire's reward and the hub's reward pop-ups.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "model/LTPublicData.h"
#include "newbie/NewbieGiftWindow.h"
#include "shell/PlaceholderWindow.h"
#include "shell/SchemeCenter.h"

using namespace WindowCenterParts;

void WindowCenter::showCloseLossWindow(const QVariantMap& compensationModel)
{
    placeholder(QStringLiteral("CloseLossWindow"), compensationModel);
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
    placeholder(QStringLiteral("AYFinishWindow"),
                {{QStringLiteral("rewards"), rewards}, {QStringLiteral("type"), type}, {QStringLiteral("subUrl"), subUrl}});
}

void WindowCenter::DPNAlertView_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      std::function<void()> btnBlock, std::function<void()> shutBlock,
                                      const QString& stringTag)
{
    placeholderPopup(QStringLiteral("DPNAlertView"),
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
    placeholderPopup(QStringLiteral("ReceiveDreamNumAlert"), plan, std::move(lookBlock), std::move(shutBlock));
}

void WindowCenter::ReceiveDreamNumAlert_shutWindow()
{
    recordOpen(QStringLiteral("ReceiveDreamNumAlert.shutWindow"));
    const QString tag = PlaceholderWindow::tagFor(QStringLiteral("ReceiveDreamNumAlert"));
    if (BaseWindow* window = LTPublicData::sharedData().windowWithStringTag(tag)) window->hideAction();
}

void WindowCenter::OverImgAlert_alert(const QString& title, const QString& message, const QString& btnTitle,
                                      const QString& imgName, const QString& imgName_b, std::function<void()> btnBlock,
                                      std::function<void()> shutBlock)
{
    placeholderPopup(QStringLiteral("OverImgAlert"),
                     {{QStringLiteral("title"), title}, {QStringLiteral("message"), message},
                      {QStringLiteral("btnTitle"), btnTitle}, {QStringLiteral("imgName"), imgName},
                      {QStringLiteral("imgName_b"), imgName_b}},
                     std::move(btnBlock), std::move(shutBlock));
}

