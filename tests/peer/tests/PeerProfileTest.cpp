// The broker's profile over loopback: the profile page's form completes the account's profile once,
// for its own user only; the profile record, the questionnaire status and the profile task then
// say so, and the task's Go opens the profile page.
#include "HandCaller.h"
#include "PeerHttp.h"

#include "Peer.h"
#include "PeerLedger.h"
#include "PeerRewards.h"
#include "PeerTrading.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QJsonDocument>
#include <QUrlQuery>

#include <memory>

namespace {

const QString kUser = QStringLiteral("u-profile-1");
const QString kToken = QStringLiteral("tok-profile-1");
const QString kProfileTask = QStringLiteral("t0-0-profile");

class PeerProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        peer.setAccountPushes(false);
        caller = std::make_unique<HandCaller>(peer);
        http = std::make_unique<PeerHttp>(QList<QSslCertificate>{peer.caCertificate()});
        // The user's trading account, opened by a first request of theirs.
        call(QStringLiteral("api/trade/positions/hold/list/v2"));
        ASSERT_NE(peer.trading().accountOf(kUser), nullptr);
    }

    QJsonValue call(const QString& path, const QJsonObject& extra = {}) { return caller->data(path, extra, kUser, kToken); }
    // What the profile page's form is answered, sent as `token`'s holder.
    QJsonObject send(const QString& birth, const QString& token = kToken)
    {
        QUrlQuery q;
        for (const auto& [key, value] : {std::pair{"name", QStringLiteral("Ada Lovelace")}, std::pair{"birth", birth},
                                         std::pair{"country", QStringLiteral("Germany")}, std::pair{"document", QStringLiteral("X1234567")},
                                         std::pair{"uuid", kUser}, std::pair{"tradeToken", token}})
            q.addQueryItem(QLatin1String(key), value);
        return QJsonDocument::fromJson(
                   http->get(peer.staticSiteUrl() + QStringLiteral("profile/complete.json?") + q.toString(QUrl::FullyEncoded)).body)
            .object();
    }
    int verification() { return call(QStringLiteral("api/user/account/point/select")).toObject().value(u"status").toInt(); }
    int aboutYou() { return call(QStringLiteral("api/user/ay/status/select"), {{"rechargeVersionNo", 3}}).toObject().value(u"aboutYouStatus").toInt(-1); }
    QJsonObject profileTask()
    {
        return PeerRewards::rowOf(call(QStringLiteral("api/user/task/taskNewList"), {{"type", "0"}}).toObject(), kProfileTask);
    }

    Peer peer;
    std::unique_ptr<HandCaller> caller;
    std::unique_ptr<PeerHttp> http;
};

// The fault: nothing completed a profile (the page had no form), and the profile task's Go led
// nowhere ("zelmar://deposit" is no in-app action).
TEST_F(PeerProfileTest, TheFormCompletesTheProfileOnceAndEveryRecordSaysSo)
{
    const QString adult = QDate::currentDate().addYears(-30).toString(Qt::ISODate);
    EXPECT_EQ(verification(), 1) << "not verified";
    EXPECT_EQ(aboutYou(), 0);
    QJsonObject task = profileTask();
    EXPECT_EQ(task.value(u"taskStatus").toInt(), 1) << "in progress";
    EXPECT_EQ(task.value(u"pcLinkUrl").toString(), QStringLiteral("zelmar://profileMain")) << "Go opens the profile page";

    // Another's token completes nothing; nor do details the form cannot take.
    EXPECT_EQ(send(adult, QStringLiteral("tok-someone-else")).value(u"error").toString(), QStringLiteral("Please log in again."));
    EXPECT_EQ(send(QStringLiteral("31/12/1990")).value(u"error").toString(), QStringLiteral("Enter your date of birth."));
    EXPECT_FALSE(peer.ledger().books(kUser).profileComplete);

    const QJsonObject done = send(adult);
    EXPECT_EQ(done.value(u"message").toString(), QStringLiteral("Your profile is complete.")) << QJsonDocument(done).toJson().toStdString();
    EXPECT_TRUE(peer.ledger().books(kUser).profileComplete);
    EXPECT_EQ(send(adult).value(u"error").toString(), QStringLiteral("Your profile is already complete."));

    EXPECT_EQ(verification(), 2) << "verified";
    EXPECT_EQ(aboutYou(), 1);
    task = profileTask();
    EXPECT_EQ(task.value(u"taskStatus").toInt(), 0) << "claimable";

    // The page says so too, and offers the form no more.
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("uuid"), kUser);
    q.addQueryItem(QStringLiteral("tradeToken"), kToken);
    const QString page = QString::fromUtf8(http->get(peer.staticSiteUrl() + QStringLiteral("profile?") + q.toString(QUrl::FullyEncoded)).body);
    EXPECT_TRUE(page.contains(QStringLiteral("<span id=\"identity-status\">Verified</span>")));
    EXPECT_TRUE(page.contains(QStringLiteral("id=\"profile-start\" hidden")));
}

// The profile task of the first tab, and the deposit task, lead where they say.
TEST_F(PeerProfileTest, TheFirstDepositTaskGoesToTheDepositPage)
{
    const QJsonObject list = call(QStringLiteral("api/user/task/taskNewList"), {{"type", "0"}}).toObject();
    EXPECT_EQ(PeerRewards::rowOf(list, QStringLiteral("t0-1-first-deposit")).value(u"pcLinkUrl").toString(), QStringLiteral("zelmar://cashin"));
}

} // namespace
