/*
 * Holds the logic shared by the limit forms: it spreads dealability over the rows, gathers the
 * fields into an order and sets the confirm button. The button and the road judge the same
 * currentOrder through LimitOrderRoad::ready, so the fields, the lot type and a running request
 * together decide whether it can be pressed.
 */
#include "order/panel/LimitFormView.h"

#include "foundation/DayNightThemeManager.h"
#include "order/components/ChooseLotTypeView.h"
#include "order/components/LimitPriceView.h"
#include "order/components/MarketStopView1.h"
#include "order/panel/CopyPubView.h"
#include "order/panel/OrderPaymentBox.h"
#include "products/ChooseCodeView1.h"
#include "ui/LTPushButton.h"
#include "ui/WQTextField.h"

LimitFormView::LimitFormView(const QRectF& frame, QWidget* parent, const QString& name, double lot, bool newMode)
    : OrderFormView(frame, parent, name, lot), m_road(newMode), m_newMode(newMode)
{
    // A request that starts or ends changes canConfirm without any field changing, so the button
    // is refreshed from here.
    m_road.setBusyChanged([this](bool) { configSureEnabled(); });
}

void LimitFormView::markLimitRows(bool canDeal, const std::function<void()>& markLotRows)
{
    markDealable(canDeal);
    // Without a lot type LimitOrderRoad::ready refuses the order, whatever is typed.
    if (!canDeal) m_curSpecs = nullptr;
    markLotRows();
    stopView->setIsNoDeal(!canDeal);
    priceView->setIsNoDeal(!canDeal);
    priceView->priceTxf->setEnabled(canDeal);
    priceView->floatingTxf->setEnabled(canDeal);
    pv_payment->payment1->setEnabled(canDeal);
    pv_payment->payment2->setEnabled(false);
    pv_payment->p2more->setEnabled(false);
    if (canDeal) reqProductInfoMO();
}

void LimitFormView::forgetEntries() { priceView->forgetProduct(); }

void LimitFormView::refreshDefaultPrice()
{
    priceView->refreshDefault();
    defaultPriceRefreshed();
}

QString LimitFormView::priceStr() const { return priceView->priceStr; }
QString LimitFormView::pipsStr() const { return priceView->floatingTxf->text(); }
void LimitFormView::setPriceStr(const QString& text) { priceView->setPriceStr(text); }
void LimitFormView::setPipsStr(const QString& text) { priceView->setPipsStr(text); }

LimitOrderRoad::Order LimitFormView::currentOrder() const
{
    auto o = orderFromForm<LimitOrderRoad::Order>();
    o.priceStr = priceView->priceTxf->text();
    o.pipsStr = priceView->floatingTxf->text();
    // The box can hold a tick while hidden, so its own hidden state is tested too.
    o.publish = pubView && !pubView->isHidden() && pubView->isSelect();
    return o;
}

bool LimitFormView::canConfirm() const
{
    return mayConfirm(m_road.busy()) && LimitOrderRoad::ready(currentOrder());
}

void LimitFormView::configSureEnabled()
{
    // Row callbacks may ask for this before the derived form has made its button.
    if (!sureBtn) return;
    auto& theme = DayNightThemeManager::sharedData();
    enableSureBtn(canConfirm());
    // Reads isEnabled back, so it must follow enableSureBtn.
    sureBtn->setContentTintColor(m_canDeal ? (sureBtn->isEnabled() ? theme.White_Title() : QColor(255, 255, 255, 150))
                                           : (m_newMode ? theme.Medium_Title() : theme.Light_Title()));
}
