#pragma once
#include <QtGlobal>

// Which input field of the login, registration and profile forms a server error code belongs to.
class UserErrorCode final {
public:
    static bool errorCode_Email(qint64 code);
    static bool errorCode_Phone(qint64 code);
    static bool errorCode_Code(qint64 code);       // the verification code
    static bool errorCode_Pwd(qint64 code);
    static bool errorCode_Nickname(qint64 code);

private:
    UserErrorCode() = delete;
};
