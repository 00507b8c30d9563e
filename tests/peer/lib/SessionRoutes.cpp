#include "SessionRoutes.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerAccount.h"
#include "PeerTrading.h"
#include "SocketSessions.h"

#include <QRandomGenerator>

namespace {

ApiReply notLoggedIn() { return ApiReply::error(QStringLiteral("401"), QStringLiteral("please log in")); }

QString newToken()
{
    return QStringLiteral("tt-%1%2").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

} // namespace

namespace SessionRoutes {

void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account, const Broker& broker)
{
    using EndpointRules::Open;
    using EndpointRules::route;

    route(api, QStringLiteral("api/user/login"), "username:t! password:t! telCode:t firebaseToken:t pushToken:t", Open, [account, broker](const ApiCall& c) {
        const QString user = c.text(QStringLiteral("username"));
        const QString password = c.text(QStringLiteral("password"));
        if (user.isEmpty() || password.isEmpty())
            return ApiReply::error(QStringLiteral("10001"), QStringLiteral("username and password are required"));
        if (user != PeerAccount::kDemoUser || password != PeerAccount::kDemoPassword)
            return ApiReply::error(QStringLiteral("20001"), QStringLiteral("wrong account or password"));
        const QString token = newToken();
        account->tokens.insert(token);
        ++account->logins;
        // The same token opens the real-time servers and the trading account.
        broker.sessions.add(PeerAccount::kDemoUuid, token);
        broker.trading.addUser(PeerAccount::kDemoUuid, token);
        return ApiReply::ok(QJsonObject{
            {QStringLiteral("uuid"), PeerAccount::kDemoUuid},
            {QStringLiteral("accountNum"), QStringLiteral("880001")},
            {QStringLiteral("username"), user},
            {QStringLiteral("email"), user},
            {QStringLiteral("mobileNum"), QString()},
            {QStringLiteral("telCode"), c.text(QStringLiteral("telCode"))},
            {QStringLiteral("avatar"), QString()},
            {QStringLiteral("nickName"), QStringLiteral("Demo trader")},
            {QStringLiteral("tradeToken"), token},
            {QStringLiteral("showVip"), QStringLiteral("0")},
            {QStringLiteral("language"), QStringLiteral("en-US")},
            {QStringLiteral("isTraditionModel"), QStringLiteral("0")},
            {QStringLiteral("accountTrades"),
             QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("1")}, {QStringLiteral("desc"), QStringLiteral("Standard")}},
                        QJsonObject{{QStringLiteral("type"), QStringLiteral("2")}, {QStringLiteral("desc"), QStringLiteral("Pro")}}}},
            {QStringLiteral("helpUrl"), QString()},
            {QStringLiteral("regTime"), QStringLiteral("1700000000000")},
            {QStringLiteral("zeroSpread"), QJsonObject{{QStringLiteral("type"), 0}}},
        });
    });

    route(api, QStringLiteral("api/startup/auto/update/version"), "", Open, [](const ApiCall& c) {
        return ApiReply::ok(QJsonObject{{QStringLiteral("version"), c.version()}, {QStringLiteral("forceUpdate"), false},
                                        {QStringLiteral("content"), QString()}, {QStringLiteral("url"), QString()}});
    });

    // The voucher notice: due once per login, confirmed with its code.
    route(api, QStringLiteral("api/user/voucher/popup/v2"), "type:t", Open, [](const ApiCall& c) {
        if (!c.loggedIn()) return ApiReply::ok(QJsonObject());
        if (c.text(QStringLiteral("type")) != u"14") return ApiReply::error(QStringLiteral("10001"), QStringLiteral("type is required"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("code"), QStringLiteral("NF-14-1")},
                                        {QStringLiteral("content"), QStringLiteral("Your welcome vouchers are ready.")}});
    });
    route(api, QStringLiteral("api/user/voucher/popup/insert"), "code:t type:t", Open, [](const ApiCall& c) {
        if (c.text(QStringLiteral("code")).isEmpty()) return ApiReply::error(QStringLiteral("10001"), QStringLiteral("code is required"));
        return ApiReply::ok();
    });
    route(api, QStringLiteral("api/activity/pcTreasure/share/login/after/pop"), "", Open, [](const ApiCall& c) {
        if (!c.loggedIn()) return ApiReply::ok(QJsonObject());
        return ApiReply::ok(QJsonObject{{QStringLiteral("planPrizeModel"),
                                         QJsonObject{{QStringLiteral("limitCountry"), 0}, {QStringLiteral("sendStatus"), 1},
                                                     {QStringLiteral("ayAmount"), QStringLiteral("$5")}}}});
    });

    route(api, QStringLiteral("api/quotation/trade/symbols"), "", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        QJsonArray list;
        for (const auto& p : account->products()) list.append(account->productSymbol(p));
        return ApiReply::ok(list);
    });

    // Favourites: one exchange group whose code list is the favourites in order.
    route(api, QStringLiteral("api/quotation/favorite/list"), "", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        QJsonArray codes;
        for (const QString& code : account->favorites)
            for (const auto& p : account->products())
                if (code == p.code) codes.append(account->quotation(p));
        return ApiReply::ok(QJsonArray{QJsonObject{{QStringLiteral("exchangeName"), QStringLiteral("Favourites")},
                                                   {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                                                   {QStringLiteral("type"), 0},
                                                   {QStringLiteral("codeList"), codes}}});
    });
    route(api, QStringLiteral("api/quotation/favorite/update"), "products:t", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        if (!c.params.contains(QStringLiteral("products")))
            return ApiReply::error(QStringLiteral("10001"), QStringLiteral("products is required"));
        const QString products = c.text(QStringLiteral("products"));
        account->favorites = products.isEmpty() ? QStringList() : products.split(u',');
        return ApiReply::ok();
    });

    route(api, QStringLiteral("api/trade/product/list"), "code:t", Open, [account](const ApiCall& c) {
        const QString code = c.text(QStringLiteral("code"));
        QJsonArray list;
        for (const auto& p : account->products())
            if (code.isEmpty() || code == p.code) list.append(account->productInfo(p));
        return ApiReply::ok(list);
    });

    route(api, QStringLiteral("api/quotation/symbol/trade/status/list"), "", Open, [account](const ApiCall&) {
        QJsonArray list;
        for (const auto& p : account->products())
            list.append(QJsonObject{{QStringLiteral("code"), p.code},
                                    {QStringLiteral("tradeLimitStatus"), p.closeOnly ? 1 : 0}});
        return ApiReply::ok(list);
    });

    route(api, QStringLiteral("api/trade/product/tradetime"), "", Open, [account](const ApiCall&) {
        QJsonArray list;
        for (const auto& p : account->products())
            list.append(QJsonObject{{QStringLiteral("code"), p.code},
                                    {QStringLiteral("startTime"), 1700000000}, {QStringLiteral("endTime"), 1700086400}});
        return ApiReply::ok(list);
    });
}

} // namespace SessionRoutes
