/*
 * Turns a press on the window's confirm bar into an order. The bar's callback reaches
 * showOrderWindow, which asks the subclass for currentOrder and starts the order road with it; the
 * subclass can build that order through marketOrder. Nothing is cached for this: the payment row,
 * stop editor and publish box are read at the moment of the press, so the first two must exist by
 * then.
 */
#include "order/window/CopyMarketOrderPanel.h"

#include "net/TrackManager.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/MarketCodeView.h"
#include "products/ChooseCodeView1.h"

CopyMarketOrderPanel::CopyMarketOrderPanel(const QRectF& frame, QWidget* parent, MarketOrderRoad::Kind kind, const QString& pressTrack)
    : CopyOrderPanel(frame, parent), m_road(kind), m_pressTrack(pressTrack)
{
    // Only the change back to idle is passed on; it runs the window's idleAction through
    // chainEnded.
    m_road.setBusyChanged([this](bool busy) {
        if (!busy) chainEnded();
    });
    m_road.closeWindow = [this] { postCloseOrderWindow(); };
}

void CopyMarketOrderPanel::createPayTypeView(double y, double height)
{
    payTypeView = new MarketPayTypeView(QRectF(0, y, width(), height), this);
    payTypeView->setType(0);
    payTypeView->payChangeAction = [this](bool quan) {
        if (quan) TrackManager::track(QStringLiteral("2_6_29"));
        setIsQuan(quan);
    };
}

void CopyMarketOrderPanel::setConfirmView(MarketConfirmView* confirmView)
{
    m_confirmView = confirmView;
    confirmView->setType(0);
    confirmView->setIsEnable(true);
    confirmView->createOrderAction = [this](uint) {
        if (!m_pressTrack.isEmpty()) TrackManager::track(m_pressTrack);
        showOrderWindow();
    };
    // The bar can be attached after a side was chosen, so it is given the side held here.
    confirmView->setIsSell(m_isSell);
}

void CopyMarketOrderPanel::setCreditMo(const std::shared_ptr<CreditMo>& creditMo) { payTypeView->setCreditMo(creditMo); }
void CopyMarketOrderPanel::setLimit_contracts(const QString& codes) { codeView->setLimit_contracts(codes); }

void CopyMarketOrderPanel::showOrderWindow()
{
    if (stopView->isErrorStop()) return;
    m_road.start(this, currentOrder());
}

MarketOrderRoad::Order CopyMarketOrderPanel::marketOrder(double lot, const Decimal& amount) const
{
    MarketOrderRoad::Order o;
    o.pmo = m_pmo;
    o.curSpecs = m_curSpecs;
    o.selCode = m_code;
    o.selBuy = !m_isSell;
    o.lot = lot;
    o.isQuan = payTypeView->isQuan();
    o.creditIds = payTypeView->creditIds;
    o.stopLoss = stopView->stopLoss();
    o.stopProfit = stopView->stopProfit();
    // A panel that has no publish box sends its order as not published.
    o.publish = pubView && pubView->isSelect();
    o.amount = amount;
    return o;
}
