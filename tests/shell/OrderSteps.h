#pragma once
// Orders a trader places in the composed main window: a market buy of the trading tab's order
// panel (the form of the trade mode in effect, or any form given) and a quick buy of the quick tab.
#include "model/LTPublicData.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderingView.h"
#include "quick/CreateOrderView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QuickDealView.h"
#include "settings/SettingWindow.h"
#include "shell/RightMainView.h"
#include "shell/ViewController.h"
#include "support/TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace OrderSteps {

// Buys from the balance with an order form once it is ready, and waits for the reply.
template <class Form>
void buyWith(Form* form)
{
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return form->canConfirm(); }, 15000)) << "the order form is not ready";
    form->buyAction(true);
    form->sureAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !form->isReq(); }, 15000));
}

// A market buy of the order panel, in the form of the trade mode in effect; the trading tab shown.
inline void panelMarketBuy(ViewController* vc)
{
    OrderingView* panel = vc->rightView->orderingView();
    panel->marketAction();
    if (LTPublicData::sharedData().isNewTradeMode) buyWith(panel->marketView_new());
    else buyWith(panel->marketView());
}

// A quick buy, the one-click notice answered before, so the press orders at once; the quick tab shown.
inline void quickBuy(ViewController* vc)
{
    CreateOrderView_Q* panel = vc->quickView->midView()->createOrderView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->selPrice().isEmpty(); }, 15000)) << "the quick panel has no price";
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->buyBtnRect().center().toPoint());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !panel->busy(); }, 15000));
}

} // namespace OrderSteps
