#include "AccountRoutes.h"

#include "ApiServer.h"
#include "EndpointRules.h"
#include "PeerAccount.h"
#include "PeerAlerts.h"
#include "PeerOffers.h"

#include <QDateTime>

#include <cmath>

namespace {

ApiReply missing(const char* key)
{
    return ApiReply::error(QStringLiteral("10001"), QStringLiteral("%1 is required").arg(QLatin1String(key)));
}

// A handler that answers a fixed payload to a logged-in user.
ApiHandler forUser(const std::shared_ptr<PeerAccount>& account, QJsonValue payload)
{
    return [account, payload](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        return ApiReply::ok(payload);
    };
}

QJsonObject reminder(int id, const char* code, const char* price)
{
    const qint64 created = QDateTime::currentMSecsSinceEpoch();
    return QJsonObject{{QStringLiteral("pid"), QString::number(id)},
                       {QStringLiteral("productCode"), QString::fromLatin1(code)},
                       {QStringLiteral("productExcode"), QStringLiteral("QORVEX")},
                       {QStringLiteral("customizedProfit"), QString::fromLatin1(price)},
                       {QStringLiteral("floatUpProfit"), QStringLiteral("10")},
                       {QStringLiteral("buyType"), 2},
                       // valid for a week from now
                       {QStringLiteral("cycleType"), 2},
                       {QStringLiteral("createTime"), double(created)},
                       {QStringLiteral("expirationTime"), double(created + PeerAlerts::spanMs(2))}};
}

} // namespace

namespace AccountRoutes {

void install(ApiServer& api, const std::shared_ptr<PeerAccount>& account)
{
    using EndpointRules::Open;
    using EndpointRules::route;

    for (const QJsonObject& r : {reminder(1, "EURUSD", "1.09000"), reminder(2, "EURUSD", "1.07500"), reminder(3, "XAUUSD", "2400.00")})
        account->alerts->insert(PeerAccount::kDemoUuid, r);

    route(api, QStringLiteral("api/trade/model/list"), "", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        return ApiReply::ok(PeerAccount::tradeModes(c.language()));
    });
    route(api, QStringLiteral("api/user/spread/info"), "", Open,
              forUser(account, QJsonObject{{QStringLiteral("spread"), QJsonObject{{QStringLiteral("type"), QStringLiteral("1")},
                                                                                 {QStringLiteral("excludeCodes"), QStringLiteral("QORVEX|XAUUSD")},
                                                                                 {QStringLiteral("specialCodes"), QString()}}}}));

    // The wallet ("api/user/voucher/wallet/v2"): PeerWallet, from the account's books
    route(api, QStringLiteral("api/user/account/point/select"), "", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        return ApiReply::ok(account->profileOf(c.uuid()));
    });
    route(api, QStringLiteral("api/user/ay/status/select"), "rechargeVersionNo:n", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        if (!c.params.contains(QStringLiteral("rechargeVersionNo"))) return missing("rechargeVersionNo");
        return ApiReply::ok(QJsonObject{{QStringLiteral("countryId"), QStringLiteral("DE")}, {QStringLiteral("currency"), QStringLiteral("USD")},
                                        {QStringLiteral("continent"), QStringLiteral("EU")}, {QStringLiteral("aboutYouStatus"), 0}});
    });
    // Whether the first-deposit bonus stands for the account.
    auto firstDepositOpen = [account](const QString& uuid) {
        if (account->firstDepositOpen) return account->firstDepositOpen(uuid);
        return !(account->hasDeposited && account->hasDeposited(uuid));
    };
    route(api, QStringLiteral("api/user/voucher/gift/recharge/list"), "", Open,
              forUser(account, QJsonArray{QJsonObject{{QStringLiteral("rechargeAmount"), PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents)},
                                                      {QStringLiteral("giveAmount"), PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents)}}}));
    // "api/user/voucher/select/about/you/frame": PeerRewards
    route(api, QStringLiteral("api/recharge/pop/gift/cycle"), "type:s versionNo:n", Open, [account, firstDepositOpen](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        if (!c.params.contains(QStringLiteral("versionNo"))) return missing("versionNo");
        // The account's own offer: the first-deposit bonus until it has deposited or its new-user
        // window is over, then none to follow up (-1), as the broker offers nothing for a later deposit.
        if (!firstDepositOpen(c.uuid())) return ApiReply::ok(QJsonObject{{QStringLiteral("rechargeType"), -1}});
        return ApiReply::ok(QJsonObject{{QStringLiteral("rechargeType"), 1},
                                        {QStringLiteral("rechargeAmount"), PeerOffers::wholeDollars(PeerOffers::kFirstDepositCents)},
                                        {QStringLiteral("giveAmount"), PeerOffers::wholeDollars(PeerOffers::kFirstDepositBonusCents)},
                                        {QStringLiteral("currencySymbol"), QStringLiteral("$")}});
    });
    // The second-deposit offer: PeerWallet

    // "api/user/task/unReceive/credit": PeerRewards, switchable by the tests

    // Price alerts: the list is the account's; deletes remove entries and fail for unknown ids.
    // Alert endpoints switched to fail answer with the store's failure code.
    auto failing = [account](const char* path) { return account->alerts->failing.contains(QLatin1String(path)); };
    auto failed = [] { return ApiReply::error(PeerAlerts::kFailCode, QStringLiteral("alerts are unavailable")); };
    route(api, QStringLiteral("api/quotation/reminder/list"), "page:n pageSize:n latestTime:n code:t excode:t", Open,
          [account, failing, failed](const ApiCall& c) {
              if (auto refused = account->refusal(c)) return *refused;
              if (failing("api/quotation/reminder/list")) return failed();
              const QString code = c.text(QStringLiteral("code"));
              const qint64 pageNo = c.params.contains(u"page") ? c.params.value(u"page").toInteger() : 1;
              const qint64 pageSize = c.params.contains(u"pageSize") ? c.params.value(u"pageSize").toInteger() : 100;
              return ApiReply::ok(QJsonObject{{QStringLiteral("list"), EndpointRules::page(account->alerts->list(c.uuid(), code), pageNo, pageSize)}});
          });
    route(api, QStringLiteral("api/quotation/reminder/product/setting/list"), "", Open, [account, failing, failed](const ApiCall&) {
        if (failing("api/quotation/reminder/product/setting/list")) return failed();
        QJsonArray list;
        for (const auto& p : account->products()) {
            if (account->alerts->withoutSetting.contains(p.code)) continue;
            list.append(QJsonObject{{QStringLiteral("code"), p.code}, {QStringLiteral("excode"), QStringLiteral("QORVEX")},
                                    {QStringLiteral("name"), p.name},
                                    {QStringLiteral("pointListStr"), QStringLiteral("5,10,20")},
                                    {QStringLiteral("pointStep"), 1.0 / std::pow(10.0, p.digits)},
                                    {QStringLiteral("calculatePoint"), 1},
                                    {QStringLiteral("status"), p.closeOnly ? 1 : 0}, {QStringLiteral("limitSize"), account->alerts->limitFor(p.code)}});
        }
        return ApiReply::ok(list);
    });
    route(api, QStringLiteral("api/quotation/reminder/delete"), "pid:s", Open, [account, failing, failed](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        if (failing("api/quotation/reminder/delete")) return failed();
        const QString pid = c.text(QStringLiteral("pid"));
        if (pid.isEmpty()) return missing("pid");
        if (!account->alerts->remove(c.uuid(), pid)) return ApiReply::error(QStringLiteral("30404"), QStringLiteral("alert not found"));
        return ApiReply::ok();
    });
    route(api, QStringLiteral("api/quotation/reminder/batch/delete"), "pids:a", Open, [account, failing, failed](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        if (failing("api/quotation/reminder/batch/delete")) return failed();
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

    // ---- Message centre: the five lists, twenty a page, and the unread counts per user
    for (const QString& kind : PeerMessages::kKinds) {
        route(api, QStringLiteral("api/mc/select/") + kind, "page:n! pageSize:n!", Open, [account, kind](const ApiCall& c) {
            if (auto refused = account->refusal(c)) return *refused;
            auto& store = *account->messages;
            if (store.failing.contains(kind)) return ApiReply::error(PeerMessages::kFailCode, QStringLiteral("messages are unavailable"));
            if (store.dataAsObject.contains(kind)) return ApiReply::ok(QJsonObject{{QStringLiteral("list"), store.list(kind, c.language(), c.uuid())}});
            const QJsonArray sent = EndpointRules::page(store.list(kind, c.language(), c.uuid()), c.params.value(u"page").toInteger(), c.params.value(u"pageSize").toInteger());
            // A page sent is a page read: the user's unread count of the kind falls by what it held.
            if (!c.uuid().isEmpty()) store.markRead(c.uuid(), kind, sent);
            return ApiReply::ok(sent);
        });
    }
    route(api, QStringLiteral("api/mc/select/unread"), "", Open, [account](const ApiCall& c) {
        if (auto refused = account->refusal(c)) return *refused;
        if (account->messages->unreadFails) return ApiReply::error(PeerMessages::kFailCode, QStringLiteral("messages are unavailable"));
        return ApiReply::ok(account->messages->unread(c.uuid()));
    });
    // The login areas in the broker's order; several calling codes contain "44".
    route(api, QStringLiteral("api/dict/login/country"), "", Open, [](const ApiCall&) {
        struct Area { const char* id; const char* code; const char* name; const char* tel; };
        static const Area kAreas[] = {
            {"276", "DE", "Germany", "49"},     {"826", "GB", "United Kingdom", "44"}, {"702", "SG", "Singapore", "65"},
            {"24", "AO", "Angola", "244"},      {"833", "IM", "Isle of Man", "44"},    {"60", "BM", "Bermuda", "1441"},
            {"156", "CN", "China", "86"},       {"152", "CL", "Chile", "56"},
        };
        QJsonArray list;
        for (const Area& a : kAreas)
            list.append(QJsonObject{{QStringLiteral("countryId"), QLatin1String(a.id)}, {QStringLiteral("areaCode"), QLatin1String(a.code)},
                                    {QStringLiteral("countryName"), QLatin1String(a.name)}, {QStringLiteral("telCode"), QLatin1String(a.tel)}});
        return ApiReply::ok(list);
    });
}

} // namespace AccountRoutes
