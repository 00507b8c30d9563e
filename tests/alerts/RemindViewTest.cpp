// The alert tab of the records, twice (panel and enlarged window) against the simulated broker:
// each press reaches one view, delete-all sends the shown pids once, the arrow keys step one row.
#include "support/ScrollBars.h"
#include "support/HubFixture.h"
#include "support/PixelContrast.h"
#include "support/TestSupport.h"

#include "ApiServer.h"
#include "PeerAccount.h"
#include "PeerAlerts.h"

#include "alerts/RemindCell.h"
#include "alerts/RemindChangeWindow.h"
#include "alerts/RemindView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/RemindMO.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/ConfirmOrderWindow.h"
#include "records/RecordCellR.h"
#include "records/RecordMenuMO.h"
#include "shell/WindowCenter.h"
#include "foundation/WQLanguage.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"
#include "ui/NSScrollView_LT.h"
#include "ui/WQLabel.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QKeyEvent>
#include <QWindow>

#include <memory>

namespace {

// The two deletes differ in their parameter as well: this one takes a single pid, the batch path
// takes a pids text.
const QString kRemindViewDelete = QStringLiteral("api/quotation/reminder/delete");
const QString kDeleteAll = QStringLiteral("api/quotation/reminder/batch/delete");

// Holds two alert views on one account, as when the enlarged window is open beside the panel. Both
// receive the same notifications, so the tests can tell whether a press is handled once or twice.
class RemindTab : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        logInDemo();
        panel = make(false);
        enlarged = make(true);
        // Both lists must have arrived before a test touches a row. The tests count on these three
        // alerts, with EURUSD first and XAUUSD last.
        ASSERT_TRUE(TestSupport::waitUntil([this] { return pv()->list().size() == 3 && wv()->list().size() == 3; }));
    }
    void TearDown() override
    {
        // The top widgets own the views, so m_panel and m_enlarged must not be used from here on.
        // They go before the base fixture ends the session.
        panel.reset();
        enlarged.reset();
        if (auto* w = RemindChangeWindow::shown()) w->hideAction();
        WindowCenter::hideRecordsConfirm(RemindView::kConfirmTag);
        HubTest::TearDown();
    }
    // Builds a view inside its own top-level widget, which owns it. The window mode is set before
    // the view is framed and shown, and the raw pointer is kept in the matching member for pv()
    // and wv().
    std::unique_ptr<QWidget> make(bool inWindow)
    {
        auto top = std::make_unique<QWidget>();
        top->resize(900, 300);
        auto* view = new RemindView(top.get());
        view->setShowInWindow(inWindow);
        view->configFrame(QRectF(0, 0, 900, 300));
        top->show();
        view->showView(true);
        (inWindow ? m_enlarged : m_panel) = view;
        return top;
    }
    // Gives null when the row has no view or holds another kind of cell, such as the placeholder
    // of an empty list.
    RemindCell* row(RemindView* view, int i) { return qobject_cast<RemindCell*>(view->tableView()->rowViewAtRow(i)); }
    // The row of the action table beside it.
    RemindCell* rowR(RemindView* view, int i) { return qobject_cast<RemindCell*>(view->tableViewR()->rowViewAtRow(i)); }
    // Sends a key release, in spite of its name; one release makes one step. It goes to the window
    // handle instead of a widget, so the top widget must have been shown.
    void keyDown(QWidget* top, Qt::Key key)
    {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QCoreApplication::sendEvent(top->windowHandle(), &release);
    }
    RemindView* pv() const { return m_panel; }
    RemindView* wv() const { return m_enlarged; }

    std::unique_ptr<QWidget> panel, enlarged;
    RemindView* m_panel = nullptr;
    RemindView* m_enlarged = nullptr;
};

TEST_F(RemindTab, ListsCountsAndFiltersByProduct)
{
    EXPECT_EQ(pv()->list().first()->productCode, "EURUSD");
    auto mo = RecordMenuMO::create();
    mo->idx = 1;
    mo->name = QStringLiteral("XAUUSD");
    mo->typ = 0;
    // Record type 4 addresses the alert records; the delete-all notification below carries the
    // same number.
    mo->recordType = 4;
    NotificationCenter::defaultCenter().clearRecorded();
    NotificationCenter::defaultCenter().post(NFCK_ChangeRecord_Sel, QVariant::fromValue(mo));
    EXPECT_EQ(pv()->list().size(), 1);
    EXPECT_EQ(wv()->list().size(), 3) << "the enlarged window ignores the panel's shared menu";

    // With the filter set, delete-all sends only that product's shown alerts.
    NotificationCenter::defaultCenter().post(NFCK_SW_CloseAll_Record, QVariantList{qint64(4), false});
    ConfirmOrderWindow* confirm = WindowCenter::recordsConfirm(RemindView::kConfirmTag);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(confirm->isVisible());
    ASSERT_TRUE(confirm->sureBlock);
    // Copied because pressing it closes the confirmation, and the second call must not depend on
    // what the window still holds. Calling it twice plays a double press, for which one request is
    // allowed.
    const auto sure = confirm->sureBlock;
    sure();
    sure();
    ASSERT_TRUE(waitForPath(kDeleteAll));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return !pv()->deleting() && pv()->list().isEmpty(); }));
    EXPECT_EQ(requestsTo(kDeleteAll), 1);
    // The filter left only the XAUUSD alert, so its pid 3 is sent alone and the two hidden alerts
    // are not.
    EXPECT_EQ(lastParams(peer, kDeleteAll).value("pids").toString(), "3");
    EXPECT_FALSE(confirm->isVisible());
}

TEST_F(RemindTab, OnePressDeletesOnceWhicheverViewItComesFrom)
{
    ASSERT_NE(row(wv(), 0), nullptr);
    // The pid is noted before the delete, since the reloaded list no longer begins with this
    // alert.
    const QString first = wv()->list().first()->pid;
    rowR(wv(), 0)->actionCell()->closeAction();
    ASSERT_TRUE(waitForPath(kRemindViewDelete));
    ASSERT_TRUE(TestSupport::waitUntil([this] { return pv()->list().size() == 2 && wv()->list().size() == 2; }));
    // A second request from the other view would come slightly later, so it is given time to show
    // up before the count is checked.
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kRemindViewDelete), 1);
    EXPECT_EQ(lastParams(peer, kRemindViewDelete).value("pid").toString(), first);

    // The chart's alert line names no view: the panel's acts, once.
    NotificationCenter::defaultCenter().post(NFCK_SW_Close_HQTX, QVariant::fromValue(pv()->list().first()));
    // Requests are counted from the start of the test, so the chart's delete is the second one.
    ASSERT_TRUE(waitForPath(kRemindViewDelete, 2));
    TestSupport::spin(200);
    EXPECT_EQ(requestsTo(kRemindViewDelete), 2);
}

TEST_F(RemindTab, OneChangeWindowPerPressBoundToACopy)
{
    const auto listed = pv()->list().first();
    rowR(pv(), 0)->actionCell()->modifyAction();
    RemindChangeWindow* w = RemindChangeWindow::shown();
    ASSERT_NE(w, nullptr);
    // The source is the very object in the list, while the edited one is a different object with
    // the same pid. Unsaved changes therefore do not show in the records.
    EXPECT_EQ(w->source(), listed);
    EXPECT_NE(w->mo(), listed) << "the editor writes into a copy";
    EXPECT_EQ(w->mo()->pid, listed->pid);
}

TEST_F(RemindTab, RightClickMenuActsOnItsOwnViewOnly)
{
    row(pv(), 1)->rightClick(QPoint(20, 20));
    ASSERT_TRUE(pv()->rightMenu());
    EXPECT_TRUE(pv()->rightMenu()->isVisible());
    EXPECT_FALSE(wv()->rightMenu()) << "the other view opens no menu";
    // Taken before the delete: the reload after it may already have removed the row.
    const QString clicked = pv()->list().at(1)->pid;
    EXPECT_EQ(pv()->rmo()->pid, clicked);
    // Item 0 of the menu deletes the alert that was right-clicked, not the first or the selected
    // one.
    pv()->rightMenuItem(0);
    ASSERT_TRUE(waitForPath(kRemindViewDelete));
    EXPECT_EQ(lastParams(peer, kRemindViewDelete).value("pid").toString(), clicked);
}

// Steps from row 0 with both views listening to keys. If both acted on a press, the selection
// would jump two rows, so the pid is checked after the first one.
TEST_F(RemindTab, ArrowKeysStepOneRowWithBothViewsOpen)
{
    auto& hub = LTPublicData::sharedData();
    row(pv(), 0)->clickWithCount(1);
    // A click on a row leaves 113 in the shared hub as the place last clicked. The end of the test
    // sets it to 0, after which the keys no longer move the selection.
    EXPECT_EQ(hub.mouseLastClick, 113u);
    EXPECT_EQ(hub.selPid_Hqtx, pv()->list().at(0)->pid);
    keyDown(panel.get(), Qt::Key_Down);
    EXPECT_EQ(hub.selPid_Hqtx, pv()->list().at(1)->pid) << "one row per key";
    keyDown(panel.get(), Qt::Key_Down);
    // The third press down in all: the rows go 1, 2 and then stay at 2, the last of three.
    keyDown(panel.get(), Qt::Key_Down);
    EXPECT_EQ(hub.selPid_Hqtx, pv()->list().at(2)->pid) << "clamped at the last row";
    EXPECT_EQ(hub.selProductMO ? hub.selProductMO->code : QString(), "XAUUSD");
    keyDown(panel.get(), Qt::Key_Up);
    EXPECT_EQ(hub.selPid_Hqtx, pv()->list().at(1)->pid);
    hub.mouseLastClick = 0;
    keyDown(panel.get(), Qt::Key_Up);
    EXPECT_EQ(hub.selPid_Hqtx, pv()->list().at(1)->pid) << "keys act only after a click into the alert records";
}

TEST_F(RemindTab, AnEmptyListShowsOnePlaceholderRowAndCountsZero)
{
    peer.account()->alerts->clear(PeerAccount::kDemoUuid);
    // Emptied before the reload, so that a zero count found at the end was posted by this reload
    // and not earlier.
    NotificationCenter::defaultCenter().clearRecorded();
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return pv()->list().isEmpty(); }));
    EXPECT_EQ(pv()->tableView()->numberOfRowsCached(), 1);
    EXPECT_EQ(pv()->tableView()->rectOfRow(0).height(), 105);
    // One placeholder as wide as both tables: its text stands in the middle of the two.
    LTTableView* left = pv()->tableView();
    LTTableView* right = pv()->tableViewR();
    // The list can be empty before the placeholder's view exists, so the view is awaited
    // separately.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return qobject_cast<EmptyCell*>(left->rowViewAtRow(0)) != nullptr; }));
    auto* empty = qobject_cast<EmptyCell*>(left->rowViewAtRow(0));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->width(), left->width() + right->width());
    ASSERT_TRUE(empty->textLabel->isVisible());
    EXPECT_EQ(empty->textLabel->text(), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
    const QRect text(empty->textLabel->mapTo(panel.get(), QPoint(0, 0)), empty->textLabel->size());
    const auto drawn = PixelContrast::drawnBy(empty->textLabel);
    ASSERT_EQ(drawn.size(), 1u);
    // The drawn box is relative to the label, so the label's own position in the panel is added to
    // compare it with the tables.
    const double textCentre = text.x() + drawn.front().box.center().x();
    EXPECT_NEAR(textCentre, left->x() + (left->width() + right->width()) / 2.0, 2);
    // QRect::right() is one less than x plus width, hence the added 1 for the table's real edge.
    EXPECT_LE(text.x() + drawn.front().box.right(), left->geometry().right() + 1) << "the text shows whole in the left table";
    TestSupport::saveScreenshot(panel.get(), QStringLiteral("alert_records_empty"));
    const auto counts = NotificationCenter::defaultCenter().recorded();
    bool zero = false;
    for (const auto& n : counts)
        if (n.name == NFCK_ChangeNum_HQTX && n.object.toLongLong() == 0) zero = true;
    EXPECT_TRUE(zero);
}

TEST_F(RemindTab, ANarrowTabScrollsTheColumnsSidewaysBesideTheActionTable)
{
    panel->resize(500, 300);
    pv()->configFrame(QRectF(0, 0, 500, 300));
    TestSupport::spin(50);
    LTTableView* left = pv()->tableView();
    LTTableView* right = pv()->tableViewR();
    // In a width of 500 the action table takes the last 57 pixels, from 443 on. The columns start
    // at 6 and keep 437.
    EXPECT_EQ(left->geometry(), QRect(6, 63, 500 - 6 - 57, left->height()));
    EXPECT_EQ(right->geometry(), QRect(500 - 57, 63, 57, left->height()));
    EXPECT_EQ(pv()->tipCellW(), 557);
    QScrollBar* across = pv()->acrossScroller();
    ASSERT_TRUE(across->isVisible());
    // The columns need 557 pixels and have 437, so they can be moved by 120.
    EXPECT_EQ(across->maximum(), 557 - (500 - 63));
    ASSERT_TRUE(row(pv(), 0) && rowR(pv(), 0));
    EXPECT_FALSE(row(pv(), 0)->actionCell()->isVisible()) << "the columns' rows hold no actions";
    EXPECT_TRUE(rowR(pv(), 0)->actionCell()->isVisible());
    EXPECT_EQ(rowR(pv(), 0)->actionCell()->mapTo(panel.get(), QPoint(0, 0)).x(), 500 - 57);
    // The expiry, cut at the left table's edge at first, comes whole into it.
    const QString expiry = row(pv(), 0)->columnTexts().last();
    const double expiryW = QFontMetricsF(NSFont_LT::lt_autoFont(16)).horizontalAdvance(expiry);
    // The expiry starts at 6 + 396 = 402 and the table is 437 wide, so a text of more than 35
    // pixels is cut. Moved by the full 120 it starts at 282, which leaves room for 155.
    EXPECT_GT(6 + 396 + expiryW, left->width()) << "the test needs an expiry wider than the narrow table";
    EXPECT_LE(left->geometry().right(), right->x() - 1) << "no column is painted under the actions";
    across->setValue(across->maximum());
    TestSupport::spin(50);
    EXPECT_LE(6 + 396 - across->maximum() + expiryW, left->width());
    TestSupport::saveScreenshot(panel.get(), QStringLiteral("alert_records_narrow"));
}

TEST_F(RemindTab, MoreThanOnePageListsTheFirstHundred)
{
    // With 120 alerts there are more than one reply lists, and the view is expected to stop at 100
    // instead of asking for the rest.
    peer.account()->alerts->fill(PeerAccount::kDemoUuid, QStringLiteral("GBPUSD"), 120);
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return pv()->list().size() == 100; }));
}

TEST_F(RemindTab, Pictures_Screenshots)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        pv()->changeThemeColor();
        // The click selects a row, so both pictures also show the selection's colours.
        row(pv(), 0)->clickWithCount(1);
        TestSupport::saveScreenshot(panel.get(), day ? QStringLiteral("alert_records_day") : QStringLiteral("alert_records_night"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

TEST_F(RemindTab, NightScrollerIsTheFadingOneInTheThemesColours)
{
    // Enough alerts that the tables have something to scroll; the three at the start would not do.
    peer.account()->alerts->fill(PeerAccount::kDemoUuid, QStringLiteral("GBPUSD"), 30);
    NotificationCenter::defaultCenter().post(NFCK_ReloadRemindList);
    ASSERT_TRUE(TestSupport::waitUntil([this] { return pv()->list().size() > 20; }));
    DayNightThemeManager::sharedData().setIsDay(false);
    pv()->changeThemeColor();
    // The bar belongs to the action table on the right; the left table has to follow it to the
    // same offset.
    auto* scroller = qobject_cast<LTBaseScroller*>(pv()->tableViewR()->verticalScrollBar());
    ASSERT_NE(scroller, nullptr) << "the records' fading scroller";
    NSScrollView_LT::setContentOffset(pv()->tableViewR(), QPointF(0, 100));  // shows it
    EXPECT_EQ(pv()->tableView()->verticalScrollBar()->value(), pv()->tableViewR()->verticalScrollBar()->value()) << "both tables scroll together";
    // The scroller fades in, and a half-faded bar mixes with what lies behind it, so its colours
    // are checked only at full opacity.
    ASSERT_TRUE(TestSupport::waitUntil([scroller] { return scroller->alphaValue() == 1; }));
    const auto walk = TestSupport::walkScrollBars(panel.get());
    EXPECT_GT(walk.checked, 0);
    EXPECT_TRUE(walk.light.isEmpty()) << walk.light.join(u'\n').toStdString();
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
