#include "AccountRoutes.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerAccount.h"

#include <QDateTime>

namespace {

ApiReply notLoggedIn() { return ApiReply::error(QStringLiteral("401"), QStringLiteral("please log in")); }
ApiReply missing(const char* key)
{
    return ApiReply::error(QStringLiteral("10001"), QStringLiteral("%1 is required").arg(QLatin1String(key)));
}

// A handler that answers a fixed payload to a logged-in user.
ApiHandler forUser(const std::shared_ptr<PeerAccount>& account, QJsonValue payload)
{
    return [account, payload](const ApiCall& c) { return account->signedIn(c) ? ApiReply::ok(payload) : notLoggedIn(); };
}

QJsonObject reminder(int id, const char* code, const char* price)
{
    return QJsonObject{{QStringLiteral("pid"), QString::number(id)},
                       {QStringLiteral("productCode"), QString::fromLatin1(code)},
                       {QStringLiteral("productExcode"), QStringLiteral("QORVEX")},
                       {QStringLiteral("customizedProfit"), QString::fromLatin1(price)},
                       {QStringLiteral("buyType"), 2},
                       {QStringLiteral("cycleType"), 1},
                       {QStringLiteral("expirationTime"), double(QDateTime::currentMSecsSinceEpoch() + 7 * 86400000LL)}};
}

} // namespace

namespace AccountRoutes {

void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account)
{
    using EndpointRules::Open;
    using EndpointRules::route;

    for (const QJsonObject& r : {reminder(1, "EURUSD", "1.09000"), reminder(2, "EURUSD", "1.07500"), reminder(3, "XAUUSD", "2400.00")})
        account->alerts->insert(PeerAccount::kDemoUuid, r);

    route(api, QStringLiteral("api/trade/model/list"), "", Open,
              forUser(account, QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("1")}, {QStringLiteral("desc"), QStringLiteral("Standard")}},
                                          QJsonObject{{QStringLiteral("type"), QStringLiteral("2")}, {QStringLiteral("desc"), QStringLiteral("Pro")}}}));
    route(api, QStringLiteral("api/trade/select/trade/setup"), "", Open, forUser(account, QJsonObject{{QStringLiteral("profitOption"), QStringLiteral("2")}}));
    route(api, QStringLiteral("api/user/spread/info"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("spread"), QJsonObject{{QStringLiteral("type"), QStringLiteral("1")},
                                                                                 {QStringLiteral("excludeCodes"), QStringLiteral("QORVEX|XAUUSD")},
                                                                                 {QStringLiteral("specialCodes"), QString()}}}}));

    route(api, QStringLiteral("api/user/voucher/wallet/v2"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("normalCredit"), QJsonObject{{QStringLiteral("amount"), QStringLiteral("12.50")}}},
                                           {QStringLiteral("regVouchers"), QJsonArray{QJsonObject{{QStringLiteral("amount"), QStringLiteral("10")}}}},
                                           {QStringLiteral("limitCredits"), QJsonArray()},
                                           {QStringLiteral("activityCredits"), QJsonArray()},
                                           {QStringLiteral("moreCredits"), QJsonArray()},
                                           {QStringLiteral("useCreditLink"), QStringLiteral("https://example.invalid/credits")},
                                           {QStringLiteral("isNewbie"), true}}));
    route(api, QStringLiteral("api/user/account/point/select"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("totalExp"), QStringLiteral("320")}, {QStringLiteral("status"), 1},
                                           {QStringLiteral("email"), PeerAccount::kDemoUser}, {QStringLiteral("emailActive"), true}}));
    route(api, QStringLiteral("api/user/ay/status/select"), "rechargeVersionNo:n", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        if (!c.params.contains(QStringLiteral("rechargeVersionNo"))) return missing("rechargeVersionNo");
        return ApiReply::ok(QJsonObject{{QStringLiteral("countryId"), QStringLiteral("DE")}, {QStringLiteral("currency"), QStringLiteral("USD")},
                                        {QStringLiteral("continent"), QStringLiteral("EU")}, {QStringLiteral("aboutYouStatus"), 0}});
    });
    route(api, QStringLiteral("api/user/voucher/gift/recharge/list"), "", Open,
              forUser(account, QJsonArray{QJsonObject{{QStringLiteral("rechargeAmount"), QStringLiteral("100")}, {QStringLiteral("giveAmount"), QStringLiteral("20")}}}));
    route(api, QStringLiteral("api/user/voucher/list/v3"), "", Open,
              forUser(account, QJsonArray{QJsonObject{{QStringLiteral("type"), 1}, {QStringLiteral("amount"), QStringLiteral("10")},
                                                      {QStringLiteral("title"), QStringLiteral("Welcome voucher")}, {QStringLiteral("currencySymbol"), QStringLiteral("$")}}}));
    route(api, QStringLiteral("api/user/voucher/select/about/you/frame"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("limitCountry"), false},
                                           {QStringLiteral("frameList"), QJsonArray{QJsonObject{{QStringLiteral("giftType"), 2}, {QStringLiteral("amount"), QStringLiteral("5")},
                                                                                                {QStringLiteral("currencySymbol"), QStringLiteral("$")}}}}}));
    route(api, QStringLiteral("api/recharge/pop/gift/cycle"), "type:s versionNo:n", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        if (!c.params.contains(QStringLiteral("versionNo"))) return missing("versionNo");
        return ApiReply::ok(QJsonObject{{QStringLiteral("rechargeType"), account->deposited ? 2 : 1},
                                        {QStringLiteral("rechargeAmount"), QStringLiteral("100")}, {QStringLiteral("giveAmount"), QStringLiteral("30")},
                                        {QStringLiteral("currencySymbol"), QStringLiteral("$")}});
    });
    route(api, QStringLiteral("api/startup/select/recharge/v2"), "rechargeSource:t", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        if (c.text(QStringLiteral("rechargeSource")).isEmpty()) return missing("rechargeSource");
        return ApiReply::ok(QJsonObject{{QStringLiteral("recharge"), account->deposited}, {QStringLiteral("aboutu"), false},
                                        {QStringLiteral("rechargeAmount"), QStringLiteral("200")}, {QStringLiteral("giveAmount"), QStringLiteral("40")},
                                        {QStringLiteral("currencySymbol"), QStringLiteral("$")}});
    });

    route(api, QStringLiteral("api/user/task/unReceive/credit"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("cashSteerFlag"), false}, {QStringLiteral("signRewradType"), 1},
                                           {QStringLiteral("todaySign"), 0}, {QStringLiteral("signAmount"), QStringLiteral("0.5")},
                                           {QStringLiteral("taskAmount"), QStringLiteral("0")}, {QStringLiteral("collectCardAmount"), QStringLiteral("2.5")}}));
    route(api, QStringLiteral("api/user/sign/select/v3"), "theme:t", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        if (c.text(QStringLiteral("theme")).isEmpty()) return missing("theme");
        return ApiReply::ok(QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("continuousDay"), 3},
                                        {QStringLiteral("creditAmount"), QStringLiteral("0.5")}, {QStringLiteral("modelList"), QJsonArray()}});
    });

    // Price alerts: the list is the account's; deletes remove entries and fail for unknown ids.
    route(api, QStringLiteral("api/quotation/reminder/list"), "page:n pageSize:n latestTime:n code:t excode:t", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        const QString code = c.text(QStringLiteral("code"));
        return ApiReply::ok(QJsonObject{{QStringLiteral("list"), account->alerts->list(c.uuid(), code)}});
    });
    route(api, QStringLiteral("api/quotation/reminder/product/setting/list"), "", Open, [account](const ApiCall&) {
        QJsonArray list;
        for (const auto& p : account->products())
            list.append(QJsonObject{{QStringLiteral("code"), p.code}, {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                                    {QStringLiteral("pointListStr"), QStringLiteral("5,10,20")},
                                    {QStringLiteral("status"), p.closeOnly ? 1 : 0}, {QStringLiteral("limitSize"), 10}});
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/quotation/reminder/delete"), "pid:s", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        const QString pid = c.text(QStringLiteral("pid"));
        if (pid.isEmpty()) return missing("pid");
        if (!account->alerts->remove(c.uuid(), pid)) return ApiReply::error(QStringLiteral("30404"), QStringLiteral("alert not found"));
        return ApiReply::ok();
    });
    route(api, QStringLiteral("api/quotation/reminder/batch/delete"), "pids:a", Open, [account](const ApiCall& c) {
        if (!account->signedIn(c)) return notLoggedIn();
        // The ids come as a comma-joined text or as a list.
        QStringList pids;
        const QJsonValue value = c.params.value(QStringLiteral("pids"));
        if (value.isArray())
            for (const auto& v : value.toArray()) pids << (v.isString() ? v.toString() : QString::number(v.toInteger()));
        else
            pids = c.text(QStringLiteral("pids")).split(u',', Qt::SkipEmptyParts);
        if (pids.isEmpty()) return missing("pids");
        for (const QString& pid : pids) account->alerts->remove(c.uuid(), pid.trimmed());
        return ApiReply::ok();
    });

    route(api, QStringLiteral("api/mc/select/unread"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("totalCount"), QStringLiteral("3")}, {QStringLiteral("quotationCount"), QStringLiteral("1")},
                                           {QStringLiteral("tradeCount"), QStringLiteral("2")}, {QStringLiteral("ggCount"), QStringLiteral("0")},
                                           {QStringLiteral("emailCount"), QStringLiteral("0")}, {QStringLiteral("systemCount"), QStringLiteral("0")}}));
    route(api, QStringLiteral("api/dict/login/country"), "", Open, [](const ApiCall&) {
        return ApiReply::ok(QJsonArray{
            QJsonObject{{QStringLiteral("areaCode"), QStringLiteral("DE")}, {QStringLiteral("countryName"), QStringLiteral("Germany")}, {QStringLiteral("telCode"), QStringLiteral("49")}},
            QJsonObject{{QStringLiteral("areaCode"), QStringLiteral("GB")}, {QStringLiteral("countryName"), QStringLiteral("United Kingdom")}, {QStringLiteral("telCode"), QStringLiteral("44")}},
            QJsonObject{{QStringLiteral("areaCode"), QStringLiteral("SG")}, {QStringLiteral("countryName"), QStringLiteral("Singapore")}, {QStringLiteral("telCode"), QStringLiteral("65")}}});
    });
}

} // namespace AccountRoutes
