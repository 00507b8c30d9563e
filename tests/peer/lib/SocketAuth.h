#pragma once
#include <QJsonObject>
#include <QString>

class SocketSessions;

// The checks the real-time servers make on the client's signed messages ({"type", "p": {...}}).
namespace SocketAuth {

// "connect": "auth" is MD5 of "connect_<t>_<key>"; on an encrypted connection the user's trade
// token must be the one of the session; over plain TCP or ws:// the token is not looked at.
bool connectAccepted(const QJsonObject& p, const QString& key, bool encrypted, const SocketSessions& sessions);
// "rtc": "auth" is MD5 of "rtc_<t>_<device>_<version>", device 4; the same token rule.
bool rtcAccepted(const QJsonObject& p, bool encrypted, const SocketSessions& sessions);

// "t" as the integer the signature was made of.
QString timeText(const QJsonObject& p);

} // namespace SocketAuth
