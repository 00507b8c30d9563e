#pragma once
#include <QString>

// The logged-in user, as class-level operations over defaults keys.
class LTUser final {
public:
    // The user id from the key "uuid", kept in memory once read; empty when nobody is logged in.
    static QString userId();
    static bool hasLogin();
    // Forgets the id kept in memory, so the next userId() reads the store again.
    static void resetCachedUserId();

    // ---- Trade token and start-up request
    // The session's trade token, kept in the secret store (never in the defaults store); "" when none.
    static QString tradeToken();
    // Stores the token; an empty one removes it.
    static void setTradeToken(const QString& token);
    // Sends "api/startup/init" to the API host chosen by the domain selection.
    static void reqStartup();
    static void reqStartupIsLogin();

    // ---- Page addresses
    // The stored profile page address; when empty, the static site address followed by
    // "commentsandsuggestions".
    static QString profileUrl();

private:
    LTUser() = delete;
};
