// The records filter menus of the composed main window against the simulated broker: a menu opened
// from the positions tab's tool bar shows its whole list inside the main window, at a roomy size and
// at the smallest, where the tool bar sits near the window's bottom.
#include "MainWindowFixture.h"

#include "PeerMarket.h"
#include "PeerTrading.h"

#include "records/RecordBox.h"
#include "records/RecordHead.h"
#include "records/RecordMenu.h"
#include "records/RecordTool.h"
#include "records/RecordView.h"
#include "records/RecordsWindow.h"
#include "rewards/TaskView.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "shell/MainLeftBar.h"
#include "shell/MidMainView.h"
#include "shell/TopUserAdminView.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"

#include <QTest>
#include <QWheelEvent>

namespace {

const QString kRecordFilterMenuFitUser = QStringLiteral("u-filter-fit");
const QString kRecordFilterMenuFitToken = QStringLiteral("tok-filter-fit");

class RecordFilterMenuFit : public MainWindowTraderFixture {
protected:
    RecordFilterMenuFit() : MainWindowTraderFixture(kRecordFilterMenuFitUser, kRecordFilterMenuFitToken) {}

    // Two positions, so the product menu offers "all" and both products.
    void openTwoPositions()
    {
        for (const char* code : {"EURUSD", "XAUUSD"}) {
            const auto* p = peer.market().product(QLatin1String(code));
            ASSERT_NE(p, nullptr) << code;
            ASSERT_TRUE(peer.trading().open(*account, p->id, QStringLiteral("1"), QStringLiteral("0.1"), QString(), QString(), false,
                                            false, QStringLiteral("100")).ok()) << code;
        }
        post(NFCK_ReloadAccountInfo);
        LTPublicData::sharedData().reqTradesInfo();
        settle();
    }
    // The positions guide, asked for afresh, as a new user meets it.
    void showPositionsGuide(TaskMaskView** guide)
    {
        MaskGuide::clearLocFlag();
        post(NFCK_MG_Hold);
        settle();
        *guide = vc->midView->records()->recordHead()->holdMask();
        ASSERT_TRUE(*guide && (*guide)->showing());
    }
};

using Button = LTBorderButtton* (RecordTool::*)() const;
struct Filter {
    const char* name;
    Button button;
};
const Filter kFilters[] = {{"product", &RecordTool::productBtn}, {"direction", &RecordTool::directionBtn}};

// Clicks the filter button of the positions tool bar shown in the records view given; the button
// clicked is handed back where asked for.
void clickFilterOfPositions(QWidget* records, Button button, LTBorderButtton** clicked = nullptr)
{
    RecordTool* tool = nullptr;
    for (RecordTool* t : records->findChildren<RecordTool*>())
        if (t->isVisible() && t->recordType() == 0) tool = t;
    ASSERT_NE(tool, nullptr);
    LTBorderButtton* b = (tool->*button)();
    ASSERT_TRUE(b->isVisible());
    QTest::mouseClick(b->btn, Qt::LeftButton, {}, b->btn->rect().center());
    if (clicked) *clicked = b;
}

TEST_F(RecordFilterMenuFit, ListShowsWholeInsideTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(openTwoPositions());
    struct Case {
        QSize size;
        const char* name;
        Button button;
        int entries;
    };
    const Case cases[] = {
        {QSize(1600, 1000), "product", &RecordTool::productBtn, 3},
        {QSize(1600, 1000), "direction", &RecordTool::directionBtn, 3},
        {QSize(860, 481), "product", &RecordTool::productBtn, 3},
        {QSize(860, 481), "direction", &RecordTool::directionBtn, 3},
    };
    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 x %3").arg(QLatin1String(c.name)).arg(c.size.width()).arg(c.size.height()).toStdString());
        ASSERT_NO_FATAL_FAILURE(resizeTo(c.size));
        vc->midView->records()->recordHead()->configSelIdx(0);
        settle();
        LTBorderButtton* b = nullptr;
        ASSERT_NO_FATAL_FAILURE(clickFilterOfPositions(vc->midView->records(), c.button, &b));
        settle();
        RecordMenu* menu = vc->recordMenu();
        ASSERT_TRUE(menu->isVisible());
        ASSERT_EQ(menu->datas().size(), c.entries) << menu->datas().join(u',').toStdString();
        screenshot(QStringLiteral("record_filter_%1_%2x%3").arg(QLatin1String(c.name)).arg(c.size.width()).arg(c.size.height()));

        // The list as drawn, in the window's coordinates: inside the window, and not over the button
        // that opened it.
        const QRectF list = menu->contentRect();
        const QRect inWindow(menu->mapTo(vc.get(), list.topLeft().toPoint()), list.size().toSize());
        EXPECT_TRUE(QRect(QPoint(0, 0), vc->size()).contains(inWindow))
            << "list " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x" << inWindow.height();
        const QRect button(b->btn->mapTo(vc.get(), QPoint(0, 0)), b->btn->size());
        EXPECT_FALSE(inWindow.intersects(button));
        // Each entry can be reached: the whole list shows, or it scrolls to its last entry.
        const double total = RecordMenu::kItemH * c.entries;
        EXPECT_GE(list.height(), std::min(total, 2 * RecordMenu::kItemH));
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(int(list.x() + 20), int(list.y() + RecordMenu::kItemH / 2)));
        settle();
        EXPECT_FALSE(menu->isVisible());
    }
}

// A coach mark of the page never stands over an open filter list: the positions guide, which points
// at the tab over the tool bar, waits hidden while the list would lie under it, and comes back once
// the list is closed.
TEST_F(RecordFilterMenuFit, NoCoachMarkStandsOverTheOpenList)
{
    ASSERT_NO_FATAL_FAILURE(openTwoPositions());
    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    for (const QSize size : {QSize(1600, 1000), QSize(860, 481)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        ASSERT_NO_FATAL_FAILURE(resizeTo(size));
        vc->midView->records()->recordHead()->configSelIdx(0);
        TaskMaskView* guide = nullptr;
        ASSERT_NO_FATAL_FAILURE(showPositionsGuide(&guide));
        const bool guideShown = guide->isVisible();
        ASSERT_NO_FATAL_FAILURE(clickFilterOfPositions(vc->midView->records(), &RecordTool::productBtn));
        settle();
        RecordMenu* menu = vc->recordMenu();
        ASSERT_TRUE(menu->isVisible());
        const QRectF list = menu->contentRect();
        const QRect listInWindow(menu->mapTo(vc.get(), list.topLeft().toPoint()), list.size().toSize());
        screenshot(QStringLiteral("record_filter_under_guide_%1x%2").arg(size.width()).arg(size.height()));
        for (TaskMaskView* m : vc->findChildren<TaskMaskView*>()) {
            if (!m->isVisible()) continue;
            QRegion drawn = m->mask().isEmpty() ? QRegion(m->rect()) : m->mask();
            drawn.translate(m->mapTo(vc.get(), QPoint(0, 0)));
            EXPECT_FALSE(drawn.intersects(listInWindow)) << "coach mark " << m->typ << " over the list";
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(int(list.x() + 20), int(list.y() + RecordMenu::kItemH / 2)));
        settle();
        ASSERT_FALSE(menu->isVisible());
        if (guideShown) {
            EXPECT_TRUE(TestSupport::waitUntil([&] { return guide->isVisible(); }, 2000)) << "the guide comes back";
        }
        guide->closeMask();
        settle();
    }
}

// Nor over the task centre open over the page: the positions guide waits beneath the card while it
// shows, the card's own guide stays, and the positions guide comes back once the card is closed.
TEST_F(RecordFilterMenuFit, NoPageCoachMarkStandsOverTheOpenTaskCentre)
{
    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    for (const QSize size : {QSize(1600, 1000), QSize(860, 481)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        ASSERT_NO_FATAL_FAILURE(resizeTo(size));
        TaskMaskView* guide = nullptr;
        ASSERT_NO_FATAL_FAILURE(showPositionsGuide(&guide));
        const bool guideShown = guide->isVisible();
        vc->adminView->showView_Task();
        settle();
        TaskView* centre = vc->adminView->taskView();
        ASSERT_TRUE(centre && centre->isVisible());
        const QRect card(centre->contentView()->mapTo(vc.get(), QPoint(0, 0)), centre->contentView()->size());
        screenshot(QStringLiteral("task_centre_over_guide_%1x%2").arg(size.width()).arg(size.height()));
        for (TaskMaskView* m : vc->findChildren<TaskMaskView*>()) {
            if (!m->isVisible() || (m->target() && centre->isAncestorOf(m->target()))) continue;
            QRegion drawn = m->mask().isEmpty() ? QRegion(m->rect()) : m->mask();
            drawn.translate(m->mapTo(vc.get(), QPoint(0, 0)));
            EXPECT_FALSE(drawn.intersects(card)) << "coach mark " << m->typ << " over the task centre";
        }
        centre->hide();
        settle();
        if (guideShown) {
            EXPECT_TRUE(TestSupport::waitUntil([&] { return guide->isVisible(); }, 2000)) << "the guide comes back";
        }
        guide->closeMask();
        settle();
    }
}

// The same in the detached records window, at its own size and at one too low for the list: the
// list stays inside the window and every entry can be reached.
TEST_F(RecordFilterMenuFit, ListShowsWholeInsideTheRecordsWindow)
{
    ASSERT_NO_FATAL_FAILURE(openTwoPositions());
    RecordsWindow* window = RecordsWindow::showWithRecordType(0);
    ASSERT_NE(window, nullptr);
    settle();
    for (const QSize size : {window->size(), QSize(window->width(), 180)}) {
        window->resize(size);
        settle();
        for (const Filter& f : kFilters) {
            SCOPED_TRACE(QStringLiteral("%1 at %2 x %3").arg(QLatin1String(f.name)).arg(window->width()).arg(window->height()).toStdString());
            ASSERT_NO_FATAL_FAILURE(clickFilterOfPositions(window->recordView(), f.button));
            settle();
            RecordMenu* menu = nullptr;
            for (RecordMenu* m : window->findChildren<RecordMenu*>())
                if (m->isVisible()) menu = m;
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->datas().size(), 3) << menu->datas().join(u',').toStdString();
            TestSupport::saveScreenshot(window, QStringLiteral("records_window_filter_%1_%2").arg(QLatin1String(f.name)).arg(window->height()));
            const QRectF list = menu->contentRect();
            const QRect inWindow(menu->mapTo(window, list.topLeft().toPoint()), list.size().toSize());
            EXPECT_TRUE(window->rect().contains(inWindow))
                << "list " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width() << "x" << inWindow.height() << " in "
                << window->width() << "x" << window->height();
            EXPECT_GE(list.height(), 2 * RecordMenu::kItemH);
            // The last entry: scrolled to where the list is lower than its entries, then chosen.
            const QPoint inList(int(list.x() + 20), int(list.bottom() - RecordMenu::kItemH / 2));
            QWheelEvent wheel(inList, menu->mapToGlobal(inList), QPoint(), QPoint(0, -480), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(menu, &wheel);
            QTest::mouseClick(menu, Qt::LeftButton, {}, inList);
            settle();
            EXPECT_FALSE(menu->isVisible());
            EXPECT_EQ(menu->idx(), 2);
        }
    }
}

} // namespace
