#include "EndpointRules.h"

#include "PeerLog.h"

#include <QJsonDocument>
#include <QLatin1StringView>

#include <algorithm>

namespace {

const QStringList kDefaultKeys{QStringLiteral("device"),   QStringLiteral("sourceId"), QStringLiteral("language"),
                               QStringLiteral("market"),   QStringLiteral("v"),        QStringLiteral("deviceId"),
                               QStringLiteral("timeZoneOffset"), QStringLiteral("uuid"), QStringLiteral("tradeToken")};

struct KeyRule {
    QString name;
    char kind = 'a';
    bool required = false;
};

QList<KeyRule> readRule(const char* rule)
{
    QList<KeyRule> out;
    for (QLatin1StringView token : QLatin1StringView(rule).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        KeyRule k;
        if (token.endsWith(u'!')) {
            k.required = true;
            token.chop(1);
        }
        const qsizetype colon = token.indexOf(u':');
        if (colon >= 0) {
            k.kind = token.at(colon + 1).toLatin1();
            token = token.first(colon);
        }
        k.name = token.toString();
        out << k;
    }
    return out;
}

bool kindMatches(const QJsonValue& v, char kind)
{
    switch (kind) {
    case 't': return v.isString();
    case 'n': return v.isDouble();
    case 'b': return v.isBool();
    case 's': return v.isString() || v.isDouble();
    case 'j': return v.isString() && !QJsonDocument::fromJson(v.toString().toUtf8()).isNull();
    default: return true;
    }
}

const char* kindName(char kind)
{
    switch (kind) {
    case 't': return "text";
    case 'n': return "a number";
    case 'b': return "a boolean";
    case 's': return "text or a number";
    case 'j': return "JSON text";
    default: return "a value";
    }
}

ApiReply refuse(const ApiCall& call, const QString& code, const QString& message)
{
    qCInfo(lcPeer).noquote() << "api: rejected" << call.path << "-" << message << "(" + code + ")";
    return ApiReply::error(code, message);
}

} // namespace

namespace EndpointRules {

std::optional<ApiReply> check(const ApiCall& call, const char* rule, Access access)
{
    const QList<KeyRule> keys = readRule(rule);
    for (auto it = call.params.constBegin(); it != call.params.constEnd(); ++it) {
        if (kDefaultKeys.contains(it.key())) continue;
        const auto known = std::find_if(keys.cbegin(), keys.cend(), [&](const KeyRule& k) { return k.name == it.key(); });
        if (known == keys.cend()) return refuse(call, kUnexpectedKey, QStringLiteral("unexpected parameter %1").arg(it.key()));
        if (!kindMatches(it.value(), known->kind))
            return refuse(call, kWrongKind, QStringLiteral("%1 must be %2").arg(it.key(), QLatin1String(kindName(known->kind))));
    }
    for (const KeyRule& k : keys)
        if (k.required && !call.params.contains(k.name)) return refuse(call, kMissingKey, QStringLiteral("%1 is required").arg(k.name));
    if (access == LoggedIn && (call.uuid().isEmpty() || call.tradeToken().isEmpty()))
        return refuse(call, kNotLoggedIn, QStringLiteral("please log in"));
    return std::nullopt;
}

QJsonArray page(const QJsonArray& all, qint64 pageNo, qint64 pageSize)
{
    pageSize = std::clamp<qint64>(pageSize, 1, 1000);
    const qint64 from = (std::max<qint64>(pageNo, 1) - 1) * pageSize;
    QJsonArray out;
    for (qint64 i = from; i < all.size() && i < from + pageSize; ++i) out.append(all.at(i));
    return out;
}

void route(ApiServer& api, const QString& path, const char* rule, Access access, ApiHandler handler)
{
    api.route(path, [&api, rule, access, handler = std::move(handler)](const ApiCall& call) {
        // A lost session is answered as such before anything else is looked at, as a server's
        // session filter does.
        if (access == LoggedIn)
            if (auto lost = api.lostSession(call)) return *lost;
        if (auto error = check(call, rule, access)) return *error;
        return handler(call);
    });
}

void routeIfFree(ApiServer& api, const QString& path, const char* rule, Access access, ApiHandler handler)
{
    if (!api.hasRoute(path)) route(api, path, rule, access, std::move(handler));
}

} // namespace EndpointRules
