#pragma once
#include <QHash>
#include <QString>

#include <functional>

// The trade tokens of the logged-in accounts, as the real-time servers check them on encrypted
// connections (a user id with its current token). A later login of the same user replaces its token.
class SocketSessions final {
public:
    void add(const QString& uuid, const QString& token)
    {
        m_tokens.insert(uuid, token);
        if (changed) changed();
    }
    void remove(const QString& uuid)
    {
        if (m_tokens.remove(uuid) && changed) changed();
    }
    void clear()
    {
        m_tokens.clear();
        if (changed) changed();
    }
    bool accepts(const QString& uuid, const QString& token) const
    {
        return !uuid.isEmpty() && !token.isEmpty() && m_tokens.value(uuid) == token;
    }
    // The user's current token; empty when the user has no session here.
    QString tokenOf(const QString& uuid) const { return m_tokens.value(uuid); }
    const QHash<QString, QString>& all() const { return m_tokens; }

    // Told after every change (the broker keeps its state file up to date through it).
    std::function<void()> changed;

private:
    QHash<QString, QString> m_tokens;
};
