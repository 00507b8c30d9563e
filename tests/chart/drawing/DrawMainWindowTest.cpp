// The drawing tools as a person uses them in the main window against the broker, with mouse events
// sent to the window: picking a line tool and placing it, where the editor of the selected drawing
// stands and when it goes, what a reload of the product's drawings keeps, toasts over the editor,
// and the delete-all confirmation.
#include "shell/MainWindowFixture.h"

#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineManager.h"
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/drawing/DrawTypeChooseView.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/LTChartBox.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/LTChartView.h"
#include "model/QuotationMO.h"
#include "records/ConfirmOrderWindow.h"
#include "shell/DrawFileUploader.h"
#include "shell/MidMainView.h"
#include "ui/LTTipView.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/TolTipButton.h"

#include "PeerTrading.h"

#include <QJsonDocument>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

const QString kUser = QStringLiteral("10086");
const QString kToken = QStringLiteral("tok-10086");

class DrawingInMainWindow : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        peer.trading().addUser(kUser, kToken);
        LTUser::setTradeToken(kToken);
        make(QSize(1600, 1000));
        auto& hub = LTPublicData::sharedData();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return hub.products.size() >= 2 && hub.selProductMO; }));
        showProduct(QStringLiteral("EURUSD"));
        // Windows the login opened would hold the toasts: the main window is in front.
        for (const auto& w : LTPublicData::sharedData().winArr)
            if (w) w->hideAction();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        NSView_SaveImg::lt_hideTips();
        NSView_SaveImg::lt_hideSuccessView();
        MainWindowPeerFixture::TearDown();
    }

    LTChartView* chart() const { return vc->midView->chartBox()->cv(); }
    void showProduct(const QString& code)
    {
        post(NFCK_CL_SelCode, code);
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return chart()->mo && chart()->mo->code == code && chart()->canReceiveData && !chart()->list.empty();
        }));
    }

    // ---- the pointer, through the window as the window system delivers it
    QPoint inWindow(const QWidget* w, QPointF p) const { return vc->mapFromGlobal(w->mapToGlobal(p.toPoint())); }
    void moveTo(QPoint p) { QTest::mouseMove(vc->windowHandle(), p); }
    void clickAt(QPoint p)
    {
        moveTo(p);
        QTest::mouseClick(vc->windowHandle(), Qt::LeftButton, {}, p);
        QCoreApplication::processEvents();
    }
    // A point of the price pane, in the window.
    QPoint inPane(double x, double y) const { return inWindow(chart(), QPointF(x, y)); }

    DrawNewWindow* openPalette()
    {
        const TolTipButton* button = vc->midView->chartBox()->chartHead()->drawLineBtn();
        clickAt(inWindow(button, QRectF(button->rect()).center()));
        DrawNewWindow* palette = chart()->drawWinIfMade();
        EXPECT_TRUE(palette && palette->isVisible());
        return palette;
    }
    QPoint onTool(const DrawNewWindow* palette, int tag, double dx = 0) const
    {
        const QRectF f = palette->buttonFrame(tag);
        return inWindow(palette, QPointF(f.left() + 4 + dx, f.center().y()));
    }
    bool editorShown() const { return chart()->editWinIfMade() && chart()->editWinIfMade()->isVisible(); }
    QRect inWindow(const QWidget* w) const { return QRect(inWindow(w, QPointF(0, 0)), w->size()); }
    // The widget a person sees at a point of the window.
    QWidget* seenAt(QPoint p) const { return vc->childAt(p); }

    void drag(QPoint from, QPoint to)
    {
        moveTo(from);
        QTest::mousePress(vc->windowHandle(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 4; ++i) moveTo(from + (to - from) * i / 4);
        QTest::mouseRelease(vc->windowHandle(), Qt::LeftButton, {}, to);
        QCoreApplication::processEvents();
    }
    // A two-point line from a to b in the price pane, placed with the tool already chosen.
    DrawLineMoPtr placeLine(QPoint a, QPoint b)
    {
        moveTo(a);
        clickAt(a);
        moveTo(b);
        clickAt(b);
        const auto& infos = chart()->drawLineView()->drawInfos();
        return infos.empty() ? nullptr : infos.back();
    }
};

TEST_F(DrawingInMainWindow, TheFirstClickOnTheChartAfterPickingALineToolPlacesItsFirstPoint)
{
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    struct Case {
        const char* name;
        std::function<void()> pick;
        uint type;
        bool listOpen;   // the pick leaves the sub-type list open
    };
    const Case cases[] = {
        {"the line family's button", [&] { clickAt(onTool(palette, DrawNewWindow::kLines)); }, 31, false},
        // The right half of the same icon opens the sub-type list and chooses the current one.
        {"the corner of the line family's button", [&] { clickAt(onTool(palette, DrawNewWindow::kMoreLines, 6)); }, 31, true},
        {"the line row of the sub-type list", [&] {
             clickAt(onTool(palette, DrawNewWindow::kMoreLines, 6));
             const DrawTypeChooseView* list = palette->chooseView();
             ASSERT_TRUE(list && list->isVisible());
             clickAt(inWindow(list, QPointF(60, 3 + 1 * list->cellH + list->cellH / 2)));
         }, 35, false},
    };
    DrawLineView* canvas = chart()->drawLineView();
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.pick();
        ASSERT_EQ(palette->curDrawType(), c.type);
        const qsizetype before = canvas->drawInfos().size();
        const QPoint a = inPane(200, 60 + 50 * row), b = inPane(420, 110 + 50 * row);
        ++row;
        moveTo(a);
        if (c.listOpen) {
            // A press outside the open list only closes it.
            clickAt(a);
            EXPECT_FALSE(palette->chooseView() && palette->chooseView()->isVisible()) << "the press closed the list";
            ASSERT_EQ(canvas->drawInfos().size(), before) << "and went nowhere else";
            ASSERT_EQ(palette->curDrawType(), c.type) << "the tool stays chosen";
        }
        clickAt(a);
        ASSERT_EQ(canvas->drawInfos().size(), before + 1) << "the first click on the chart starts the drawing";
        ASSERT_FALSE(canvas->isNewDraw());
        const DrawLineMoPtr drawing = canvas->drawInfos().back();
        const QPointF start = canvas->mapFromGlobal(vc->mapToGlobal(a));
        EXPECT_NEAR(drawing->startPoint.x(), start.x(), chart()->drawMO()->stockW());
        EXPECT_NEAR(drawing->startPoint.y(), start.y(), 2);
        moveTo(b);
        clickAt(b);
        EXPECT_TRUE(canvas->isNewDraw()) << "the second click ends it";
        EXPECT_EQ(canvas->drawInfos().size(), before + 1);
        EXPECT_EQ(drawing->drawType, c.type);
        EXPECT_GT(drawing->endTime, drawing->startTime);
    }
}

TEST_F(DrawingInMainWindow, TheEditorStaysClearOfThePaletteAndLeavesWithItAndWithTheProduct)
{
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    clickAt(onTool(palette, DrawNewWindow::kLines));
    const QPoint a = inPane(200, 80), b = inPane(420, 140);
    const DrawLineMoPtr drawing = placeLine(a, b);
    ASSERT_TRUE(drawing);
    DrawEditWindow* editor = chart()->editWinIfMade();
    ASSERT_TRUE(editorShown()) << "a completed drawing is shown in the editor";
    EXPECT_FALSE(inWindow(editor).intersects(inWindow(palette)));
    // What a person sees on every tool of the palette is the palette.
    for (int tag = DrawNewWindow::kNor; tag <= DrawNewWindow::kDelete; ++tag)
        EXPECT_EQ(seenAt(onTool(palette, tag, 8)), palette) << tag;
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(LTPublicData::sharedData().productView, QStringLiteral("drawing_editor_beside_palette_%1").arg(day ? "day" : "night"));
    }
    theme.changeTheme(true);

    // Dragged onto the editor, the palette pushes it aside.
    const QPoint grip = inWindow(palette, QPointF(20, 8));
    drag(grip, inWindow(editor, QPointF(editor->width() / 2.0, 8)));
    EXPECT_NE(inWindow(palette).topLeft(), grip - QPoint(20, 8)) << "the palette moved";
    EXPECT_FALSE(inWindow(editor).intersects(inWindow(palette)));

    // The palette's close button ends the editing.
    clickAt(inWindow(palette, QPointF(palette->width() - 12, 9)));
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(editorShown());
    EXPECT_FALSE(chart()->drawLineView()->isEditing());

    // Selected again with the palette open, the drawing's editor keeps clear of it.
    openPalette();
    clickAt((a + b) / 2);
    ASSERT_TRUE(editorShown()) << "a click on the drawing selects it";
    ASSERT_TRUE(editor->mo());
    EXPECT_EQ(editor->mo()->ID, drawing->ID);
    EXPECT_FALSE(inWindow(editor).intersects(inWindow(palette)));

    showProduct(QStringLiteral("XAUUSD"));
    EXPECT_FALSE(editorShown()) << "the editor held the other product's drawing";
}

// The canvas reads the product's set again whenever new bars arrive or the server's set is stored:
// on a slow machine the quote feed connects while the person is already drawing.
TEST_F(DrawingInMainWindow, ReloadsOfTheProductOnScreenKeepTheLineBeingPlacedAndTheDrawingInTheEditor)
{
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    struct Case {
        const char* name;
        std::function<void()> reload;
    };
    const Case cases[] = {
        {"the bars loaded again as the quote feed connects", [&] {
             post(NFCK_SocketConnectSuccess);
             ASSERT_FALSE(chart()->canReceiveData) << "the bars are asked for again";
             ASSERT_TRUE(TestSupport::waitUntil([&] { return chart()->canReceiveData && !chart()->list.empty(); }));
         }},
        {"the server's set stored", [&] { post(NFCK_ReloadDrawLineInfos); }},
    };
    DrawLineView* canvas = chart()->drawLineView();
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickAt(onTool(palette, DrawNewWindow::kLines));
        const qsizetype before = canvas->drawInfos().size();
        const QPoint a = inPane(200, 60 + 80 * row), b = inPane(420, 110 + 80 * row);
        ++row;
        clickAt(a);
        ASSERT_EQ(canvas->drawInfos().size(), before + 1);
        const DrawLineMoPtr drawing = canvas->drawInfos().back();
        const double startTime = drawing->startTime;

        c.reload();
        ASSERT_EQ(canvas->drawInfos().size(), before + 1) << "the first point stays";
        EXPECT_EQ(canvas->drawInfos().back(), drawing);
        EXPECT_FALSE(canvas->isNewDraw()) << "the next click ends the line";
        clickAt(b);
        EXPECT_TRUE(canvas->isNewDraw());
        ASSERT_EQ(canvas->drawInfos().size(), before + 1) << "the second click ended the line, not began another";
        EXPECT_EQ(drawing->startTime, startTime);
        EXPECT_GT(drawing->endTime, drawing->startTime);
        ASSERT_TRUE(editorShown()) << "the completed line is shown in the editor";
        DrawEditWindow* editor = chart()->editWinIfMade();
        EXPECT_EQ(editor->mo(), drawing);

        // Read again with the editor open, the line on screen is still the editor's line.
        c.reload();
        EXPECT_TRUE(editorShown());
        const auto& infos = canvas->drawInfos();
        const auto shown = std::find_if(infos.begin(), infos.end(), [&](const DrawLineMoPtr& d) { return d->ID == drawing->ID; });
        ASSERT_NE(shown, infos.end()) << "the stored line is on screen";
        const QColor chosen = row == 1 ? QColor(0x20, 0x90, 0xe0) : QColor(0xd0, 0x30, 0x60);
        editor->changeColor(chosen);
        EXPECT_EQ((*shown)->lineColor.name().toStdString(), chosen.name().toStdString()) << "a colour chosen in the editor is the colour on screen";
    }
    TestSupport::saveScreenshot(LTPublicData::sharedData().productView, QStringLiteral("drawing_lines_placed_across_reloads"));
}

// The server's set, stored once the local set was uploaded, no longer holds the drawing in the
// editor (it was deleted elsewhere): the editor closes, and a change in it cannot bring the drawing back.
TEST_F(DrawingInMainWindow, TheEditorClosesWhenTheStoredSetNoLongerHoldsItsDrawing)
{
    DrawFileUploader::sharedInstance().setupOSSClient();   // as the application does at start
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    clickAt(onTool(palette, DrawNewWindow::kLines));
    const DrawLineMoPtr kept = placeLine(inPane(200, 60), inPane(420, 110));
    clickAt(onTool(palette, DrawNewWindow::kLines));
    const DrawLineMoPtr gone = placeLine(inPane(200, 200), inPane(420, 260));
    ASSERT_TRUE(kept && gone);
    ASSERT_TRUE(editorShown());
    ASSERT_EQ(chart()->editWinIfMade()->mo(), gone);

    auto& store = DrawLineManager::sharedData();
    const QString key = chart()->drawKey();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !store.isDirty(key) && !store.isUploading(key); }, 15000))
        << "the local set is uploaded";

    // The same set without the drawing in the editor, as the server hands it over.
    QVariantMap set = store.drawDataWithKey(key);
    QVariantMap tools = set.value(QStringLiteral("tools")).toMap();
    int removed = 0;
    for (auto it = tools.begin(); it != tools.end(); ++it) {
        QVariantList records = it.value().toList();
        removed += int(records.removeIf([&](const QVariant& r) {
            const QVariantMap m = r.toMap();
            return std::any_of(m.cbegin(), m.cend(), [&](const QVariant& v) { return v.toString() == gone->ID; });
        }));
        it.value() = records;
    }
    ASSERT_EQ(removed, 1);
    set.insert(QStringLiteral("tools"), tools);
    store.saveReqDataForDrawKey(key, QString::fromUtf8(QJsonDocument::fromVariant(set).toJson(QJsonDocument::Compact)));

    DrawLineView* canvas = chart()->drawLineView();
    const auto& infos = canvas->drawInfos();
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        return std::none_of(infos.begin(), infos.end(), [&](const DrawLineMoPtr& d) { return d->ID == gone->ID; });
    }));
    EXPECT_FALSE(editorShown()) << "the editor held a drawing no longer on screen";
    EXPECT_FALSE(canvas->isEditing());
    // What the closed editor holds changes nothing stored.
    chart()->editWinIfMade()->changeColor(QColor(0xd0, 0x30, 0x60));
    const DrawLineMoList stored = store.drawInfosForCode(chart()->mo->code, chart()->kLineTypeStr);
    EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [&](const DrawLineMoPtr& d) { return d->ID == gone->ID; }));
    EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const DrawLineMoPtr& d) { return d->ID == kept->ID; }));

    // The drawing still on screen opens the editor again.
    clickAt((inPane(200, 60) + inPane(420, 110)) / 2);
    ASSERT_TRUE(editorShown());
    EXPECT_EQ(chart()->editWinIfMade()->mo()->ID, kept->ID);
}

TEST_F(DrawingInMainWindow, ToastsStayAboveTheEditor)
{
    // Toasts leave after 3 s of this clock: it stands still while the test looks.
    Clock::useManualClock(Clock::nowMs());
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    clickAt(onTool(palette, DrawNewWindow::kLines));
    ASSERT_TRUE(placeLine(inPane(200, 80), inPane(420, 140)));
    DrawEditWindow* editor = chart()->editWinIfMade();
    ASSERT_TRUE(editorShown());
    // The palette dragged by its title bar to the box's corner, out of the way.
    drag(inWindow(palette, QPointF(20, 8)), inWindow(LTPublicData::sharedData().productView, QPointF(20, 8)));

    struct Case {
        const char* name;
        std::function<void()> show;
        std::function<QWidget*()> toast;
    };
    const Case cases[] = {
        {"the chart's tip", [&] { chart()->addFavoriteSuccess_showTip(); }, [] { return static_cast<QWidget*>(LTTipView::sharedInstance()); }},
        {"the success toast", [] { NSView_SaveImg::lt_showSuccessViewMsg(QStringLiteral("Saved")); },
         [] { return NSView_SaveImg::findSuccessView(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        QCoreApplication::processEvents();
        QWidget* toast = c.toast();
        ASSERT_TRUE(toast && toast->isVisible());
        // The editor dragged by its grip over the toast's place.
        drag(inWindow(editor, QPointF(6, editor->height() / 2.0)), inWindow(toast, QPointF(6, toast->height() / 2.0)) + QPoint(0, toast->height() / 2));
        const QRect overlap = inWindow(toast).intersected(inWindow(editor));
        ASSERT_FALSE(overlap.isEmpty()) << "the toast shows where the editor is";
        QWidget* seen = seenAt(overlap.center());
        EXPECT_TRUE(seen == toast || toast->isAncestorOf(seen)) << (seen ? seen->metaObject()->className() : "nothing");
        // The editor shown again while the toast is up stays under it.
        editor->hideAction();
        editor->showAction();
        ASSERT_EQ(inWindow(toast).intersected(inWindow(editor)), overlap);
        seen = seenAt(overlap.center());
        EXPECT_TRUE(seen == toast || toast->isAncestorOf(seen)) << (seen ? seen->metaObject()->className() : "nothing");
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("drawing_editor_under_%1").arg(toast == LTTipView::sharedInstance() ? "tip" : "toast"));
        NSView_SaveImg::lt_hideTips();
        NSView_SaveImg::lt_hideSuccessView();
    }
}

TEST_F(DrawingInMainWindow, DeleteAllAsksOnceUnderItsTitleAndClearsOnConfirm)
{
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    clickAt(onTool(palette, DrawNewWindow::kLines));
    ASSERT_TRUE(placeLine(inPane(200, 80), inPane(420, 140)));
    clickAt(onTool(palette, DrawNewWindow::kDelete));
    QList<ConfirmOrderWindow*> shown;
    for (const auto& w : LTPublicData::sharedData().winArr)
        if (auto* confirm = qobject_cast<ConfirmOrderWindow*>(w.data()); confirm && confirm->isVisible()) shown << confirm;
    ASSERT_EQ(shown.size(), 1);
    ConfirmOrderWindow* confirm = shown.first();
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_36"));
    EXPECT_EQ(confirm->typeCodeShown(), title) << "the heading";
    EXPECT_EQ(confirm->winTitle, title) << "the title bar";
    EXPECT_EQ(confirm->pictureName(), QStringLiteral("win_order"));
    EXPECT_EQ(confirm->continerView->width(), 368);
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        QCoreApplication::processEvents();
        TestSupport::saveScreenshot(confirm, QStringLiteral("drawing_delete_all_confirm_%1").arg(day ? "day" : "night"));
    }
    theme.changeTheme(true);
    confirm->confirmAction();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_TRUE(chart()->drawLineView()->drawInfos().empty());
    EXPECT_FALSE(editorShown());
}

} // namespace

TEST_F(DrawingInMainWindow, EveryToolPlacedWithTwoClicksStaysDrawnAndStoredAfterTheNextTools)
{
    DrawNewWindow* palette = openPalette();
    ASSERT_TRUE(palette);
    struct Case {
        const char* name;
        int tag;
        uint type;
    };
    const Case cases[] = {
        {"Fibonacci levels", DrawNewWindow::kGold, 36},
        {"rectangle", DrawNewWindow::kRectangle, 10},
        {"line", DrawNewWindow::kLines, 31},
        {"arrow line", DrawNewWindow::kArrows, 67},
    };
    DrawLineView* canvas = chart()->drawLineView();
    QStringList placed;
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickAt(onTool(palette, c.tag));
        ASSERT_EQ(palette->curDrawType(), c.type);
        const DrawLineMoPtr d = placeLine(inPane(120 + 90 * row, 70 + 40 * row), inPane(190 + 90 * row, 110 + 40 * row));
        ++row;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->drawType, c.type);
        EXPECT_TRUE(canvas->isNewDraw()) << "two clicks complete it";
        EXPECT_EQ(palette->curDrawType(), 0u);
        placed << d->ID;
    }
    const auto& mo = *chart()->mo;
    const DrawLineMoList stored = DrawLineManager::sharedData().drawInfosForCode(mo.code, canvas->klineType());
    const auto onCanvas = [&](const QString& ID) {
        const auto& infos = canvas->drawInfos();
        const auto it = std::find_if(infos.begin(), infos.end(), [&](const DrawLineMoPtr& d) { return d->ID == ID; });
        return it == infos.end() ? DrawLineMoPtr() : *it;
    };
    for (qsizetype i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_TRUE(onCanvas(placed[i])) << "still on the chart";
        EXPECT_TRUE(canvas->subViewForID(placed[i])) << "still drawn";
        EXPECT_TRUE(std::any_of(stored.begin(), stored.end(), [&](const DrawLineMoPtr& d) { return d->ID == placed[i]; }))
            << "stored";
    }
    // On screen: each drawing's first point shows something that the eye button takes away.
    screenshot(QStringLiteral("draw-four-tools"));
    const auto picture = [&] { return vc->grab().toImage().scaled(vc->size()); };
    const QImage shown = picture();
    clickAt(onTool(palette, DrawNewWindow::kEye));
    const QImage hidden = picture();
    clickAt(onTool(palette, DrawNewWindow::kEye));
    for (qsizetype i = 0; i < placed.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const DrawLineMoPtr d = onCanvas(placed[i]);
        ASSERT_TRUE(d);
        const QPoint at = canvas->mapTo(vc.get(), d->startPoint.toPoint());
        bool differs = false;
        for (int dy = -4; dy <= 4 && !differs; ++dy)
            for (int dx = -4; dx <= 4 && !differs; ++dx)
                differs = shown.pixel(at + QPoint(dx, dy)) != hidden.pixel(at + QPoint(dx, dy));
        EXPECT_TRUE(differs) << "nothing drawn at " << at.x() << "," << at.y();
    }
}
