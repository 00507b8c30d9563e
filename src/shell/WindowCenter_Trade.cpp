// The window centre's trading windows: the order window, copy trading and the product choosers.
#include "shell/WindowCenter.h"
#include "shell/WindowCenter_p.h"

#include "copy/CopyOrderWindowBase.h"
#include "model/CopyMo.h"
#include "model/CreditMo.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "net/LTResponse.h"
#include "net/TrackManager.h"
#include "order/panel/OrderSuccessWindow.h"
#include "order/window/CopySuccessWindow.h"
#include "order/window/OrderWindow.h"
#include "products/AllProductWinView.h"
#include "quick/QuickCreditNoEnoughWindow.h"

using namespace WindowCenterParts;

namespace {

// The shown order window, or a new one; the opener's arguments are also kept in the record.
OrderWindow* orderWindow(const QVariantMap& args)
{
    WindowCenter::recordOpen(QStringLiteral("OrderWindow"), args);
    if (auto* shown = qobject_cast<OrderWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderWindow"))))
        return shown;
    return new OrderWindow(QRectF(0, 0, 720, 570));
}

QString orderCode(const QString& code) { return code.isEmpty() ? QStringLiteral("XAUUSD") : code; }

} // namespace

void WindowCenter::showCreateOrderWindow(const QString& code)
{
    OrderWindow* w = orderWindow({{QStringLiteral("code"), orderCode(code)}});
    w->setCode(orderCode(code));
    w->showAction();
}

void WindowCenter::showCreateOrderWindow(const QString& code, bool isSell)
{
    OrderWindow* w = orderWindow({{QStringLiteral("isSell"), isSell}, {QStringLiteral("code"), orderCode(code)}});
    w->setIsSell(isSell);
    w->setCode(orderCode(code));
    w->showAction();
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type)
{
    OrderWindow* w = orderWindow({{QStringLiteral("code"), orderCode(code)},
                                  {QStringLiteral("isQuan"), isCredit},
                                  {QStringLiteral("type"), type},
                                  {QStringLiteral("isGD"), place}});
    w->setCode(orderCode(code));
    w->setIsQuan(isCredit);
    w->setType(type);
    w->setIsGD(place);
    w->showAction();
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, bool place, bool isCredit, const QString& type, bool isSell)
{
    OrderWindow* w = orderWindow({{QStringLiteral("code"), orderCode(code)},
                                  {QStringLiteral("isQuan"), isCredit},
                                  {QStringLiteral("type"), type},
                                  {QStringLiteral("isGD"), place},
                                  {QStringLiteral("isSell"), isSell}});
    // The side goes first, as the side-passing opener of the product list does.
    w->setIsSell(isSell);
    w->setCode(orderCode(code));
    w->setIsQuan(isCredit);
    w->setType(type);
    w->setIsGD(place);
    w->showAction();
}

void WindowCenter::showSchemeCreateOrderWindow(const QString& code, const QString& gdPirce)
{
    OrderWindow* w = orderWindow({{QStringLiteral("code"), orderCode(code)},
                                  {QStringLiteral("gdPrice"), gdPirce},
                                  {QStringLiteral("isGD"), true}});
    w->setCode(orderCode(code));
    w->setGdPrice(gdPirce);
    w->setIsGD(true);
    w->showAction();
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
    OrderWindow* w = orderWindow(args);
    w->setCode(code);
    w->setCreditMo(CreditMo::objWithDict(creditMo));
    if (!contracts.isEmpty()) w->setLimit_contracts(contracts);
    w->setIsQuan(true);
    w->showAction();
}

void WindowCenter::showCreateOrderWindow(const QString& code, const QString& limit_contracts)
{
    OrderWindow* w = orderWindow({{QStringLiteral("code"), orderCode(code)},
                                  {QStringLiteral("limit_contracts"), limit_contracts},
                                  {QStringLiteral("isQuan"), true}});
    w->setCode(orderCode(code));
    w->setLimit_contracts(limit_contracts);
    w->setIsQuan(true);
    w->showAction();
}

void WindowCenter::showCopyOrderWindow(const QVariantMap& copyMo)
{
    if (copyMo.isEmpty()) return;
    showCopyOrderWindow(CopyMo::objWithDict(copyMo));
}

void WindowCenter::showCopyOrderWindow(const std::shared_ptr<CopyMo>& copyMo)
{
    if (!copyMo) return;
    recordOpen(LTPublicData::sharedData().isNewTradeMode ? QStringLiteral("CopyOrderWindow2") : QStringLiteral("CopyOrderWindow"),
               copyMo->objToDict());
    CopyOrderWindowBase::showWithMo(copyMo);
}

namespace {

// The shown published-order success window, or a new one of 360 x 251, with the kind and the reply.
void copySuccessWindow(uint type, const QVariantMap& createDict)
{
    WindowCenter::recordOpen(QStringLiteral("CopySuccessWindow"), {{QStringLiteral("type"), type}, {QStringLiteral("createDict"), createDict}});
    auto* w = qobject_cast<CopySuccessWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("CopySuccessWindow")));
    if (!w) {
        w = new CopySuccessWindow(QRectF(0, 0, 360, 251));
        // Only the registry holds it: a closed one goes, and the next opening builds a new one.
        w->releasedWhenClosed = true;
    }
    w->setType(type);
    w->setCreateDict(createDict);
    w->showAction();
}

} // namespace

void WindowCenter::showCopyOrderSuccessWindow(const QVariantMap& createDict) { copySuccessWindow(0, createDict); }

void WindowCenter::showCopyGuadanSuccessWindow(const QVariantMap& createDict)
{
    TrackManager::track(QStringLiteral("2_8_1"));
    copySuccessWindow(3, createDict);
}

void WindowCenter::showCompleteSuccessWindow()
{
    recordOpen(QStringLiteral("OrderSuccessWindow"));
    windowByTag<OrderSuccessWindow>(QStringLiteral("CompleteSuccessWindow"), QSizeF(720, 570))->showAction();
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
