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

private:
    LTUser() = delete;
};
