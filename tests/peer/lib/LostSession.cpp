#include "LostSession.h"

#include "ApiCall.h"
#include "SocketSessions.h"

namespace LostSession {

std::optional<ApiReply> reply(const SocketSessions& sessions, const ApiCall& call)
{
    if (!call.loggedIn()) return std::nullopt;
    const QString current = sessions.tokenOf(call.uuid());
    if (!current.isEmpty() && current == call.tradeToken()) return std::nullopt;
    if (current.isEmpty())
        return ApiReply::error(kExpired, QStringLiteral("Your login has expired. Please log in again."));
    return ApiReply::error(kReplaced, QStringLiteral("Your account has been logged in on another device. Please log in again."));
}

} // namespace LostSession
