#pragma once

// The account push channel: a WebSocket bound to the logged-in user.
class WQSocketPushServer final {
public:
    static WQSocketPushServer& sharedSocketServe();

    // Opens the channel for the logged-in user (nothing while logged out).
    static void connectSocket();
    // Closes the channel and resets the reopen delay.
    static void cutOffSocket();

private:
    WQSocketPushServer() = default;
};
