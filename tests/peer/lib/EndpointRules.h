#pragma once
#include "ApiServer.h"

#include <QJsonArray>

#include <optional>

// What an endpoint accepts, as the broker checks it before its handler runs. A rule text lists the
// endpoint's keys separated by blanks, each "name:kind" with kind t (text), n (number), b (boolean),
// s (text or number), j (JSON text) or a (anything); a trailing "!" makes the key required. The
// request's default parameters are always allowed. A key outside the list, a missing required key
// or a value of the wrong kind is answered with an error and logged, so that a client mistake shows.
namespace EndpointRules {

// LoggedIn: the call needs a user id and a trade token ("401" without them), and the API server's
// session gate answers a session the broker does not hold.
enum Access { Open, LoggedIn };

static inline const QString kUnexpectedKey = QStringLiteral("9005");
static inline const QString kWrongKind = QStringLiteral("9006");
static inline const QString kMissingKey = QStringLiteral("10001");
static inline const QString kNotLoggedIn = QStringLiteral("401");

// The error for a call that breaks the rule; nothing when it keeps it.
std::optional<ApiReply> check(const ApiCall& call, const char* rule, Access access = Open);

// One page of a list, pages counted from 1, the page size clamped to 1 to 1000.
QJsonArray page(const QJsonArray& all, qint64 pageNo, qint64 pageSize);

// Registers a handler behind its rule.
void route(ApiServer& api, const QString& path, const char* rule, Access access, ApiHandler handler);
// The same, unless another part of the broker serves the path already.
void routeIfFree(ApiServer& api, const QString& path, const char* rule, Access access, ApiHandler handler);

} // namespace EndpointRules
