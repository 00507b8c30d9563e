// The positions list of the main window as a trader sees it with a few positions open: the list
// holds more rows than it shows, so its rows share their width with the up-and-down scroller, and
// every row's opening time is still drawn whole.
#include "MainWindowFixture.h"

#include "PeerTrading.h"
#include "model/LTPublicData.h"
#include "records/HoldCell.h"
#include "settings/SettingWindow.h"
#include "settings/SettingConfirmView.h"
#include "records/RecordCellR.h"
#include "records/ConfirmOrderWindow.h"
#include "records/HoldView.h"
#include "records/RecordView.h"
#include "shell/MidMainView.h"
#include "support/PlacedTexts.h"
#include "ui/LTTableView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QSet>

#include "ProductSwitchSteps.h"

namespace {

// What a row draws: each text with its box and font.
std::vector<PlacedTextEngine::Placed> positionsOnScreenDrawnItems(QWidget* row)
{
    PlacedTextDevice device(row->size());
    row->render(&device, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    std::vector<PlacedTextEngine::Placed> out;
    for (const auto& t : device.engine.placed)
        if (!t.text.trimmed().isEmpty()) out.push_back(t);
    return out;
}

// The texts a row draws, trimmed.
QStringList positionsOnScreenDrawnTexts(QWidget* row)
{
    QStringList out;
    for (const auto& t : positionsOnScreenDrawnItems(row)) out << t.text.trimmed();
    return out;
}

} // namespace

class PositionsOnScreen : public MainWindowPeerFixture {
protected:
    // A wheel turned with the pointer over the middle of `over`, as the desktop delivers it.
    void wheelOver(QWidget* over, QPoint angle)
    {
        const QPoint at = over->mapTo(vc.get(), over->rect().center());
        QWheelEvent e(at, vc->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(vc->windowHandle(), &e);
        QCoreApplication::processEvents();
    }
};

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
            const QStringList shown = positionsOnScreenDrawnTexts(row);
            EXPECT_TRUE(shown.contains(time)) << "row " << i << ": \"" << time.toStdString() << "\" not drawn whole: " << shown.join(u'|').toStdString();
        }
        screenshot(QStringLiteral("positions_three_%1").arg(newTradeMode ? "new" : "old"));
    }
}

// A position with both stops, the list scrolled sideways to its first and to its last column: every
// column that stands clear of the action column draws its value and its title whole, the titles in
// one font.
TEST_F(PositionsOnScreen, EveryColumnClearOfTheActionColumnIsDrawnWholeAtEitherEndOfTheScroll)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    const auto opened = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"),
                                            QStringLiteral("30"), QStringLiteral("40"), false, false, QString());
    ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    for (const auto& [size, newTradeMode] : {std::pair{QSize(1600, 1000), false}, std::pair{QSize(1600, 1000), true},
                                             std::pair{QSize(1280, 800), true}}) {
        LTPublicData::sharedData().isNewTradeMode = newTradeMode;
        vc.reset();
        make(size);
        HoldView* holds = ProductSwitchSteps(vc.get()).records()->holdView();
        LTTableView* rows = holds->tableView();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return rows->numberOfRowsCached() == 1 && rows->rowViewAtRow(0); }, 15000));
        QCoreApplication::processEvents();
        QScrollBar* across = holds->acrossScroller();
        ASSERT_TRUE(across->isVisible());
        for (const bool toEnd : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + (newTradeMode ? " wide, new trade mode" : " wide, old trade mode") + (toEnd ? ", scrolled to the end" : ", at the start"));
            // Turned sideways over the rows, as a person does, until the columns move no more.
            for (int turns = 0, last = -1; turns < 100 && across->value() != last; ++turns) {
                last = across->value();
                wheelOver(rows->viewport(), QPoint(toEnd ? -120 : 120, 0));
            }
            EXPECT_EQ(across->value(), toEnd ? across->maximum() : across->minimum());
            ASSERT_TRUE(TestSupport::waitUntil([&] { return qobject_cast<HoldCell*>(rows->rowViewAtRow(0)) != nullptr; }, 15000));
            QCoreApplication::processEvents();
            auto* row = qobject_cast<HoldCell*>(rows->rowViewAtRow(0));
            HoldCell* header = holds->headerRow();
            ASSERT_NE(row, nullptr);
            ASSERT_FALSE(row->text(HoldCell::SL).isEmpty());
            const auto rowItems = positionsOnScreenDrawnItems(row);
            const auto headItems = positionsOnScreenDrawnItems(header);
            QSet<int> titleSizes;
            for (const auto& t : headItems) titleSizes.insert(t.font.pixelSize());
            EXPECT_EQ(titleSizes.size(), 1) << "titles drawn in more than one font size";
            const double clipW = row->width() - HoldCell::kActionW;
            int whole = 0;
            double x = -across->value();
            for (const HoldCell::Column c : HoldCell::columnOrder(newTradeMode)) {
                const double w = HoldCell::columnWidth(c);
                const bool clear = x >= 0 && x + w <= clipW;
                x += w;
                if (!clear) continue;
                ++whole;
                for (const auto& [cell, items] : {std::pair{row, &rowItems}, std::pair{header, &headItems}}) {
                    const QString text = cell->text(c).trimmed();
                    if (text.isEmpty()) continue;
                    const auto found = std::find_if(items->begin(), items->end(), [&](const auto& t) { return t.text.trimmed() == text; });
                    EXPECT_NE(found, items->end()) << (cell == header ? "title" : "value") << " \"" << text.toStdString() << "\" of column "
                                                   << int(c) << " not drawn whole";
                    if (found != items->end()) {
                        EXPECT_LE(found->box.width(), w) << "\"" << text.toStdString() << "\" wider than its column";
                    }
                }
            }
            EXPECT_GT(whole, 3);
            screenshot(QStringLiteral("positions_stops_%1_%2_%3").arg(newTradeMode ? "new" : "old", toEnd ? "end" : "start").arg(size.width()));
        }
    }
}

// The close button of a position row, as a trader presses it, follows the one-click setting: the
// trader's first press in a trade mode only explains one-click trading (its notice) and closes
// nothing; after that, with one-click off, a press asks in the confirmation window and the position
// closes on confirm; with one-click on, a press closes it at once.
TEST_F(PositionsOnScreen, TheCloseButtonFollowsTheOneClickSetting)
{
    tradeAsKnownUser();
    PeerTrading::Account* account = peer.trading().accountOf(QStringLiteral("10086"));
    ASSERT_NE(account, nullptr);
    for (int i = 0; i < 2; ++i) {
        const auto opened = peer.trading().open(*account, QStringLiteral("101"), QStringLiteral("2"), QStringLiteral("0.01"), QString(),
                                                QString(), false, false, QString());
        ASSERT_TRUE(opened.ok()) << opened.error.toStdString();
    }
    // A trader who has not met the notice in this trade mode, with one-click off.
    SettingWindow::setShowed_yjjy_jd(false);
    SettingWindow::setYjjy_jd(false);
    make(QSize(1600, 1000));
    LTTableView* rows = ProductSwitchSteps(vc.get()).records()->holdView()->tableView();
    const auto pressCloseOfAPosition = [&] {
        HoldCell* row = nullptr;
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            for (int i = 0; !row && i < rows->numberOfRowsCached(); ++i) {
                auto* cell = qobject_cast<HoldCell*>(rows->rowViewAtRow(i));
                if (cell && cell->mo()) row = cell;
            }
            return row != nullptr;
        }, 15000)) << "no position row";
        RecordCellR* action = row->actionCell();
        ASSERT_TRUE(action && action->isVisible());
        QTest::mouseClick(action, Qt::LeftButton, {}, action->closeRect().center().toPoint());
        QCoreApplication::processEvents();
    };
    const auto confirmShown = [] {
        const ConfirmOrderWindow* w = WindowCenter::recordsConfirm(QStringLiteral("holdConfirm"));
        return w && w->isVisible();
    };

    // The first press, with the main window in front: the notice over it, nothing closed, no confirmation.
    settle();
    const QList<QPointer<BaseWindow>> popups = LTPublicData::sharedData().winArr;
    for (const auto& w : popups)
        if (w) w->hideAction();
    vc->activateWindow();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return LTPublicData::sharedData().frontWin() == vc.get(); }, 5000));
    ASSERT_NO_FATAL_FAILURE(pressCloseOfAPosition());
    SettingConfirmView* notice = SettingConfirmView::getTipWindow();
    ASSERT_NE(notice, nullptr) << "the first press explains one-click trading";
    EXPECT_EQ(notice->window(), vc.get()) << notice->window()->metaObject()->className();
    EXPECT_TRUE(notice->isVisible());
    screenshot(QStringLiteral("positions_close_first_press_notice"));
    EXPECT_FALSE(confirmShown());
    notice->cancelBtn->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr);
    EXPECT_FALSE(SettingWindow::yjjy_jd()) << "cancelling the notice leaves one-click off";
    settle();
    EXPECT_EQ(account->positions.size(), 2);

    // One-click off: the press asks first; confirming closes that position.
    ASSERT_NO_FATAL_FAILURE(pressCloseOfAPosition());
    EXPECT_EQ(SettingConfirmView::getTipWindow(), nullptr) << "the notice shows once";
    ASSERT_TRUE(confirmShown()) << "with one-click off a close asks first";
    screenshot(QStringLiteral("positions_close_confirm"));
    EXPECT_EQ(account->positions.size(), 2);
    WindowCenter::recordsConfirm(QStringLiteral("holdConfirm"))->confirmAction();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.size() == 1; }, 15000)) << unfinishedReplies();
    settle();

    // One-click on: the press closes at once.
    SettingWindow::setYjjy_jd(true);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return rows->numberOfRowsCached() == 1; }, 15000));
    ASSERT_NO_FATAL_FAILURE(pressCloseOfAPosition());
    EXPECT_FALSE(confirmShown()) << "with one-click on a close goes at once";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return account->positions.isEmpty(); }, 15000)) << unfinishedReplies();
    settle();
}
