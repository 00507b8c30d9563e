#pragma once
#include <QString>
#include <QStringList>

// A quote server stored for later: host and port in the defaults store ("kSocketHostKey",
// "kSocketPortKey"), the token, a credential, in the secret store under "kSocketTokenKey".
class LTSocketConfig final {
public:
    static void setHost(const QString& host);
    static QString getHost();
    static void setPort(int port);
    // 0 when none is stored.
    static int getPort();
    // An empty token removes the stored one.
    static void setToken(const QString& token);
    static QString getToken();
    // The secret-store items above, read once at start-up.
    static QStringList secretServices();

private:
    LTSocketConfig() = delete;
};
