// The pop-up menu's list geometry, flip and callbacks, and the segmented tab bar's layout,
// underline, red points and delegate.
#include "KitSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/LTBaseMenu.h"
#include "ui/LTBaseMenuItem.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/WQSegmentView.h"

#include <gtest/gtest.h>

#include <QScrollArea>

#include <cmath>
#include <limits>

using namespace NSView_SaveImg;

namespace {

// Makes n distinct titles: rows(3) gives R0, R1 and R2, and rows(0) an empty list.
QVariantList rows(int n)
{
    QVariantList l;
    for (int i = 0; i < n; ++i) l << QStringLiteral("R%1").arg(i);
    return l;
}

// A menu that covers its owner, ready for configContentRect and configDatas. The owner deletes the
// menu. It is not shown on screen, so tests ask isVisibleTo(&owner) rather than isVisible().
struct MenuOwner {
    QWidget owner;
    LTBaseMenu* menu = nullptr;
    explicit MenuOwner(QSize size = QSize(400, 300))
    {
        owner.resize(size);
        menu = new LTBaseMenu(&owner);
        setFrame(menu, QRectF(0, 0, size.width(), size.height()));
        menu->configSubsFrame();
    }
};

TEST(PopupMenu, ListSizesFromTheRowCount)
{
    // Content is 8 + 31 per row: 70 for two rows and 163 for five. The visible list stops at 101,
    // the height of three rows, and the rest scrolls. No rows still leave a strip of 8.
    const struct { int rows; double height, content; } cases[] = {{0, 8, 8}, {2, 70, 70}, {3, 101, 101}, {5, 101, 163}};
    for (const auto& c : cases) {
        MenuOwner o;
        o.menu->configContentRect(QRectF(20, 30, 78, 0));
        o.menu->configDatas(rows(c.rows));
        EXPECT_EQ(o.menu->listFrame(), QRectF(20, 30, 78, c.height)) << c.rows << " rows";
        EXPECT_DOUBLE_EQ(lt_h(o.menu->docView), c.content) << c.rows << " rows";
        EXPECT_DOUBLE_EQ(o.menu->maxH, 101);
    }
    MenuOwner o;
    o.menu->configContentRect(QRectF(20, 30, 78, 0));
    o.menu->configDatas(rows(5));
    // Rows are 27 high with 4 between them and 6 above the first, so row 1 starts at 6 + 27 + 4 =
    // 37. A margin of 3 on either side turns 78 into 72.
    EXPECT_EQ(frame(o.menu->rowView(1)), QRectF(3, 37, 72, 27));
    // A long row widens the list, never narrows it.
    o.menu->configDatas(QVariantList{QStringLiteral("Market execution at the best price")});
    const double textW = NSString_LTABStr::lt_boundingW(QStringLiteral("Market execution at the best price"), 20, NSFont_LT::lt_autoFont(16));
    // A row adds 12 to its text and the list another 6 for its two margins: a text of 240 gives a
    // row of 252 and a list of 258.
    EXPECT_DOUBLE_EQ(lt_w(o.menu->rowView(0)), textW + 12);
    EXPECT_DOUBLE_EQ(o.menu->listFrame().width(), textW + 12 + 6);
}

TEST(PopupMenu, OpensAboveItsAnchorOnlyWhenItWouldRunMoreThanSixPointsPastTheBottom)
{
    // Two rows are 70 high in an owner of 300. From 240 the list would end at 310, 10 too far, so
    // it flips up to 170. From 236 it ends at 306, exactly 6 past, and stays.
    const struct { double anchorY; double expectedY; } cases[] = {{300 - 70 + 10, 300 - 70 + 10 - 70}, {300 - 70 + 6, 300 - 70 + 6}, {100, 100}};
    for (const auto& c : cases) {
        MenuOwner o;
        o.menu->configContentRect(QRectF(10, c.anchorY, 78, 0));
        o.menu->configDatas(rows(2));
        EXPECT_DOUBLE_EQ(o.menu->listFrame().y(), c.expectedY) << "anchor " << c.anchorY;
    }
}

TEST(PopupMenu, ChoosingReportsIndexAndPlainTextThenHides)
{
    MenuOwner o;
    QList<std::pair<qint64, QString>> chosen;
    int hides = 0;
    o.menu->menuItemBlock = [&](qint64 i, const QString& t) { chosen.append({i, t}); };
    o.menu->menuHideBlock = [&] { ++hides; };
    // Deliberately too large for three rows; configDatas is what corrects it.
    o.menu->selIdx = 7;
    o.menu->configContentRect(QRectF(10, 10, 120, 0));
    // The middle row is styled text, not a plain string, so choosing it reports an index with a
    // null string.
    o.menu->configDatas(QVariantList{QStringLiteral("Limit"), QVariant::fromValue(LTAttributedString(QStringLiteral("Stop"))),
                                     QStringLiteral("Market")});
    EXPECT_EQ(o.menu->selIdx, 0) << "an index past the rows resets to 0";
    auto* row0 = qobject_cast<LTBaseMenuItem*>(o.menu->rowView(0));
    ASSERT_NE(row0, nullptr);
    EXPECT_TRUE(row0->isSelected);
    EXPECT_EQ(NSView_SaveImg::tag(row0->btn), 369168);
    o.menu->show(true);
    EXPECT_TRUE(o.menu->isVisibleTo(&o.owner));

    qobject_cast<LTBaseMenuItem*>(o.menu->rowView(2))->btn->click();
    // The choice before closed the menu, so it is opened again for the next one.
    o.menu->show(true);
    qobject_cast<LTBaseMenuItem*>(o.menu->rowView(1))->btn->click();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[0].first, 2);
    EXPECT_EQ(chosen[0].second, QStringLiteral("Market"));
    EXPECT_EQ(chosen[1].first, 1);
    EXPECT_TRUE(chosen[1].second.isNull()) << "a styled row reports no text";
    EXPECT_EQ(hides, 2);
    EXPECT_FALSE(o.menu->isVisibleTo(&o.owner));

    // Outside the list only closes; a disabled row ignores clicks.
    o.menu->show(true);
    // With row 0 disabled its click does nothing and the menu stays open. The background click
    // then closes it, which raises hides to 3 while chosen stays at 2.
    o.menu->btnIdx(0, false);
    row0->btn->click();
    EXPECT_EQ(chosen.size(), 2);
    o.menu->bgBtn->click();
    EXPECT_EQ(chosen.size(), 2);
    EXPECT_EQ(hides, 3);
}

TEST(PopupMenu, RightMenuStyleHidesTheSelectionAndHoversInMediumBg)
{
    const auto& t = DayNightThemeManager::sharedData();
    MenuOwner o;
    // The style is chosen before the rows are made.
    o.menu->changeStyle_RightMenu();
    o.menu->configContentRect(QRectF(10, 10, 120, 0));
    o.menu->configDatas(rows(3));
    auto* row0 = qobject_cast<LTBaseMenuItem*>(o.menu->rowView(0));
    auto* row1 = qobject_cast<LTBaseMenuItem*>(o.menu->rowView(1));
    EXPECT_EQ(row0->plateColor(), row1->plateColor()) << "the selected row looks like the others";
    // The handlers are called directly, so no pointer or visible window is needed.
    row1->mouseEntered();
    EXPECT_EQ(row1->plateColor(), t.Medium_BG());
    row1->mouseExited();
    EXPECT_EQ(row1->plateColor(), t.White_MainBG());
}

// ---- tab bar

struct Recorder : QObject, WQSegmentViewDelegate {
    QList<qint64> picked;
    // Holds the underline's x at the moment of the callback, which shows whether the line had
    // moved before the delegate was told.
    QList<double> lineXAtCall;
    // Must be set before the bar can call selectIdx, which reads through it.
    WQSegmentView* bar = nullptr;
    void selectIdx(qint64 idx) override
    {
        picked << idx;
        lineXAtCall << lt_x(bar->moveLine);
    }
};

// Expected tab width from setTitles: the bold text without a width limit, rounded up, plus 12. A
// text of 38.2 gives 39 + 12 = 51.
double boldWidth(const QString& s)
{
    return std::ceil(NSString_LTABStr::lt_boundingW(s, std::numeric_limits<float>::max(), NSFont_LT::lt_boldFontSize(12))) + 12;
}

TEST(TabBar, ContentWidthTabsAndTheUnderlineUnderTheSelectedTitle)
{
    WQSegmentView bar(QRectF(0, 0, 300, 40));
    bar.setMoveLineSize(QSizeF(26, 2));
    bar.setTitles(QStringList{QStringLiteral("Log in"), QStringLiteral("Register")});
    LTPushButton* t0 = bar.tab(0);
    LTPushButton* t1 = bar.tab(1);
    ASSERT_TRUE(t0 && t1);
    EXPECT_EQ(frame(t0), QRectF(0, 0, boldWidth("Log in"), 40));
    EXPECT_EQ(frame(t1), QRectF(boldWidth("Log in"), 0, boldWidth("Register"), 40));
    const double titleW = NSString_LTABStr::wq_labwidthWithFont(QStringLiteral("Log in"), NSFont_LT::lt_boldFontSize(12), 200);
    EXPECT_DOUBLE_EQ(lt_w(bar.moveLine), titleW) << "as wide as the selected title, not 26";
    // Centred under the tab: a title of 39 in a tab of 51 starts at 6.
    EXPECT_DOUBLE_EQ(lt_x(bar.moveLine), (boldWidth("Log in") - titleW) / 2);
    EXPECT_DOUBLE_EQ(lt_yh(bar.moveLine), 40) << "on the bottom edge after a new size";
    // The centre is reported with 9 added: a tab at 51 that is 57 wide gives 51 + 28.5 + 9 = 88.5.
    EXPECT_DOUBLE_EQ(bar.btnCenterX(1), lt_x(t1) + lt_w(t1) / 2 + 9);

    Recorder d;
    d.bar = &bar;
    bar.delegate = &d;
    t0->click();
    EXPECT_TRUE(d.picked.isEmpty()) << "the selected tab does nothing";
    // Moves the selection away from tab 0, so that the click below is a real change and reaches
    // the delegate.
    bar.moveToIdx(1);
    EXPECT_TRUE(d.picked.isEmpty()) << "selection by program tells nobody";
    bar.tab(0)->click();
    // Stops the test here if the list is not as expected, since the next line reads entry 0.
    ASSERT_EQ(d.picked, QList<qint64>{0});
    EXPECT_DOUBLE_EQ(d.lineXAtCall[0], (boldWidth("Log in") - titleW) / 2) << "the underline moved before the call";

    // Titles again with the same selection keep it.
    bar.setTitles(QStringList{QStringLiteral("Sign in"), QStringLiteral("Sign up")});
    // The click above left tab 0 selected, and new titles do not reset it.
    EXPECT_EQ(bar.curIdx, 0);
    EXPECT_TRUE(bar.tab(0)->property("lt_selectedLook").toBool());
}

TEST(TabBar, FitUnderlineEqualWidthsEmptyTitlesAndOutOfRangeSelection)
{
    WQSegmentView bar(QRectF(0, 0, 300, 40));
    bar.oneScreenShow = true;
    bar.moveLineFit = true;
    bar.setMoveLineBottomSpac(0);
    bar.setTitles(QStringList{QStringLiteral("Deposits"), QStringLiteral("Withdrawals")});
    // Equal tabs: (300 - 2 * 9) / 2 = 141. The second starts at 141, so the 9 on the left is not
    // part of the tab's own x.
    EXPECT_EQ(frame(bar.tab(1)), QRectF(141, 0, 141, 40)) << "the container less 9 on each side, halved";
    EXPECT_EQ(frame(bar.continerView), QRectF(0, 0, 300, 40));
    EXPECT_DOUBLE_EQ(lt_w(bar.moveLine), 141);
    EXPECT_DOUBLE_EQ(lt_yh(bar.moveLine), 40);

    bar.setTitles(QStringList{});
    // Counts live tabs only, because removed buttons can remain as hidden children until the event
    // loop deletes them. The underline must survive this clearing, which the next check covers.
    EXPECT_EQ(Kit::liveCount<LTPushButton>(bar.continerView), 0);
    EXPECT_EQ(bar.moveLine->parentWidget(), bar.continerView);

    WQSegmentView plain(QRectF(0, 0, 300, 40));
    plain.setTitles(QStringList{QStringLiteral("A"), QStringLiteral("B")});
    // An index past the two tabs is stored as given, but no tab takes the selected look and the
    // underline shrinks to nothing at x 0.
    plain.moveToIdx(5);
    EXPECT_EQ(plain.curIdx, 5);
    EXPECT_DOUBLE_EQ(lt_w(plain.moveLine), 0);
    EXPECT_DOUBLE_EQ(lt_x(plain.moveLine), 0);
    EXPECT_FALSE(plain.tab(0)->property("lt_selectedLook").toBool());
}

TEST(TabBar, RetitlingMovesTheRedPointsWithTheirTabs)
{
    WQSegmentView bar(QRectF(0, 0, 400, 40));
    bar.setTitles(QStringList{QStringLiteral("Positions"), QStringLiteral("Orders"), QStringLiteral("History")});
    QList<QWidget*> reds;
    for (int i = 0; i < 3; ++i) {
        auto* red = new QWidget(bar.continerView);
        // The tag is the link between a point and its tab: base + i belongs to tab i. The x of 0
        // is replaced when setTitle lays the bar out.
        setTag(red, WQSegmentView::kRedPointTagBase + i);
        setFrame(red, QRectF(0, 8, 5, 5));
        reds << red;
    }
    bar.setTitle(QStringLiteral("Pending orders (12)"), 1);
    const QFont bold = NSFont_LT::lt_boldFontSize(12);
    double x = 0;
    const QStringList now{QStringLiteral("Positions"), QStringLiteral("Pending orders (12)"), QStringLiteral("History")};
    for (int i = 0; i < 3; ++i) {
        // After setTitle the widths follow another rule than boldWidth: the text measured with a
        // limit of 225, plus 16 and without rounding up.
        const double w = NSString_LTABStr::lt_boundingW(now[i], 225, bold) + 16;
        EXPECT_DOUBLE_EQ(lt_x(bar.tab(i)), x) << i;
        EXPECT_DOUBLE_EQ(lt_w(bar.tab(i)), w) << i;
        x += w;
        // Here x is already the right edge of tab i. A first tab of 60 puts its point at 47, so
        // the 5 wide point ends 8 before the edge.
        EXPECT_DOUBLE_EQ(lt_x(reds[i]), x - 13) << "red point " << i;
    }
    bar.setRedPointWithIdx(2, false);
    EXPECT_TRUE(reds[2]->isHidden());
    bar.setRedPointWithIdx(3, true);  // out of range: logged, nothing else
    // An empty title is ignored, so the old one stays in the list.
    bar.setTitle(QStringLiteral(""), 0);
    EXPECT_EQ(bar.list.value(0).toString(), QStringLiteral("Positions"));
}

TEST(TabBar, ThemeReplacesCustomColours)
{
    const auto& t = DayNightThemeManager::sharedData();
    WQSegmentView bar(QRectF(0, 0, 300, 40));
    bar.setTxtColor(Qt::magenta);
    bar.setSelectTextColor(Qt::cyan);
    // Overwrites both colours set above, so custom colours last only until the next theme change.
    bar.changeThemeColor();
    EXPECT_EQ(bar.txtColor, t.Dark_Title());
    EXPECT_EQ(bar.selectTextColor, t.Blue_Title());
}

} // namespace
