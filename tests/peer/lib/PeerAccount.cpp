/*
 * Builds the JSON records that describe an account and the market's products, and decides whether
 * a request may act for its user. Profiles draw on the experience table, the completed-profile
 * callback and the registered accounts, which are keyed by calling code and user name. Product
 * records start from the market the account refers to, so that market must outlive it.
 */
#include "PeerAccount.h"

#include "PeerState.h"
#include "PeerTexts.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

// The stored form picks the comparison: a digest is matched through PeerState, while other text
// must equal what was typed, case included.
bool PeerAccount::Registered::accepts(const QString& typed) const
{
    return PeerState::isPasswordDigest(password) ? PeerState::digestMatches(password, typed) : password == typed;
}

QJsonObject PeerAccount::profileOf(const QString& uuid) const
{
    QJsonObject profile{{QStringLiteral("accountNum"), accountNumberOf(uuid)}, {QStringLiteral("totalExp"), experience.value(uuid, QStringLiteral("0"))},
                        {QStringLiteral("status"), profileComplete(uuid) ? 2 : 1}};   // verified, else not
    // The demo user's contact data is fixed, so it is answered here without a search of the
    // registered accounts.
    if (uuid == kDemoUuid) {
        profile.insert(QStringLiteral("email"), kDemoUser);
        profile.insert(QStringLiteral("emailActive"), true);
        return profile;
    }
    for (auto it = registered.cbegin(); it != registered.cend(); ++it) {
        if (it->uuid != uuid) continue;
        const QString telCode = it.key().section(u' ', 0, 0);
        const QString name = it.key().section(u' ', 1);
        if (telCode.isEmpty()) {
            profile.insert(QStringLiteral("email"), name);
            profile.insert(QStringLiteral("emailActive"), false);
        } else {
            profile.insert(QStringLiteral("telCode"), telCode);
            profile.insert(QStringLiteral("mobileNum"), name);
        }
    }
    return profile;
}

QJsonArray PeerAccount::tradeModes(const QString& language)
{
    auto mode = [&language](const char* type, const char* name) {
        return QJsonObject{{QStringLiteral("type"), QLatin1String(type)},
                           {QStringLiteral("desc"), PeerTexts::translated(QLatin1String(name), language)}};
    };
    return QJsonArray{mode("1", "Standard"), mode("2", "Pro")};
}

std::optional<ApiReply> PeerAccount::refusal(const ApiCall& c) const
{
    // Calling an empty std::function throws, hence the test before the call.
    if (sessionGate)
        if (auto lost = sessionGate(c)) return lost;
    if (!signedIn(c)) return ApiReply::error(QStringLiteral("401"), QStringLiteral("please log in"));
    return std::nullopt;
}

QJsonObject PeerAccount::productInfo(const PeerMarket::Product& p) const
{
    // The trading parameters the order forms read, with what the hub's product list adds.
    QJsonObject info = market.productInfo(p, p.defaultLever);
    info.insert(QStringLiteral("typeName"), QStringLiteral("Forex"));
    info.insert(QStringLiteral("minMovePoint"), 1);
    info.insert(QStringLiteral("visible"), 1);
    return info;
}

QJsonObject PeerAccount::productSymbol(const PeerMarket::Product& p) const
{
    // Open around the clock, as the simulated market never closes.
    const qint64 dayStart = QDateTime::currentDateTimeUtc().date().startOfDay(QTimeZone::utc()).toMSecsSinceEpoch();
    return QJsonObject{
        {QStringLiteral("code"), p.code},
        {QStringLiteral("name"), p.code},
        {QStringLiteral("webName"), p.name},
        // A product priced in another currency than the account's converts its profit by a quote.
        {QStringLiteral("plSymbol"), PeerMarket::plSymbol(p)},
        {QStringLiteral("onePip"), QString::number(p.pipPoints)},
        {QStringLiteral("startTime"), QStringLiteral("00:00")},
        {QStringLiteral("endTime"), QStringLiteral("24:00")},
        {QStringLiteral("times"), QJsonArray{QJsonObject{{QStringLiteral("startTime"), double(dayStart)},
                                                         {QStringLiteral("endTime"), double(dayStart + 86400000)}}}},
    };
}

QJsonObject PeerAccount::quotation(const PeerMarket::Product& p) const { return market.quotationRecord(p); }

bool PeerAccount::isRegistered(const QString& uuid) const
{
    // The table is keyed by login name, so finding a user id means looking through the values.
    return std::any_of(registered.cbegin(), registered.cend(), [&](const Registered& r) { return r.uuid == uuid; });
}
