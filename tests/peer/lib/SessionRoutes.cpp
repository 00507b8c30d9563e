#include "SessionRoutes.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerAccount.h"
#include "PeerCopyFeed.h"
#include "PeerTrading.h"
#include "SocketSessions.h"
#include "PeerLog.h"
#include "StaticSite.h"

#include <QJsonDocument>

#include <QRandomGenerator>

namespace {

QString newToken()
{
    return QStringLiteral("tt-%1%2").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'))
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// A new trade token for the user, accepted from then on by the real-time servers and the trading
// account, and the user record a login reply carries.
QJsonObject openSession(const SessionRoutes::Broker& broker, const QString& uuid, const QString& user,
                        const QString& telCode, bool isReg)
{
    const QString token = newToken();
    broker.sessions.add(uuid, token);
    broker.trading.addUser(uuid, token);
    const bool phone = !telCode.isEmpty();
    return QJsonObject{
        {QStringLiteral("uuid"), uuid},
        {QStringLiteral("accountNum"), PeerAccount::accountNumberOf(uuid)},
        {QStringLiteral("username"), user},
        {QStringLiteral("email"), phone ? QString() : user},
        {QStringLiteral("mobileNum"), phone ? user : QString()},
        {QStringLiteral("telCode"), telCode},
        {QStringLiteral("avatar"), QString()},
        {QStringLiteral("nickName"), phone ? QStringLiteral("Trader %1").arg(user.right(4)) : user.section(u'@', 0, 0)},
        {QStringLiteral("tradeToken"), token},
        {QStringLiteral("showVip"), QStringLiteral("0")},
        {QStringLiteral("language"), QStringLiteral("en-US")},
        {QStringLiteral("isTraditionModel"), QStringLiteral("0")},
        {QStringLiteral("isReg"), isReg},
        {QStringLiteral("regTime"), QStringLiteral("1700000000000")},
        {QStringLiteral("zeroSpread"), QJsonObject{{QStringLiteral("type"), 0}}},
    };
}

} // namespace

namespace SessionRoutes {

QJsonObject demoSession(PeerAccount& account, const Broker& broker, const QString& telCode, const QString& language)
{
    const QString token = newToken();
    account.tokens.insert(token);
    ++account.logins;
    // The same token opens the real-time servers and the trading account.
    broker.sessions.add(PeerAccount::kDemoUuid, token);
    broker.trading.addUser(PeerAccount::kDemoUuid, token);
    return QJsonObject{
        {QStringLiteral("uuid"), PeerAccount::kDemoUuid},
        {QStringLiteral("accountNum"), PeerAccount::accountNumberOf(PeerAccount::kDemoUuid)},
        {QStringLiteral("username"), PeerAccount::kDemoUser},
        {QStringLiteral("email"), PeerAccount::kDemoUser},
        {QStringLiteral("mobileNum"), QString()},
        {QStringLiteral("telCode"), telCode},
        {QStringLiteral("avatar"), QString()},
        {QStringLiteral("nickName"), PeerAccount::kDemoNickName},
        {QStringLiteral("tradeToken"), token},
        {QStringLiteral("showVip"), QStringLiteral("0")},
        {QStringLiteral("language"), QStringLiteral("en-US")},
        {QStringLiteral("isTraditionModel"), QStringLiteral("0")},
        {QStringLiteral("accountTrades"), PeerAccount::tradeModes(language)},
        {QStringLiteral("helpUrl"), QString()},
        {QStringLiteral("regTime"), QStringLiteral("1700000000000")},
        {QStringLiteral("zeroSpread"), QJsonObject{{QStringLiteral("type"), 0}}},
    };
}

void installAuthPage(StaticSite& site, const std::shared_ptr<PeerAccount>& account, const Broker& broker)
{
    // What the provider's sign-in ends with: the login page reads the signed-in user here and hands
    // it to the client's page bridge ("oauthLogin" with "userinfo").
    site.setDynamicFile(StaticSite::kSitePrefix + QStringLiteral("vantropcstatic/authlogin/session.json"), [account, broker] {
        return QJsonDocument(QJsonObject{{QStringLiteral("userinfo"), demoSession(*account, broker, QString())}}).toJson(QJsonDocument::Compact);
    }, "application/json");
}

void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account, const Broker& broker)
{
    using EndpointRules::Open;
    using EndpointRules::route;

    route(api, QStringLiteral("api/user/login"), "username:t! password:t! telCode:t firebaseToken:t pushToken:t", Open, [account, broker](const ApiCall& c) {
        const QString user = c.text(QStringLiteral("username"));
        const QString password = c.text(QStringLiteral("password"));
        const QString telCode = c.text(QStringLiteral("telCode"));
        if (user.isEmpty() || password.isEmpty())
            return ApiReply::error(QStringLiteral("10001"), QStringLiteral("username and password are required"));
        if (user == PeerAccount::kDemoUser) {
            if (password != PeerAccount::kDemoPassword) return ApiReply::error(QStringLiteral("10103"), QStringLiteral("Wrong password"));
            return ApiReply::ok(demoSession(*account, broker, telCode, c.language()));
        }
        const auto it = account->registered.constFind(PeerAccount::accountKey(telCode, user));
        if (it == account->registered.constEnd())
            return ApiReply::error(QStringLiteral("10043"), QStringLiteral("This account is not registered yet"));
        if (!it->accepts(password)) return ApiReply::error(QStringLiteral("10103"), QStringLiteral("Wrong password"));
        return ApiReply::ok(openSession(broker, it->uuid, user, telCode, false));
    });

    // ---- Registration and verification codes
    route(api, QStringLiteral("api/user/register"), "username:t! password:t! telCode:t code:t pushToken:t", Open, [account, broker](const ApiCall& c) {
        const QString name = c.text(QStringLiteral("username")).trimmed();
        const QString telCode = c.text(QStringLiteral("telCode"));
        const QString password = c.text(QStringLiteral("password"));
        const QString key = PeerAccount::accountKey(telCode, name);
        if (name.isEmpty()) return ApiReply::error(QStringLiteral("10001"), QStringLiteral("username is required"));
        if (account->registered.contains(key) || (telCode.isEmpty() && name == PeerAccount::kDemoUser)) {
            return telCode.isEmpty() ? ApiReply::error(QStringLiteral("10041"), QStringLiteral("This e-mail is already registered. Please log in"))
                                     : ApiReply::error(QStringLiteral("10006"), QStringLiteral("This phone number is already registered. Please log in"));
        }
        if (password.size() < 6) return ApiReply::error(QStringLiteral("10031"), QStringLiteral("The password needs at least 6 characters"));
        if (!telCode.isEmpty()) {
            const QString sent = account->sentCodes.value(key);
            if (sent.isEmpty() || sent != c.text(QStringLiteral("code")))
                return ApiReply::error(QStringLiteral("10034"), QStringLiteral("Wrong verification code"));
            account->sentCodes.remove(key);
        }
        const QString uuid = QString::number(account->nextUserId++);
        account->registered.insert(key, {password, uuid});
        const QJsonObject session = openSession(broker, uuid, name, telCode, true);
        // Its new-user window runs from now, its registration.
        if (PeerTrading::Account* opened = broker.trading.accountOf(uuid)) opened->newUserPackagesFromMs = account->market.nowMs();
        if (account->changed) account->changed();
        return ApiReply::ok(session);
    });
    // A text message (no "type") or a voice call ("type" 2) with a six-digit code; voice calls are offered.
    route(api, QStringLiteral("api/user/register/smscode"), "telCode:t! telNum:t! type:n", Open, [account](const ApiCall& c) {
        const QString telCode = c.text(QStringLiteral("telCode"));
        const QString telNum = c.text(QStringLiteral("telNum"));
        if (telCode.isEmpty() || telNum.isEmpty()) return ApiReply::error(QStringLiteral("10001"), QStringLiteral("telCode and telNum are required"));
        const bool voice = c.params.value(QStringLiteral("type")).toInt() == 2;
        const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
        account->sentCodes.insert(PeerAccount::accountKey(telCode, telNum), code);
        qCInfo(lcPeer).noquote() << "code" << telCode << telNum << code;
        return ApiReply::ok(QJsonObject{{QStringLiteral("msg"), voice ? QStringLiteral("A call with your code is on its way") : QStringLiteral("Code sent")},
                                        {QStringLiteral("supportVoice"), true}});
    });

    // The update offer: by default there is none, and a reply without an offer names no version
    // ({}); tests route a "v" and "isForcibly" to see the offer.
    route(api, QStringLiteral("api/startup/auto/update/version"), "", Open, [](const ApiCall&) { return ApiReply::ok(QJsonObject()); });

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

    route(api, QStringLiteral("api/quotation/trade/symbols"), "", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        QJsonArray list;
        const QString closed = PeerCopyFeed::of(account->market).closedCode;
        for (const auto& p : account->products()) {
            QJsonObject symbol = account->productSymbol(p);
            // The copy feed's closed product: a closing period around now.
            if (p.code == closed) {
                const double now = double(account->market.nowMs());
                symbol.insert(QStringLiteral("closeTimes"),
                              QJsonArray{QJsonObject{{QStringLiteral("start"), now - 3'600'000}, {QStringLiteral("end"), now + 3'600'000}}});
            }
            list.append(symbol);
        }
        return ApiReply::ok(list);
    });

    // Favourites: one exchange group whose code list is the caller's favourites in order.
    route(api, QStringLiteral("api/quotation/favorite/list"), "", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        QJsonArray codes;
        for (const QString& code : account->favoritesOf(c.uuid()))
            for (const auto& p : account->products())
                if (code == p.code) codes.append(account->quotation(p));
        return ApiReply::ok(QJsonArray{QJsonObject{{QStringLiteral("exchangeName"), QStringLiteral("Favourites")},
                                                   {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                                                   {QStringLiteral("type"), 0},
                                                   {QStringLiteral("codeList"), codes}}});
    });
    route(api, QStringLiteral("api/quotation/favorite/update"), "products:t", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        if (!c.params.contains(QStringLiteral("products")))
            return ApiReply::error(QStringLiteral("10001"), QStringLiteral("products is required"));
        const QString products = c.text(QStringLiteral("products"));
        account->savedFavorites.insert(c.uuid(), products.isEmpty() ? QStringList() : products.split(u','));
        if (account->changed) account->changed();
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
