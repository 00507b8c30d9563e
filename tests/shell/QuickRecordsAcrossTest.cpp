// The quick tab's two records tables in the composed main window at 1280 wide, where their columns
// are wider than the list: the header's titles are each drawn whole, in one font and clear of each
// other, once the table is scrolled to them; a wheel turned sideways (or with Shift) over the rows
// or the header and a click on the sideways scroller move the header and the rows together; and
// the next user starts at the first column.
#include "MainWindowFixture.h"

#include "quick/HoldHisView_Q.h"
#include "quick/HoldView_Q.h"
#include "quick/MidView_Q.h"
#include "quick/QuickDealView.h"
#include "quick/RecordBox_Q.h"
#include "quick/RecordHead_Q.h"
#include "quick/RecordRow_Q.h"
#include "quick/RecordTable_Q.h"
#include "quick/RecordView_Q.h"
#include "shell/MainLeftBar.h"
#include "support/PlacedTexts.h"
#include "ui/LTTableView.h"

#include <QApplication>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <map>

namespace {

// Room a title keeps before the next one.
constexpr double kMinGap = 4;

class QuickRecordsAcross : public MainWindowPeerFixture {
protected:
    RecordBox_Q* box() const { return vc->quickView->midView()->recordBox(); }
    RecordTable_Q* table(int tab) const
    {
        RecordView_Q* view = box()->recordView();
        return tab == 0 ? view->holdView()->table() : view->holdHisView()->table();
    }
    // The quick tab of a 1280-wide window, with closed quick orders to list.
    void openQuickTab()
    {
        tradeAsKnownUser();
        peer.trading().quick.historyOrders = 3;
        make(QSize(1280, 800));
        vc->leftBar->tapIdxBtnWithIdx(1);
        settle();
    }
    // A click on a tab of the records head, as a person does it.
    void clickTab(int tab)
    {
        RecordHead_Q* head = box()->recordHead();
        QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->tabRect(tab).center().toPoint());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return table(tab)->isVisible(); }));
        settle();
    }
    // A wheel turned with the pointer over the middle of `over`, as the desktop delivers it.
    void wheelOver(QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers)
    {
        const QPoint at = over->mapTo(vc.get(), over->rect().center());
        QWheelEvent e(at, vc->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(vc->windowHandle(), &e);
        QCoreApplication::processEvents();
    }
    // The first row of the table, or none.
    static RecordRow_Q* firstRow(RecordTable_Q* t) { return qobject_cast<RecordRow_Q*>(t->tableView()->rowViewAtRow(0)); }
    // The texts `row` draws, left to right, blanks left out.
    static std::vector<PlacedTextEngine::Placed> drawnTexts(RecordRow_Q* row)
    {
        PlacedTextDevice device(row->size());
        row->render(&device);
        std::vector<PlacedTextEngine::Placed> drawn;
        for (const PlacedTextEngine::Placed& p : device.engine.placed)
            if (!p.text.trimmed().isEmpty()) drawn.push_back(p);
        std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        return drawn;
    }
    // `check` at every place of the sideways scroller, half a page at a time, the last place included.
    template <typename Check>
    static void atEveryPlace(QScrollBar* across, Check check)
    {
        for (int value = 0;; value = std::min(across->maximum(), value + across->pageStep() / 2)) {
            across->setValue(value);
            QCoreApplication::processEvents();
            check();
            if (value == across->maximum()) break;
        }
    }
};

TEST_F(QuickRecordsAcross, EveryTitleIsDrawnWholeInOneFontAndClearOfTheNextOnceScrolledTo)
{
    openQuickTab();
    for (const char* language : {"en-US", "es-ES", "de-DE"}) {
        WQLanguage::setLanguage(QLatin1String(language));
        post(NFCK_MeLanguageChange);
        for (int tab : {0, 1}) {
            clickTab(tab);
            RecordTable_Q* t = table(tab);
            RecordRow_Q* header = t->header();
            QScrollBar* across = t->hScroll();
            const std::string what = std::string(language) + (tab == 0 ? " open" : " closed");
            ASSERT_GT(across->maximum(), 0) << what << ": the columns are wider than the list";
            QStringList titles;
            for (int column = 0; !header->text(column).isEmpty(); ++column) titles << header->text(column);
            ASSERT_FALSE(titles.isEmpty());

            // Every place of the scroller, a page at a time: the titles drawn wholly inside the header.
            std::map<QString, double> heights;
            atEveryPlace(across, [&] {
                const std::vector<PlacedTextEngine::Placed> drawn = drawnTexts(header);
                for (size_t i = 0; i < drawn.size(); ++i) {
                    if (i + 1 < drawn.size()) {
                        EXPECT_LE(drawn[i].box.right() + kMinGap, drawn[i + 1].box.left() + 0.5)
                            << what << ": \"" << drawn[i].text.toStdString() << "\" runs into \"" << drawn[i + 1].text.toStdString() << '"';
                    }
                    if (drawn[i].box.left() >= -0.5 && drawn[i].box.right() <= header->width() + 0.5) heights[drawn[i].text] = drawn[i].box.height();
                }
            });
            for (const QString& title : std::as_const(titles)) {
                EXPECT_TRUE(heights.count(title)) << what << ": \"" << title.toStdString() << "\" is never drawn whole";
                if (heights.count(title)) {
                    EXPECT_NEAR(heights[title], heights[titles.first()], 0.01)
                        << what << ": \"" << title.toStdString() << "\" is drawn in another font from \"" << titles.first().toStdString() << '"';
                }
            }
            across->setValue(across->maximum() / 2);
            QCoreApplication::processEvents();
            TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_records_across_%1_%2").arg(QLatin1String(language)).arg(tab));
            across->setValue(0);
        }
    }
}

TEST_F(QuickRecordsAcross, AClosedOrdersTextsStayClearOfTheNextColumn)
{
    openQuickTab();
    for (const char* language : {"en-US", "vi-VN", "de-DE", "es-ES"}) {
        WQLanguage::setLanguage(QLatin1String(language));
        post(NFCK_MeLanguageChange);
        clickTab(1);
        RecordTable_Q* closed = table(1);
        ASSERT_TRUE(TestSupport::waitUntil([&] { return firstRow(closed) != nullptr; })) << language;
        settle();
        RecordRow_Q* row = firstRow(closed);
        QScrollBar* across = closed->hScroll();
        atEveryPlace(across, [&] {
            const std::vector<PlacedTextEngine::Placed> drawn = drawnTexts(row);
            for (size_t i = 0; i + 1 < drawn.size(); ++i) {
                // Texts of one cell (a date and its time) may stand closer; texts of two cells keep apart.
                if (drawn[i + 1].box.left() - drawn[i].box.left() < 1) continue;
                EXPECT_LE(drawn[i].box.right() + kMinGap, drawn[i + 1].box.left() + 0.5)
                    << language << ": \"" << drawn[i].text.toStdString() << "\" runs into \"" << drawn[i + 1].text.toStdString() << '"';
            }
        });
        across->setValue(0);
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("quick_records_row_%1").arg(QLatin1String(language)));
    }
}

TEST_F(QuickRecordsAcross, WheelAndScrollerMoveHeaderAndRowsTogetherAndLogoutGoesBackToTheStart)
{
    openQuickTab();
    clickTab(1);
    RecordTable_Q* closed = table(1);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return firstRow(closed) != nullptr; })) << "the closed orders are listed";
    QScrollBar* across = closed->hScroll();
    ASSERT_GT(across->maximum(), 0);
    ASSERT_TRUE(across->isVisible());

    struct Case {
        const char* name;
        bool overHeader;
        QPoint angle;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"sideways over the rows", false, QPoint(-120, 0), Qt::NoModifier},
        {"with Shift over the rows", false, QPoint(0, -120), Qt::ShiftModifier},
        {"sideways over the header", true, QPoint(-120, 0), Qt::NoModifier},
        {"with Shift over the header", true, QPoint(0, -120), Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        across->setValue(0);
        const int vertical = closed->tableView()->verticalScrollBar()->value();
        wheelOver(c.overHeader ? static_cast<QWidget*>(closed->header()) : closed->tableView()->viewport(), c.angle, c.modifiers);
        // One notch moves the columns by a few lines, as far as the trading tab's records go.
        EXPECT_GE(across->value(), 40) << c.name;
        EXPECT_EQ(closed->header()->offsetX(), across->value()) << c.name;
        EXPECT_EQ(firstRow(closed)->offsetX(), across->value()) << c.name;
        EXPECT_EQ(closed->tableView()->verticalScrollBar()->value(), vertical) << c.name;
    }

    // A click on the scroller's track right of its knob moves on by a page.
    across->setValue(0);
    QTest::mouseClick(across, Qt::LeftButton, Qt::NoModifier, QPoint(across->width() - 4, across->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_GT(across->value(), 0);
    EXPECT_EQ(closed->header()->offsetX(), across->value());
    EXPECT_EQ(firstRow(closed)->offsetX(), across->value());

    clickTab(0);
    RecordTable_Q* open = table(0);
    wheelOver(open->tableView()->viewport(), QPoint(-120, 0), Qt::NoModifier);
    ASSERT_GT(open->hScroll()->value(), 0);

    LTUser::logout();
    post(NFCK_Logout);
    QCoreApplication::processEvents();
    for (RecordTable_Q* t : {open, closed}) {
        EXPECT_EQ(t->hScroll()->value(), 0);
        EXPECT_EQ(t->header()->offsetX(), 0);
    }
}

} // namespace
