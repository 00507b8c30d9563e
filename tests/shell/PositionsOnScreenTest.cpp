// The positions list of the main window as a trader sees it with a few positions open: the list
// holds more rows than it shows, so its rows share their width with the up-and-down scroller, and
// every row's opening time is still drawn whole.
#include "MainWindowFixture.h"

#include "PeerTrading.h"
#include "model/LTPublicData.h"
#include "records/HoldCell.h"
#include "records/HoldView.h"
#include "records/RecordView.h"
#include "shell/MidMainView.h"
#include "support/PlacedTexts.h"
#include "ui/LTTableView.h"

#include "ProductSwitchSteps.h"

namespace {

// The texts a row draws, trimmed.
QStringList drawnTexts(QWidget* row)
{
    PlacedTextDevice device(row->size());
    row->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    QStringList out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out << t.text.trimmed();
    return out;
}

} // namespace

class PositionsOnScreen : public MainWindowPeerFixture {};

TEST_F(PositionsOnScreen, EveryOpeningTimeIsDrawnWholeWithThreePositionsOpen)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    for (const char* id : {"101", "102", "101"}) {
        const auto opened = peer.trading().open(*account, QString::fromLatin1(id), QStringLiteral("2"), QStringLiteral("0.01"), QString(),
                                                QString(), false, false, QString());
        ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    }
    // In either trade mode's order of the columns.
    for (const bool newTradeMode : {false, true}) {
        SCOPED_TRACE(newTradeMode ? "new trade mode" : "old trade mode");
        LTPublicData::sharedData().isNewTradeMode = newTradeMode;
        vc.reset();
        make(QSize(1600, 1000));
        HoldView* holds = ProductSwitchSteps(vc.get()).records()->holdView();
        LTTableView* rows = holds->tableView();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rows->numberOfRowsCached() == 3 && rows->rowViewAtRow(0); }, 15000));
        QCoreApplication::processEvents();
        const auto [first, last] = rows->visibleRows();
        ASSERT_LT(first, last);
        for (int i = first; i < last; ++i) {
            auto* row = qobject_cast<HoldCell*>(rows->rowViewAtRow(i));
            ASSERT_NE(row, nullptr) << i;
            const QString time = row->text(HoldCell::OpenTime);
            ASSERT_FALSE(time.isEmpty());
            const QStringList shown = drawnTexts(row);
            EXPECT_TRUE(shown.contains(time)) << "row " << i << ": \"" << time.toStdString() << "\" not drawn whole: " << shown.join(u'|').toStdString();
        }
        screenshot(QStringLiteral("positions_three_%1").arg(newTradeMode ? "new" : "old"));
    }
}
