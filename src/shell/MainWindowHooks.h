#pragma once
#include "account/LoginRegisterWindow.h"
#include "net/LTResponse.h"

#include <QString>

#include <functional>

// The requests and session steps the main window needs from other parts of the client. Each starts as
// a stand-in that completes at once with a refused response (code "-90001"), so every flow of the main
// window runs and nothing is left waiting; the application connects the real operations at start.
class MainWindowHooks final {
public:
    // Stand-in for a request: completes with the refusal.
    static void refuse(const LTResponseBlock& finish);
    // Stand-in of the session's logout: removing the stored user.
    static void clearStoredSession();

    // Start-up: trading times and the start-up request.
    static inline std::function<void()> reqProductTradetime = [] {};
    static inline std::function<void()> reqStartup = [] {};
    // Whether the last login asked to be kept across restarts; and ending the stored session.
    static inline std::function<bool()> isKeepLogin = &LoginRegisterWindow::isKeepLogin;
    static inline std::function<void()> logout = &MainWindowHooks::clearStoredSession;
    // The account login of the login window.
    static inline std::function<void(const QString& userName, const QString& telCode, const QString& pwd,
                                     LTResponseBlock finish)> reqLoginWithUserName =
        [](const QString&, const QString&, const QString&, LTResponseBlock finish) { refuse(finish); };
    static inline std::function<void(LTResponseBlock finish)> reqRemindSetList = [](LTResponseBlock finish) { refuse(finish); };
    static inline std::function<void()> reqSelectRecharge = [] {};
    static inline std::function<void(LTResponseBlock finish)> reqTopBanner = [](LTResponseBlock finish) { refuse(finish); };
    static inline std::function<void(const QString& code, LTResponseBlock finish)> reqProductInfoWithCode =
        [](const QString&, LTResponseBlock finish) { refuse(finish); };
    static inline std::function<void(LTResponseBlock finish)> reqWaitStartAlert = [](LTResponseBlock finish) { refuse(finish); };
    static inline std::function<void(LTResponseBlock finish)> reqRegCoupons = [](LTResponseBlock finish) { refuse(finish); };
    // The server's switches and activity tabs of the left bar.
    static inline std::function<void(LTResponseBlock finish)> reqTabs = [](LTResponseBlock finish) { refuse(finish); };
    // The unread-message counts; the finish receives the reply, the total under "totalCount".
    static inline std::function<void(LTResponseBlock finish)> reqMsgUnRead = [](LTResponseBlock finish) { refuse(finish); };

    // Puts every hook back to its stand-in.
    static void reset();
    // Connects the hooks whose operations the client has: the hub's and the session's requests and
    // the account login (which stores the user on success). The others keep their stand-ins.
    static void useClientOperations();

private:
    MainWindowHooks() = delete;
};
