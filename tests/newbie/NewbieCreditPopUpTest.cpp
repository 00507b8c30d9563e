// The new-user credit pop-up: its analytics by step, the swallowed clicks beside the card, the
// link handed on and the recharge dialog that shows nothing.
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "newbie/Newbie3GiftMO.h"
#include "newbie/NewbieBalanceAlertView.h"
#include "ui/LTPushButton.h"
#include "wallet/TwoOrThreeCreditDialog.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QVariantMap reply(qint64 moneyType, qint64 dialogType, const QString& link = QString())
{
    return QVariantMap{{"moneyType", moneyType}, {"dialogType", dialogType},
                       {"twoOrThreeCreditDialog", QVariantMap{{"title", "Your second credit is ready"},
                                                              {"content", "Trade 1 lot within 7 days to unlock $50 of credit."},
                                                              {"bottomText", "Credit: $50"}, {"btnText", "Trade now"},
                                                              {"btnLink", link}}}};
}

// What ViewController::configNewbie3Alert does with a reply.
NewbieBalanceAlertView* present(const QVariantMap& dict)
{
    const auto mo = Newbie3GiftMO::fromDict(dict);
    if (mo->showRechargeDialog() || !mo->twoOrThreeCreditDialog) return nullptr;
    mo->twoOrThreeCreditDialog->isThreeDoall = mo->moneyType == 2;
    return NewbieBalanceAlertView::showWithMo(mo->twoOrThreeCreditDialog);
}

class CreditPopUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(1000, 640);
        LTPublicData::sharedData().keyWindow = &host;
        TrackManager::clearTrackedEvents();
    }
    QWidget host;
};

TEST_F(CreditPopUp, TheThirdStepSendsItsOwnEvents)
{
    QPointer<NewbieBalanceAlertView> v = present(reply(2, 0));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->geometry(), host.rect());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_1")));
    v->tradeAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_2")));
    QPointer<NewbieBalanceAlertView> again = present(reply(2, 0));
    again->closeView();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_3")));
    QPointer<NewbieBalanceAlertView> second = present(reply(1, 0));
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_4")));
    second->tradeAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_5")));
}

TEST_F(CreditPopUp, TheRechargeDialogShowsNothing)
{
    EXPECT_EQ(present(reply(2, 1)), nullptr);
    EXPECT_TRUE(host.findChildren<NewbieBalanceAlertView*>().isEmpty());
}

TEST_F(CreditPopUp, AClickBesideTheCardKeepsItOpen)
{
    QPointer<NewbieBalanceAlertView> v = present(reply(1, 0));
    v->maskBG()->sendAction();
    EXPECT_TRUE(v && v->isVisible());
    host.resize(800, 500);
    EXPECT_EQ(v->geometry(), host.rect()) << "pinned to the window's edges";
}

TEST_F(CreditPopUp, Screenshots)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        QPointer<NewbieBalanceAlertView> v = present(reply(2, 0));
        host.show();
        EXPECT_FALSE(TestSupport::saveScreenshot(&host, day ? QStringLiteral("newbie_credit_popup_day") : QStringLiteral("newbie_credit_popup_night")).isEmpty());
        v->shutView();
    }
}

} // namespace
