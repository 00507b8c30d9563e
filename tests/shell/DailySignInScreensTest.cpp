// The daily sign-in made from the activity bar of the composed main window, against the broker: the
// card's amount badge goes once today is signed, also after logging in again, and the vouchers of
// the order panel's payment row follow the credit the sign-in gave, as the account panel does.
#include "MainWindowFixture.h"

#include "PeerRewards.h"
#include "PeerTrading.h"

#include "model/LTUser.h"
#include "order/panel/OrderingView.h"
#include "products/ProductView.h"
#include "records/AccountView.h"
#include "rewards/CheckInNewView.h"
#include "rewards/QuickItem.h"
#include "rewards/QuickView.h"
#include "shell/LeftMainView.h"
#include "shell/RightMainView.h"
#include "shell/TopUserAdminView.h"
#include "support/CoachMarkCheck.h"
#include "support/ShownTexts.h"
#include "ui/WQLabel.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString kDailySignInScreensUser = QStringLiteral("u-daily-sign");
const QString kDailySignInScreensToken = QStringLiteral("tok-daily-sign");

class DailySignInScreens : public MainWindowTraderFixture {
protected:
    DailySignInScreens() : MainWindowTraderFixture(kDailySignInScreensUser, kDailySignInScreensToken) {}

    QuickItem* signCard() const { return vc->leftView->productView()->quickView->quickItem_Sign(); }
    // The sign-in card's badge as drawn: its text, or nothing when it is hidden.
    QString signBadge() const
    {
        QuickItem* card = signCard();
        return card && card->redTipLab()->isVisible() ? card->redTipLab()->text() : QString();
    }
    // The amount of the order panel's voucher row, as drawn ("12.50"); empty while none shows.
    QString orderPanelVouchers() const
    {
        static const QRegularExpression row(QStringLiteral("^Vouchers \\$([0-9.,]+)$"));
        for (const QString& t : ShownTexts::within(vc->rightView->orderingView()))
            if (const auto m = row.match(t); m.hasMatch()) return m.captured(1);
        return QString();
    }
    // The credit of the account panel, as drawn ("13.00").
    QString accountPanelCredit() const { return vc->findChild<AccountView*>()->valueText(7).remove(u'$'); }
    // The activity bar's sign-in guide, while it is on screen.
    TaskMaskView* signGuide() const
    {
        TaskMaskView* mark = vc->leftView->productView()->quickView->mask0();
        return mark && mark->showing() && mark->isVisible() ? mark : nullptr;
    }
    // Logs the trader out and in again, and lets every reply of the new login come in.
    void logInAgain()
    {
        const int polls = requestsTo(QStringLiteral("api/user/task/unReceive/credit"));
        LTUser::logout();
        post(NFCK_Logout);
        settle();
        logIn(kDailySignInScreensUser);
        LTUser::setTradeToken(kDailySignInScreensToken);
        post(NFCK_Login);
        ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/user/task/unReceive/credit"), polls + 1));
        settle();
    }
};

TEST_F(DailySignInScreens, SigningInHidesTheCardsBadgeAndTheOrderPanelsVouchersFollowTheCredit)
{
    QTest::mouseClick(vc->leftBar->item(0), Qt::LeftButton);
    settle();
    vc->rightView->orderingView()->marketAction();
    settle();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return signCard() && signBadge() == u"$0.50"; }, 15000)) << "badge: " << signBadge().toStdString();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !orderPanelVouchers().isEmpty() && orderPanelVouchers() == accountPanelCredit(); }, 15000))
        << "order panel " << orderPanelVouchers().toStdString() << ", account panel " << accountPanelCredit().toStdString();
    const qint64 before = PeerTrading::centsOf(accountPanelCredit()).value_or(-1);
    screenshot(QStringLiteral("daily_sign_in_before"));

    // The trader clicks the card: its panel opens and signs today in, and its result window shows.
    QuickItem* card = signCard();
    QTest::mouseClick(card->bgBtn(), Qt::LeftButton, Qt::NoModifier, card->bgBtn()->rect().center());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.rewards().signedTodayOf(kDailySignInScreensUser); }, 15000)) << "the broker signed today in";
    settle();
    const QString after = PeerTrading::money(before + 50);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return accountPanelCredit() == after; }, 15000)) << "account panel " << accountPanelCredit().toStdString();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return orderPanelVouchers() == after; }, 15000))
        << "order panel " << orderPanelVouchers().toStdString() << " while the account panel shows " << accountPanelCredit().toStdString();
    EXPECT_TRUE(TestSupport::waitUntil([&] { return signBadge().isEmpty(); }, 15000)) << "badge after signing in: " << signBadge().toStdString();
    const QList<QPointer<BaseWindow>> opened = LTPublicData::sharedData().winArr;
    for (const auto& w : opened)
        if (w) w->hideAction();
    if (CheckInNewView* panel = vc->adminView->checkInView()) panel->hide();
    QCoreApplication::processEvents();
    screenshot(QStringLiteral("daily_sign_in_after"));

    // Logged out and in again the same day: no badge comes back.
    const int polls = requestsTo(QStringLiteral("api/user/task/unReceive/credit"));
    LTUser::logout();
    post(NFCK_Logout);
    settle();
    EXPECT_TRUE(signBadge().isEmpty()) << "no badge while logged out";
    logIn(kDailySignInScreensUser);
    LTUser::setTradeToken(kDailySignInScreensToken);
    post(NFCK_Login);
    ASSERT_TRUE(waitForRequestsTo(QStringLiteral("api/user/task/unReceive/credit"), polls + 1));
    settle();
    EXPECT_TRUE(signBadge().isEmpty()) << "badge after logging in again: " << signBadge().toStdString();
    screenshot(QStringLiteral("daily_sign_in_relogin"));
}

// The sign-in guide ("Sign in every day to collect your credit") follows its own shown flag alone:
// until the trader answers it, it is back at the next login whether today was signed or not; the
// card's badge follows today's sign-in.
struct SignGuideCase {
    const char* name;
    bool signsInFirst;
    bool badgeAfterRelogin;
};

class SignGuideAtRelogin : public DailySignInScreens, public ::testing::WithParamInterface<SignGuideCase> {};

TEST_P(SignGuideAtRelogin, ComesBackUntilAnsweredAndTheBadgeFollowsTodaysSignIn)
{
    const SignGuideCase c = GetParam();
    const QString guideText = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_12_2"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return signGuide() != nullptr; }, 15000)) << "the guide shows before today is signed";
    EXPECT_TRUE(coachMarkPointsAt(signGuide(), signCard(), guideText));
    if (c.signsInFirst) {
        QuickItem* card = signCard();
        QTest::mouseClick(card->bgBtn(), Qt::LeftButton, Qt::NoModifier, card->bgBtn()->rect().center());
        ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.rewards().signedTodayOf(kDailySignInScreensUser); }, 15000)) << "the broker signed today in";
        settle();
        const QList<QPointer<BaseWindow>> opened = LTPublicData::sharedData().winArr;
        for (const auto& w : opened)
            if (w) w->hideAction();
        if (CheckInNewView* panel = vc->adminView->checkInView()) panel->hide();
        QCoreApplication::processEvents();
    }

    logInAgain();
    screenshot(QStringLiteral("sign_guide_relogin_%1").arg(QString::fromLatin1(c.name)));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return signGuide() != nullptr; }, 15000)) << "the unanswered guide is back";
    EXPECT_TRUE(coachMarkPointsAt(signGuide(), signCard(), guideText));
    if (c.badgeAfterRelogin) EXPECT_EQ(signBadge(), u"$0.50");
    else EXPECT_TRUE(signBadge().isEmpty()) << "badge: " << signBadge().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, SignGuideAtRelogin,
                         ::testing::Values(SignGuideCase{"signed_today", true, false}, SignGuideCase{"not_signed_today", false, true}),
                         [](const ::testing::TestParamInfo<SignGuideCase>& info) { return std::string(info.param.name); });

} // namespace
