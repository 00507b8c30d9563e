/*
 * Checks how a chart reacts to keys, hosts its drawings and switches its indicators. Keys come in
 * two ways: straight into keyUp, or as releases sent to a window, which reach the chart last
 * pressed if it lives in that window. Results are read from the chart's own fields, from recorded
 * notifications, from counting callbacks and from the stored settings. Much of the state is shared
 * between charts, such as the last click, the user id, the drawing store and the opened windows,
 * so tests set what they need before they act.
 */
#include "support/CaseNames.h"
#include "platform/CurrentUser.h"
#include "ChartViewTestUtil.h"

#include "chart/drawing/DrawEditWindow.h"
#include "chart/drawing/DrawLineManager.h"
#include "chart/drawing/DrawLineMo.h"
#include "chart/drawing/DrawLineView.h"
#include "chart/drawing/DrawNewWindow.h"
#include "chart/view/LTChartTool.h"
#include "records/ConfirmOrderWindow.h"
#include "ui/LTBaseView.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/UserSetManger.h"
#include "net/LTResponse.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/WindowCenter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace ChartViewTest;

namespace {

// Gives the caller its own chart with the crosshair setting on and 300 bars loaded. The setting is
// written before the chart is made, and the size is set before the bars are installed. The chart
// is not shown, so tests that need visible children or a window handle call show() themselves.
std::unique_ptr<LTChartView> keyChart()
{
    UserSetManger::usm_setAddUserIdIdx(QStringLiteral("UDk_ShowCrossLine"), 1);
    auto cv = std::make_unique<LTChartView>(0);
    cv->configFrame(QRectF(0, 0, 800, 500));
    install(*cv, bars(300));
    return cv;
}

// `focus` is the value put into mouseLastClick before the key is released. 105 is the only value
// in the rows below for which a key acts, and Qt::Key_A does nothing even then.
struct FocusCase {
    uint focus;
    int key;
    bool acts;
};
class ChartKeysByFocus : public ::testing::TestWithParam<FocusCase> {};

} // namespace

TEST_P(ChartKeysByFocus, ZoomAndProductKeysActOnlyAfterAClickInAChart)
{
    const FocusCase& c = GetParam();
    auto cv = keyChart();
    LTPublicData::sharedData().mouseLastClick = c.focus;
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    const double rate = cv->rate;
    cv->keyUp(c.key);
    // Either effect counts: Up and Down change `rate`, while period and comma post a product
    // notification. A row therefore says whether the key acted, not which of the effects it had.
    const bool changed = cv->rate != rate || nc.recordedNames().contains(NFCK_ChangeProductGreater)
                         || nc.recordedNames().contains(NFCK_ChangeProductLess);
    EXPECT_EQ(changed, c.acts);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChartKeysByFocus, ::testing::Values(
    FocusCase{105, Qt::Key_Up, true}, FocusCase{105, Qt::Key_Down, true}, FocusCase{105, Qt::Key_Period, true},
    FocusCase{105, Qt::Key_Comma, true}, FocusCase{101, Qt::Key_Up, false}, FocusCase{102, Qt::Key_Down, false},
    FocusCase{118, Qt::Key_Period, false}, FocusCase{0, Qt::Key_Comma, false}, FocusCase{105, Qt::Key_A, false}), TestSupport::CaseByFields());

TEST(ChartKeys, UpZoomsInOneStepAndARepeatedReleaseIsIgnored)
{
    auto cv = keyChart();
    LTPublicData::sharedData().mouseLastClick = 105;
    const double rate = cv->rate;
    // The second argument marks a release that comes from auto-repeat, as when a key is held down.
    // It must leave `rate` alone, so holding Up does not run through the zoom steps.
    cv->keyUp(Qt::Key_Up, true);
    EXPECT_DOUBLE_EQ(cv->rate, rate);
    cv->keyUp(Qt::Key_Up);
    EXPECT_NEAR(cv->rate, rate + 0.1, 1e-9);
}

TEST(ChartKeys, ArrowsStepTheCrosshairOnlyWhileItIsUp)
{
    auto cv = keyChart();
    LTPublicData::sharedData().mouseLastClick = 105;
    cv->keyUp(Qt::Key_Right);
    // -1 stands for no crosshair. The arrow must not turn it into an index, or a key press would
    // bring up a crosshair that nobody placed.
    EXPECT_EQ(cv->crossIdx, -1);
    // A mouse up in the pane puts the crosshair on a bar; from there Left goes one bar back, for
    // example from 150 to 149.
    cv->configMouseUp_CrossLine(QPointF(200, 120));
    const int idx = cv->crossIdx;
    cv->keyUp(Qt::Key_Left);
    EXPECT_EQ(cv->crossIdx, idx - 1);
}

TEST(ChartKeys, ReleasesTypedInTheChartsWindowReachItAfterAPressInIt)
{
    auto cv = keyChart();
    cv->show();
    QWidget other;
    other.show();
    // With the last click already set, the only thing missing for the first release is a press in
    // this chart, so that check cannot pass for another reason.
    LTPublicData::sharedData().mouseLastClick = 105;
    const double rate = cv->rate;
    // Sent to the native window rather than to keyUp, so this also covers the way a real release
    // takes to the chart.
    QTest::keyRelease(cv->windowHandle(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(cv->rate, rate) << "no press in this chart yet";
    // The press makes this chart the one keyChart() returns. From here on both conditions count:
    // the chart was pressed last, and the key was typed in its window.
    cv->mouseDown(QPointF(200, 120));
    EXPECT_EQ(LTChartView::keyChart(), cv.get());
    QTest::keyRelease(other.windowHandle(), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(cv->rate, rate) << "typed in another window";
    QTest::keyRelease(cv->windowHandle(), Qt::Key_Up);
    EXPECT_NEAR(cv->rate, rate + 0.1, 1e-9);
}

// The main chart and an order window's chart are both alive: one key steps one chart, the one of
// the window typed in that was pressed last.
TEST(ChartKeys, OneKeyActsOnTheChartPressedLastOnly)
{
    auto main = keyChart();
    auto second = keyChart();
    main->show();
    second->show();
    auto& nc = NotificationCenter::defaultCenter();
    nc.setRecording(true);
    // The count runs from the start of the recording and is not reset between cases, so each case
    // compares it with the number it started from.
    auto steps = [&] { return int(nc.recordedNames().count(NFCK_ChangeProductGreater)); };

    struct Case {
        LTChartView* pressed;
        LTChartView* typedIn;
        bool mainZooms, secondZooms;
    };
    // In the third case the chart pressed last and the window typed in differ. Then neither chart
    // may act: the key must not fall back to the chart of the window it was typed in.
    const Case cases[] = {{main.get(), main.get(), true, false},
                          {second.get(), second.get(), false, true},
                          {second.get(), main.get(), false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed == main.get() ? "main pressed" : "second pressed");
        c.pressed->mouseDown(QPointF(200, 120));
        const double mainRate = main->rate, secondRate = second->rate;
        const int stepped = steps();
        QTest::keyRelease(c.typedIn->windowHandle(), Qt::Key_Up);
        QTest::keyRelease(c.typedIn->windowHandle(), Qt::Key_Period);
        EXPECT_EQ(main->rate != mainRate, c.mainZooms);
        EXPECT_EQ(second->rate != secondRate, c.secondZooms);
        // Period is posted as a shared notification, so two charts handling the same key would
        // move two products on. The difference has to be 1 when a chart acts and 0 when none does.
        EXPECT_EQ(steps() - stepped, c.mainZooms || c.secondZooms ? 1 : 0) << "one product step per key";
    }
    nc.setRecording(false);
}

namespace {
// Makes a drawing with an ID of its own that is not added to the chart's canvas or to the store.
// Below, type 23 serves as the text, which keys do not delete, and 31 as a drawing they do.
DrawLineMoPtr drawing(uint type)
{
    auto mo = std::make_shared<DrawLineMo>();
    mo->ID = DrawLineMo::nextID();
    mo->drawType = type;
    mo->code = QStringLiteral("EURUSD");
    mo->klineType = QStringLiteral("min1");
    return mo;
}
} // namespace

TEST(ChartKeys, DeleteRemovesTheEditedDrawingButNotAText)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    DrawEditWindow* editor = cv->editWin();
    int deletes = 0;
    // Replaces the editor's delete action with a counter, so the checks see whether the key asked
    // for a delete without removing anything.
    editor->setDeleteAction([&] { ++deletes; });
    editor->setMo(drawing(23));
    editor->showAction();
    // The chart has not been shown, so isVisible() can be false for an editor inside it.
    // !isHidden() still tells that showAction opened it.
    ASSERT_TRUE(editor->isVisible() || !editor->isHidden());
    // Delete and Escape act whatever was clicked last.
    LTPublicData::sharedData().mouseLastClick = 101;
    cv->keyUp(Qt::Key_Delete);
    EXPECT_EQ(deletes, 0);
    editor->setMo(drawing(31));
    // Backspace is used here and Delete above, so both keys are known to reach the delete code.
    // The editor is the same one; only the type of its drawing changed from 23 to 31.
    cv->keyUp(Qt::Key_Backspace);
    EXPECT_EQ(deletes, 1);

    // Typing in a field never deletes a drawing.
    QLineEdit field;
    field.show();
    field.activateWindow();
    // A widget gets the application's focus only in an active window. Without the wait,
    // focusWidget() might not yet be the field, and the key would be treated as typed in the
    // chart.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    field.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &field);
    cv->keyUp(Qt::Key_Delete);
    EXPECT_EQ(deletes, 1);
}

TEST(ChartKeys, EscapeCancelsTheToolOnlyWhileThePaletteShows)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    cv->show();
    // drawWin() makes the palette on first use without showing it. The first Escape therefore
    // meets a palette that exists but is hidden, and must not cancel anything.
    DrawNewWindow* palette = cv->drawWin();
    int cancels = 0;
    palette->setCancelDrawAction([&] { ++cancels; });
    cv->keyUp(Qt::Key_Escape);
    EXPECT_EQ(cancels, 0);
    palette->showAction();
    ASSERT_TRUE(palette->isVisible());
    cv->keyUp(Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
}

TEST(ChartKeys, FastZoomNotificationZoomsByItsFlag)
{
    auto cv = keyChart();
    const double rate = cv->rate;
    // The flag picks the direction: true adds 0.1 to `rate`, false takes it off again, which
    // brings it back to the starting value.
    NotificationCenter::defaultCenter().post(NFCK_Fast_KChart_Zoom, true);
    EXPECT_NEAR(cv->rate, rate + 0.1, 1e-9);
    NotificationCenter::defaultCenter().post(NFCK_Fast_KChart_Zoom, false);
    EXPECT_NEAR(cv->rate, rate, 1e-9);
}

// ---------------------------------------------------------------- drawing hosting

TEST(ChartDrawing, PointerIconFollowsTheChosenTool)
{
    // Type 0 gives an empty name, so no icon. Several types may share a picture, as 36 and 63 do
    // here.
    struct Case { uint type; const char* image; };
    const Case cases[] = {{0, ""}, {10, "draw_line_1"}, {12, "draw_line_3-2"}, {23, "draw_line_4"}, {31, "draw_line_3"},
                          {35, "draw_line_3-1"}, {60, "draw_line_3-3"}, {65, "draw_line_3-7"}, {67, "draw_line_5"},
                          {100, "draw_line_5-1"}, {101, "draw_line_5-2"}, {36, "draw_line_2"}, {63, "draw_line_2"}};
    for (const Case& c : cases) EXPECT_EQ(LTChartView::mouseIconName(c.type), QString::fromLatin1(c.image)) << c.type;
}

TEST(ChartDrawing, CanvasCoversThePricePaneBelowItsHeader)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    DrawLineView* canvas = cv->drawLineView();
    // The canvas starts below the header, stops before the price column and leaves out the time
    // line. With mainH 400, timeH 20 and toolBarH 30 it would be 350 high.
    EXPECT_EQ(canvas->geometry(), QRectF(0, cv->toolBarH, cv->vw - cv->priceW, cv->mainH - cv->timeH - cv->toolBarH).toRect());
    EXPECT_EQ(canvas->code(), QStringLiteral("EURUSD"));
    EXPECT_EQ(canvas->klineType(), cv->kLineTypeStr);
    cv->changeNumberType(0);
    // The right side is worked out again from the current fields, so if a new pane count changes
    // mainH, the canvas has to follow.
    EXPECT_EQ(canvas->height(), int(cv->mainH - cv->timeH - cv->toolBarH));
}

TEST(ChartDrawing, LoggedOutReloadLeavesNoPaletteNoEditorAndAnEmptyCanvas)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    // Both windows are made first, so the null results below show that the reload removed them and
    // not that they were never there.
    cv->drawWin();
    cv->editWin();
    LTUser::setUserId(QString());
    CurrentUser::forgetUserId();  // the user id is read through its cache, as after a real logout
    cv->reloadDrawLineInfos();
    // The check has to use the IfMade getters: drawWin() and editWin() would make the windows
    // again and could not show that they are gone.
    EXPECT_EQ(cv->drawWinIfMade(), nullptr);
    EXPECT_EQ(cv->editWinIfMade(), nullptr);
    EXPECT_TRUE(cv->drawLineView()->drawInfos().empty());
}

// The editor works on the drawing it was opened for: another product hides it, so a clone or a
// delete cannot reach the new product's drawings, and no text stays selected.
TEST(ChartDrawing, AProductSwitchHidesTheEditorAndItsMenuAndClearsTheSelectedText)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    cv->show();
    DrawEditWindow* editor = cv->editWin();
    editor->setMo(drawing(23));
    editor->showAction();
    cv->drawLineView()->setCurFontLayerId(editor->mo()->ID);
    cv->rightMouseDown(QPointF(300, 150));
    // The pointer is tested first because the menu is made on demand and the getter gives null
    // until then.
    ASSERT_TRUE(cv->drawRightMouseViewIfMade() && cv->drawRightMouseViewIfMade()->isVisible());

    // Giving the chart the product it already shows must not count as a switch, or setting the
    // same product again would close the editor during an edit.
    cv->configMO(product(QStringLiteral("EURUSD")));
    EXPECT_TRUE(editor->isVisible()) << "the same product keeps the editor";
    cv->configMO(product(QStringLiteral("XAUUSD")));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(cv->drawRightMouseViewIfMade()->isVisible());
    EXPECT_TRUE(cv->drawLineView()->curFontLayerId().isEmpty());
    EXPECT_FALSE(cv->drawLineView()->isEditing());
}

// The drawing right-click menu acts on the editor's drawing: it goes whenever the editor goes.
TEST(ChartDrawing, TheDrawingMenuHidesWithTheEditor)
{
    LTUser::setUserId(QStringLiteral("u1"));
    struct Case {
        const char* name;
        std::function<void(LTChartView&)> act;
    };
    const Case cases[] = {
        {"editor delete", [](LTChartView& cv) { cv.editWin()->deleteAction(); }},
        {"hide all", [](LTChartView& cv) { cv.drawWin()->eyeDrawAction(false); }},
        {"delete all", [](LTChartView& cv) {
             cv.drawWin()->deleteDrawAction();
             // Delete all asks for confirmation first. The test finds the visible confirm window
             // among the shared windows and runs its `sureBlock`, since nothing is deleted or
             // hidden until the user agrees.
             for (const auto& w : LTPublicData::sharedData().winArr)
                 if (auto* confirm = qobject_cast<ConfirmOrderWindow*>(w.data()); confirm && confirm->isVisible()) {
                     confirm->sureBlock();
                     confirm->hideAction();
                 }
         }},
        {"end of editing", [](LTChartView& cv) {
             // No edit was started with the mouse, so the editing state is set by hand to give
             // endEditLayer something to end.
             cv.drawLineView()->setIsEditing(true);
             cv.endEditLayer();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new chart, because the previous one has left its editor and menu
        // hidden.
        auto cv = keyChart();
        cv->show();
        DrawEditWindow* editor = cv->editWin();
        editor->setMo(drawing(31));
        editor->showAction();
        cv->rightMouseDown(QPointF(300, 150));
        LTBaseView* menu = cv->drawRightMouseViewIfMade();
        ASSERT_TRUE(menu && menu->isVisible());
        c.act(*cv);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_FALSE(menu->isVisible());
    }
}

TEST(ChartDrawing, ADrawingListIsTakenOnlyForTheKeyAskedFor)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    const QString key = cv->drawKey();
    const QString set = QStringLiteral("{\"checksum\":1,\"ver\":1,\"drawInfos\":[]}");
    // Builds a successful reply with a single entry. Its drawKey can differ from the key that was
    // asked for, which is what the calls below vary.
    auto reply = [&](const QString& drawKey) {
        const QVariantList data{QVariantMap{{QStringLiteral("drawKey"), drawKey}, {QStringLiteral("drawData"), set}}};
        return LTResponse::responseWithDict(QVariantMap{{QStringLiteral("success"), true}, {QStringLiteral("errorCode"), QStringLiteral("0")},
                                                        {QStringLiteral("data"), data}});
    };
    const QString other = DrawLineManager::drawKeyWithCode(QStringLiteral("GBPUSD"), cv->kLineTypeStr);
    cv->configDrawListReply(key, reply(other));
    // A key with nothing stored gives an invalid value, and toInt() turns that into 0. So 0 means
    // the reply was not taken, and the `ver` of 1 from the set means it was.
    EXPECT_EQ(DrawLineManager::sharedData().drawDataWithKey(other).value(QStringLiteral("ver")).toInt(), 0);
    // Here the asked and the returned key agree, so the match alone would let it in. A key of this
    // form has to be refused all the same.
    cv->configDrawListReply(QStringLiteral("../x"), reply(QStringLiteral("../x")));
    EXPECT_EQ(DrawLineManager::sharedData().drawDataWithKey(QStringLiteral("../x")).value(QStringLiteral("ver")).toInt(), 0);
    cv->configDrawListReply(key, reply(key));
    EXPECT_EQ(DrawLineManager::sharedData().drawDataWithKey(key).value(QStringLiteral("ver")).toInt(), 1);
}

// ---------------------------------------------------------------- whole-indicator switches

TEST(ChartIndicatorSwitch, AnUnsetLineCountsAsOnAndTheSwitchWritesEveryLine)
{
    LTUser::setUserId(QStringLiteral("u1"));
    // Nothing is stored for this user yet, and a missing value counts as on.
    EXPECT_TRUE(WindowCenter::StockSettingWindow_allEnableFlagWithType(100));
    WindowCenter::StockSettingWindow_allEnableWithType(100, false);
    EXPECT_FALSE(WindowCenter::StockSettingWindow_allEnableFlagWithType(100));
    // Only that indicator and only this user.
    EXPECT_TRUE(WindowCenter::StockSettingWindow_allEnableFlagWithType(101));
    // The user id is the last part of the key. The same key without it must stay unset, or one
    // user's switch would change another's lines.
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_ENABLE_MA_N4_u1")), QVariant(false));
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_ENABLE_MA_N4")).isValid());
    // One line switched on is enough for the whole indicator to count as on, although every other
    // line is still off. The flag turns false only when all its lines are off.
    NSUserDefaults_LT::lt_setObj(1, QStringLiteral("UDK_ENABLE_MA_N2_u1"));
    EXPECT_TRUE(WindowCenter::StockSettingWindow_allEnableFlagWithType(100));
    // An unknown type has no lines that could count as on, so it reads as off, unlike a known
    // indicator with nothing stored.
    EXPECT_FALSE(WindowCenter::StockSettingWindow_allEnableFlagWithType(999));
}

TEST(ChartIndicatorSwitch, PaneSwitchesTurnTheirIndicatorOffAndRedraw)
{
    LTUser::setUserId(QStringLiteral("u1"));
    auto cv = keyChart();
    cv->changeNumberType(2);
    cv->showViceInd(false);
    // The switch writes by indicator type, not by pane. `viceTyp2` stays on because the second
    // type is a different one.
    EXPECT_FALSE(WindowCenter::StockSettingWindow_allEnableFlagWithType(cv->viceTyp));
    EXPECT_TRUE(WindowCenter::StockSettingWindow_allEnableFlagWithType(cv->viceTyp2));
    cv->showViceInd(true);
    EXPECT_TRUE(WindowCenter::StockSettingWindow_allEnableFlagWithType(cv->viceTyp));
    cv->showMainInd2(false);
    EXPECT_FALSE(WindowCenter::StockSettingWindow_allEnableFlagWithType(cv->mainTyp));
}

TEST(ChartIndicatorSwitch, SettingsButtonOpensThenClosesTheWindowAndTheMenuEntryAlwaysOpens)
{
    auto cv = keyChart();
    LTChartTool* tool = cv->viceTool();
    WindowCenter::clearOpened();
    // The same call opens and closes: the first one opens the window and selects the button, the
    // second undoes both.
    tool->showSettingWindow();
    EXPECT_TRUE(tool->setBtnSelected());
    EXPECT_TRUE(WindowCenter::StockSettingWindow_shown(tool->settingWindow()));
    EXPECT_EQ(WindowCenter::opened().back().args.value(QStringLiteral("type")).toInt(), tool->curType);
    tool->showSettingWindow();
    EXPECT_FALSE(tool->setBtnSelected());
    EXPECT_FALSE(WindowCenter::StockSettingWindow_shown(tool->settingWindow()));
    tool->showSettingWindow();
    // The window is already open from the call above. A toggle would close it here, while the menu
    // entry has to leave it open.
    tool->menu_showSettingWindow();
    EXPECT_TRUE(WindowCenter::StockSettingWindow_shown(tool->settingWindow()));
    // A change applied in the window reaches the chart at once.
    int updates = 0;
    // Takes the place of the tool's own callback, so the test counts the update instead of having
    // the chart carry it out.
    tool->updateBlock = [&] { ++updates; };
    WindowCenter::StockSettingWindow_applied(tool->settingWindow());
    EXPECT_EQ(updates, 1);
}
