// The window centre's deposit and wallet windows and the deposit routing of the main window.
#include "shell/WindowCenter.h"

#include "model/HoldHisMO.h"
#include "quick/QuickWalletWindow.h"
#include "shell/WindowCenter_p.h"

#include "model/LTPublicData.h"
#include "model/RechargeMO2.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "newbie/NewbieWindow.h"
#include "wallet/PaywayWindow.h"
#include "wallet/RechargeGiftWindow.h"
#include "wallet/RechargeWindow2.h"
#include "wallet/WalletDetailsWindow.h"

using namespace WindowCenterParts;

void WindowCenter::showRechargeWindow(const QString& source, uint typ)
{
    NotificationCenter::defaultCenter().post(
        NFCK_SelTab_Recharge,
        QVariantMap{{QStringLiteral("typ"), typ}, {QStringLiteral("rechargeSource"), source}});
    TrackManager::track(QStringLiteral("7_3_1"));
}

void WindowCenter::showRechargeWindow(const QString& source) { showRechargeWindow(source, 0); }

void WindowCenter::showQuickWalletWindow(const QVariantMap& data)
{
    recordOpen(QStringLiteral("QuickWalletWindow"), data);
    auto mo = HoldHisMO::objWithDict(data);
    // One window per order: a second notice of the same order brings its window forward.
    auto* window = windowByTag<QuickWalletWindow>(QuickWalletWindow::tagFor(mo->ID), QSizeF(QuickWalletWindow::kSide, QuickWalletWindow::kSide));
    window->setData(mo);
    window->showAction();
}
void WindowCenter::showWalletInfoWindow()
{
    recordOpen(QStringLiteral("WalletDetailsWindow"));
    auto* window = windowByTag<WalletDetailsWindow>(WalletDetailsWindow::kTag, QSizeF(660, 480));
    window->showAction();
}

void WindowCenter::NewbieWindow_showWithMo(const std::shared_ptr<CouponListMo>& voucher)
{
    if (!voucher) return;
    recordOpen(QStringLiteral("NewbieWindow"));
    NewbieWindow::showWithVoucher(voucher);
}

void WindowCenter::RechargeWindow2_showWindow(const QVariantMap& offer, bool fromWeb)
{
    recordOpen(QStringLiteral("RechargeWindow2"), {{QStringLiteral("offer"), offer}, {QStringLiteral("fromWeb"), fromWeb}});
    RechargeWindow2::showWindow(RechargeMO2::objWithDict(offer), fromWeb);
}

void WindowCenter::RechargeGiftWindow_showWindow_23C(const QString& amount, bool fromQuick)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("23C")},
                                                      {QStringLiteral("amount"), amount}, {QStringLiteral("fromQuick"), fromQuick}});
    RechargeGiftWindow::showWindow_23C(amount, fromQuick);
}

void WindowCenter::RechargeGiftWindow_showWindow_1C(const QString& amount, bool fromQuick)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("1C")},
                                                      {QStringLiteral("amount"), amount}, {QStringLiteral("fromQuick"), fromQuick}});
    RechargeGiftWindow::showWindow_1C(amount, fromQuick);
}


void WindowCenter::RechargeGiftWindow_showWindow_AY(const QString& ay, const QString& bounty, qint64 fromTyp)
{
    recordOpen(QStringLiteral("RechargeGiftWindow"), {{QStringLiteral("variant"), QStringLiteral("AY")},
                                                      {QStringLiteral("bounty"), bounty}, {QStringLiteral("fromTyp"), fromTyp}});
    // Both About You openers ask with no amount of their own.
    RechargeGiftWindow::showWindow_AY(ay, bounty, uint(std::max<qint64>(0, fromTyp)));
}

void WindowCenter::RechargeWindow2_shutWindow()
{
    recordOpen(QStringLiteral("RechargeWindow2.shutWindow"));
    RechargeWindow2::shutWindow();
}

void WindowCenter::PaywayWindow_showWindow(const QString& amount, const QString& rechargeSource, const QString& packageId)
{
    recordOpen(QStringLiteral("PaywayWindow"), {{QStringLiteral("amount"), amount},
                                                {QStringLiteral("rechargeSource"), rechargeSource},
                                                {QStringLiteral("packageId"), packageId}});
    PaywayWindow::showWindow(amount, rechargeSource, packageId);
}
