// The new-user credit pop-up: its analytics by step, the swallowed clicks beside the card, the
// link handed on and the recharge dialog that shows nothing.
#include "support/TestSupport.h"

#include "foundation/DayNightThemeManager.h"
#include "model/LTPublicData.h"
#include "net/TrackManager.h"
#include "model/RechargeDialogMO.h"
#include "newbie/Newbie3GiftMO.h"
#include "newbie/NewbieBalanceAlertView.h"
#include "ui/LTPushButton.h"
#include "wallet/TwoOrThreeCreditDialog.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The credit content is filled in whatever dialogType says. That lets the recharge test prove that
// dialogType 1 wins even when there is credit content that could be shown.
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
    // A recharge reply, or one without credit content, ends here with null before any view is
    // made, so callers must check the result.
    if (mo->showRechargeDialog() || !mo->twoOrThreeCreditDialog) return nullptr;
    // Has to be set before the view is shown, because the event sent on showing depends on the
    // step: moneyType 2 leads to 9_11_1, moneyType 1 to 9_11_4.
    mo->twoOrThreeCreditDialog->isThreeDoall = mo->moneyType == 2;
    return NewbieBalanceAlertView::showWithMo(mo->twoOrThreeCreditDialog);
}

class CreditPopUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(1000, 640);
        // The pop-up takes its place from the shared key window, so the host must be registered
        // before present() is called. Tracked events are emptied here as well, which gives each
        // test its own list.
        LTPublicData::sharedData().keyWindow = &host;
        TrackManager::clearTrackedEvents();
    }
    QWidget host;
};

// The tracked events are not cleared between the stages, which works because each stage has its
// own id: 9_11_1 to 9_11_3 for showing, trading and closing the third step, 9_11_4 and 9_11_5 for
// showing and trading the other one.
TEST_F(CreditPopUp, TheThirdStepSendsItsOwnEvents)
{
    QPointer<NewbieBalanceAlertView> v = present(reply(2, 0));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->geometry(), host.rect());
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_1")));
    v->tradeAction();
    EXPECT_TRUE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_2")));
    // A fresh pop-up is presented for the closing path, since the first has already been used for
    // its trade action.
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
    // A null result alone would not exclude a view that was created and left on the host, so the
    // host's children are searched too.
    EXPECT_TRUE(host.findChildren<NewbieBalanceAlertView*>().isEmpty());
}

TEST_F(CreditPopUp, AClickBesideTheCardKeepsItOpenAndTheOverlayFollowsTheWindow)
{
    host.show();
    QPointer<NewbieBalanceAlertView> v = present(reply(1, 0));
    ASSERT_TRUE(v);
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(10, 10));  // on the mask, beside the card
    // Gives a close that is delayed to the event loop the time to happen before the view is
    // declared still open.
    TestSupport::spin(20);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(TrackManager::trackedEvents().contains(QStringLiteral("9_11_6")));
    host.resize(800, 500);
    // Polled rather than checked at once, because the overlay may learn of the new window size
    // only through the event loop.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return v->geometry() == host.rect(); }, 5000)) << "pinned to the window's edges";
    // The card must move with the overlay: in a host of 800 by 500 both centres have to be at
    // (399, 249), since QRect::center() rounds down.
    EXPECT_EQ(v->contentView()->geometry().center(), host.rect().center());
    v->shutView();
}

TEST_F(CreditPopUp, Pictures_Screenshots)
{
    for (bool day : {true, false}) {
        DayNightThemeManager::sharedData().changeTheme(day);
        QPointer<NewbieBalanceAlertView> v = present(reply(2, 0));
        host.show();
        TestSupport::saveScreenshot(&host, day ? QStringLiteral("newbie_credit_popup_day") : QStringLiteral("newbie_credit_popup_night"));
        // Closes the day pop-up before the loop makes the night one, so the second picture does
        // not show two overlays.
        v->shutView();
    }
}

} // namespace

TEST(NewbieFlowReply, TheRechargeDialogIsARecordBuiltFromItsDictionaryOrGivenReady)
{
    // The reply nests three levels: the dialog's dictionary, its list of gifts and each gift's own
    // dictionary. The checks below read one value or more from each level to show that all were
    // turned into records.
    const auto mo = Newbie3GiftMO::fromDict(QVariantMap{
        {"dialogType", 1},
        {"rechargeDialog", QVariantMap{{"currency", "USD"}, {"symbol", "$"}, {"firstRechargeAmount", "50"},
                                       {"gifts", QVariantList{QVariantMap{{"rechargeAmount", "100"}, {"credit", "20"}, {"isDefault", true}}}}}}});
    EXPECT_TRUE(mo->showRechargeDialog());
    ASSERT_TRUE(mo->rechargeDialog);
    EXPECT_EQ(mo->rechargeDialog->symbol, "$");
    EXPECT_EQ(mo->rechargeDialog->firstRechargeAmount, "50");
    ASSERT_EQ(mo->rechargeDialog->gifts.size(), 1);
    EXPECT_EQ(mo->rechargeDialog->gifts.first()->credit, "20");
    EXPECT_TRUE(mo->rechargeDialog->gifts.first()->isDefault);

    // Anything but a dictionary or a record leaves each dialog as it was.
    const auto shown = mo->rechargeDialog;
    // The text "{}" is included because it looks like an empty dictionary but is a plain string,
    // and it is not parsed. The credit dialog was never set, so for it "as it was" means null.
    for (const QVariant& other : {QVariant(QStringLiteral("{}")), QVariant(7), QVariant(QVariantList{}), QVariant()}) {
        mo->setRechargeDialog(other);
        mo->setTwoOrThreeCreditDialog(other);
        EXPECT_EQ(mo->rechargeDialog, shown);
        EXPECT_EQ(mo->twoOrThreeCreditDialog, nullptr);
    }
    // A finished record is taken over as the same object, not rebuilt or copied, which is why the
    // pointers themselves are compared.
    const auto ready = std::make_shared<RechargeDialogMO>();
    mo->setRechargeDialog(ready);
    EXPECT_EQ(mo->rechargeDialog, ready);
    const auto credit = std::make_shared<TwoOrThreeCreditDialog>();
    mo->setTwoOrThreeCreditDialog(credit);
    EXPECT_EQ(mo->twoOrThreeCreditDialog, credit);
    // The same rule holds while a reply is being read: a string where the dictionary belongs
    // leaves the dialog null.
    EXPECT_EQ(Newbie3GiftMO::fromDict({{"rechargeDialog", "none"}})->rechargeDialog, nullptr);
}
