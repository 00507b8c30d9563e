// The left bar's coach marks read in the language the user switches to while they show.
#include "MainWindowFixture.h"

#include "support/CoachMarkCheck.h"
#include "support/ShownTexts.h"

#include "PeerTrading.h"

#include "shell/LeftItemView.h"
#include "shell/MainLeftBar.h"

namespace {

QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }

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

} // namespace
