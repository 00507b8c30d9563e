// Every kind of order that carries stops, placed with both stops on through the composed main
// window against the simulated broker: the market and limit forms of the order panel and of the
// order window and the copy window, in both trade modes. The stop rows are clicked and typed into
// as a person does (so no other row of the form may lie over them once a side opens), the order is
// taken, the broker sets its stops the typed pips from the open or entrust price, and the
// positions or pending-order tab shows the stop prices the stop editor showed before the press.
#include "road/RoadFixture.h"

#include "copy/CopyOrderWindowBase.h"
#include "model/CopyMo.h"
#include "model/GuadanMO.h"
#include "model/ProductInfoMO.h"
#include "order/components/MarketConfirmView.h"
#include "order/components/MarketStopView1.h"
#include "order/components/StopTextFiled.h"
#include "order/panel/LimitFormView.h"
#include "order/panel/MarketOrderNewView.h"
#include "order/panel/MarketOrderView.h"
#include "order/panel/OrderingView.h"
#include "order/window/CopyOrderPanel.h"
#include "order/window/OrderWindow.h"
#include "records/GuadanCell.h"
#include "records/HoldCell.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "shell/RightMainView.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <ostream>

namespace {

enum class Form { PanelMarket, PanelLimit, WindowMarket, WindowLimit, Copy };

struct StopOrderCase {
    const char* name;
    Form form;
    bool newMode;
    bool sell;
};
void PrintTo(const StopOrderCase& c, std::ostream* os) { *os << c.name; }

bool isLimit(Form f) { return f == Form::PanelLimit || f == Form::WindowLimit; }

const QString kCode = QStringLiteral("EURUSD");
constexpr qint64 kLossPips = 40, kProfitPips = 60;

class StopOrdersRoad : public RoadFixture, public ::testing::WithParamInterface<StopOrderCase> {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // One quote for the whole test: the stop prices shown before the press are the broker's.
        const qint64 frozen = peer.market().nowMs();
        peer.market().setClock([frozen] { return frozen; });
    }
    void TearDown() override
    {
        for (const auto& w : windows)
            if (w) w->hideAction();
        RoadFixture::TearDown();
        LTPublicData::sharedData().isNewTradeMode = false;
    }

    // A press and release of the left button on the widget, hit-tested by its window.
    void click(QWidget* w)
    {
        // The reconnect banner stands over the main window's bottom right until the quote feed is
        // connected and its notice has gone.
        if (vc->isAncestorOf(w)) {
            ASSERT_TRUE(TestSupport::waitUntil([&] { return !vc->netConnectView->isVisible(); }));
        }
        QCoreApplication::processEvents();
        // Scrolled into sight, up or down, by every scroller it is in.
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* scroller = qobject_cast<QScrollArea*>(p)) {
                const int x = scroller->horizontalScrollBar()->value();
                scroller->ensureWidgetVisible(w);
                scroller->horizontalScrollBar()->setValue(x);
            }
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->isVisible());
        QWidget* top = w->window();
        const QPoint at = w->mapTo(top, w->rect().center());
        QWidget* hit = top->childAt(at);
        // Nothing else of the form lies over it.
        ASSERT_TRUE(hit == w || w->isAncestorOf(hit)) << "hit " << (hit ? hit->metaObject()->className() : "none") << " in "
                                                      << (hit && hit->parentWidget() ? hit->parentWidget()->metaObject()->className() : "");
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
    void typeInto(StopTextFiled* field, qint64 points)
    {
        click(field->txf);
        field->txf->selectAll();
        QTest::keyClicks(field->txf, QString::number(points));
        QCoreApplication::processEvents();
    }

    // The form of the case on the product, its stop editor and the press of its confirm button.
    void openForm(const StopOrderCase& c)
    {
        OrderingView* panel = vc->rightView->orderingView();
        ASSERT_TRUE(panel);
        switch (c.form) {
        case Form::PanelMarket:
        case Form::PanelLimit: {
            if (c.form == Form::PanelLimit) panel->limitAction();
            auto* form = qobject_cast<OrderFormView*>(panel->shownForm());
            ASSERT_TRUE(form);
            ASSERT_TRUE(TestSupport::waitUntil([&] { return form->pmo() && form->pmo()->code == kCode && form->curSpecs(); }));
            form->buyAction(!c.sell);
            if (auto* limit = qobject_cast<LimitFormView*>(form)) stops = limit->stopView;
            else if (auto* market = qobject_cast<MarketOrderNewView*>(form)) stops = market->stopView;
            else stops = qobject_cast<MarketOrderView*>(form)->pv_lp;
            press = [form] { form->sureAction(); };
            busy = [form] {
                if (auto* limit = qobject_cast<LimitFormView*>(form)) return limit->isReq();
                if (auto* market = qobject_cast<MarketOrderNewView*>(form)) return market->isReq();
                return qobject_cast<MarketOrderView*>(form)->isReq();
            };
            break;
        }
        case Form::WindowMarket:
        case Form::WindowLimit: {
            WindowCenter::showCreateOrderWindow(kCode, c.sell);
            auto* w = qobject_cast<OrderWindow*>(LTPublicData::sharedData().windowWithClass(QStringLiteral("OrderWindow")));
            ASSERT_TRUE(w);
            windows << w;
            if (c.form == Form::WindowLimit) w->limitAction();
            CopyOrderPanel* shown = c.form == Form::WindowLimit ? w->limitPanel() : w->marketPanel();
            ASSERT_TRUE(TestSupport::waitUntil([&] { return shown->curSpecs() && shown->code() == kCode; }));
            ASSERT_EQ(shown->isSell(), c.sell);
            stops = shown->stopView;
            MarketConfirmView* bar = c.form == Form::WindowLimit ? w->gdconfirmView() : w->confirmView();
            press = [bar] { bar->createOrderAction(bar->type()); };
            // The window goes once its order chain has ended.
            const QPointer<CopyOrderPanel> guard(shown);
            busy = [guard] { return guard && guard->busy(); };
            break;
        }
        case Form::Copy: {
            const auto published = CopyMo::objWithDict(QVariantMap{{"orderId", "8801"}, {"code", kCode}, {"buyType", c.sell ? 1 : 2},
                                                                   {"copyCount", "3"}, {"isCopy", 0}, {"orderNumber", "1"},
                                                                   {"uuid", "u-master"}});
            CopyOrderWindowBase* w = CopyOrderWindowBase::showWithMo(published);
            ASSERT_TRUE(w);
            windows << w;
            ASSERT_TRUE(TestSupport::waitUntil([&] { return w->curSpecs() && w->pmo() && w->pmo()->code == kCode; }));
            ASSERT_EQ(w->isSell(), c.sell);
            stops = w->stopView;
            press = [w] { w->confirmView->createOrderAction(6); };
            const QPointer<CopyOrderWindowBase> guard(w);
            busy = [guard] { return guard && guard->isReq(); };
            break;
        }
        }
        ASSERT_TRUE(stops);
    }

    MarketStopView1* stops = nullptr;
    std::function<void()> press;
    std::function<bool()> busy;
    QList<QPointer<BaseWindow>> windows;
};

TEST_P(StopOrdersRoad, BothStopsAreTakenAtTheShownPricesAndTheRecordsShowThem)
{
    const StopOrderCase& c = GetParam();
    const auto& product = *peer.market().product(kCode);
    LTPublicData::sharedData().isNewTradeMode = c.newMode;
    ASSERT_NO_FATAL_FAILURE(makeWindow(0));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().productFromCode(kCode) != nullptr; }));
    post(NFCK_ChangeOrder_SelCode, kCode);
    ASSERT_NO_FATAL_FAILURE(openForm(c));

    // Both stops on, their pips typed.
    click(stops->lossSwitchBtn);
    click(stops->profitSwitchBtn);
    ASSERT_TRUE(stops->lossSwitchBtn->isChecked() && stops->profitSwitchBtn->isChecked());
    ASSERT_NO_FATAL_FAILURE(typeInto(stops->loss_pipstxf, kLossPips));
    ASSERT_NO_FATAL_FAILURE(typeInto(stops->profit_pipstxf, kProfitPips));
    ASSERT_EQ(stops->stopLoss(), QString::number(kLossPips));
    ASSERT_EQ(stops->stopProfit(), QString::number(kProfitPips));
    ASSERT_FALSE(stops->isErrorStop());
    EXPECT_FALSE(TestSupport::saveScreenshot(stops->window(), QStringLiteral("stop_orders_") + QString::fromLatin1(c.name)).isEmpty());
    const QString shownLoss = stops->loss_pricetxf->txf->text();
    const QString shownProfit = stops->profit_pricetxf->txf->text();

    press();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (isLimit(c.form) ? account->pending.size() : account->positions.size()) == 1; }))
        << "the order is taken";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !busy(); }));

    // The stops lie the pips from the order's own price: a buy's stop loss below it, a sell's above.
    const qint64 reference = isLimit(c.form) ? account->pending.first().pricePoints : account->positions.first().openPoints;
    const qint64 lossAt = isLimit(c.form) ? account->pending.first().stopLoss : account->positions.first().stopLoss;
    const qint64 profitAt = isLimit(c.form) ? account->pending.first().stopProfit : account->positions.first().stopProfit;
    const qint64 side = c.sell ? 1 : -1;
    EXPECT_EQ(lossAt, reference + side * kLossPips * product.pipPoints);
    EXPECT_EQ(profitAt, reference - side * kProfitPips * product.pipPoints);
    const QString loss = PeerMarket::priceText(product, lossAt), profit = PeerMarket::priceText(product, profitAt);
    EXPECT_EQ(shownLoss, loss) << "the stop loss price the editor showed";
    EXPECT_EQ(shownProfit, profit) << "the take profit price the editor showed";

    // The records tab of the order shows them in its row.
    auto* box = vc->findChild<RecordBox*>();
    ASSERT_TRUE(box);
    box->recordHead()->configSelIdx(isLimit(c.form) ? 1 : 0);
    if (isLimit(c.form)) {
        post(NFCK_ReloadGDList);
        GuadanCell* row = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            row = guadanView->list().size() == 1 ? qobject_cast<GuadanCell*>(guadanView->tableView()->rowViewAtRow(0)) : nullptr;
            return row && row->columnTexts().value(7) == loss;
        })) << "pending-order row";
        EXPECT_EQ(row->columnTexts().value(8), profit);
    } else {
        HoldCell* row = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            row = holdView->list().size() == 1 ? qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0)) : nullptr;
            return row && row->text(HoldCell::SL) == loss;
        })) << "positions row";
        EXPECT_EQ(row->text(HoldCell::TP), profit);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryOrderWithStops, StopOrdersRoad, ::testing::Values(
    StopOrderCase{"PanelMarketNew", Form::PanelMarket, true, false},
    StopOrderCase{"PanelMarketOld", Form::PanelMarket, false, true},
    StopOrderCase{"PanelLimitNew", Form::PanelLimit, true, true},
    StopOrderCase{"PanelLimitOld", Form::PanelLimit, false, false},
    StopOrderCase{"WindowMarketNew", Form::WindowMarket, true, true},
    StopOrderCase{"WindowMarketOld", Form::WindowMarket, false, false},
    StopOrderCase{"WindowLimitNew", Form::WindowLimit, true, false},
    StopOrderCase{"WindowLimitOld", Form::WindowLimit, false, true},
    StopOrderCase{"CopyNew", Form::Copy, true, false},
    StopOrderCase{"CopyOld", Form::Copy, false, true}),
    [](const ::testing::TestParamInfo<StopOrderCase>& info) { return std::string(info.param.name); });

} // namespace
