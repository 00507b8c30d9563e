// The quick tab's coach-mark pop-overs: which guide points at what, once per user, the checks that
// keep a guide away, closing, following the order panel, and how they look.
#include "foundation/Shorthands.h"
#include "support/NetFixture.h"
#include "support/TestSupport.h"
#include "PeerTrading.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "newbie/MaskGuide.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames_Quick.h"
#include "quick/MidView_Q.h"
#include "quick/QPublicData.h"
#include "quick/QuickCreditMO.h"
#include "quick/QuickDealView.h"
#include "quick/RecordBox_Q.h"
#include "quick/TopView_Q.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kQuickCoachMarksUser = QStringLiteral("u-quick-marks");
// The guides these tests open. Their stored flags are removed before and after each test, since a
// closed guide leaves one behind and would stay away in the next test.
const qint64 kTypes[] = {22, 23, 24, 25, 30};


class QuickCoachMarks : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        QPublicData::sharedData().resetForTests();
        peer.trading().addUser(kQuickCoachMarksUser, QStringLiteral("tok-quick-marks"));
        logIn(kQuickCoachMarksUser, QStringLiteral("tok-quick-marks"));
        for (qint64 t : kTypes) NSUserDefaults_LT::lt_removeObjFoKey(MaskGuide::keyWithType(quint64(t)));
        // Guide 22 comes only with this setting at 1; one case below sets it to 0 to keep the
        // guide away.
        NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
        tab = std::make_unique<QuickDealView>(QRectF(0, 0, 1400, 860));
        tab->configSubsFrame();
        tab->show();
        // The order panel the middle view holds: the guides find it and its buttons by name.
        panel = tab->midView()->findChild<QWidget*>(QStringLiteral("CreateOrderView_Q"));
        // A fatal failure in SetUp skips the test body, so the tests can use panel without a check
        // of their own.
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->findChild<QWidget*>(QStringLiteral("showBigBtn")), nullptr);
        ASSERT_NE(panel->findChild<QWidget*>(QStringLiteral("payTypeBtn")), nullptr);
        panel->show();
    }
    void TearDown() override
    {
        // The tab goes first, before the settings and the hub it works with are put back.
        tab.reset();
        for (qint64 t : kTypes) NSUserDefaults_LT::lt_removeObjFoKey(MaskGuide::keyWithType(quint64(t)));
        NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("option"));
        QPublicData::sharedData().resetForTests();
        // The screenshot test ends in the night theme, and the theme is shared by all tests.
        DayNightThemeManager::sharedData().changeTheme(true);
        NetTest::TearDown();
    }
    static void post(const char* name, qint64 type) { NotificationCenter::defaultCenter().post(QString::fromLatin1(name), type); }
    static void showGuide(qint64 type) { NotificationCenter::defaultCenter().post(NFCK_ShowQuickMaskView, type); }
    static void hideGuide(qint64 type) { NotificationCenter::defaultCenter().post(NFCK_ShowHideMaskView, type); }
    // Sets the credit in the hub directly, without a request. Guide 30 is kept away without it.
    void offerVoucher()
    {
        auto credit = std::make_shared<QuickCreditMO>();
        credit->creditShowStatus = true;
        QPublicData::sharedData().creditConfigMo = credit;
    }
    std::unique_ptr<QuickDealView> tab;
    QWidget* panel = nullptr;
};

TEST_F(QuickCoachMarks, EachGuidePointsAtItsTargetWithItsText)
{
    offerVoucher();
    struct Case { qint64 type; const char* key; uint arrow; double offset; double distance; };
    const Case cases[] = {
        {22, "LSK_13_19", 2, -48, -21}, {23, "LSK_13_21", 1, 0, 0}, {24, "LSK_13_52", 2, 0, 0},
        {25, "LSK_13_22", 2, 0, -21},   {30, "LSK_3_246", 3, 0, 0},
    };
    for (const Case& c : cases) {
        showGuide(c.type);
        TaskMaskView* m = tab->existingMask(c.type);
        ASSERT_TRUE(m) << c.type;
        EXPECT_TRUE(m->showing());
        EXPECT_FALSE(m->isHidden());
        // A guide is tagged with 800 plus its type, so guide 22 carries 822.
        EXPECT_EQ(NSView_SaveImg::aTag(m), 800 + c.type);
        EXPECT_EQ(m->typ, quint64(c.type));
        EXPECT_FALSE(m->isTaskMask) << "a guide shows once per user";
        EXPECT_EQ(m->arrowTyp(), c.arrow);
        EXPECT_EQ(m->arrowOffset, c.offset);
        EXPECT_EQ(m->distance, c.distance);
        EXPECT_EQ(m->labText, lsk(c.key));
        EXPECT_TRUE(m->btnText.isEmpty());
    }
    EXPECT_EQ(tab->topView()->selMenuIdx(), 1) << "guide 22 points at the demo account";
    // The neighbours and gaps of the known types give no guide at all, so the result must be
    // checked for null.
    for (qint64 other : {21, 26, 27, 28, 29, 31}) EXPECT_EQ(tab->maskWithType(other), nullptr) << other;
}

TEST_F(QuickCoachMarks, AClosedGuideComesNeverAgainForThisUser)
{
    showGuide(23);
    ASSERT_TRUE(tab->existingMask(23));
    hideGuide(23);
    EXPECT_EQ(tab->existingMask(23), nullptr) << "it leaves the tab";
    // notShow is true as long as the guide may still come. Closing 23 turns it false for good,
    // while closing 30 leaves it true.
    EXPECT_FALSE(MaskGuide::notShow(23));
    showGuide(23);
    EXPECT_EQ(tab->existingMask(23), nullptr);
    // The pay-type guide is only put away: its flag is the pay-type menu's to set.
    offerVoucher();
    showGuide(30);
    ASSERT_TRUE(tab->existingMask(30));
    hideGuide(30);
    EXPECT_TRUE(MaskGuide::notShow(30));
    showGuide(30);
    EXPECT_TRUE(tab->existingMask(30));
}

TEST_F(QuickCoachMarks, ChecksThatKeepAGuideAway)
{
    // The setters are not undone between cases, so their order counts: the second one first puts
    // the setting back that the first one took away. The panel is put out of reach by emptying its
    // name, since it is looked up by that name.
    struct Case { const char* what; std::function<void()> set; qint64 type; };
    // In this order each case differs from a guide that shows by one thing only.
    const Case cases[] = {
        {"no real quick account", [] { NSUserDefaults_LT::lt_setObj(QStringLiteral("0"), QStringLiteral("option")); }, 22},
        {"full-screen chart", [] {
             NSUserDefaults_LT::lt_setObj(QStringLiteral("1"), QStringLiteral("option"));
             QPublicData::sharedData().fullChartView = true;
         }, 22},
        {"no voucher payment", [] { QPublicData::sharedData().creditConfigMo.reset(); }, 30},
        {"no order panel", [this] { panel->setObjectName(QString()); }, 24},
        {"nobody logged in", [] { logOut(); }, 23},
    };
    for (const Case& c : cases) {
        c.set();
        showGuide(c.type);
        EXPECT_EQ(tab->existingMask(c.type), nullptr) << c.what;
    }
    // A guide 22 that does show switches the menu to 1, so the checks must come before that
    // switch.
    EXPECT_EQ(tab->topView()->selMenuIdx(), 0) << "a guide 22 kept away leaves the account menu";
}

TEST_F(QuickCoachMarks, PanelGuidesFollowThePanelTheRecordsGuideStays)
{
    showGuide(25);
    showGuide(23);
    TaskMaskView* big = tab->existingMask(25);
    TaskMaskView* records = tab->existingMask(23);
    ASSERT_TRUE(big && records);
    const QPoint bigAt = big->pos(), recordsAt = records->pos();
    // Both positions are noted before the move. Guide 25 hangs on a button of the panel and shifts
    // with it once NFCK_QuickOrderMove is posted; guide 23 points at the records and must not
    // react.
    panel->move(panel->pos() + QPoint(-120, 40));
    NotificationCenter::defaultCenter().post(NFCK_QuickOrderMove);
    EXPECT_NE(big->pos(), bigAt);
    EXPECT_EQ(records->pos(), recordsAt);
}

TEST_F(QuickCoachMarks, FirstMarksAfterTheInitWaitForTheDemoGuide)
{
    // Called directly, without any guide notification, this one check brings up both guides.
    tab->checkShowMask();
    EXPECT_TRUE(tab->existingMask(22));
    EXPECT_TRUE(tab->existingMask(25));
}

TEST_F(QuickCoachMarks, Pictures_Screenshots)
{
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        // The day pass closes 22 and 23, which sets their flags; without this they would be absent
        // from the night picture.
        for (qint64 t : kTypes) NSUserDefaults_LT::lt_removeObjFoKey(MaskGuide::keyWithType(quint64(t)));
        offerVoucher();
        for (qint64 t : {22, 23, 30}) showGuide(t);
        // The condition is never met, so this simply keeps the event loop running for the given
        // time before the picture is taken.
        TestSupport::waitUntil([] { return false; }, 300);
        TestSupport::saveScreenshot(tab.get(), day ? "quick_coach_marks_day" : "quick_coach_marks_night");
        for (qint64 t : {22, 23}) hideGuide(t);
        hideGuide(30);
    }
}

} // namespace
