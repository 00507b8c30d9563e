#include "SocketAuth.h"

#include "PeerCipher.h"
#include "SocketSessions.h"

namespace {
bool tokenAccepted(const QJsonObject& p, bool encrypted, const SocketSessions& sessions)
{
    if (!encrypted) return true;
    return sessions.accepts(p.value(u"uuid").toString(), p.value(u"token").toString());
}

bool signatureIs(const QJsonObject& p, const QString& text)
{
    return p.value(u"auth").toString().toLatin1() == PeerCipher::md5Hex(text.toUtf8());
}
} // namespace

namespace SocketAuth {

QString timeText(const QJsonObject& p)
{
    const QJsonValue t = p.value(u"t");
    if (!t.isDouble()) return QString();
    return QString::number(qint64(t.toDouble()));
}

bool connectAccepted(const QJsonObject& p, const QString& key, bool encrypted, const SocketSessions& sessions)
{
    const QString t = timeText(p);
    if (t.isEmpty() || p.value(u"device").toInt() != 4) return false;
    return signatureIs(p, QStringLiteral("connect_%1_%2").arg(t, key)) && tokenAccepted(p, encrypted, sessions);
}

bool rtcAccepted(const QJsonObject& p, bool encrypted, const SocketSessions& sessions)
{
    const QString t = timeText(p);
    if (t.isEmpty() || p.value(u"device").toInt() != 4) return false;
    const QString text = QStringLiteral("rtc_%1_4_%2").arg(t, p.value(u"version").toString());
    return signatureIs(p, text) && tokenAccepted(p, encrypted, sessions);
}

} // namespace SocketAuth
