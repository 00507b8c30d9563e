// The main window's coach marks read in the language the user switches to: the left bar's while
// they show, the dream plan's also when it shows again after the change.
#include "MainWindowFixture.h"

#include "foundation/Shorthands.h"
#include "support/CoachMarkCheck.h"
#include "support/ShownTexts.h"

#include "PeerTrading.h"

#include "products/ProductView.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickView.h"
#include "shell/LeftItemView.h"
#include "shell/LeftMainView.h"
#include "shell/MainLeftBar.h"
#include "ui/LTPushButton.h"

#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>

namespace {


// What the mark draws on screen, its lines joined by single spaces.
QString drawnText(const TaskMaskView* mask)
{
    QStringList drawn;
    for (const ShownTexts::WidgetTexts& shown : ShownTexts::ofOpenWindows())
        if (shown.widget && (shown.widget == mask || mask->isAncestorOf(shown.widget))) drawn << shown.drawn;
    return drawn.join(u' ').simplified();
}

class LeftBarCoachMarkLanguage : public MainWindowPeerFixture {
protected:
    void SetUp() override
    {
        MainWindowPeerFixture::SetUp();
        tradeAsKnownUser();
    }
    void TearDown() override
    {
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        LTUser::setTradeToken(QString());
        MainWindowPeerFixture::TearDown();
    }
};

TEST_F(LeftBarCoachMarkLanguage, AShownMarkIsRetitledWhenTheLanguageChanges)
{
    struct Case { QString notice; quint64 type; int item; const char* key; };
    const Case cases[] = {{NFCK_MG_Recharge, 7, 6, "LSK_8_12"}, {NFCK_ChangeCowUser, 10, 2, "LSK_9_37"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        WQLanguage::setLanguage(QStringLiteral("en-US"));
        make(QSize(1600, 1000));
        post(c.notice);
        TaskMaskView* mask = shownCoachMarkOfType(vc.get(), c.type);
        ASSERT_NE(mask, nullptr);
        QWidget* target = vc->leftBar->item(c.item);
        const QString english = lsk(c.key);
        ASSERT_TRUE(coachMarkPointsAt(mask, target, english));
        EXPECT_TRUE(drawnText(mask).contains(english.simplified())) << drawnText(mask).toStdString();
        const QPoint tip = coachMarkTipFromTarget(mask, target);

        WQLanguage::setLanguage(QStringLiteral("de-DE"));
        post(NFCK_MeLanguageChange);
        QCoreApplication::processEvents();
        const QString german = lsk(c.key);
        ASSERT_NE(german, english);
        EXPECT_TRUE(coachMarkPointsAt(mask, target, german));
        const QString shown = drawnText(mask);
        EXPECT_TRUE(shown.contains(german.simplified())) << shown.toStdString();
        EXPECT_FALSE(shown.contains(english.simplified())) << shown.toStdString();
        EXPECT_EQ(coachMarkTipFromTarget(mask, target), tip) << "the mark stays on its item";
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("left_bar_coach_mark_de_%1").arg(c.type));
        vc.reset();
    }
}

// The dream-plan mark, met in English and shut as the trader goes on, shows again in each
// language chosen since, its text and its button both.
TEST_F(LeftBarCoachMarkLanguage, TheDreamPlanMarkShowsAgainInTheLanguageChosen)
{
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    const QString englishText = lsk("LSK_15_25"), englishButton = lsk("LSK_15_26");
    make(QSize(1600, 1000));
    QuickView* bar = vc->leftView->productView()->quickView;
    ASSERT_TRUE(TestSupport::waitUntil([&] { return bar->quickItem_DreamPlan() != nullptr; }, 15000));
    post(NFCK_ShowDreamPlanMask);
    ASSERT_NE(bar->mask_DreamPlan(), nullptr);
    for (const QString& code : WQLanguage::locLanguagesCodes()) {
        if (code == u"en-US") continue;
        SCOPED_TRACE(code.toStdString());
        bar->closeMask();
        WQLanguage::setLanguage(code);
        post(NFCK_MeLanguageChange);
        post(NFCK_ShowDreamPlanMask);
        ASSERT_TRUE(bar->mask_DreamPlan() && bar->mask_DreamPlan()->showing());
        // The language change asks for the bar's buttons again, and the mark is made again for them:
        // it is read once the events are in, with none between.
        QCoreApplication::processEvents();
        TaskMaskView* mask = bar->mask_DreamPlan();
        ASSERT_TRUE(mask && mask->showing());
        const QString text = lsk("LSK_15_25"), button = lsk("LSK_15_26");
        EXPECT_NE(text, englishText);
        EXPECT_NE(button, englishButton);
        EXPECT_TRUE(coachMarkPointsAt(mask, bar->quickItem_DreamPlan(), text));
        const QString shown = drawnText(mask);
        for (const QString& want : {text, button}) EXPECT_TRUE(shown.contains(want.simplified())) << shown.toStdString();
        for (const QString& english : {englishText, englishButton}) EXPECT_FALSE(shown.contains(english)) << shown.toStdString();
        // The text is drawn whole and ends before the close button begins.
        const QLabel* title = mask->titleLab();
        const double textW = QFontMetricsF(title->font()).horizontalAdvance(title->text());
        EXPECT_LE(textW, title->width()) << "\"" << title->text().toStdString() << "\" is cut";
        EXPECT_LE(title->x() + std::min<double>(textW, title->width()), mask->btn()->x() - 2)
            << "\"" << title->text().toStdString() << "\" runs into the close button";
        TestSupport::saveScreenshot(vc.get(), QStringLiteral("dream_plan_mark_%1").arg(code));
    }
}

} // namespace
