// The records tool bar: which buttons each record type shows and where, the close-all state, and
// what a press announces in the main panel and in the detached window.
#include "foundation/DayNightThemeManager.h"
#include "foundation/Shorthands.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordMenuMO.h"
#include "records/RecordTool.h"
#include "support/TestSupport.h"
#include "ui/LTBorderButtton.h"
#include "ui/LTPushButton.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <memory>

namespace {


// Records the payload of each notification posted under one name, in order of arrival, so a test
// can check both how often a press announced something and what it carried. It catches only what
// is posted while it lives, so it has to be created before the action under test.
struct Caught : QObject {
    explicit Caught(const QString& name)
    {
        NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification& n) { objects.append(n.object); });
    }
    QVariantList objects;
};

class Tool : public ::testing::Test {
protected:
    void SetUp() override { WQLanguage::setLanguage(QStringLiteral("en-US")); }
    // Builds a fresh tool bar 1200 points wide for one record type, replacing the one from an
    // earlier call; pointers to the old bar's buttons are dead afterwards. `tradeModes` sets how
    // many modes the shared data offers, titled "Mode 1", "Mode 2" and so on; 0 leaves the list
    // empty.
    void make(uint type, int tradeModes = 1)
    {
        QVariantList modes;
        for (int i = 0; i < tradeModes; ++i)
            modes.append(QVariantMap{{"desc", QStringLiteral("Mode %1").arg(i + 1)}, {"type", QString::number(i + 1)}});
        // The modes are stored before the tool exists, so it cannot pick up a list left by an
        // earlier call.
        LTPublicData::sharedData().config_tradeModes(modes);
        tool = std::make_unique<RecordTool>();
        tool->configFrame(QRectF(0, 0, 1200, 36));
        tool->setRecordType(type);
    }
    static double x(QWidget* w) { return w->geometry().x(); }
    std::unique_ptr<RecordTool> tool;
};

TEST_F(Tool, PullDownsOfEachTypeSitSixPointsApart)
{
    struct Case { uint type; int modes; std::vector<std::pair<const char*, double>> shown; };
    // The left edges step by 146: a pull-down of 140 points and a gap of 6, so 6, 152, 298, 444.
    // The trade type appears only with more than one mode and then moves the others one step
    // right: for type 2 the product goes from 6 to 152 and the cycle from 152 to 298.
    const Case cases[] = {
        {0, 1, {{"product", 6}, {"direction", 152}}},
        {1, 1, {{"product", 6}, {"direction", 152}}},
        {2, 1, {{"product", 6}, {"cycle", 152}}},
        {2, 2, {{"tradeType", 6}, {"product", 152}, {"cycle", 298}}},
        {3, 1, {{"product", 6}, {"cycle", 152}, {"state", 298}}},
        {3, 3, {{"tradeType", 6}, {"product", 152}, {"cycle", 298}, {"state", 444}}},
        {4, 1, {{"product", 6}}},
    };
    for (const Case& c : cases) {
        make(c.type, c.modes);
        // Gathered anew in each pass, because make() has just destroyed the buttons of the
        // previous case.
        const std::map<std::string, LTBorderButtton*> all = {{"product", tool->productBtn()}, {"direction", tool->directionBtn()},
                                                              {"cycle", tool->cycleBtn()}, {"state", tool->stateBtn()},
                                                              {"tradeType", tool->tradeTypeBtn()}};
        int visible = 0;
        // The tool itself is not shown here, so isVisible() would be false for every button;
        // isVisibleTo() tells whether a button would appear with its parent. The count catches a
        // button that shows without being listed, which the loop below would miss.
        for (const auto& [name, btn] : all) visible += btn->isVisibleTo(tool.get()) ? 1 : 0;
        EXPECT_EQ(visible, int(c.shown.size())) << c.type << "/" << c.modes;
        for (const auto& [name, at] : c.shown) {
            LTBorderButtton* btn = all.at(name);
            EXPECT_TRUE(btn->isVisibleTo(tool.get())) << name << " type " << c.type;
            EXPECT_EQ(x(btn), at) << name << " type " << c.type << "/" << c.modes;
            EXPECT_EQ(btn->geometry().height(), 24);
        }
        // The direction is wider than the 140 points of the step, but it is the last pull-down in
        // its row, so nothing after it shifts.
        if (c.type <= 1) {
            EXPECT_EQ(tool->directionBtn()->geometry().width(), 155);
        }
        // The close-all and full-view buttons exclude each other: exactly one of them shows for
        // each type.
        const bool closeAll = c.type == 0 || c.type == 1 || c.type == 4;
        EXPECT_EQ(tool->closeAllBtn()->isVisibleTo(tool.get()), closeAll) << c.type;
        EXPECT_EQ(tool->showFullBtn()->isVisibleTo(tool.get()), !closeAll) << c.type;
        EXPECT_EQ(LTPublicData::sharedData().recordType, c.type);
    }
}

TEST_F(Tool, CloseAllTextAndRightEdgeFollowTheTypeAndTheWidth)
{
    struct Case { uint type; const char* key; };
    for (const Case& c : {Case{0, "LSK_3_55"}, Case{1, "LSK_3_63"}, Case{4, "LSK_2_76"}}) {
        make(c.type);
        // Without this, a key with no text could let the title comparison pass on two empty
        // strings.
        EXPECT_FALSE(lsk(c.key).isEmpty());
        EXPECT_EQ(tool->closeAllBtn()->title(), lsk(c.key));
        const QRect r = tool->closeAllBtn()->geometry();
        EXPECT_NEAR(r.x() + r.width(), 1200 - 6, 1);
        // Only the frame changes, with no new setRecordType(), so the layout has to follow
        // configFrame() alone: the right edge moves from 1194 to 894 while the product stays at 6.
        tool->configFrame(QRectF(0, 0, 900, 36));
        // QRect::right() is x + width - 1, hence the 1 added to get the same edge as above.
        EXPECT_NEAR(tool->closeAllBtn()->geometry().right() + 1, 900 - 6, 1);
        EXPECT_EQ(x(tool->productBtn()), 6);
    }
}

TEST_F(Tool, DisabledCloseAllSendsNothingAndEnabledSendsTypeAndPlace)
{
    make(1);
    Caught caught(NFCK_SW_CloseAll_Record);
    EXPECT_FALSE(tool->closeAllEnable());
    EXPECT_EQ(tool->closeAllBtn()->contentTintColor(), DayNightThemeManager::sharedData().Light_Title());
    // The action is called directly, not through a click, so the disabled state must be respected
    // in the action itself.
    tool->closeAllAction();
    EXPECT_TRUE(caught.objects.isEmpty());
    tool->setCloseAllEnable(true);
    EXPECT_EQ(tool->closeAllBtn()->contentTintColor(), DayNightThemeManager::sharedData().White_Title());
    tool->setShowInWindow(true);
    tool->closeAllAction();
    ASSERT_EQ(caught.objects.size(), 1);
    // The payload is the record type, then whether the tool sits in the detached window.
    EXPECT_EQ(caught.objects.first().toList(), (QVariantList{qint64(1), true}));
}

TEST_F(Tool, PullDownAsksTheMainWindowOrTheWindowsOwner)
{
    make(3);
    Caught product(NFCK_ShowMenu_Proudct), state(NFCK_ShowMenu_State);
    tool->productAction();
    tool->stateAction();
    ASSERT_EQ(product.objects.size(), 1);
    EXPECT_EQ(product.objects.first().toMap().value("kShowPopX").toDouble(), 6.0);
    EXPECT_EQ(product.objects.first().toMap().value("kShowPopY").toDouble(), 0.0);
    // With one trade mode the state is the third pull-down: 6 + 2 * 146 = 298. The menu's position
    // is thus the left edge of the button pressed.
    EXPECT_EQ(state.objects.first().toMap().value("kShowPopX").toDouble(), 298.0);
    // From here on the callbacks replace the notifications, so both counts below must stay at the
    // 1 reached in the main panel.
    tool->setShowInWindow(true);
    int called = 0;
    tool->showMenuProduct = [&] { ++called; };
    tool->productAction();
    tool->stateAction();   // no block: nothing
    EXPECT_EQ(called, 1);
    EXPECT_EQ(product.objects.size(), 1);
    EXPECT_EQ(state.objects.size(), 1);
}

TEST_F(Tool, ButtonsShowTheEntryNameOrTheirDefault)
{
    make(3, 0);
    EXPECT_EQ(tool->productBtn()->btnTitle(), lsk("LSK_3_37"));
    EXPECT_EQ(tool->stateBtn()->btnTitle(), lsk("LSK_3_98"));
    EXPECT_EQ(tool->tradeTypeBtn()->btnTitle(), lsk("LSK_3_193"));
    // A product's entry follows the menu's first entry, all products.
    auto entry = RecordMenuMO::create();
    entry->idx = 1;
    entry->name = QStringLiteral("EURUSD");
    tool->setMo_gdHis_p(entry);
    EXPECT_EQ(tool->productBtn()->btnTitle(), QStringLiteral("EURUSD"));
    // An entry with neither index nor name set brings the default title back.
    tool->setMo_gdHis_p(RecordMenuMO::create());
    EXPECT_EQ(tool->productBtn()->btnTitle(), lsk("LSK_3_37"));
    tool->configText_Proudct(QStringLiteral("GBPUSD"));
    EXPECT_EQ(tool->productBtn()->btnTitle(), QStringLiteral("GBPUSD"));
    // A null text also means the default, not an empty button.
    tool->configText_Proudct(QString());
    EXPECT_EQ(tool->productBtn()->btnTitle(), lsk("LSK_3_37"));
    // With modes on offer the trade type starts on the first one's description instead of its
    // default title.
    make(2, 2);
    EXPECT_EQ(tool->tradeTypeBtn()->btnTitle(), QStringLiteral("Mode 1"));
}

TEST_F(Tool, APullDownShowingItsTitleCutHasTheWholeTitleAsItsTooltip)
{
    WQLanguage::setLanguage(QStringLiteral("de-DE"));
    make(3, 1);
    tool->show();
    // Sends the tooltip event straight to the inner button, at its middle, and returns the text
    // that appears, or an empty string when none does.
    auto tipOf = [](LTBorderButtton* b) {
        QToolTip::hideText();
        // Qt hides a tooltip with a delay; without the wait, the previous button's tip could be
        // read as this one's.
        EXPECT_TRUE(TestSupport::waitUntil([] { return !QToolTip::isVisible(); }));
        const QPoint at(b->btn->width() / 2, b->btn->height() / 2);
        QHelpEvent help(QEvent::ToolTip, at, b->btn->mapToGlobal(at));
        QCoreApplication::sendEvent(b->btn, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A long product name is wider than its 140 points; the period's "Gesamte Zeit" is not.
    const QString product = QStringLiteral("Hang Seng China Enterprises Index Futures");
    tool->configText_Proudct(product);
    // The button keeps the full title even when it draws it cut, so the cut has to be asked of
    // cutTitle(), which returns an empty string for a title that fits.
    ASSERT_EQ(tool->productBtn()->btnTitle(), product);
    EXPECT_EQ(RecordTool::cutTitle(tool->productBtn()), product);
    EXPECT_EQ(tipOf(tool->productBtn()), product);
    const QString cycle = lsk("LSK_3_68");
    ASSERT_EQ(tool->cycleBtn()->btnTitle(), cycle);
    EXPECT_TRUE(RecordTool::cutTitle(tool->cycleBtn()).isEmpty());
    EXPECT_TRUE(tipOf(tool->cycleBtn()).isEmpty());
    QToolTip::hideText();
}

TEST_F(Tool, Pictures_Screenshots)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        for (uint type : {0u, 3u}) {
            // Two modes make type 3 show all four pull-downs, ending at about 444 + 140 = 584,
            // within the 900 points set below.
            make(type, 2);
            tool->setCloseAllEnable(true);
            tool->changeThemeColor();
            tool->configFrame(QRectF(0, 0, 900, 36));
            TestSupport::saveScreenshot(tool.get(), QStringLiteral("record_tool_%1_%2").arg(type).arg(day ? "day" : "night"));
        }
    }
    // The theme is shared by the whole process, so day is put back for the tests that follow.
    theme.changeTheme(true);
}

} // namespace
