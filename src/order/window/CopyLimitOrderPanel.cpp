/*
 * Holds the logic common to both pending-order panels. A subclass builds its parts, and
 * createPriceView gives the editor callbacks that update the stops and the subclass's figures.
 * Edits and stop errors lead to checkConfirmEnable, while a press leads through the subclass's
 * confirmAction and limitOrder to placeIfReady, which starts the road. The editor, the side
 * buttons, the stops and the payment row must exist before the other methods are called; the
 * confirm bar may come later.
 */
#include "order/window/CopyLimitOrderPanel.h"

#include "foundation/NSString_LTABStr.h"
#include "model/ProductInfoMO.h"
#include "model/QuotationMO.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketBuyTypeView.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketPayTypeView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/CopyPubView.h"
#include "ui/WQTextField.h"

CopyLimitOrderPanel::CopyLimitOrderPanel(const QRectF& frame, QWidget* parent, bool newMode)
    : CopyOrderPanel(frame, parent), m_road(newMode, LimitOrderRoad::Window{})
{
    m_road.tipView = this;
    m_road.closeWindow = [this] { postCloseOrderWindow(); };
    m_road.setBusyChanged([this](bool busy) {
        if (!busy) chainEnded();
    });
}

void CopyLimitOrderPanel::createPriceView(const QRectF& frame, std::function<void()> changed)
{
    m_priceView = new LimitPriceView(frame, this);
    // Takes a copy of changed, so the move at the end must stay after this. stopView is looked up
    // when a price changes and may be created after the editor.
    m_priceView->entrustPriceChangeAction = [this, changed](const QString& price) {
        stopView->setCurPrice(price);
        changed();
    };
    // The editor starts on the panel's side, so the first same-side call proposes nothing new.
    m_priceView->setIsSell(m_isSell);
    m_priceView->entrustPipChangeAction = std::move(changed);
}

void CopyLimitOrderPanel::clearNoDealAndChoose(const std::function<void()>& lotParts)
{
    m_priceView->setIsNoDeal(false);
    buyTypeView->setIsNoDeal(false);
    lotParts();
    stopView->setIsNoDeal(false);
    payTypeView->setIsNoDeal(false);
    if (m_confirmView) m_confirmView->setIsNoDeal(false);
    chooseCode();
}

void CopyLimitOrderPanel::setConfirmView(MarketConfirmView* confirmView)
{
    m_confirmView = confirmView;
    confirmView->createOrderAction = [this](uint) { confirmAction(); };
    confirmView->setIsSell(m_isSell);
    checkConfirmEnable();
}

void CopyLimitOrderPanel::showSideAndPrice(bool isSell)
{
    // Compared before showSide, which takes over the new side.
    const bool changed = isSell != m_isSell;
    showSide(isSell);
    if (changed) m_priceView->setIsSell(isSell);
}

// A price that arrives before its product waits in m_presetPrice until the panel loads one; with
// the product loaded it is applied at once.
void CopyLimitOrderPanel::setGdPrice(const QString& price)
{
    m_presetPrice = price;
    if (m_pmo && m_pmo->code == m_code) applyPresetPrice();
}

void CopyLimitOrderPanel::applyPresetPrice()
{
    if (m_presetPrice.isEmpty() || !m_pmo) return;
    // Written after the editor's own proposal, so the price the opener gave is the one shown.
    m_priceView->setPriceStr(m_presetPrice);
    // Cleared before the edit handler runs, so neither its callbacks nor a later reload apply the
    // price a second time.
    m_presetPrice.clear();
    m_priceView->textFieldDidChange(m_priceView->priceTxf);
}

void CopyLimitOrderPanel::observeQuotes()
{
    m_quotes.observe(this, m_code, [this](const std::shared_ptr<QuotationMO>& q) {
        // Drops a late quote for a product no longer shown. Accepted prices go into the shared
        // ProductInfoMO, so its other holders see them too.
        if (!q || !m_pmo || q->code != m_pmo->code) return;
        m_pmo->sell = q->sell;
        m_pmo->buy = q->buy;
    });
}

bool CopyLimitOrderPanel::canConfirm() const
{
    if (!NSString_LTABStr::lt_notemptyString(m_priceView->priceStr)) return false;
    if (m_priceView->isErrorMinOffset || stopView->isErrorStop()) return false;
    // The offset is compared as a number, an empty one as 0.
    return !m_pmo || LimitOrderRoad::offsetAllowed(m_priceView->floatingTxf->text(), m_pmo->entrustMinOffset);
}

void CopyLimitOrderPanel::checkConfirmEnable()
{
    if (m_confirmView) m_confirmView->setIsEnable(canConfirm());
}

// Price and offset are taken from the text fields as typed, not from priceStr. A missing publish
// box counts as not publishing.
LimitOrderRoad::Order CopyLimitOrderPanel::limitOrder(double lot, const Decimal& amount) const
{
    LimitOrderRoad::Order o;
    o.pmo = m_pmo;
    o.curSpecs = m_curSpecs;
    o.selCode = m_code;
    o.selBuy = !m_isSell;
    o.lot = lot;
    o.priceStr = m_priceView->priceTxf->text();
    o.pipsStr = m_priceView->floatingTxf->text();
    o.stopLoss = stopView->stopLoss();
    o.stopProfit = stopView->stopProfit();
    o.publish = pubView && pubView->isSelect();
    o.isQuan = payTypeView->isQuan();
    o.amount = amount;
    return o;
}

// The checks run again at the press and do not rely on the bar's last state. Spaces alone count as
// empty.
void CopyLimitOrderPanel::placeIfReady(const LimitOrderRoad::Order& order)
{
    if (order.pipsStr.trimmed().isEmpty() || order.priceStr.trimmed().isEmpty()) return;
    if (!canConfirm()) {
        checkConfirmEnable();
        return;
    }
    m_road.start(this, order);
}
