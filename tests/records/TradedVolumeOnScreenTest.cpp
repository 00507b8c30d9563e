// The volume of a position as a trader reads it in the composed main window against the broker: a
// 0.10-lot position of euros reads "10000EUR" in the positions list and, once closed, in the closed
// positions list, as the order panel sizes it (0.10 × 100 × 1000 euros); 0.10 lots of gold "10oz".
#include "shell/MainWindowFixture.h"

#include "records/HoldCell.h"
#include "records/HoldHisCell.h"
#include "records/HoldHisView.h"
#include "records/HoldView.h"
#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordView.h"
#include "shell/MidMainView.h"
#include "support/PlacedTexts.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTTableView.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include <QScrollBar>

namespace {

const QString kUser = QStringLiteral("10086");

// The texts a row draws, trimmed.
QStringList drawnTexts(QWidget* row)
{
    PlacedTextDevice device(row->size());
    row->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QStringList out;
    for (const auto& t : device.engine.placed) out << t.text.trimmed();
    return out;
}

class TradedVolumeOnScreen : public MainWindowPeerFixture {
protected:
    RecordView* records() const { return vc->midView->records()->recordView(); }
    // The rows of a list once it shows `count` of them, its across scroller moved so that the
    // volume column is in view.
    QList<LTBaseTableRow*> rowsShown(RecordListView* list, int count, double volumeLeft)
    {
        LTTableView* table = list->tableView();
        if (!TestSupport::waitUntil([&] { return list->isVisible() && table->numberOfRowsCached() == count && table->rowViewAtRow(count - 1); }, 15000))
            return {};
        list->acrossScroller()->setValue(int(std::min<double>(volumeLeft, list->acrossScroller()->maximum())));
        QCoreApplication::processEvents();
        QList<LTBaseTableRow*> rows;
        for (int i = 0; i < count; ++i) rows << table->rowViewAtRow(i);
        return rows;
    }
};

template <typename Cell>
double leftOf(typename Cell::Column column, bool newTradeMode)
{
    double left = 0;
    for (const auto c : Cell::columnOrder(newTradeMode)) {
        if (c == column) return left;
        left += Cell::columnWidth(c);
    }
    return left;
}

TEST_F(TradedVolumeOnScreen, ATenthOfALotReadsAsTheQuantityItTrades)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(kUser);
    ASSERT_NE(account, nullptr);
    auto open = [&](const char* code) {
        return peer.trading().open(*account, peer.market().product(QLatin1String(code))->id, QStringLiteral("2"), QStringLiteral("0.10"),
                                   QString(), QString(), false, false, QStringLiteral("100"));
    };
    for (const char* code : {"EURUSD", "XAUUSD"}) ASSERT_TRUE(open(code).ok()) << code;
    const auto closed = open("EURUSD");
    ASSERT_TRUE(closed.ok());
    ASSERT_TRUE(peer.trading().close(*account, closed.orderId).ok());

    LTPublicData::sharedData().isNewTradeMode = true;
    make(QSize(1600, 1000));
    const QList<LTBaseTableRow*> holds = rowsShown(records()->holdView(), 2, leftOf<HoldCell>(HoldCell::Volume, true));
    ASSERT_EQ(holds.size(), 2);
    QStringList volumes;
    for (LTBaseTableRow* row : holds) {
        auto* cell = qobject_cast<HoldCell*>(row);
        ASSERT_NE(cell, nullptr);
        volumes << cell->text(HoldCell::Volume);
        EXPECT_TRUE(drawnTexts(cell).contains(cell->text(HoldCell::Volume))) << cell->text(HoldCell::Volume).toStdString() << " not drawn whole";
    }
    volumes.sort();
    EXPECT_EQ(volumes, QStringList({"10000EUR", "10oz"}));
    screenshot(QStringLiteral("traded_volume_positions"));

    vc->midView->records()->recordHead()->configSelIdx(2);
    const QList<LTBaseTableRow*> history = rowsShown(records()->holdHisView(), 1, leftOf<HoldHisCell>(HoldHisCell::Volume, true));
    ASSERT_EQ(history.size(), 1);
    auto* cell = qobject_cast<HoldHisCell*>(history.first());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(HoldHisCell::Volume), "10000EUR");
    EXPECT_TRUE(drawnTexts(cell).contains(QStringLiteral("10000EUR")));
    screenshot(QStringLiteral("traded_volume_closed_positions"));
}

} // namespace
