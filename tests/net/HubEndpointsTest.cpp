// The data hub's endpoint wrappers on the wire: fixed key lists, constants, guards and paths.
#include "support/NetFixture.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSUserDefaults_LT.h"
#include "net/RequestCenter.h"

#include <QJsonArray>

namespace {

class HubEndpoints : public NetTest {
protected:
    QJsonObject sendAndRead(const QString& path, const std::function<void(LTResponseBlock)>& send)
    {
        completion(send);
        return lastParams(peer, path);
    }
};

struct AlertListCase {
    const char* name;
    const char* code;     // nullptr: absent
    const char* excode;
    QStringList present, absent;
};

TEST_F(HubEndpoints, AlertListKeysEndAtTheFirstAbsentValue)
{
    logIn(QStringLiteral("42"));
    const AlertListCase cases[] = {
        {"all values", "EURUSD", "QORVEX", {"page", "pageSize", "latestTime", "code", "excode"}, {}},
        {"no code drops the exchange too", nullptr, "QORVEX", {"page", "pageSize", "latestTime"}, {"code", "excode"}},
        {"empty code is a value", "", nullptr, {"code"}, {"excode"}},
    };
    for (const auto& c : cases) {
        const QJsonObject sent = sendAndRead(QStringLiteral("api/quotation/reminder/list"), [&](LTResponseBlock done) {
            RequestCenter::reqRemindRecords(1, 100, c.code ? QString::fromLatin1(c.code) : QString(),
                                            c.excode ? QString::fromLatin1(c.excode) : QString(), 0, done);
        });
        for (const QString& k : c.present) EXPECT_TRUE(sent.contains(k)) << c.name << ": " << k.toStdString();
        for (const QString& k : c.absent) EXPECT_FALSE(sent.contains(k)) << c.name << ": " << k.toStdString();
        EXPECT_EQ(sent.value(QStringLiteral("pageSize")).toInt(), 100) << c.name;
    }
}

TEST_F(HubEndpoints, ConstantsAreSentInTheirKinds)
{
    logIn(QStringLiteral("42"));
    QJsonObject sent = sendAndRead(QStringLiteral("api/user/voucher/popup/v2"), [](LTResponseBlock d) { RequestCenter::reqNFCanShowAlert(d); });
    EXPECT_EQ(sent.value(QStringLiteral("type")), QJsonValue(QStringLiteral("14"))) << "a text, not a number";
    sent = sendAndRead(QStringLiteral("api/startup/select/recharge/v2"), [](LTResponseBlock d) { RequestCenter::reqSelectRecharge(d); });
    EXPECT_EQ(sent.value(QStringLiteral("rechargeSource")).toString(), QStringLiteral("pc_dialog_deposit_2ndopen"));
    sent = sendAndRead(QStringLiteral("api/recharge/pop/gift/cycle"), [](LTResponseBlock d) {
        RequestCenter::reqRechargeGiftCycle({{QStringLiteral("type"), 2}, {QStringLiteral("versionNo"), 1}}, d);
    });
    EXPECT_EQ(sent.value(QStringLiteral("versionNo")), QJsonValue(5)) << "the wrapper's constant overrides the caller's key";
    for (const bool day : {true, false}) {
        DayNightThemeManager::sharedData().setIsDay(day);
        sent = sendAndRead(QStringLiteral("api/user/sign/select/v3"), [](LTResponseBlock d) { RequestCenter::reqSignSelect(d); });
        EXPECT_EQ(sent.value(QStringLiteral("theme")).toString(), day ? QStringLiteral("0") : QStringLiteral("1"));
    }
    DayNightThemeManager::sharedData().setIsDay(true);
}

TEST_F(HubEndpoints, APathWithALeadingSlashReachesItsEndpoint)
{
    logIn(QStringLiteral("42"));
    const LTResponse r = completion([](LTResponseBlock d) { RequestCenter::reqNFAlertClickSure(QStringLiteral("NF-1"), d); });
    EXPECT_TRUE(r.success()) << r.message().toStdString();
    const auto sent = peer.api().requestsTo(QStringLiteral("api/user/voucher/popup/insert"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().params.value(QStringLiteral("type")).toString(), QStringLiteral("14"));
}

TEST_F(HubEndpoints, LoginGuardsRefuseWithoutSending)
{
    logOut();
    for (const auto& send : std::initializer_list<std::function<void(LTResponseBlock)>>{
             [](LTResponseBlock d) { RequestCenter::reqProductSysbolList(d); },
             [](LTResponseBlock d) { RequestCenter::reqFavoriteList(d); },
             [](LTResponseBlock d) { RequestCenter::reqUpdateFavoriteProducts(QStringLiteral("EURUSD"), d); }}) {
        EXPECT_EQ(completion(send).code(), LTResponse::kRefusedCode);
    }
    EXPECT_TRUE(peer.requests().isEmpty());
}

TEST_F(HubEndpoints, LoginSendsAStoredPushTokenButNotBlankOne)
{
    for (const char* token : {"abc123", "   "}) {
        NSUserDefaults_LT::lt_setObj(QLatin1String(token), QStringLiteral("pushToken"));
        const QJsonObject sent = sendAndRead(QStringLiteral("api/user/login"), [](LTResponseBlock d) {
            RequestCenter::reqLoginWithUserName(QStringLiteral("u"), QStringLiteral("49"), QStringLiteral("p"), d);
        });
        EXPECT_EQ(sent.contains(QStringLiteral("pushToken")), QByteArray(token).trimmed().size() > 0) << token;
    }
}

} // namespace
