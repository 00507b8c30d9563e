// A position's stop typed as a price in its modification window, through the composed main window
// against the simulated broker: the typed price stays in its field when the field is left, the
// amounts beside it read as money drawn whole, and the broker, the positions tab and the window
// opened again keep the price that was typed.
#include "road/RoadFixture.h"

#include "model/HoldMO.h"
#include "model/LTDecimalText.h"
#include "order/components/StopTextFiled.h"
#include "records/HoldCell.h"
#include "records/modify/HoldModifyWindow2.h"
#include "shell/ModifyWindows.h"
#include "support/ShownTexts.h"
#include "ui/LTPushButton.h"
#include "ui/LTTableView.h"
#include "ui/WQSlider.h"
#include "ui/WQTextField.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QTest>

#include <ostream>

namespace {

enum class Leave { ByTab, ByConfirm };
// The price a stop loss's points are counted from; a take profit's always count from the open price.
enum class From { OpenPrice, CurrentPrice };

struct TypedStopCase {
    const char* name;
    const char* code;
    bool sell;
    bool loss;         // the stop-loss side, else the take-profit side
    qint64 away;       // the typed price's distance from the open price, in the price's last digit
    Leave leave;
    const char* lots;
    From from = From::OpenPrice;
};
void PrintTo(const TypedStopCase& c, std::ostream* os) { *os << c.name; }

class PositionStopsRoad : public RoadFixture, public ::testing::WithParamInterface<TypedStopCase> {
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // One quote for the whole test, so the open price and the stop's distance hold still.
        const qint64 frozen = peer.market().nowMs();
        peer.market().setClock([frozen] { return frozen; });
    }

    // A press and release of the left button on the widget, hit-tested by its window.
    void click(QWidget* w)
    {
        QCoreApplication::processEvents();
        ASSERT_TRUE(w->isVisible());
        QWidget* top = w->window();
        const QPoint at = w->mapTo(top, w->rect().center());
        QWidget* hit = top->childAt(at);
        ASSERT_TRUE(hit == w || w->isAncestorOf(hit)) << "hit " << (hit ? hit->metaObject()->className() : "none");
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }
};

// The room a field's text has between its margins (and left of the arrow that sits in it).
int textRoom(const WQTextField* txf)
{
    const QMargins m = txf->textMargins();
    int right = txf->contentsRect().right() - m.right();
    for (const QWidget* child : txf->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->x() > txf->width() / 2) right = std::min(right, child->x() - 1);
    return right - (txf->contentsRect().left() + m.left()) - 4;   // the line edit's own 2-point margins
}

TEST_P(PositionStopsRoad, ATypedStopPriceIsKeptSentAndListed)
{
    const TypedStopCase& c = GetParam();
    const auto& product = *peer.market().product(QString::fromLatin1(c.code));
    open(c.code, c.sell ? "1" : "2", c.lots);
    ASSERT_NO_FATAL_FAILURE(makeWindow(1));
    const PeerTrading::Position& position = account->positions.first();

    holdView->changeItem(holdView->list().at(0));
    HoldModifyWindow2* modify = ModifyWindows::holdModifyWindow();
    ASSERT_TRUE(modify && modify->isVisible());
    LTPushButton* sideSwitch = c.loss ? modify->lossSwitchBtn : modify->profitSwitchBtn;
    StopTextFiled* price = c.loss ? modify->loss_pricetxf : modify->profit_pricetxf;
    StopTextFiled* amount = c.loss ? modify->loss_taketxf : modify->profit_taketxf;
    ASSERT_FALSE(sideSwitch->isChecked()) << "a new position has no stops";
    ASSERT_NO_FATAL_FAILURE(click(sideSwitch));
    ASSERT_TRUE(sideSwitch->isChecked());
    if (c.from == From::CurrentPrice) {
        ASSERT_NO_FATAL_FAILURE(click(modify->lossCurrentPriceBtn));
        ASSERT_TRUE(modify->lossCurrentPriceBtn->isChecked());
    }
    ASSERT_EQ(modify->stopLossType, c.from == From::CurrentPrice ? 1 : 0);

    // A buy's stop loss and a sell's take profit lie below the open price.
    const qint64 below = c.loss != c.sell ? -1 : 1;
    const qint64 typedAt = position.openPoints + below * c.away;
    const QString typed = PeerMarket::priceText(product, typedAt);
    ASSERT_NO_FATAL_FAILURE(click(price->txf));
    price->txf->selectAll();
    QTest::keyClicks(price->txf, typed);
    QCoreApplication::processEvents();
    if (c.leave == Leave::ByTab) {
        QTest::keyClick(price->txf, Qt::Key_Tab);
        QCoreApplication::processEvents();
        ASSERT_TRUE(amount->txf->hasFocus()) << "the keyboard moves on to the amount";
    }
    EXPECT_EQ(price->txf->text().toStdString(), typed.toStdString()) << "the typed price stays once its field is left";
    StopTextFiled* points = c.loss ? modify->loss_pipstxf : modify->profit_pipstxf;
    const QString pointsTyped = points->txf->text();

    // The amounts read as money, drawn whole in their fields.
    TestSupport::spin(20);
    EXPECT_FALSE(TestSupport::saveScreenshot(modify, QStringLiteral("position_stop_") + QString::fromLatin1(c.name)).isEmpty());
    static const QRegularExpression money(QStringLiteral("^[-+]\\$\\d+(\\.\\d{1,4})?$"));
    for (StopTextFiled* field : {modify->loss_taketxf, modify->profit_taketxf}) {
        if (!field->isVisible()) continue;
        const QString shown = field->txf->text();
        EXPECT_TRUE(money.match(shown).hasMatch()) << shown.toStdString();
        EXPECT_TRUE(ShownTexts::within(field->txf).contains(shown)) << ShownTexts::within(field->txf).join(u'|').toStdString();
        EXPECT_LE(QFontMetrics(field->txf->font()).horizontalAdvance(shown), textRoom(field->txf)) << shown.toStdString() << " is cut";
    }

    ASSERT_NO_FATAL_FAILURE(click(modify->confirmBtn));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (c.loss ? position.stopLoss : position.stopProfit) != 0; }))
        << "the broker takes the stop";
    EXPECT_EQ(c.loss ? position.stopLoss : position.stopProfit, typedAt) << "the broker keeps the typed price";
    HoldCell* row = nullptr;
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        row = holdView->list().size() == 1 ? qobject_cast<HoldCell*>(holdView->tableView()->rowViewAtRow(0)) : nullptr;
        return row && row->text(c.loss ? HoldCell::SL : HoldCell::TP) != u"-";
    })) << "positions row";
    EXPECT_EQ(row->text(c.loss ? HoldCell::SL : HoldCell::TP).toStdString(), typed.toStdString());

    // Opened again, the window reads the stop the broker keeps, not one moved to whole points.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !modify->isVisible(); })) << "the window closes on success";
    holdView->changeItem(holdView->list().at(0));
    modify = ModifyWindows::holdModifyWindow();
    ASSERT_TRUE(modify && modify->isVisible());
    ASSERT_TRUE(sideSwitch->isChecked()) << "the side with a stop opens switched on";
    EXPECT_EQ(modify->stopLossType, c.from == From::CurrentPrice ? 1 : 0);
    TestSupport::spin(20);
    EXPECT_FALSE(TestSupport::saveScreenshot(modify, QStringLiteral("position_stop_reopened_") + QString::fromLatin1(c.name)).isEmpty());
    EXPECT_EQ(price->txf->text().toStdString(), typed.toStdString()) << "the reopened window's stop price";
    EXPECT_TRUE(ShownTexts::within(price->txf).contains(typed)) << ShownTexts::within(price->txf).join(u'|').toStdString();
    EXPECT_EQ(LTDecimalText::text(LTDecimalText::value(points->txf->text())).toStdString(),
              LTDecimalText::text(LTDecimalText::value(pointsTyped)).toStdString())
        << "the reopened window's points read " << points->txf->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PricesBetweenWholePips, PositionStopsRoad, ::testing::Values(
    TypedStopCase{"YenBuyTakeProfitTabbedAway", "USDJPY", false, false, 997, Leave::ByTab, "0.1"},
    TypedStopCase{"YenBuyTakeProfitConfirmed", "USDJPY", false, false, 1047, Leave::ByConfirm, "0.1"},
    TypedStopCase{"YenSellStopLossTabbedAway", "USDJPY", true, true, 803, Leave::ByTab, "0.1"},
    TypedStopCase{"YenSellFiveLotsStopLossTabbedAway", "USDJPY", true, true, 4803, Leave::ByTab, "5"},
    TypedStopCase{"EuroSellTakeProfitTabbedAway", "EURUSD", true, false, 1234, Leave::ByTab, "0.1"},
    TypedStopCase{"GoldBuyStopLossConfirmed", "XAUUSD", false, true, 455, Leave::ByConfirm, "0.1"},
    TypedStopCase{"EuroBuyStopLossTabbedAway", "EURUSD", false, true, 485, Leave::ByTab, "0.01"},
    TypedStopCase{"EuroBuyStopLossConfirmed", "EURUSD", false, true, 474, Leave::ByConfirm, "0.01"},
    TypedStopCase{"YenBuyStopLossTabbedAway", "USDJPY", false, true, 747, Leave::ByTab, "0.01"},
    TypedStopCase{"EuroBuyStopLossFromCurrentPriceTabbedAway", "EURUSD", false, true, 485, Leave::ByTab, "0.01", From::CurrentPrice},
    TypedStopCase{"YenSellStopLossFromCurrentPriceConfirmed", "USDJPY", true, true, 747, Leave::ByConfirm, "0.01", From::CurrentPrice}),
    [](const ::testing::TestParamInfo<TypedStopCase>& info) { return std::string(info.param.name); });

} // namespace
