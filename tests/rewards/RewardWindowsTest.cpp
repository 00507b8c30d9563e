// The sign-in result windows, the day icons, the task rows and the dream-number and notice windows:
// their layout by content, their buttons and how they look in both themes.
#include "foundation/Shorthands.h"
#include "support/CaseNames.h"
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LotteryListMO.h"
#include "model/PlanPrizeMO.h"
#include "model/SnatchDreamMo.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "rewards/AnswerItemTaskView.h"
#include "rewards/CheckInListNewMO.h"
#include "rewards/CheckInResultNewWin.h"
#include "rewards/CheckInTaskWin.h"
#include "rewards/DPNAlertView.h"
#include "rewards/MyDreamNumAlert.h"
#include "rewards/RDNCell.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "rewards/SignIconsNewView.h"
#include "rewards/TaskMo.h"
#include "rewards/TaskStepListView.h"
#include "rewards/TaskViewCell.h"
#include "shell/SchemeCenter.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseView.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQLabel.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace NSView_SaveImg;

namespace {


// The texts count from 1, so rewards(2) gives "$1" and "$2", each with markup to exercise the rich
// labels. A count of 0 gives an empty list, which the windows treat as "no rewards".
QVariantList rewards(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i) out.append(QVariantMap{{"rewardText", QStringLiteral("<b>$%1</b> credit").arg(i + 1)}});
    return out;
}

// Each pair is a button type and its link. The caption number comes from the size of the list so
// far, so the first is "Follow-up 1".
QVariantList buttons(const QList<QPair<int, QString>>& list)
{
    QVariantList out;
    for (const auto& [type, link] : list)
        out.append(QVariantMap{{"buttonText", QStringLiteral("Follow-up %1").arg(out.size() + 1)}, {"buttonType", type}, {"protocol", link}});
    return out;
}

// Only the first day has state 1. The date 0 marks every day as undated, which keeps the layout
// tests independent of the day they run on.
QVariantList rewardWindowsDays(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i) out.append(QVariantMap{{"day", i + 1}, {"signStatus", i == 0 ? 1 : 0}, {"date", 0}});
    return out;
}

// Child rectangles of a view in its own coordinates, in the order they were made.
QList<QRectF> childFrames(QWidget* view)
{
    QList<QRectF> out;
    // Only direct children are taken: deeper widgets have positions relative to their own parent
    // and could not be compared with these.
    for (QWidget* c : view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) out.append(frame(c));
    return out;
}

// Language and theme are shared by the whole process. SetUp gives every test English, so a test
// that ends in another language does not disturb the next one here, and TearDown brings back the
// day theme even after a failed assertion left a test early.
class RewardWindows : public ::testing::Test {
protected:
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
    void TearDown() override { DayNightThemeManager::sharedData().setIsDay(true); }

    // The theme must change before recolour runs, because the views read their colours from the
    // current theme. The caller passes recolour since some windows also need their contents filled
    // in again. One picture is saved per theme, ending in _day or _night.
    void shootBoth(QWidget* w, const QString& name, const std::function<void()>& recolour)
    {
        for (bool day : {true, false}) {
            DayNightThemeManager::sharedData().changeTheme(day);
            recolour();
            TestSupport::saveScreenshot(w, name + (day ? QStringLiteral("_day") : QStringLiteral("_night")));
        }
        DayNightThemeManager::sharedData().changeTheme(true);
    }
};

// ---------------------------------------------------------------- day icons

TEST_F(RewardWindows, NineDaysGoOnInASecondRowTwelveBelowTheFirst)
{
    // The row is 348 wide, which is exactly eight columns of 42 plus 12. A ninth day therefore
    // adds no width but goes into a new row.
    SignIconsNewView row(QRectF(0, 0, 348, 72));
    row.setListMO(CheckInListNewMO::objWithDict(QVariantMap{{"signRecordList", rewardWindowsDays(9)}}));
    EXPECT_DOUBLE_EQ(row.normalViewW, 42 * 8 + 12);
    // The icon of day index i carries the tag 1068 + i, so the ninth is 1068 + 8. The tests find
    // icons only through these tags.
    QWidget* first = viewWithTag(row.normalView, 1068);
    QWidget* eighth = viewWithTag(row.normalView, 1068 + 7);
    QWidget* ninth = viewWithTag(row.normalView, 1068 + 8);
    ASSERT_TRUE(first && eighth && ninth);
    EXPECT_EQ(lt_x(ninth), lt_x(first)) << "column 0";
    // From the bottom of one icon row to the top of the next is 27: the gap of 12, then 15 for the
    // label above the icon.
    EXPECT_EQ(lt_y(ninth), lt_yh(first) + 12 + 12 + 3) << "its label starts 12 below the first row's icons";
    // No connector follows the eighth icon: the only views right of it are none.
    for (const QRectF& r : childFrames(row.normalView))
        EXPECT_FALSE(r.height() == 2 && r.x() > lt_right(eighth)) << "a connector after the last column";
    // The container ends with the last icon, so its height follows the number of rows.
    EXPECT_EQ(lt_h(row.normalView), lt_yh(ninth));

    // Index 16 is 2 * 8, so it is column 0 of the third row. The icons are looked up again after
    // the refill, as setListMO may have replaced those found before.
    row.setListMO(CheckInListNewMO::objWithDict(QVariantMap{{"signRecordList", rewardWindowsDays(17)}}));
    QWidget* seventeenth = viewWithTag(row.normalView, 1068 + 16);
    ASSERT_TRUE(seventeenth);
    EXPECT_EQ(lt_y(seventeenth), lt_yh(viewWithTag(row.normalView, 1068 + 8)) + 12 + 12 + 3) << "a third row goes below the second";
}

TEST_F(RewardWindows, ThreeDaysAreCentredAndNoneLeaveTheRowThirtyHigh)
{
    SignIconsNewView row(QRectF(0, 0, 348, 72));
    // Three columns take 42 * 3 + 12 = 138, and the remaining 210 is split evenly, so the days
    // start at x 105.
    row.setListMO(CheckInListNewMO::objWithDict(QVariantMap{{"signRecordList", rewardWindowsDays(3)}}));
    EXPECT_DOUBLE_EQ(row.normalViewW, 138);
    EXPECT_DOUBLE_EQ(row.normalViewX, (348 - 138) / 2.0);
    // The same view is emptied after showing three days. The search also goes into nested widgets,
    // so the old icons must be detached at once; a child merely waiting for a later deletion would
    // still be counted.
    row.setListMO(CheckInListNewMO::objWithDict(QVariantMap{}));
    EXPECT_EQ(lt_h(row.normalView), 30);
    EXPECT_EQ(row.normalView->findChildren<QWidget*>().size(), 0);
}

TEST_F(RewardWindows, DayPlaceholdersFollowStateAndTheme)
{
    struct P { qint64 status; bool day; const char* name; };
    // The state picks the name and the night theme puts "b_" in front. States 2 and 0 carry the
    // day number, while state 1 uses signH_1 even for day 3. An unknown state such as 7 gives the
    // bare day number without a prefix.
    for (const P p : {P{2, true, "signD_3"}, P{2, false, "b_signD_3"}, P{1, true, "signH_1"}, P{1, false, "b_signH_1"},
                      P{0, true, "signN_3"}, P{7, false, "3"}}) {
        const auto d = CheckInListItemMO::objWithDict(QVariantMap{{"day", 3}, {"signStatus", p.status}});
        EXPECT_EQ(SignIconsNewView::placeholderName(*d, p.day), QLatin1String(p.name));
    }
    // Every state gets a picture while the day's image loads: its artwork, or its day number
    // drawn for a state without artwork, never a missing image.
    Resources::clearMissedImages();
    for (const qint64 status : {0, 1, 2, 7}) {
        const auto d = CheckInListItemMO::objWithDict(QVariantMap{{"day", 3}, {"signStatus", status}});
        for (const bool day : {true, false}) {
            const QImage image = SignIconsNewView::placeholderImage(*d, day);
            EXPECT_FALSE(image.isNull()) << status;
            // The size is compared after dividing by the pixel ratio of the image, so a 60 x 60
            // picture with ratio 2 also counts as 30 x 30. The loop below walks the raw pixels
            // instead.
            EXPECT_EQ(image.deviceIndependentSize(), QSizeF(30, 30)) << status;
            // A fully transparent image would pass the null and size checks, so one pixel with
            // some opacity is required. The search stops at the first one.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x) drawn = qAlpha(image.pixel(x, y)) > 0;
            EXPECT_TRUE(drawn) << "state " << status << " shows something";
        }
    }
    // State 7 matters most here: its name "3" has to be drawn as a number and not requested as a
    // picture.
    EXPECT_TRUE(Resources::missedImages().isEmpty()) << Resources::missedImages().join(u',').toStdString();
}

// ---------------------------------------------------------------- result windows

struct RewardAreaCase { int rewards; double above; double between; double below; };
// WithParamInterface adds only the parameters. TestWithParam would bring in ::testing::Test a
// second time beside the one from RewardWindows.
class ResultRewards : public RewardWindows, public ::testing::WithParamInterface<RewardAreaCase> {};

TEST_P(ResultRewards, RewardLinesArePaddedByTheirCount)
{
    const auto c = GetParam();
    CheckInResultNewWin win(QRectF(0, 0, 330, 183));
    win.setMo(CheckInResultNewMo::objWithDict(QVariantMap{{"detailModelList", rewards(c.rewards)}}));
    const auto items = childFrames(win.rewardView);
    ASSERT_EQ(items.size(), c.rewards);
    // Without rewards the area keeps a fixed height of 48, and without buttons their area
    // collapses to 0. The window then ends 12 below the bottom label.
    if (c.rewards == 0) {
        EXPECT_EQ(lt_h(win.rewardView), 48);
        EXPECT_EQ(lt_h(win.btnView), 0);
        EXPECT_EQ(win.height(), win.titleBarH + lt_yh(win.btmLab) + 12);
        return;
    }
    // One line has 24 above and 30 below. Three lines move closer together: 18 above, 6 between
    // them, 24 below. For a single line the loop does not run, so its "between" value is not used.
    EXPECT_EQ(items.first().y(), c.above);
    // These are QRectF values, whose bottom() is y + height, so the gap needs no correction by 1
    // as it would with QRect.
    for (int i = 1; i < items.size(); ++i) EXPECT_EQ(items.at(i).y() - items.at(i - 1).bottom(), c.between);
    EXPECT_EQ(lt_h(win.rewardView) - items.last().bottom(), c.below);
}
INSTANTIATE_TEST_SUITE_P(Counts, ResultRewards,
                         ::testing::Values(RewardAreaCase{0, 0, 0, 0}, RewardAreaCase{1, 24, 0, 30}, RewardAreaCase{3, 18, 6, 24}), TestSupport::CaseByFields());

TEST_F(RewardWindows, AMiddleTextRetitlesTheResultAndSurvivesALanguageChange)
{
    CheckInResultNewWin win(QRectF(0, 0, 330, 183));
    // The middle text does two things: it switches the window title to LSK_12_55 and makes midLab
    // visible, which pushes the rewards to 12 below it.
    win.setMo(CheckInResultNewMo::objWithDict(QVariantMap{{"middleText", "Well <b>done</b>"}, {"detailModelList", rewards(1)},
                                                          {"buttonList", buttons({{1, "https://example.test/a"}})}}));
    EXPECT_EQ(win.winTitle, lsk("LSK_12_55"));
    EXPECT_FALSE(win.midLab->isHidden());
    EXPECT_EQ(lt_y(win.rewardView), lt_yh(win.midLab) + 12);
    WQLanguage::setLanguage(QStringLiteral("de"));
    // lsk is read again after the switch, so the title must be the German text of the same key. A
    // changeLanguage that fell back to the usual title would lose the choice made in setMo.
    win.changeLanguage();
    EXPECT_EQ(win.winTitle, lsk("LSK_12_55"));
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

// "opened" is "web" when a web window is expected and empty otherwise; "dispatched" tells whether
// the in-app link must post the notification that selects the recharge tab.
struct LinkCase { const char* link; const char* opened; bool dispatched; };
class ResultButtons : public RewardWindows, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(ResultButtons, AButtonOpensWebPagesOrScreensAndAlwaysCloses)
{
    // Opened windows and posted notifications are recorded globally, so what earlier tests left
    // there is cleared before the button is pressed.
    WindowCenter::clearOpened();
    NotificationCenter::defaultCenter().setRecording(true);
    NotificationCenter::defaultCenter().clearRecorded();
    // Closing may delete the window. The QPointer then turns null, which is why the check below
    // accepts a deleted window as well as a hidden one.
    QPointer<CheckInResultNewWin> win = new CheckInResultNewWin(QRectF(0, 0, 330, 183));
    win->setMo(CheckInResultNewMo::objWithDict(QVariantMap{{"buttonList", buttons({{1, QLatin1String(GetParam().link)}})}}));
    win->showAction();
    win->btnAction(0);
    // Only the https link opens a web page, and only the app's own scheme is dispatched. The ftp
    // link and the empty one do neither, yet the window still has to close.
    EXPECT_EQ(WindowCenter::openedNames().contains(QStringLiteral("WebWindow")), QString(GetParam().opened) == u"web");
    EXPECT_EQ(NotificationCenter::defaultCenter().recordedNames().contains(NFCK_SelTab_Recharge), GetParam().dispatched);
    EXPECT_TRUE(!win || !win->showing) << "the window closes";
    win->btnAction(5);  // no such button: nothing
    if (win) delete win.data();
}
INSTANTIATE_TEST_SUITE_P(Links, ResultButtons,
                         ::testing::Values(LinkCase{"https://example.test/offer", "web", false}, LinkCase{"zelmar://cashin", "", true},
                                           LinkCase{"ftp://example.test/file", "", false}, LinkCase{"", "", false}), TestSupport::CaseByFields());

TEST_F(RewardWindows, TaskWindowRowsAreSixtySixApartInABoxOfAtLeast153)
{
    struct BoxCase { int rows; double box; };
    // Rows start 66 apart and the last one needs only its own 60: three rows take 66 * 2 + 60 =
    // 192. Two rows would take 126 and none 0, so both are raised to the minimum of 153.
    for (const BoxCase c : {BoxCase{2, 153}, BoxCase{3, 192}, BoxCase{0, 153}}) {
        CheckInTaskWin win(QRectF(0, 0, 330, 183));
        QList<QPair<int, QString>> list;
        // The first row is a trading one (type 5) and the others are plain, so the spacing is
        // checked across both kinds.
        for (int i = 0; i < c.rows; ++i) list.append({i == 0 ? 5 : 1, QStringLiteral("zelmar://deposit")});
        win.setMo(CheckInResultNewMo::objWithDict(QVariantMap{{"middleText", "Do a task to double it"}, {"buttonList", buttons(list)}}));
        EXPECT_EQ(lt_h(win.taskBox), c.box) << c.rows;
        for (int i = 0; i < c.rows; ++i) {
            ASSERT_TRUE(win.row(i));
            EXPECT_EQ(lt_y(win.row(i)), 66 * i);
        }
        EXPECT_EQ(win.height(), win.titleBarH + lt_yh(win.taskBox) + 24);
    }
}

TEST_F(RewardWindows, ATradingButtonRowShowsItsTextBesideTheTradesButton)
{
    AnswerItemTaskView trade(QRectF(0, 0, 294, 60));
    // Type 5 splits the row: the received text goes to the label on the left and the button takes
    // its fixed caption from the language table.
    trade.setTaskmo(CheckInBtnsMo::objWithDict(QVariantMap{{"buttonType", 5}, {"buttonText", "Trade 1 lot"}}));
    EXPECT_EQ(trade.titleLab()->text(), QStringLiteral("Trade 1 lot"));
    EXPECT_EQ(trade.taskBtn()->title(), lsk("LSK_2_88"));
    // The button is resized to its caption, so it has to be moved as well to keep its right edge
    // at 282. The label then gives way and ends 9 before the button, whatever width the caption
    // needed.
    EXPECT_EQ(lt_right(trade.taskBtn()), 294 - 12) << "the fitted button keeps its right margin";
    EXPECT_EQ(lt_right(trade.titleLab()), lt_x(trade.taskBtn()) - 9);
    AnswerItemTaskView plain(QRectF(0, 0, 294, 60));
    // For another type the received text is the button caption itself, and the label stays empty
    // so that the text is not shown twice.
    plain.setTaskmo(CheckInBtnsMo::objWithDict(QVariantMap{{"buttonType", 1}, {"buttonText", "Open"}}));
    EXPECT_EQ(plain.titleLab()->text(), QString());
    EXPECT_EQ(plain.taskBtn()->title(), QStringLiteral("Open"));
}

TEST_F(RewardWindows, Pictures_ResultAndTaskWindowsInBothThemes)
{
    auto result = std::make_unique<CheckInResultNewWin>(QRectF(0, 0, 330, 183));
    result->setMo(CheckInResultNewMo::objWithDict(QVariantMap{{"detailModelList", rewards(2)},
                                                             {"buttonList", buttons({{1, "https://example.test"}})},
                                                             {"toDayText", "Come back tomorrow for <b>$1</b>"}}));
    // After the recolour the window is filled again from its own record, so that the contents made
    // by setMo are rebuilt with the colours of the current theme.
    shootBoth(result.get(), QStringLiteral("rewards_signin_result"), [&] { result->changeThemeColor(); result->setMo(result->mo); });
    auto task = std::make_unique<CheckInTaskWin>(QRectF(0, 0, 330, 183));
    // The three types 5, 4 and 1 put different kinds of row into one picture, with the box above
    // its minimum height.
    task->setMo(CheckInResultNewMo::objWithDict(QVariantMap{{"middleText", "Trade or deposit today to double your reward."},
                                                           {"buttonList", buttons({{5, "zelmar://trade"}, {4, "zelmar://trade"}, {1, "zelmar://deposit"}})}}));
    shootBoth(task.get(), QStringLiteral("rewards_signin_task"), [&] { task->changeThemeColor(); task->setMo(task->mo); });
}

// ---------------------------------------------------------------- task rows

TEST_F(RewardWindows, SubStepRowsSitAt8And35And62WithTheirMarks)
{
    TaskViewCell cell(QRectF(0, 0, 360, 72));
    const auto task = TaskMo::objWithDict(QVariantMap{
        {"taskStatus", 1}, {"showType", 2}, {"taskName", "Combined"},
        {"combinationList", QVariantList{QVariantMap{{"taskStatus", 0}, {"taskName", "a"}}, QVariantMap{{"taskStatus", 1}, {"taskName", "b"}},
                                         QVariantMap{{"taskStatus", 3}, {"taskName", "c"}}}}});
    // The cell gets its full height of 168 before it is bound, since the sub-step list starts at
    // 72, right below the normal row, and needs the room.
    cell.resize(360, int(TaskViewCell::cellH(task)));
    cell.bindData(task);
    ASSERT_TRUE(cell.hasStepListView());
    TaskStepListView* steps = cell.stepListView();
    EXPECT_EQ(lt_y(steps), 72);
    // Sub-step rows carry the tags 110, 111 and 112 and stand 27 apart after a top margin of 8.
    for (int i = 0; i < 3; ++i) {
        QWidget* r = viewWithTag(steps, 110 + i);
        ASSERT_TRUE(r);
        EXPECT_EQ(lt_y(r), 8 + 27 * i);
    }
    // The mark follows the status of the sub-step: "a" has 0 and gets the check, "b" has 1 and
    // gets the circle.
    EXPECT_EQ(steps->markNameOfRow(0), QStringLiteral("task_sub_check"));
    EXPECT_EQ(steps->markNameOfRow(1), QStringLiteral("P_CBox_Circle"));
    // The go button leads to the first sub-step in progress.
    NotificationCenter::defaultCenter().setRecording(true);
    NotificationCenter::defaultCenter().clearRecorded();
    // Sub-step "b" is the first with status 1; "a" before it has 0 and is passed over. Its link is
    // set after bindData, so the cell must read the shared record when the button is pressed
    // rather than keep an earlier copy of the link.
    task->combinationList[1]->pcLinkUrl = QStringLiteral("zelmar://cashin");
    int went = 0;
    cell.goTask = [&] { ++went; };
    cell.rightBtnAction();
    EXPECT_TRUE(NotificationCenter::defaultCenter().recordedNames().contains(NFCK_SelTab_Recharge)) << "the in-app link is followed";
    EXPECT_EQ(went, 1);

    // A shorter list removes the rows beyond it.
    task->combinationList.removeLast();
    // Binding again reuses the same list view, so the row with tag 112 has to be taken out
    // explicitly, or the removed sub-step would stay on screen.
    cell.bindData(task);
    EXPECT_FALSE(viewWithTag(steps, 112));
}

TEST_F(RewardWindows, AClaimedRowShowsTheTickAndItsButtonDoesNothing)
{
    TaskViewCell cell(QRectF(0, 0, 360, 72));
    // The bar flag, showType 2 and a sub-step are all present, so nothing but the status 2 can be
    // what hides both the bar and the list.
    const auto task = TaskMo::objWithDict(QVariantMap{{"taskStatus", 2}, {"showBarFlag", true}, {"showType", 2}, {"rewardValue", "3"},
                                                      {"combinationList", QVariantList{QVariantMap{}}}});
    int claims = 0;
    cell.completeTaskAction = [&](const std::shared_ptr<TaskMo>&) { ++claims; };
    cell.bindData(task);
    EXPECT_EQ(cell.rightBtn()->title(), lsk("LSK_11_10"));
    EXPECT_FALSE(cell.rightBtn()->image().isNull());
    EXPECT_FALSE(cell.hasStepView());
    EXPECT_FALSE(cell.hasStepListView());
    EXPECT_EQ(cell.creditLab()->textColor(), DayNightThemeManager::sharedData().Light_Title());
    cell.rightBtnAction();
    EXPECT_EQ(claims, 0);
    // The same record goes back to status 0, and now one press runs completeTaskAction exactly
    // once. This shows that the callback was connected all along and that the status held it back
    // before.
    task->taskStatus = 0;
    cell.bindData(task);
    cell.rightBtnAction();
    EXPECT_EQ(claims, 1);
}

TEST_F(RewardWindows, TaskButtonsFitTheirTitleOrCutItWithATooltipAndTheNameStopsBeforeThem)
{
    const char* const codes[] = {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"};
    // The button's title by task status: 0 claim, 1 go, 2 claimed (with a tick).
    const char* const keys[] = {"LSK_11_9", "LSK_11_11", "LSK_11_10"};
    TaskViewCell cell(QRectF(0, 0, 360, 72));
    cell.show();
    for (const char* code : codes) {
        WQLanguage::setLanguage(QLatin1String(code));
        for (int status : {0, 1, 2}) {
            // One cell serves all 27 combinations of language and status. Whatever a long title
            // left behind, such as its tooltip or a narrower label, must therefore be reset when a
            // shorter one follows.
            cell.bindData(TaskMo::objWithDict(QVariantMap{{"taskStatus", status}, {"taskName", "Make your first deposit"}}));
            const LTPushButton* b = cell.rightBtn();
            const QString full = WQLanguage::ltLocalizedStr(QLatin1String(keys[status]));
            // The title needs 12 of padding, and a claimed task another 16 for its tick. A claimed
            // button has thus 28 less than its width for the text.
            const double extra = 12 + (status == 2 ? 16 : 0);
            // Measures the title as shown, which may already be cut. The half pixel below allows
            // for rounding the fractional text width to a whole button width.
            const double textW = QFontMetricsF(b->font()).horizontalAdvance(b->title());
            EXPECT_LE(textW + extra, b->width() + 0.5) << code << " status " << status << ": " << b->title().toStdString();
            // A title shown in full must have no tooltip; a cut one must offer the complete text
            // there, or the user could not read it.
            if (b->title() == full) EXPECT_TRUE(b->toolTip().isEmpty()) << code << " status " << status;
            else EXPECT_EQ(b->toolTip(), full) << code << " status " << status;
            // A wider button grows to the left: its right edge stays 9 from the edge of the
            // content. The name and the credit line must then end at least 8 before it.
            EXPECT_DOUBLE_EQ(b->geometry().right() + 1, cell.contentView()->width() - 9) << code;
            EXPECT_LE(cell.titleLab()->geometry().right() + 1, b->geometry().left() - 8) << code << " status " << status;
            EXPECT_LE(cell.creditLab()->geometry().right() + 1, b->geometry().left() - 8) << code << " status " << status;
        }
    }
    WQLanguage::setLanguage(QStringLiteral("en-US"));
}

TEST_F(RewardWindows, AWebTaskOpensItsPageWithTheDialogType)
{
    WindowCenter::clearOpened();
    TaskViewCell cell(QRectF(0, 0, 360, 72));
    cell.bindData(TaskMo::objWithDict(QVariantMap{{"taskStatus", 1}, {"pcLinkUrl", "https://example.test/page"}, {"taskName", "Read"}}));
    cell.rightBtnAction();
    const auto& opened = WindowCenter::opened();
    ASSERT_FALSE(opened.isEmpty());
    // bindData got the plain link; the dialog type is added on the way to the web window, by the
    // rule checked for webLinkWithDialogType.
    EXPECT_EQ(opened.last().args.value("url").toString(), QStringLiteral("https://example.test/page?dialogtype=6"));
    EXPECT_EQ(opened.last().args.value("title").toString(), QStringLiteral("Read")) << "the name when there is no page title";
    // The web window is a top-level widget that the cell does not own, so it would outlive the
    // test unless deleted here.
    for (QWidget* w : QApplication::topLevelWidgets()) if (w->inherits("WebWindow")) w->deleteLater();
}

// ---------------------------------------------------------------- dream numbers

std::shared_ptr<LotteryListMO> lottery(int numbers, int periods, const QString& message = QString())
{
    QVariantList nos, ps;
    // The index is padded to two digits, so every number has ten: index 0 gives 1234567800, which
    // the alert shows as "1234 5678 00".
    for (int i = 0; i < numbers; ++i) nos.append(QStringLiteral("12345678%1").arg(i, 2, 10, QLatin1Char('0')));
    // Names count from 1 but period ids from 0, so "Gold bar draw 1" belongs to p0.
    for (int i = 0; i < periods; ++i) ps.append(QVariantMap{{"name", QStringLiteral("Gold bar draw %1").arg(i + 1)}, {"periodId", QStringLiteral("p%1").arg(i)},
                                                            {"drawTime", "1893456000000"}});
    return LotteryListMO::objWithDict(QVariantMap{{"type", 2}, {"numberList", nos}, {"lotteryTicketList", ps}, {"message", message},
                                                  {"limitAmount", "500"}, {"totalNumber", QString::number(numbers)}});
}

TEST_F(RewardWindows, OneNumberAndOnePeriodShowOneCentredNumberAndTheDetailsButton)
{
    // The order and the count of the tracked events are checked below, so events from earlier
    // tests must be gone first.
    TrackManager::clearTrackedEvents();
    QPointer<ReceiveDreamNumAlert> a = ReceiveDreamNumAlert::showWindow(lottery(1, 1, QStringLiteral("Deposit for more")));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rdnTyp, 1u);
    // A single number button, 122 wide, is centred in the window of 330 and so starts at x 104.
    // With two numbers the buttons move to the side margins instead.
    EXPECT_EQ(lt_x(a->numBtn), (330 - 122) / 2.0);
    EXPECT_TRUE(a->numBtn2->isHidden());
    EXPECT_TRUE(a->moreBtn->isHidden());
    EXPECT_TRUE(a->jpView2->isHidden());
    EXPECT_FALSE(a->lookDetailBtn->isHidden());
    EXPECT_FALSE(a->descLab->isHidden());
    EXPECT_LT(lt_yh(a->descLab), lt_y(a->numBtn)) << "the limit line sits above the number";
    EXPECT_EQ(a->numBtn->attributedTitle()->string(), QStringLiteral("1234 5678 00"));
    const QStringList events = TrackManager::trackedEvents();
    // The list compares whole strings, so "16_7_15" is not taken for "16_7_1" although it begins
    // with it.
    ASSERT_TRUE(events.contains(QStringLiteral("16_7_15")) && events.contains(QStringLiteral("16_7_1")));
    EXPECT_LT(events.indexOf(QStringLiteral("16_7_15")), events.indexOf(QStringLiteral("16_7_1"))) << "the limit show event first";
    shootBoth(a.data(), QStringLiteral("rewards_dream_alert_one"), [&] { a->changeThemeColor(); });
    // Hiding twice in a row must track the event once only, so the second call has to notice that
    // the alert is already hidden.
    a->hideAction();
    a->hideAction();
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("16_7_16")), 1) << "one hide event";
}

TEST_F(RewardWindows, TwoNumbersAndTwoPeriodsUseBothMarginsAndRowDetails)
{
    // Three numbers and three periods go in, but the window has places for two of each. The
    // remaining number is reached through the more-numbers button.
    QPointer<ReceiveDreamNumAlert> a = ReceiveDreamNumAlert::showWindow(lottery(3, 3));
    ASSERT_TRUE(a);
    EXPECT_EQ(lt_x(a->numBtn), 30);
    EXPECT_EQ(lt_right(a->numBtn2), 330 - 30);
    EXPECT_FALSE(a->moreBtn->isHidden()) << "three numbers show the more-numbers button";
    EXPECT_FALSE(a->jpView2->isHidden());
    // With two period rows a common details button could not tell which period is meant, so it
    // gives way to one button in each row.
    EXPECT_TRUE(a->lookDetailBtn->isHidden());
    EXPECT_FALSE(a->jpView->detailBtn()->isHidden());
    EXPECT_FALSE(a->jpView2->detailBtn()->isHidden());
    EXPECT_EQ(a->height(), lt_yh(a->jpView2) + 30 + 24) << "the window ends 30 below the second row";
    shootBoth(a.data(), QStringLiteral("rewards_dream_alert_two"), [&] { a->changeThemeColor(); });
    // The second window receives all three numbers, not just the one left over. It is hidden again
    // because getTipWindow shares it with later tests.
    a->moreAction();
    MyDreamNumAlert* my = MyDreamNumAlert::getTipWindow();
    ASSERT_TRUE(my);
    EXPECT_EQ(my->nos.size(), 3);
    my->hideAction();
    a->hideAction();
}

TEST_F(RewardWindows, TheNewestResultDecidesTheVariant)
{
    QPointer<ReceiveDreamNumAlert> a = ReceiveDreamNumAlert::showWindow(lottery(2, 1));
    const auto snatch = SnatchDreamMo::objWithDict(QVariantMap{{"tickerNos", QVariantList{"87654321"}},
                                                               {"periodModels", QVariantList{QVariantMap{{"periodId", "s1"}}}}});
    // There is one alert for all three kinds of result. Each showWindow replaces the record of the
    // previous kind: after this call smo is in use and lmo is null, and the next call turns that
    // round. If the older record stayed, it could decide the variant or the pid of the newer
    // result.
    ReceiveDreamNumAlert::showWindow(snatch);
    ASSERT_TRUE(a);
    EXPECT_EQ(ReceiveDreamNumAlert::getTipWindow(), a.data()) << "the open alert is reused";
    EXPECT_EQ(a->rdnTyp, 2u);
    EXPECT_FALSE(a->lmo);
    // The pid used for the details comes from the first entry of periodModels.
    EXPECT_EQ(a->pid, QStringLiteral("s1"));
    ReceiveDreamNumAlert::showWindow(lottery(2, 1));
    EXPECT_EQ(a->rdnTyp, 1u) << "a later task reward is not overridden by the older result";
    EXPECT_FALSE(a->smo);
    a->hideAction();
}

TEST_F(RewardWindows, ThePlanVariantTakesTheDreamPlan)
{
    const auto prize = PlanPrizeMO::objWithDict(QVariantMap{{"sendStatus", 1}, {"dreamPlan", QVariantMap{{"tickerNo", "1234567890"}, {"periodId", "d9"}, {"prizeName", "Car"}}}});
    // The plan is the variant with rdnTyp 0. Its pid and prize name come from the nested
    // dreamPlan, not from the prize record around it.
    QPointer<ReceiveDreamNumAlert> a = ReceiveDreamNumAlert::showWindow(prize);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->rdnTyp, 0u);
    EXPECT_EQ(a->pid, QStringLiteral("d9"));
    EXPECT_EQ(a->jpView->amountLab()->title(), QStringLiteral("Car"));
    WindowCenter::clearOpened();
    // Looking at the details also closes the alert, which may delete it, hence the test of the
    // pointer first.
    a->lookDetailAction();
    EXPECT_TRUE(!a || !a->showing);
}

TEST_F(RewardWindows, SevenNumbersMakeThreeRowsAndAShorterListDropsTheRest)
{
    QStringList seven;
    for (int i = 0; i < 7; ++i) seven.append(QStringLiteral("100000000%1").arg(i));
    // Three numbers fit in a row and rows are 69 apart, so index 3 starts the second row and index
    // 6 the third at 138. Seven numbers need three rows, and the scrolled view is 3 * 69 = 207
    // high.
    QPointer<MyDreamNumAlert> w = MyDreamNumAlert::showWindow(seven);
    ASSERT_TRUE(w);
    EXPECT_EQ(lt_y(w->numberButton(0)), 0);
    EXPECT_EQ(lt_y(w->numberButton(3)), 69);
    EXPECT_EQ(lt_y(w->numberButton(6)), 138);
    EXPECT_EQ(lt_x(w->numberButton(2)), 342);
    EXPECT_EQ(lt_h(w->docView), 207);
    EXPECT_EQ(w->numberButton(0)->attributedTitle()->string(), QStringLiteral("1000000000")) << "no grouping here";
    EXPECT_EQ(w->titLab->text(), lsk("LSK_11_34") + QStringLiteral("(7)"));
    shootBoth(w.data(), QStringLiteral("rewards_my_numbers"), [&] { w->changeThemeColor(); });
    // The open window is filled again with two numbers. Buttons 0 and 1 remain, button 2 has to
    // go, and the height returns to one row of 69.
    MyDreamNumAlert::showWindow(seven.mid(0, 2));
    EXPECT_TRUE(w->numberButton(1));
    EXPECT_FALSE(w->numberButton(2)) << "buttons beyond the new count go";
    EXPECT_EQ(lt_h(w->docView), 69);
    int closed = 0;
    // The close callback belongs to the latest call. The earlier calls passed none, so the count
    // of 1 comes from this one.
    MyDreamNumAlert::showWindow(seven, [&] { ++closed; });
    w->closeAction();
    EXPECT_EQ(closed, 1);
}

// ---------------------------------------------------------------- notices

TEST_F(RewardWindows, ANoticeWithoutTitleAndMessageIs132High)
{
    QPointer<DPNAlertView> n = DPNAlertView::alertTitle(QString(), QString(), QStringLiteral("OK"), {}, {});
    ASSERT_TRUE(n);
    EXPECT_EQ(n->height(), 132);
    EXPECT_EQ(lt_y(n->sureBtn), 48);
    // Without a tag the notice that is already open is filled again, so n shows this new content
    // and must drop the layout of the call before.
    DPNAlertView::alertTitle(QString(), QStringLiteral("A message only"), QStringLiteral("OK"), {}, {});
    EXPECT_EQ(lt_y(n->msgLab), 24) << "an empty title puts the message 24 below the bar";
    EXPECT_EQ(n->msgLab->textAlignment(), int(kTextAlignCenter));
    // With a title alone the button follows 24 below it; the empty message must not leave a gap of
    // its own.
    DPNAlertView::alertTitle(QStringLiteral("A title"), QString(), QStringLiteral("OK"), {}, {});
    EXPECT_EQ(lt_y(n->sureBtn), lt_yh(n->titLab) + 24);
    // Closes the shared untagged notice, so the next test does not find it still open.
    DPNAlertView::shutWindow();
}

TEST_F(RewardWindows, AnUntaggedNoticeNeverTakesOverATaggedOne)
{
    int taggedButton = 0, plainButton = 0, taggedShut = 0;
    // The tag is what identifies a notice. Requests with different tags, or without one, each get
    // their own window, so a general message cannot replace the text and callbacks of a notice the
    // user still has to answer.
    QPointer<DPNAlertView> tagged = DPNAlertView::alertTitle(QString(), QStringLiteral("Questionnaire first"), QStringLiteral("Go"),
                                                             [&] { ++taggedButton; }, [&] { ++taggedShut; }, QStringLiteral("tag_task_ay"));
    QPointer<DPNAlertView> other = DPNAlertView::alertTitle(QString(), QStringLiteral("Limited"), QStringLiteral("Go"), {}, {},
                                                            QStringLiteral("tag_limit_country_ay"));
    QPointer<DPNAlertView> plain = DPNAlertView::alertTitle(QString(), QStringLiteral("Deposit for more"), QStringLiteral("Deposit"),
                                                            [&] { ++plainButton; }, {});
    ASSERT_TRUE(tagged && other && plain);
    EXPECT_NE(plain.data(), tagged.data());
    EXPECT_NE(plain.data(), other.data());
    EXPECT_EQ(tagged->stringTag, QStringLiteral("tag_task_ay"));
    // The callbacks are passed again because a request with a known tag fills the existing window
    // anew instead of opening another.
    EXPECT_EQ(DPNAlertView::alertTitle(QString(), QStringLiteral("Again"), QStringLiteral("Go"),
                                       [&] { ++taggedButton; }, [&] { ++taggedShut; }, QStringLiteral("tag_task_ay")),
              tagged.data()) << "a request with the same tag re-fills its notice";
    // Only the callback of the pressed notice runs. Pressing the button does not close it, so a
    // caller who wants it gone has to shut it.
    plain->sureAction();
    EXPECT_EQ(plainButton, 1);
    EXPECT_EQ(taggedButton, 0);
    EXPECT_TRUE(plain->showing) << "a button that does not close leaves the notice open";
    for (auto* n : {tagged.data(), plain.data()}) shootBoth(n, n == tagged ? QStringLiteral("rewards_notice_tagged") : QStringLiteral("rewards_notice_plain"),
                                                             [n] { n->changeThemeColor(); });
    // Without an argument only the untagged notice is closed; a tagged one needs its own tag.
    DPNAlertView::shutWindow();
    EXPECT_TRUE(tagged && tagged->showing) << "closing the untagged notice leaves the tagged ones";
    DPNAlertView::shutWindow(QStringLiteral("tag_limit_country_ay"));
    EXPECT_TRUE(!other || !other->showing);
    EXPECT_EQ(taggedShut, 0) << "a shut runs no callback";
    // closeAction runs the close callback, while shutWindow is silent. The callbacks hold
    // references to the local counters, so no notice may run one after this test has returned.
    tagged->closeAction();
    EXPECT_EQ(taggedShut, 1);
}

} // namespace
