#pragma once
#include "ApiReply.h"

#include <optional>

struct ApiCall;
class SocketSessions;

// The broker's answer to a request sent under a session it does not hold: the account reply's
// codes that end a login on the client. "00019": the user has no session here (it expired, or
// another broker issued the token); "00020": the user has logged in again since, with another token.
namespace LostSession {

static inline const QString kExpired = QStringLiteral("00019");
static inline const QString kReplaced = QStringLiteral("00020");

// Nothing for a call without a user id (the route's own not-logged-in answer) or with the user's
// current token.
std::optional<ApiReply> reply(const SocketSessions& sessions, const ApiCall& call);

} // namespace LostSession
