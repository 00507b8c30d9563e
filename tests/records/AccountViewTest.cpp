// The account summary: its figures, colours and red box from the account record, the fold, the coach
// mark request, and the account fetch against the simulated broker (session codes, one fetch in flight,
// replies of an earlier session dropped).
#include "support/NetFixture.h"

#include "ApiServer.h"
#include "PeerTrading.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/WQLanguage.h"
#include "model/AccountInfoMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/AccountView.h"
#include "shell/WindowCenter.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QJsonObject>
#include <QMouseEvent>
#include <QToolTip>

#include <memory>

namespace {

const QString kUser = QStringLiteral("u-account-1");
const QString kToken = QStringLiteral("tok-account-1");
const QString kHoldList = QStringLiteral("api/trade/positions/hold/list/v2");

// Records the posts of the given notifications, in order.
class Posts : public QObject {
public:
    // Recording starts at construction, so a test builds this just before the step it wants to
    // observe; earlier posts are not counted. Names outside the list are not recorded, so a
    // comparison with seen covers the order of the listed ones alone.
    explicit Posts(const QStringList& names)
    {
        for (const QString& name : names)
            NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification& n) { seen.append(n.name); });
    }
    int count(const QString& name) const { return int(seen.count(name)); }
    QStringList seen;
};

// Builds a complete record from neutral defaults, so a test names just the fields it is about. A
// given field replaces its default: {"plAmount", "3.40"} leaves the balance at 100.00 and the
// margin ratio at "--".
std::shared_ptr<AccountInfoMO> account(const QVariantMap& fields)
{
    QVariantMap base{{"balance", "100.00"}, {"equity", "100.00"}, {"freeMargin", "100.00"}, {"marginRatio", "--"},
                     {"plAmount", "0.00"},  {"plFeeAmount", "0.00"}, {"useMargin", "0.00"},  {"quickMargin", "0.00"},
                     {"voucherAmount", "0.00"}};
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) base.insert(it.key(), it.value());
    return AccountInfoMO::objWithDict(base);
}

// Logs one user in but leaves the view to the test, because creating the view starts a fetch.
// Routes, broker errors and Posts observers that must affect or see that first fetch have to be in
// place before make().
class AccountSummary : public NetTest {
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        peer.trading().addUser(kUser, kToken);
        logIn(kUser, kToken);
    }
    void TearDown() override
    {
        // Destroys the view while the fixture's session and simulated broker still exist.
        view.reset();
        NetTest::TearDown();
    }
    void make()
    {
        view = std::make_unique<AccountView>();
        view->show();
    }
    // Counts requests as they reach the simulated broker, so one whose reply is still held back is
    // included.
    int holdListRequests() { return int(peer.api().requestsTo(kHoldList).size()); }
    // Puts a record straight into the shared data and has the view read it, without the network.
    // Tests first wait until no fetch is in flight, since a reply arriving afterwards would
    // overwrite the record.
    void bind(const QVariantMap& fields)
    {
        LTPublicData::sharedData().accountInfo = account(fields);
        view->configAccountInfo();
    }
    std::unique_ptr<AccountView> view;
};

TEST_F(AccountSummary, ProfitTextAndColourFollowTheSign)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    // The colour is kept as a pointer to a theme getter, so it is looked up at the moment of
    // comparison and not fixed as a value in the table.
    struct Case { const char* pl; const char* shown; QColor (DayNightThemeManager::*colour)() const; };
    const Case cases[] = {{"0.00", "$0.00", &DayNightThemeManager::Dark_Title},
                          {"-12.50", "-$12.50", &DayNightThemeManager::Red_Title},
                          {"3.40", "+$3.40", &DayNightThemeManager::Green_Title}};
    for (const Case& c : cases) {
        // Both profit fields get the same value, so the expectation does not depend on which of
        // the two figure 0 shows.
        bind({{"plAmount", c.pl}, {"plFeeAmount", c.pl}});
        EXPECT_EQ(view->valueText(0), QString::fromLatin1(c.shown)) << c.pl;
        EXPECT_EQ(view->valueColor(0), (DayNightThemeManager::sharedData().*c.colour)()) << c.pl;
    }
}

TEST_F(AccountSummary, RedBoxOnlyBelowEightyPerCent)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    struct Case { const char* ratio; bool red; };
    // The limit is strict: 79.99 brings the box up, 80 does not. "0" and "-" count as no ratio to
    // warn about, although 0 is below 80. The closing 79.99 shows that the box comes back after
    // being hidden, and leaves it up for the position check after the loop.
    const Case cases[] = {{"79.99", true}, {"80", false}, {"80.00", false}, {"0", false}, {"-", false}, {"79.99", true}};
    for (const Case& c : cases) {
        bind({{"marginRatio", c.ratio}, {"useMargin", "10.00"}});
        EXPECT_EQ(view->hasRedTip(), c.red) << c.ratio;
        // A hidden box must also give up its height, not just its flag.
        EXPECT_EQ(view->redTipFrame().height() > 0, c.red) << c.ratio;
    }
    // The box covers the row of figures 6 and 7: it starts at the separator, 72 above the body's end.
    EXPECT_DOUBLE_EQ(view->redTipFrame().y(), AccountView::kBarH + AccountView::kBodyH - 72);
}

TEST_F(AccountSummary, WithoutAccountEveryFigureIsADash)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    // A missing record and an empty field are different cases: null gives a dash for all eight
    // figures, while a record whose voucher and balance are empty strings gives "$0.00" for figure
    // 4.
    LTPublicData::sharedData().accountInfo = nullptr;
    view->configAccountInfo();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(view->valueText(i), QStringLiteral("-")) << i;
    EXPECT_EQ(view->valueColor(0), DayNightThemeManager::sharedData().Dark_Title());
    bind({{"voucherAmount", ""}, {"balance", ""}});
    EXPECT_EQ(view->valueText(4), QStringLiteral("$0.00"));
}

TEST_F(AccountSummary, OrderCoachMarkFromThreeDollarsOfFreeMargin)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    // Created after the first fetch has ended, so a request caused by the broker's own account is
    // not counted.
    Posts posts({NFCK_MG_Order});
    // The limit of 3 is inclusive: 2.99 posts nothing and 3 posts once.
    bind({{"freeMargin", "2.99"}});
    EXPECT_EQ(posts.count(NFCK_MG_Order), 0);
    bind({{"freeMargin", "3"}});
    EXPECT_EQ(posts.count(NFCK_MG_Order), 1);
    // With the flag for guide 6 stored, even 30.00 of free margin posts nothing more, so the count
    // stays at 1.
    NSUserDefaults_LT::lt_setObj(true, WindowCenter::MaskGuide_keyWithType(6));
    bind({{"freeMargin", "30"}});
    EXPECT_EQ(posts.count(NFCK_MG_Order), 1);
}

TEST_F(AccountSummary, FoldingAnnouncesEachHeightOnce)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    EXPECT_EQ(view->height(), 296);
    Posts posts({NFCK_PLViewChangeH, NFCK_AccountTipShow});
    // Folds the open view from 296 to the 30 of its bar; the next call of the same action opens it
    // again.
    view->topBarShowAction();
    EXPECT_EQ(view->height(), 30);
    EXPECT_EQ(posts.count(NFCK_PLViewChangeH), 1);
    // Laying out again at an unchanged height must stay silent, or listeners would be told of a
    // change that did not happen.
    view->configSubsFrame();
    EXPECT_EQ(posts.count(NFCK_PLViewChangeH), 1);
    view->topBarShowAction();
    EXPECT_EQ(view->height(), 296);
    EXPECT_EQ(posts.count(NFCK_PLViewChangeH), 2);
    // Unlike the height notice, which follows a change of height, this count is read once at the
    // end: one post for the fold and one for the unfold.
    EXPECT_EQ(posts.count(NFCK_AccountTipShow), 2);
}

TEST_F(AccountSummary, FetchStoresTheBrokersAccountAndAnnouncesIt)
{
    // The observer comes before make(), since the first fetch starts with the view and its posts
    // are part of what is counted.
    Posts posts({NFCK_ReloadAccount, NFCK_ReloadFirstAccountInfo});
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) >= 1; }));
    ASSERT_TRUE(LTPublicData::sharedData().accountInfo);
    // A newly added user has 10000.00 at the simulated broker, which differs from the 100.00 used
    // by account(), so the figure must have come through the fetch.
    EXPECT_EQ(LTPublicData::sharedData().accountInfo->balance, QStringLiteral("10000.00"));
    EXPECT_EQ(view->valueText(4), QStringLiteral("$10000.00"));
    EXPECT_EQ(posts.count(NFCK_ReloadFirstAccountInfo), 1);
    // A second fetch repeats the reload notice but not the first-account notice, which stays at 1.
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) >= 2; }));
    EXPECT_EQ(posts.count(NFCK_ReloadFirstAccountInfo), 1);
}

TEST_F(AccountSummary, SessionCodeEndsTheSessionInOrder)
{
    for (const char* code : {"00019", "00020"}) {
        // accountOf gives access to the broker's live account, so the error is in force before
        // make() triggers the fetch. It stays set on that account; the second pass replaces the
        // code.
        peer.trading().accountOf(kUser)->accountErrorCode = QString::fromLatin1(code);
        peer.trading().accountOf(kUser)->accountErrorMessage = QStringLiteral("Logged in elsewhere");
        Posts posts({NFCK_Logout, NFCK_TokenTimeOut, NFCK_ReloadAccount});
        make();
        ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) >= 1; })) << code;
        // Comparing the whole list checks order and number together: logout, then the timeout
        // notice, then the reload notice, once each.
        EXPECT_EQ(posts.seen, (QStringList{NFCK_Logout, NFCK_TokenTimeOut, NFCK_ReloadAccount})) << code;
        EXPECT_EQ(LTPublicData::sharedData().otherLoginErrorMsg, QStringLiteral("Logged in elsewhere"));
        // make() would build the new view before releasing the old one. Resetting here keeps the
        // old view from reacting during the next pass, and the new login replaces the session that
        // the code has just ended.
        view.reset();
        logIn(kUser, kToken);
    }
}

TEST_F(AccountSummary, OtherFailureKeepsTheFiguresAndStillAnnounces)
{
    Posts posts({NFCK_Logout, NFCK_ReloadAccount});
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) >= 1; }));
    // Taken after a successful fetch, so the later comparison is with real figures and not with
    // the dashes of an empty view.
    const QString balance = view->valueText(4);
    // A code other than the two session codes must not log the user out. The reload notice is
    // still posted, which is what the wait below relies on to know that the failed fetch has
    // finished.
    peer.trading().accountOf(kUser)->accountErrorCode = QStringLiteral("50001");
    NotificationCenter::defaultCenter().post(NFCK_ReloadAccountInfo);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) >= 2; }));
    EXPECT_EQ(posts.count(NFCK_Logout), 0);
    EXPECT_EQ(view->valueText(4), balance);
}

TEST_F(AccountSummary, TriggersDuringAFetchMakeOneMoreAfterItsReply)
{
    // A held reply keeps the fetch in flight until answerHeld is called, which gives the test
    // control over what happens in between.
    peer.api().route(kHoldList, [](const ApiCall&) { return ApiReply::held(); });
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Three triggers during one fetch are merged into a single later one: the count is 1 while the
    // reply is held and 2 after it, not 4.
    for (int i = 0; i < 3; ++i) NotificationCenter::defaultCenter().post(NFCK_ReloadHoldList);
    // Nothing can be waited for when the point is that no request comes, so time is allowed for a
    // wrong one to arrive.
    TestSupport::spin(100);
    EXPECT_EQ(holdListRequests(), 1);
    auto* a = peer.trading().accountOf(kUser);
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(peer.trading().accountJson(*a))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return holdListRequests() == 2; }));
    // The follow-up request is held as well, because the route is unchanged. This pause would let
    // a third request show itself.
    TestSupport::spin(100);
    EXPECT_EQ(holdListRequests(), 2);
}

TEST_F(AccountSummary, ReplyOfAnEarlierSessionIsDroppedWhole)
{
    peer.api().route(kHoldList, [](const ApiCall&) { return ApiReply::held(); });
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 1; }));
    // Another user logs in while the first user's account is on its way.
    const QString other = QStringLiteral("u-account-2");
    peer.trading().addUser(other, QStringLiteral("tok-2"));
    logIn(other, QStringLiteral("tok-2"));
    Posts posts({NFCK_ReloadAccount, NFCK_Logout});
    // A login starts its own fetch even though the earlier one is unanswered, unlike the hold-list
    // triggers, which wait for the reply. Hence two held calls.
    NotificationCenter::defaultCenter().post(NFCK_Login);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return peer.api().heldCount() == 2; }));
    auto* first = peer.trading().accountOf(kUser);
    // 123456 cents is 1234.56, unlike the second user's 10000.00, so the final balance check would
    // reveal figures taken from the wrong session.
    first->balanceCents = 123456;
    ASSERT_TRUE(peer.api().answerHeld(0, ApiReply::ok(peer.trading().accountJson(*first))));
    TestSupport::spin(150);
    // The old reply must leave no trace: no record stored and no notice posted, even though it was
    // a successful one.
    EXPECT_FALSE(LTPublicData::sharedData().accountInfo);
    EXPECT_EQ(posts.count(NFCK_ReloadAccount), 0);
    auto* second = peer.trading().accountOf(other);
    // The second call is still addressed as index 1 after the first has been answered. Its reply
    // belongs to the current session and is accepted.
    ASSERT_TRUE(peer.api().answerHeld(1, ApiReply::ok(peer.trading().accountJson(*second))));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) == 1; }));
    ASSERT_TRUE(LTPublicData::sharedData().accountInfo);
    EXPECT_EQ(LTPublicData::sharedData().accountInfo->balance, QStringLiteral("10000.00"));
}

TEST_F(AccountSummary, LogoutEmptiesTheAccountCaches)
{
    Posts posts({NFCK_ReloadAccount});
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return posts.count(NFCK_ReloadAccount) >= 1; }));
    // A ratio of 50 brings the red box up first, so that its absence after the logout means
    // something.
    bind({{"marginRatio", "50"}, {"useMargin", "10.00"}});
    ASSERT_TRUE(view->hasRedTip());
    logOut();
    // logOut() changes the session and this post tells the view. The checks follow with no wait,
    // so the caches must be emptied during the post itself.
    NotificationCenter::defaultCenter().post(NFCK_Logout);
    EXPECT_FALSE(LTPublicData::sharedData().accountInfo);
    EXPECT_FALSE(LTPublicData::sharedData().zeroSpread);
    EXPECT_FALSE(view->hasRedTip());
    EXPECT_EQ(view->valueText(1), QStringLiteral("-"));
}

TEST_F(AccountSummary, EveryCaptionFitsItsBoxOrIsCutWithItsTextInTheTooltipInEveryLanguage)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    bind({{"plAmount", "-12.50"}, {"marginRatio", "512.30"}, {"useMargin", "19.52"}, {"voucherAmount", "25.00"}});
    for (const char* code : {"en-US", "zh-CN", "zh-TW", "pt-PT", "it-IT", "es-ES", "de-DE", "fr-FR", "vi-VN"}) {
        WQLanguage::setLanguage(QLatin1String(code));
        view->changeLanguage();
        for (int i = 0; i < 8; ++i) {
            const AccountView::CaptionParts parts = view->captionParts(i);
            const QFontMetricsF fm(parts.font);  // a long caption is drawn smaller than the design size
            const bool linked = i == 4 || i == 7;
            const double used = fm.horizontalAdvance(parts.head) + fm.horizontalAdvance(parts.link) + (linked ? AccountView::kArrowW : 0);
            const QRectF box = view->captionBox(i);
            EXPECT_LE(used, box.width() - 6) << code << " caption " << i << ": \"" << (parts.head + parts.link).toStdString() << '"';
            const QString full = view->captionText(i);
            // An uncut caption must be exactly its two parts joined. A cut one must carry the
            // ellipsis U+2026, and its full text must be reachable as a tooltip.
            if (!parts.cut) {
                EXPECT_EQ(parts.head + parts.link, full) << code << " caption " << i;
                continue;
            }
            EXPECT_TRUE((parts.head + parts.link).contains(QChar(0x2026))) << code << " caption " << i;
            if (i == 6) continue;  // the quick-margin caption has its own tooltip
            QToolTip::hideText();
            QMouseEvent move(QEvent::MouseMove, box.center(), view->mapToGlobal(box.center()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            // sendEvent delivers the move at once, without the event loop, so the tooltip can be
            // read on the next line. The real pointer stays where it is.
            QCoreApplication::sendEvent(view.get(), &move);
            EXPECT_EQ(QToolTip::text(), full.trimmed()) << code << " caption " << i;
        }
        if (QLatin1String(code) == QLatin1String("de-DE")) TestSupport::saveScreenshot(view.get(), QStringLiteral("account_summary_de"));
    }
    QToolTip::hideText();
    WQLanguage::setLanguage(QStringLiteral("en-US"));
    view->changeLanguage();
    // The link part carries a trailing space, which has to be added to the translated text for the
    // comparison.
    EXPECT_EQ(view->captionParts(4).link, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_44")) + u' ') << "the link gives way last";
}

TEST_F(AccountSummary, Screenshots)
{
    make();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return !view->fetchInFlight(); }));
    auto& theme = DayNightThemeManager::sharedData();
    for (bool day : {true, false}) {
        theme.changeTheme(day);
        const QString suffix = day ? QStringLiteral("day") : QStringLiteral("night");
        // 512.30 is above the limit of 80, so this picture has no red box; the 61.25 bound next is
        // below it and does.
        bind({{"plAmount", "-12.50"}, {"plFeeAmount", "-12.50"}, {"marginRatio", "512.30"}, {"useMargin", "19.52"},
              {"voucherAmount", "25.00"}, {"quickMargin", "3.10"}});
        TestSupport::saveScreenshot(view.get(), QStringLiteral("account_summary_") + suffix);
        bind({{"marginRatio", "61.25"}, {"useMargin", "160.00"}, {"plAmount", "3.40"}, {"plFeeAmount", "3.40"}});
        TestSupport::saveScreenshot(view.get(), QStringLiteral("account_red_box_") + suffix);
        // The flag is set before the record is bound and the view laid out, since the guidance
        // that makes the view taller than 296 is expected right after that.
        LTPublicData::sharedData().cashSteerFlag = true;
        bind({{"marginRatio", "--"}});
        view->configSubsFrame();
        EXPECT_TRUE(view->balanceMaskVisible());
        EXPECT_GT(view->height(), 296);
        TestSupport::saveScreenshot(view.get(), QStringLiteral("account_guidance_") + suffix);
        view->closeMask();
        EXPECT_EQ(view->height(), 296);
        // Folded for the picture, then unfolded below so that the next theme starts from the open
        // height.
        view->topBarShowAction();
        TestSupport::saveScreenshot(view.get(), QStringLiteral("account_folded_") + suffix);
        view->topBarShowAction();
        // Puts the flag of guide 27 back to false, because the night pass expects the guidance to
        // appear again.
        NSUserDefaults_LT::lt_setObj(false, WindowCenter::MaskGuide_keyWithType(27));
    }
    // The theme is shared by the process and the fixture does not reset it, so the day theme is
    // restored here.
    theme.changeTheme(true);
}

} // namespace
