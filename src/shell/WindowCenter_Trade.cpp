// The window centre's trading windows: the order window, copy trading and the product choosers.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "products/AllProductWinView.h"
#include "quick/QuickCreditNoEnoughWindow.h"

using namespace WindowCenterParts;

void WindowCenter::showCreateOrderWindow(const QString& code)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code}});
}

void WindowCenter::showCreateOrderWindow(const QString& code, bool isSell)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("isSell"), isSell},
                                                {QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code}});
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("isQuan"), isCredit},
                                                {QStringLiteral("type"), type},
                                                {QStringLiteral("isGD"), place}});
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type, bool isSell)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("isQuan"), isCredit},
                                                {QStringLiteral("type"), type},
                                                {QStringLiteral("isGD"), place},
                                                {QStringLiteral("isSell"), isSell}});
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, const QString& gdPirce)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("gdPrice"), gdPirce},
                                                {QStringLiteral("isGD"), true}});
}

void WindowCenter::showCreateOrderWindowWithCreditMo(const QVariantMap& creditMo)
{
    if (creditMo.isEmpty()) return;
    const QString contracts = creditMo.value(QStringLiteral("contracts")).toString();
    QString code = contracts.split(QLatin1Char(',')).value(0).trimmed();
    if (code.isEmpty()) {
        const auto& sel = LTPublicData::sharedData().selProductMO;
        code = sel ? sel->code : QString();
    }
    if (code.isEmpty()) code = QStringLiteral("XAUUSD");
    QVariantMap args{{QStringLiteral("code"), code}, {QStringLiteral("creditMo"), creditMo}, {QStringLiteral("isQuan"), true}};
    if (!contracts.isEmpty()) args.insert(QStringLiteral("limit_contracts"), contracts);
    placeholder(QStringLiteral("OrderWindow"), args);
}

void WindowCenter::showCreateOrderWindow(const QString& code, const QString& limit_contracts)
{
    placeholder(QStringLiteral("OrderWindow"), {{QStringLiteral("code"), code.isEmpty() ? QStringLiteral("XAUUSD") : code},
                                                {QStringLiteral("limit_contracts"), limit_contracts},
                                                {QStringLiteral("isQuan"), true}});
}

void WindowCenter::showCopyOrderWindow(const QVariantMap& copyMo)
{
    if (copyMo.isEmpty()) return;
    placeholder(LTPublicData::sharedData().isNewTradeMode ? QStringLiteral("CopyOrderWindow2") : QStringLiteral("CopyOrderWindow"),
                copyMo);
}

void WindowCenter::showCopyOrderSuccessWindow(const QVariantMap& createDict)
{
    placeholder(QStringLiteral("CopySuccessWindow"), {{QStringLiteral("type"), 0}, {QStringLiteral("createDict"), createDict}});
}

void WindowCenter::showCopyGuadanSuccessWindow(const QVariantMap& createDict)
{
    TrackManager::track(QStringLiteral("2_8_1"));
    placeholder(QStringLiteral("CopySuccessWindow"), {{QStringLiteral("type"), 3}, {QStringLiteral("createDict"), createDict}});
}

void WindowCenter::showCompleteSuccessWindow()
{
    placeholder(QStringLiteral("OrderSuccessWindow"), {});
}
void WindowCenter::showCreditTradeOrderWin(const QString& amount)
{
    recordOpen(QStringLiteral("AllProductWinView.showCreditWindow"), {{QStringLiteral("amount"), amount}});
    AllProductWinView::showCreditWindow(amount);
}

void WindowCenter::showBalanceTradeOrderWin()
{
    recordOpen(QStringLiteral("AllProductWinView.showWindow"));
    AllProductWinView::showWindow();
}

bool WindowCenter::QuickCreditNoEnoughWindow_canShowWithResult(const LTResponse& response)
{
    return QuickCreditNoEnoughWindow::canShowWithResult(response);
}

void WindowCenter::QuickCreditNoEnoughWindow_showWinWithResult(const LTResponse& response)
{
    recordOpen(QStringLiteral("QuickCreditNoEnoughWindow"), responseArgs(response));
    QuickCreditNoEnoughWindow::showWinWithResult(response);
}


void WindowCenter::MarketAlertWindow_showWindow(const QString& code) { showMarketAlertWindow(code); }
