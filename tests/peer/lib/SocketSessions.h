#pragma once
#include <QHash>
#include <QString>

// The trade tokens of the logged-in accounts, as the real-time servers check them on encrypted
// connections (a user id with its current token).
class SocketSessions final {
public:
    void add(const QString& uuid, const QString& token) { m_tokens.insert(uuid, token); }
    void remove(const QString& uuid) { m_tokens.remove(uuid); }
    void clear() { m_tokens.clear(); }
    bool accepts(const QString& uuid, const QString& token) const
    {
        return !uuid.isEmpty() && !token.isEmpty() && m_tokens.value(uuid) == token;
    }

private:
    QHash<QString, QString> m_tokens;
};
