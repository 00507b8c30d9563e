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

const QString kTradedVolumeOnScreenUser = QStringLiteral("10086");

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
    // The rows of a list once it shows `count` records (not its empty row), its across scroller
    // moved so that the volume column is in view.
    template <typename Cell>
    QList<Cell*> rowsShown(RecordListView* list, int count, typename Cell::Column volume)
    {
        LTTableView* table = list->tableView();
        auto rows = [&] {
            QList<Cell*> out;
            for (int i = 0; i < table->numberOfRowsCached(); ++i)
                if (auto* cell = qobject_cast<Cell*>(table->rowViewAtRow(i))) out << cell;
            return out;
        };
        if (!TestSupport::waitUntil([&] { return list->isVisible() && rows().size() == count; }, 15000)) return {};
        double left = 0;
        for (const auto c : Cell::columnOrder(LTPublicData::sharedData().isNewTradeMode)) {
            if (c == volume) break;
            left += Cell::columnWidth(c);
        }
        list->acrossScroller()->setValue(int(std::min<double>(left, list->acrossScroller()->maximum())));
        QCoreApplication::processEvents();
        return rows();
    }
};

TEST_F(TradedVolumeOnScreen, ATenthOfALotReadsAsTheQuantityItTrades)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(kTradedVolumeOnScreenUser);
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
    const QList<HoldCell*> holds = rowsShown<HoldCell>(records()->holdView(), 2, HoldCell::Volume);
    ASSERT_EQ(holds.size(), 2);
    QStringList volumes;
    for (HoldCell* cell : holds) {
        volumes << cell->text(HoldCell::Volume);
        EXPECT_TRUE(drawnTexts(cell).contains(cell->text(HoldCell::Volume))) << cell->text(HoldCell::Volume).toStdString() << " not drawn whole";
    }
    volumes.sort();
    EXPECT_EQ(volumes, QStringList({"10000EUR", "10oz"}));
    screenshot(QStringLiteral("traded_volume_positions"));

    vc->midView->records()->recordHead()->configSelIdx(2);
    const QList<HoldHisCell*> history = rowsShown<HoldHisCell>(records()->holdHisView(), 1, HoldHisCell::Volume);
    ASSERT_EQ(history.size(), 1);
    HoldHisCell* cell = history.first();
    EXPECT_EQ(cell->text(HoldHisCell::Volume), "10000EUR");
    EXPECT_TRUE(drawnTexts(cell).contains(QStringLiteral("10000EUR")));
    screenshot(QStringLiteral("traded_volume_closed_positions"));
}

} // namespace
