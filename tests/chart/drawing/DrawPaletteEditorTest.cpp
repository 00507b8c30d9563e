// The tools palette with its sub-type list, and the drawing editor with its drop-downs and the
// colour dialog: the state they report, their sizes, and what a person sees in both themes.
#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/drawing/DrawTypeChooseView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "support/TestSupport.h"
#include "ui/WQColorView.h"

#include <QColorDialog>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The main window's content box, where the palette and the editor live.
class DrawPanels : public ::testing::Test {
protected:
    void SetUp() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        box.resize(520, 360);
        box.setAutoFillBackground(true);
        palette = new DrawNewWindow(QRectF(0, 0, 72, 162), &box);
        // The callbacks record what they are told; the tests read the order and number of calls
        // from these lists and counters.
        palette->setChangeDrawTypeAction([this] { types.append(palette->curDrawType()); });
        palette->setCancelDrawAction([this] { ++cancels; });
        palette->setEyeDrawAction([this](bool shown) { eyes.append(shown); });
        palette->setDeleteDrawAction([this] { ++deletes; });
        palette->move(20, 20);
        editor = new DrawEditWindow(&box);
        editor->setReDrawAction([this] { ++redraws; });
        box.show();
        palette->show();
        // Cleared last, so that events tracked while the panels were set up do not enter a test's
        // counts.
        TrackManager::clearTrackedEvents();
    }
    DrawLineMoPtr drawing(uint type)
    {
        auto mo = std::make_shared<DrawLineMo>(QColor(0x33, 0x66, 0xcc), 1);
        mo->drawType = type;
        return mo;
    }
    void press(QWidget* w, const QPointF& p) { QTest::mouseClick(w, Qt::LeftButton, {}, p.toPoint()); }

    QWidget box;
    DrawNewWindow* palette = nullptr;
    DrawEditWindow* editor = nullptr;
    QList<uint> types;
    QList<bool> eyes;
    int cancels = 0;
    int deletes = 0;
    int redraws = 0;
};

TEST_F(DrawPanels, PressingAToolTwiceChoosesItAndThenNone)
{
    press(palette, palette->buttonFrame(DrawNewWindow::kRectangle).center());
    EXPECT_EQ(palette->curDrawType(), 10u);
    press(palette, palette->buttonFrame(DrawNewWindow::kRectangle).center());
    EXPECT_EQ(palette->curDrawType(), 0u);
    // The action reads curDrawType when it is called, so 10 followed by 0 also shows that the type
    // is changed before the report goes out.
    EXPECT_EQ(types, (QList<uint>{10, 0}));
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("1_4_5")), 2);
}

TEST_F(DrawPanels, TheLineListSelectsTheCurrentSubTypeAndARowChoosesIt)
{
    press(palette, palette->buttonFrame(DrawNewWindow::kMoreLines).center() + QPointF(4, 0));
    EXPECT_TRUE(palette->showMoreLine);
    EXPECT_EQ(palette->curDrawType(), 31u) << "opening the list selects the current sub-type";
    ASSERT_TRUE(palette->chooseView());
    EXPECT_TRUE(palette->chooseView()->isVisible());
    EXPECT_EQ(palette->chooseView()->titles.size(), 8);
    EXPECT_GE(palette->chooseView()->width(), 135);
    EXPECT_EQ(palette->chooseView()->height(), 8 * 36 + 6);
    // The list is placed in the box while the button frame is relative to the palette, so the
    // palette's own y has to be added.
    EXPECT_EQ(palette->chooseView()->y(), palette->y() + int(palette->buttonFrame(DrawNewWindow::kLines).y()));

    // Rows start 3 pixels down and are 36 high, so 3 + 2 * 36 + 18 = 93 is the middle of the third
    // row, index 2.
    press(palette->chooseView(), QPointF(40, 3 + 2 * 36 + 18));
    EXPECT_EQ(palette->curDrawType(), 12u);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("1_4_21")));
    EXPECT_FALSE(palette->chooseView()->isVisible());
    EXPECT_FALSE(palette->showMoreLine);
    // After a choice the tool button stands for the sub-type: it takes over the image and the
    // tooltip of the row.
    EXPECT_EQ(palette->buttonImage(DrawNewWindow::kLines), QStringLiteral("draw_line_3-2"));
    EXPECT_EQ(palette->buttonToolTip(DrawNewWindow::kLines), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_182")));
}

// The chart under the palette: counts the presses and releases that reach it.
class PressCounter final : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0, releases = 0;

protected:
    // Neither handler calls the base class, which would ignore the event and let it travel on to
    // the box.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

TEST_F(DrawPanels, APressOutsideTheSubTypeListClosesItAndGoesNowhereElse)
{
    auto* chart = new PressCounter(&box);
    chart->setGeometry(300, 160, 200, 180);
    chart->show();
    press(palette, palette->buttonFrame(DrawNewWindow::kMoreLines).center() + QPointF(4, 0));
    ASSERT_TRUE(palette->chooseView() && palette->chooseView()->isVisible());
    const uint tool = palette->curDrawType();
    // A click sends a press and a release. Both have to be swallowed: a chart that got the release
    // alone would see the end of a press it never had.
    press(chart, QPointF(100, 90));
    EXPECT_FALSE(palette->chooseView()->isVisible());
    EXPECT_FALSE(palette->showMoreLine);
    EXPECT_EQ(chart->presses, 0) << "the press closed the list only";
    EXPECT_EQ(chart->releases, 0);
    EXPECT_EQ(palette->curDrawType(), tool) << "the tool stays chosen";
    press(chart, QPointF(100, 90));
    EXPECT_EQ(chart->presses, 1) << "with the list closed the chart has its presses";
    EXPECT_EQ(chart->releases, 1);
}

TEST_F(DrawPanels, SubTypeTablesEndInNoTool)
{
    // true asks for the lines, with 65 at the last index 7, and false for the arrows, with 101 at
    // the last index 2. An index outside the table, a negative one included, gives 0, the value
    // for no tool.
    EXPECT_EQ(DrawNewWindow::configDrawType(7, true), 65u);
    EXPECT_EQ(DrawNewWindow::configDrawType(8, true), 0u);
    EXPECT_EQ(DrawNewWindow::configDrawType(2, false), 101u);
    EXPECT_EQ(DrawNewWindow::configDrawType(3, false), 0u);
    EXPECT_EQ(DrawNewWindow::configDrawType(-1, false), 0u);
}

TEST_F(DrawPanels, HidingWithTheEyeCancelsTheToolAndChoosingOneShowsThemAgain)
{
    palette->btnAction(DrawNewWindow::kGold);
    ASSERT_EQ(palette->curDrawType(), 36u);
    palette->eyeBtnAction();
    EXPECT_FALSE(LTPublicData::sharedData().canShowDrawLine);
    EXPECT_EQ(palette->curDrawType(), 0u);
    EXPECT_GE(cancels, 1);
    EXPECT_EQ(palette->buttonImage(DrawNewWindow::kEye), QStringLiteral("draw_line_6-1"));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("1_4_13")));
    // Choosing a tool turns the shared flag back on. It lives in LTPublicData and outlasts this
    // fixture, so leaving it off would carry over into later tests.
    palette->btnAction(DrawNewWindow::kText);
    EXPECT_TRUE(LTPublicData::sharedData().canShowDrawLine);
    EXPECT_EQ(eyes, (QList<bool>{true, false, true})) << "every tool press shows the drawings";
}

TEST_F(DrawPanels, TheDownArrowShowsInTheFallColour)
{
    palette->btnAction(DrawNewWindow::kMoreArrows);
    ASSERT_TRUE(palette->showMoreArrow);
    palette->tapCell(2);
    EXPECT_EQ(palette->curDrawType(), 101u);
    EXPECT_EQ(palette->buttonImage(DrawNewWindow::kArrows), QStringLiteral("draw_line_5-2"));
    EXPECT_FALSE(palette->showMoreArrow);
}

TEST_F(DrawPanels, DraggingThePaletteKeepsItInsideAndCancelsAnOpenList)
{
    palette->btnAction(DrawNewWindow::kMoreLines);
    ASSERT_TRUE(palette->chooseView()->isVisible());
    const QPoint start(30, 8);
    QTest::mousePress(palette, Qt::LeftButton, {}, start);
    QTest::mouseMove(palette, start + QPoint(10, 10));
    // The target lies far outside the box, so the palette has to stop with its right and bottom
    // edges on those of the box; at 72 by 162 that is (448, 198).
    QTest::mouseMove(palette, start + QPoint(900, 900));
    QTest::mouseRelease(palette, Qt::LeftButton, {}, start + QPoint(900, 900));
    EXPECT_EQ(palette->pos(), QPoint(box.width() - palette->width(), box.height() - palette->height()));
    EXPECT_FALSE(palette->chooseView()->isVisible());
    EXPECT_EQ(palette->curDrawType(), 0u);
}

TEST_F(DrawPanels, DeleteAllOnlyReports)
{
    palette->btnAction(DrawNewWindow::kRectangle);
    palette->btnAction(DrawNewWindow::kDelete);
    // The palette does not delete drawings itself; it calls the action and leaves the work to its
    // owner. The chosen tool is kept, unlike with the eye.
    EXPECT_EQ(deletes, 1);
    EXPECT_EQ(palette->curDrawType(), 10u);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("1_4_14")));
}

// ---------------------------------------------------------------- editor

TEST_F(DrawPanels, EditorWidthFollowsWhatTheDrawingAllows)
{
    struct Case { uint type; int width; };
    // The wide editor goes to the types that take a line width, the narrow one to the rest. The
    // last part ends 12 pixels before the edge: at 288 or at 168.
    for (const Case c : {Case{10, 300}, Case{31, 300}, Case{36, 300}, Case{23, 180}, Case{100, 180}, Case{101, 180}}) {
        editor->setMo(drawing(c.type));
        EXPECT_EQ(editor->width(), c.width) << c.type;
        EXPECT_EQ(editor->partFrame(DrawEditWindow::kMore).right(), c.width - 12) << c.type;
    }
}

TEST_F(DrawPanels, KindListHasFourRowsForSegmentsAndAWidthChoiceIsApplied)
{
    auto seg = drawing(31);
    editor->setMo(seg);
    editor->showAction();
    editor->btnAction(DrawEditWindow::kKindControl);
    EXPECT_EQ(editor->expendRowCount(), 4);
    editor->setMo(drawing(35));
    editor->btnAction(DrawEditWindow::kKindControl);
    EXPECT_EQ(editor->expendRowCount(), 3);

    editor->setMo(seg);
    editor->btnAction(DrawEditWindow::kWidthControl);
    ASSERT_TRUE(editor->expendView() && editor->expendView()->isVisible());
    // Four rows of 30, three gaps of 6 and 24 of padding make 162.
    EXPECT_EQ(editor->expendView()->height(), 4 * 30 + 3 * 6 + 24);
    press(editor->expendView(), editor->expendRowFrame(2).center());
    // The editor writes into the shared record itself, so the test's own pointer sees the change;
    // row index 2 is width 3.
    EXPECT_EQ(seg->lineWidth, 3);
    EXPECT_EQ(editor->lineWidth, 3);
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(editor->expendView()->isVisible());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("1_45_7")));
}

TEST_F(DrawPanels, LockHideAndTheOverflowMenu)
{
    auto rect = drawing(10);
    editor->setMo(rect);
    editor->showAction();
    editor->btnAction(DrawEditWindow::kLock);
    EXPECT_TRUE(rect->isLock);
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("1_45_14")));
    editor->btnAction(DrawEditWindow::kMore);
    ASSERT_TRUE(editor->expendViewMore()->isVisible());
    // The menu is 90 wide and starts 45 left of the editor's right edge, so it is centred on that
    // edge.
    EXPECT_EQ(editor->expendViewMore()->geometry(), QRect(editor->x() + 300 - 45, editor->y() + 42, 90, 60));
    editor->expendChoose_more(111);
    EXPECT_TRUE(rect->isHide);
    EXPECT_FALSE(editor->expendViewMore()->isVisible());
    EXPECT_EQ(editor->moreRowTitle(111), WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_54")));
    // The lock and the hiding ask for one redraw each; opening the menu asks for none.
    EXPECT_EQ(redraws, 2);
}

TEST_F(DrawPanels, ColourComesFromANonModalDialogAndNeverLandsOnAnotherDrawing)
{
    auto first = drawing(31);
    editor->setMo(first);
    editor->showAction();
    editor->chooseColor();
    QColorDialog* dialog = editor->colorDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    EXPECT_EQ(dialog->parentWidget(), box.window());
    // Setting the current colour emits currentColorChanged, which is enough: the colour is applied
    // while the dialog is still open, with nothing accepted.
    dialog->setCurrentColor(QColor(0x11, 0xaa, 0x44));
    EXPECT_EQ(first->lineColor, QColor(0x11, 0xaa, 0x44));
    EXPECT_EQ(editor->colorView()->curCor, QColor(0x11, 0xaa, 0x44));
    EXPECT_EQ(redraws, 1);

    auto second = drawing(35);
    // The dialog was opened for the first drawing. Left open, it could send its next colour to the
    // second one.
    editor->setMo(second);
    EXPECT_FALSE(dialog->isVisible()) << "picking another drawing closes the dialog";
    const QColor before = second->lineColor;
    editor->hideAction();
    // Called directly, in place of a signal that arrives after the editor was hidden.
    editor->changeColor(Qt::red);
    EXPECT_EQ(second->lineColor, before) << "a hidden editor ignores colours";
}

// ---------------------------------------------------------------- what a person sees

TEST_F(DrawPanels, Pictures_ScreenshotsOfThePaletteListAndTheEditorList)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        QPalette pal = box.palette();
        pal.setColor(QPalette::Window, day ? QColor(0xf7, 0xf8, 0xfa) : QColor(0x16, 0x1a, 0x23));
        box.setPalette(pal);
        // The theme has to be switched before this call, which makes the palette take up the new
        // colours.
        palette->changeThemeColor();
        palette->btnAction(DrawNewWindow::kRectangle);
        palette->btnAction(DrawNewWindow::kMoreLines);
        auto seg = drawing(31);
        seg->lineWidth = 2;
        editor->setMo(seg);
        editor->move(240, 30);
        editor->showAction();
        editor->changeThemeColor();
        editor->btnAction(DrawEditWindow::kWidthControl);
        box.repaint();
        TestSupport::saveScreenshot(&box, day ? QStringLiteral("drawing-panels-day") : QStringLiteral("drawing-panels-night"));
        // Closes what this pass opened, so that the second theme does not begin with lists left
        // over from the first.
        palette->chooseBGAction();
        palette->cancelAction();
        editor->closeDropDowns();
    }
    // The theme manager is shared, so day is put back for the tests that follow.
    DayNightThemeManager::sharedData().setIsDay(true);
}

} // namespace
