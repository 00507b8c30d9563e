#pragma once
#include "WsFeed.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

class QWebSocket;
class SocketSessions;

// The account push channel: a WebSocket opened with "?uuid=...&device=4&v=...", bound by a signed
// "connect" message (the key handed out at start-up or the fallback key; over wss:// the session's
// trade token; the same user as the opening URL), answered {"type": "connect"}; "-1" is answered
// with "-1". Tests send any message type to the bound connections.
class PushChannel final : public WsFeed {
    Q_OBJECT
public:
    PushChannel(const SocketSessions& sessions, const QStringList& signingKeys, QObject* parent = nullptr);
    ~PushChannel() override;

    // {"msgType", "category", ...extra} as a text frame to every bound connection; how many got it.
    int sendPush(int msgType, int category = 0, const QJsonObject& extra = {});
    // The same, only to the connections bound to one user.
    int sendPushTo(const QString& uuid, int msgType, int category = 0, const QJsonObject& extra = {});
    // The language the user's last bind named ("" before any).
    QString languageOf(const QString& uuid) const { return m_languages.value(uuid); }
    // Every push message type sent so far to a user, in order.
    QList<int> pushesTo(const QString& uuid) const { return m_sentTo.value(uuid); }
    // Any text or binary frame to every bound connection.
    int sendText(const QString& text);
    int sendBinary(const QByteArray& bytes);

    int boundCount() const;

    // A correctly signed bind under a session the broker does not hold is told that the session has
    // ended (message type 201) and the connection closed, in place of the refusal "00003".
    void setEndsLostSessions(bool on) { m_endsLostSessions = on; }
    static constexpr int kSessionEnded = 201;

private:
    void attached(QWebSocket* socket) override;
    void detached(QWebSocket* socket) override;
    void forgetConnections() override;
    void serve(QWebSocket* socket, const QString& text) override;

    const SocketSessions& m_sessions;
    QStringList m_signingKeys;
    QHash<QWebSocket*, bool> m_bound;
    QHash<QWebSocket*, QString> m_users;     // the user a bound connection belongs to
    QHash<QString, QList<int>> m_sentTo;
    QHash<QString, QString> m_languages;
    bool m_endsLostSessions = false;
};
