// Push notices: expiry, analytics, the per-type actions, the link rules and the desktop notice with
// its click, through the remote-notice path and the push-channel path.
#include "ShellFixture.h"

#include "foundation/QtPrinters.h"

#include "net/TrackManager.h"
#include "platform/Clock.h"
#include "platform/DesktopNotices.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "shell/PushNoticeCenter.h"
#include "model/LTPublicData.h"
#include "shell/SchemeCenter.h"
#include "foundation/NSUserDefaults_LT.h"
#include "rewards/ReceiveDreamNumAlert.h"
#include "shell/WindowCenter.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Feeds hand-made payloads to the notice dispatcher and reads the outcome from records shared by
// the whole process: tracked events, recorded notifications, opened windows and shown desktop
// notices. The early tests call fireBasePushType directly to pin the rules by type, expiry and
// link; the later ones enter by the push channel, the remote notice or a click. Since the records
// outlast a single call, a looping test clears the ones it reads before each case, or compares
// with a count taken beforehand.
class PushNotices : public ShellTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the page address is built from the fixture's
        // peer.
        ShellTest::SetUp();
        page = peer.staticSiteUrl() + QStringLiteral("promo");
        PushNoticeCenter::install();
    }
    // The type is repeated as sendType because the channel and remote paths are given nothing but
    // the payload. An empty link still leaves an accessUrl key, so "without a link" here means an
    // empty address rather than a missing one.
    QVariantMap payload(qint64 type, const QString& link) const
    {
        return {{QStringLiteral("sendType"), type}, {QStringLiteral("title"), QStringLiteral("Offer")},
                {QStringLiteral("body"), QStringLiteral("A new offer")}, {QStringLiteral("accessUrl"), link}};
    }
    // Holds everything recorded since the last clear, in posting order, so comparing it with an
    // exact list also fails on an extra notification or a changed order.
    static QStringList posted() { return NotificationCenter::defaultCenter().recordedNames(); }
    // Returns copies, so a result stays valid after clearOpened.
    static QList<WindowCenter::Opened> opened(const QString& name)
    {
        QList<WindowCenter::Opened> out;
        for (const auto& o : WindowCenter::opened())
            if (o.name == name) out << o;
        return out;
    }
    QString page;
};

// One row of the type table. The notification list is compared whole, so an empty list means that
// nothing at all may be posted.
struct TypeCase {
    qint64 type;
    QStringList notifications;   // posted, in order
    QString window;              // the action's window, empty for none
    bool opensLink;
};

TEST_F(PushNotices, EachTypeRunsItsActionAndFollowsItsLinkRule)
{
    // Types 0, 1 and 2 post nothing and still follow the link, while 87, 88, 91 and 93 leave it
    // closed. Type 88, for example, posts NFCK_Menu_OptionWeb but must open no window at the
    // notice's own page.
    const TypeCase cases[] = {
        {1, {}, {}, true},
        {4, {"NFCK_ReloadNewbie"}, {}, true},   {23, {"NFCK_ReloadNewbie"}, {}, true},
        {39, {"NFCK_ReloadNewbie"}, {}, true},  {50, {"NFCK_ReloadNewbie"}, {}, true},
        {75, {"NFCK_ReloadNewbie"}, {}, true},  {76, {"NFCK_ReloadNewbie"}, {}, true},
        {77, {"NFCK_ReloadNewbie"}, {}, true},  {6, {"NFCK_ReloadNewbie"}, {}, true},
        {49, {"NFCK_SelTab_Recharge"}, {}, true}, {69, {"NFCK_SelTab_Recharge"}, {}, true},
        {87, {}, {}, false},                    {88, {"NFCK_Menu_OptionWeb"}, {}, false},
        {90, {"NFCK_ShowWalletRedPoint"}, {}, true},
        {91, {}, {}, false},     {93, {}, {}, false},
        {2, {}, {}, true},                      {0, {}, {}, true},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        // Without these three clears a row would see the previous row's first event, notifications
        // and windows.
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        NotificationCenter::defaultCenter().clearRecorded();

        PushNoticeCenter::fireBasePushType(c.type, payload(c.type, page), false);

        // value(0) gives an empty string when nothing was tracked, so a missing event fails the
        // comparison instead of reading past the end. Later events are left unchecked here, since
        // some types add their own.
        EXPECT_EQ(TrackManager::trackedEvents().value(0), QStringLiteral("notification_notify_%1").arg(c.type));
        EXPECT_EQ(posted(), c.notifications);
        // The notice's own link; a type may open other pages through its notification (88: feedback).
        int linkWindows = 0;
        for (const auto& o : opened(QStringLiteral("WebWindow"))) linkWindows += o.args.value("url").toString() == page ? 1 : 0;
        // The exact count catches a link opened twice as well as one not opened.
        EXPECT_EQ(linkWindows, c.opensLink ? 1 : 0);
        if (!c.window.isEmpty()) {
            EXPECT_EQ(opened(c.window).size(), 1);
        }
        if (c.opensLink) {
            for (const auto& web : opened(QStringLiteral("WebWindow")))
                if (web.args.value("url").toString() == page) { EXPECT_EQ(web.args.value("title").toString(), QStringLiteral("Offer")); }
        }
    }
}

TEST_F(PushNotices, TypeOneTracksTheLinkEventOnlyWithALink)
{
    // With a link, type 1 logs 10_8_2 and then 10_8_3; the second call, with an empty accessUrl,
    // stops after 10_8_2.
    PushNoticeCenter::fireBasePushType(1, payload(1, page), false);
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"notification_notify_1", "10_8_2", "10_8_3"}));
    TrackManager::clearTrackedEvents();
    PushNoticeCenter::fireBasePushType(1, payload(1, QString()), false);
    EXPECT_EQ(TrackManager::trackedEvents(), (QStringList{"notification_notify_1", "10_8_2"}));
}

TEST_F(PushNotices, RechargeTypesOpenTheDepositPanelNamingTheirSource)
{
    PushNoticeCenter::fireBasePushType(49, payload(49, QString()), false);
    PushNoticeCenter::fireBasePushType(69, payload(69, QString()), false);
    // The type number ends up in the source name, so 49 gives pc_push_49. Collecting the names in
    // order shows that each notice asked for the panel once.
    QStringList sources;
    for (const auto& n : NotificationCenter::defaultCenter().recorded())
        if (n.name == NFCK_SelTab_Recharge) {
            sources << n.object.toMap().value("rechargeSource").toString();
            EXPECT_EQ(n.object.toMap().value("typ").toUInt(), 0u);
        }
    EXPECT_EQ(sources, (QStringList{"pc_push_49", "pc_push_69"}));
    // No event loop runs between the calls and this check, so the event has to be logged within
    // the calls themselves.
    EXPECT_EQ(TrackManager::trackedEvents().count(QStringLiteral("7_3_1")), 2) << "the deposit routing's event, once each";
}

TEST_F(PushNotices, ExpiredNoticeIsTrackedAndDropped)
{
    // Fixes the current time so that the boundary can be tested exactly. The ttl is a point in
    // time on the clock's scale, not a duration: a value 1000 below or equal to the clock is
    // expired, and one 60000 above it is still handled.
    Clock::useManualClock(1800000000000);
    struct Case { QVariant ttl; bool handled; };
    const Case cases[] = {
        {QVariant(qint64(1800000000000 - 1000)), false},
        {QVariant(QStringLiteral("1800000000000")), false},     // at the current time: expired
        {QVariant(qint64(1800000000000 + 60000)), true},
        {QVariant(), true},
        {QVariant(QString()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ttl.toString().toStdString());
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        QVariantMap p = payload(1, page);
        // An invalid QVariant stands for a payload with no ttl key. QVariant(QString()) is valid,
        // so that case does insert an empty ttl, and both must count as having no expiry.
        if (c.ttl.isValid()) p.insert(QStringLiteral("ttl"), c.ttl);
        PushNoticeCenter::fireBasePushType(1, p, false);
        // The arrival event is logged even for an expired notice, so the expiry check must come
        // after the tracking.
        EXPECT_EQ(TrackManager::trackedEvents().value(0), QStringLiteral("notification_notify_1"));
        // For type 1 this event follows the arrival event, so its presence shows that the notice
        // got past the expiry check.
        EXPECT_EQ(TrackManager::trackedEvents().contains(QStringLiteral("10_8_2")), c.handled);
        EXPECT_EQ(WindowCenter::openedNames().contains(QStringLiteral("WebWindow")), c.handled);
    }
}

TEST_F(PushNotices, LinkIsChosenByDialogType)
{
    struct Case { QVariant pcDlgType; const char* url; const char* pushDlgUrl; const char* accessUrl; const char* link; };
    // A pcDlgType of 2, as number or text, takes url. The other rows ignore url and take
    // pushDlgUrl, falling back to accessUrl when it is empty: "u", "", "a" with type 1 gives "a".
    const Case cases[] = {
        {2, "u", "p", "a", "u"},
        {QStringLiteral("2"), "u", "p", "a", "u"},
        {1, "u", "", "a", "a"},
        {1, "u", "p", "a", "p"},
        {QVariant(), "u", "", "a", "a"},
    };
    for (const Case& c : cases) {
        QVariantMap p{{QStringLiteral("url"), c.url}, {QStringLiteral("pushDlgUrl"), c.pushDlgUrl},
                      {QStringLiteral("accessUrl"), c.accessUrl}};
        if (c.pcDlgType.isValid()) p.insert(QStringLiteral("pcDlgType"), c.pcDlgType);
        EXPECT_EQ(PushNoticeCenter::linkOfPayload(p), QLatin1String(c.link)) << c.link;
    }
}

TEST_F(PushNotices, OnlyTrustedPagesGetIdentityAndBridge)
{
    const QString origin = QUrl(peer.staticSiteUrl()).adjusted(QUrl::RemovePath).toString();
    struct Case { QString link; bool opens; bool trusted; };
    // Opening a link and passing bridge and identity are separate decisions. Another https host
    // and the peer's own page over plain http both open, but with the two flags off; an address
    // with no host or with one of the other schemes listed opens nothing.
    const Case cases[] = {
        {page, true, true},
        {QStringLiteral("https://pay.example.com/checkout"), true, false},
        {QString(page).replace(QStringLiteral("https://"), QStringLiteral("http://")), true, false},
        {QStringLiteral("httpx://127.0.0.1/x"), false, false},
        {QStringLiteral("http://"), false, false},
        {QStringLiteral("javascript:alert(1)"), false, false},
        {QStringLiteral("file:///etc/passwd"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        WindowCenter::clearOpened();
        // Type 2 has no action of its own, so a web window can come only from the link.
        PushNoticeCenter::fireBasePushType(2, payload(2, c.link), false);
        const auto web = opened(QStringLiteral("WebWindow"));
        ASSERT_EQ(web.size(), c.opens ? 1 : 0);
        // A refused link leaves the list empty, and web[0] below would read past its end.
        if (!c.opens) continue;
        EXPECT_EQ(web[0].args.value("bridge").toBool(), c.trusted);
        EXPECT_EQ(web[0].args.value("identity").toBool(), c.trusted);
    }
    EXPECT_TRUE(SchemeCenter::receivedLinks().isEmpty());
}

TEST_F(PushNotices, InAppLinksWaitWhileTheDepositPanelOpens)
{
    const QString link = QStringLiteral("qorvexvantro://newOrder?code=EURUSD");
    PushNoticeCenter::fireBasePushType(2, payload(2, link), false);
    EXPECT_EQ(SchemeCenter::receivedLinks(), QStringList{link});

    SchemeCenter::clearReceived();
    // The flag sits in a shared object, so it is lowered again before the checks. The list is
    // still empty afterwards: lowering the flag does not by itself deliver the in-app link.
    LTPublicData::sharedData().selRechargeTab = true;
    PushNoticeCenter::fireBasePushType(2, payload(2, link), false);
    PushNoticeCenter::fireBasePushType(2, payload(2, page), false);
    LTPublicData::sharedData().selRechargeTab = false;
    EXPECT_TRUE(SchemeCenter::receivedLinks().isEmpty());
    EXPECT_EQ(opened(QStringLiteral("WebWindow")).size(), 1) << "an http link opens regardless";
}

TEST_F(PushNotices, DepositCoachMarkFollowsVoucherProfitAndItsFlag)
{
    struct Case { bool isJuan; QVariant profitLoss; bool coachNotShown; bool coach; };
    // The coach mark needs all three: isJuan, a profit above zero, and a shown flag not yet set.
    // The text "0.01" counts as a profit; 0 and -3 do not.
    const Case cases[] = {
        {true, 5, true, true},   {true, QStringLiteral("0.01"), true, true}, {true, 0, true, false},
        {true, -3, true, false}, {false, 5, true, false},                    {true, 5, false, false},
    };
    // The shown flag's key ends in the user id, so the login must use the same 10086 as the keys
    // below.
    logIn(QStringLiteral("10086"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profitLoss.toString().toStdString());
        NotificationCenter::defaultCenter().clearRecorded();
        // The deposit coach mark's per-user shown flag.
        if (c.coachNotShown) NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("UDK_MG_Recharge_10086"));
        else NSUserDefaults_LT::lt_setObj(true, QStringLiteral("UDK_MG_Recharge_10086"));
        QVariantMap p = payload(6, QString());
        p.insert(QStringLiteral("data"), QVariantMap{{QStringLiteral("isJuan"), c.isJuan},
                                                     {QStringLiteral("profitLoss"), c.profitLoss}});
        PushNoticeCenter::fireBasePushType(6, p, false);
        const QStringList expected = c.coach ? QStringList{"NFCK_ReloadNewbie", "NFCK_MG_Recharge"}
                                             : QStringList{"NFCK_ReloadNewbie"};
        EXPECT_EQ(posted(), expected);
    }
}

TEST_F(PushNotices, PrizeTicketNeedsADrawPeriod)
{
    QVariantMap p = payload(87, page);
    PushNoticeCenter::fireBasePushType(87, p, false);
    EXPECT_TRUE(WindowCenter::opened().isEmpty());

    // The draw period is read from data, dream, periodModels, periodId. The number 3021 reaches
    // the alert as the text "3021".
    p.insert(QStringLiteral("data"), QVariantMap{{QStringLiteral("dream"),
        QVariantMap{{QStringLiteral("periodModels"), QVariantList{QVariantMap{{QStringLiteral("periodId"), 3021}}}}}}});
    PushNoticeCenter::fireBasePushType(87, p, false);
    const auto alert = opened(QStringLiteral("ReceiveDreamNumAlert"));
    ASSERT_EQ(alert.size(), 1);
    EXPECT_EQ(WindowCenter::opened().size(), 1) << "a prize ticket never opens its link";
    ReceiveDreamNumAlert* shown = ReceiveDreamNumAlert::getTipWindow();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->rdnTyp, 2u) << "a sign-in or push result";
    EXPECT_EQ(shown->pid, QStringLiteral("3021"));

    // Its details button opens the draw's page through the welfare link and closes the alert.
    NotificationCenter::defaultCenter().clearRecorded();
    // This closes the alert, so the shown pointer must not be used after it.
    shown->lookDetailAction();
    EXPECT_FALSE(ReceiveDreamNumAlert::getTipWindow());
    // Hides the fixture's page within this test: from here on the name holds the address carried
    // by the notification.
    QString page;
    for (const auto& n : NotificationCenter::defaultCenter().recorded())
        if (n.name == NFCK_WelfareViewTabUrl) page = n.object.toString();
    EXPECT_TRUE(page.endsWith(QStringLiteral("#/detail?back=1&id=3021"))) << page.toStdString();
}

TEST_F(PushNotices, LocalNoticeTextAndItsUserInfo)
{
    auto& notices = DesktopNotices::shared();
    const int before = int(notices.shown().size());

    // Without a body the title stands alone. With a replyContent, the body moves up to become the
    // notice's title and the reply becomes its body.
    QVariantMap onlyTitle = payload(1, page);
    onlyTitle.remove(QStringLiteral("body"));
    PushNoticeCenter::localPushNotice(onlyTitle);
    QVariantMap withReply = payload(1, page);
    withReply.insert(QStringLiteral("data"), QVariantMap{{QStringLiteral("replyContent"), QStringLiteral("Thanks!")}});
    PushNoticeCenter::localPushNotice(withReply);
    // An empty payload shows nothing, so three calls add only two notices.
    PushNoticeCenter::localPushNotice({});

    ASSERT_EQ(notices.shown().size(), before + 2);
    const auto& first = notices.shown()[before];
    EXPECT_EQ(first.title, QStringLiteral("Offer"));
    EXPECT_EQ(first.body, QString());
    EXPECT_EQ(first.payload.value("data").toString(), QStringLiteral("Offer")) << "an empty data becomes the text";
    const auto& second = notices.shown()[before + 1];
    EXPECT_EQ(second.title, QStringLiteral("A new offer"));
    EXPECT_EQ(second.body, QStringLiteral("Thanks!"));
    // A payload that already has data is kept as it came; only a missing one is filled with the
    // text.
    EXPECT_EQ(second.payload, withReply);
}

TEST_F(PushNotices, PushChannelNoticeIsShownAndClickOpensWhatArrivalDidNot)
{
    auto& notices = DesktopNotices::shared();
    const int before = int(notices.shown().size());
    PushNoticeCenter::receivePushChannelNotice(payload(93, page));
    ASSERT_EQ(notices.shown().size(), before + 1);
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"notification_notify_93"});
    EXPECT_TRUE(WindowCenter::opened().isEmpty()) << "type 93 from the channel opens nothing";

    // The click dispatches the same payload a second time, hence two events, and this time the
    // link of type 93 opens.
    notices.simulateClick(before);
    EXPECT_EQ(TrackManager::trackedEvents().size(), 2);
    const auto web = opened(QStringLiteral("WebWindow"));
    ASSERT_EQ(web.size(), 1) << "the clicked notice opens its link";
    EXPECT_EQ(web[0].args.value("url").toString(), page);
}

TEST_F(PushNotices, PushChannelDispatchesTypesUpToNinetyFour)
{
    // Type 94 is the last one dispatched: 95 leaves neither an event nor a window, so both counts
    // below come from 94 alone.
    PushNoticeCenter::receivePushChannelNotice(payload(94, page));
    PushNoticeCenter::receivePushChannelNotice(payload(95, page));
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"notification_notify_94"});
    EXPECT_EQ(opened(QStringLiteral("WebWindow")).size(), 1);
}

TEST_F(PushNotices, RemoteNoticeWhileActiveIsDispatchedAtOnceAndAgainWhenClicked)
{
    const QVariantMap inner = payload(93, page);
    // The remote form wraps the notice: data holds the whole payload as JSON text beside the aps
    // block, and has to be unpacked before dispatch.
    const QVariantMap userInfo{{QStringLiteral("aps"), QVariantMap{{QStringLiteral("alert"), QStringLiteral("x")}}},
                               {QStringLiteral("data"), QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(inner))
                                                                              .toJson(QJsonDocument::Compact))}};
    EXPECT_EQ(PushNoticeCenter::willPresentNotification(userInfo, true), PushNoticeCenter::kPresentAll);
    EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"notification_notify_93"});
    EXPECT_TRUE(WindowCenter::opened().isEmpty());

    // The second argument decides whether arrival dispatches the notice; how it is presented is
    // the same either way.
    EXPECT_EQ(PushNoticeCenter::willPresentNotification(userInfo, false), PushNoticeCenter::kPresentAll);
    EXPECT_EQ(TrackManager::trackedEvents().size(), 1) << "a local notice is not dispatched on arrival";

    PushNoticeCenter::didReceiveNotificationResponse(userInfo);
    EXPECT_EQ(opened(QStringLiteral("WebWindow")).size(), 1);
}

TEST_F(PushNotices, TestHookReachesTheDispatcherByBothPaths)
{
    using Path = PushNoticeCenter::Path;
    auto& notices = DesktopNotices::shared();
    for (Path path : {Path::PushChannel, Path::RemoteNotice}) {
        SCOPED_TRACE(int(path));
        WindowCenter::clearOpened();
        TrackManager::clearTrackedEvents();
        const int before = int(notices.shown().size());
        // Type 90 opens its link on arrival, so both paths must give the same event and window and
        // differ only in the desktop notice.
        PushNoticeCenter::deliverTestPayload(payload(90, page), path);
        EXPECT_EQ(TrackManager::trackedEvents(), QStringList{"notification_notify_90"});
        EXPECT_EQ(opened(QStringLiteral("WebWindow")).size(), 1);
        EXPECT_EQ(notices.shown().size(), before + (path == Path::PushChannel ? 1 : 0))
            << "only the push channel's notice is shown by the client itself";
    }
}

TEST_F(PushNotices, UserInfoWhoseDataIsNoObjectIsThePayload)
{
    // "[1,2]" parses but is an array, and "{not json" does not parse. In both cases the user info
    // itself is returned unchanged, data included.
    const QVariantMap plain{{QStringLiteral("sendType"), 2}, {QStringLiteral("data"), QStringLiteral("[1,2]")}};
    EXPECT_EQ(PushNoticeCenter::payloadOfUserInfo(plain), plain);
    const QVariantMap broken{{QStringLiteral("sendType"), 2}, {QStringLiteral("data"), QStringLiteral("{not json")}};
    EXPECT_EQ(PushNoticeCenter::payloadOfUserInfo(broken), broken);
    // A click with an empty payload is ignored before any tracking.
    PushNoticeCenter::showClickPushNotice({});
    EXPECT_TRUE(TrackManager::trackedEvents().isEmpty());
}

} // namespace
