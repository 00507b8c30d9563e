// User-account endpoints: registration and its codes, profile changes, settings kept on the
// server, the push token and the voucher-terms pop-up.
#include "net/RequestCenter.h"

#include "foundation/NSUserDefaults_LT.h"
#include "net/RequestCatalogue.h"

namespace {

using Row = RequestCatalogue::Row;
using RC = RequestCatalogue;

// Registration and verification codes
const Row kRegister{"api/user/register", "username password telCode? code? pushToken?"};
const Row kRegisterSms{"api/user/register/smscode", "telCode telNum type?"};
const Row kEmailRegisterEnable{"api/user/register/emailEnable", ""};
const Row kOauthList{"api/startup/oauth/list", ""};
// Profile changes
const Row kUpdateNick{"api/user/info/update/nick", "nickName"};
const Row kUpdateAvatar{"api/user/info/update/avatar", "baseStr"};
const Row kProfileSms{"api/user/info/smscode", "telCode mobile type smsType?"};
const Row kBindPhone{"api/user/info/bind/phone", "telCode mobile code"};
const Row kUpdatePhone{"api/user/info/update/phone", "telCode mobile code password"};
const Row kBindEmailVali{"api/user/info/bind/email/vali", "email"};
const Row kBindEmail{"api/user/info/bind/email", "email"};
const Row kUpdateEmail{"api/user/info/update/email", "email password"};
const Row kLinkEmailCode{"api/user/linkEmail/sendCode", "email type"};
const Row kLinkEmailVerify{"api/user/linkEmail/update", "email code type"};
const Row kLinkEmailChange{"api/user/linkEmail/update", "email code password type"};
// Settings kept on the server
const Row kTradeSetupUpdate{"api/trade/update/trade/setup", "profitOption"};
const Row kOneClickRecord{"api/trade/insert/one/click/trade/record", "openType mode"};
const Row kValueList{"api/user/value/list", "optKey"};
const Row kValueAdd{"api/user/value/add", "optKey optData"};
// Push token and pop-ups
const Row kPushToken{"api/push/insert/token", "pushToken"};
const Row kVoucherPopup{"api/user/voucher/popup", ""};
const Row kVoucherPopupInsert{"api/user/voucher/popup/insert", "code"};

// The device push token as stored; a null text when none is.
QString storedPushToken() { return NSUserDefaults_LT::lt_stringFoKey(QStringLiteral("pushToken")); }

// The number 2 that asks for a voice or second-kind code, only when asked for.
QVariant smsKind(bool hasSmsType) { return hasSmsType ? QVariant(qint64(2)) : QVariant(); }

} // namespace

void RequestCenter::reqRegisterWithUserName(const QString& userName, const QString& password, const QString& telCode,
                                            const QString& code, LTResponseBlock finish)
{
    RC::send(kRegister, {userName, password, telCode, code, storedPushToken()}, std::move(finish));
}

void RequestCenter::reqRegisterSendSMSWithTelCode(const QString& telCode, const QString& telNum, bool hasSmsType,
                                                  LTResponseBlock finish)
{
    RC::send(kRegisterSms, {telCode, telNum, smsKind(hasSmsType)}, std::move(finish));
}

void RequestCenter::reqEmailRegisterEnable(LTResponseBlock finish) { RC::send(kEmailRegisterEnable, {}, std::move(finish)); }
void RequestCenter::reqOtherLoginAuthList(LTResponseBlock finish) { RC::send(kOauthList, {}, std::move(finish)); }
void RequestCenter::reqUpdateNick(const QString& nickName, LTResponseBlock finish) { RC::send(kUpdateNick, {nickName}, std::move(finish)); }
void RequestCenter::reqUpdateAvatar(const QString& baseStr, LTResponseBlock finish) { RC::send(kUpdateAvatar, {baseStr}, std::move(finish)); }

void RequestCenter::reqSendSmsCode(const QString& telCode, const QString& phone, qint64 type, bool hasSmsType,
                                   LTResponseBlock finish)
{
    RC::send(kProfileSms, {telCode, phone, type, smsKind(hasSmsType)}, std::move(finish));
}

void RequestCenter::reqBindPhone(const QString& telCode, const QString& phone, const QString& code, LTResponseBlock finish)
{
    RC::send(kBindPhone, {telCode, phone, code}, std::move(finish));
}

void RequestCenter::reqUpdatePhone(const QString& telCode, const QString& phone, const QString& code,
                                   const QString& password, LTResponseBlock finish)
{
    RC::send(kUpdatePhone, {telCode, phone, code, password}, std::move(finish));
}

void RequestCenter::reqBindEmailVali(const QString& email, LTResponseBlock finish) { RC::send(kBindEmailVali, {email}, std::move(finish)); }
void RequestCenter::reqBindEmail(const QString& email, LTResponseBlock finish) { RC::send(kBindEmail, {email}, std::move(finish)); }

void RequestCenter::reqUpdateEmail(const QString& email, const QString& password, LTResponseBlock finish)
{
    RC::send(kUpdateEmail, {email, password}, std::move(finish));
}

void RequestCenter::reqVerifyEmailSendCode(const QString& email, qint64 type, LTResponseBlock finish)
{
    RC::send(kLinkEmailCode, {email, type}, std::move(finish));
}

void RequestCenter::reqVerifyEmail(const QString& email, const QString& code, qint64 type, LTResponseBlock finish)
{
    RC::send(kLinkEmailVerify, {email, code, type}, std::move(finish));
}

void RequestCenter::reqChangeEmail(const QString& email, const QString& code, const QString& pwd, qint64 type,
                                   LTResponseBlock finish)
{
    RC::send(kLinkEmailChange, {email, code, pwd, type}, std::move(finish));
}

void RequestCenter::reqAccountUpdatePLValueSetting(bool netProfit, LTResponseBlock finish)
{
    RC::send(kTradeSetupUpdate, {netProfit ? QStringLiteral("2") : QStringLiteral("1")}, std::move(finish));
}

void RequestCenter::reqSetYJJY(bool openType, qint64 mode, LTResponseBlock finish)
{
    // The record takes "openType" as the number 1 (on) or 0 (off).
    RC::send(kOneClickRecord, {qint64(openType ? 1 : 0), mode}, std::move(finish));
}

void RequestCenter::reqUserSettingWithKey(const QString& optKey, LTResponseBlock finish) { RC::send(kValueList, {optKey}, std::move(finish)); }

void RequestCenter::reqUserSaveSettingWithKey(const QString& optKey, const QString& optData, LTResponseBlock finish)
{
    RC::send(kValueAdd, {optKey, optData}, std::move(finish));
}

void RequestCenter::reqPushTokenInsert(LTResponseBlock finish) { RC::send(kPushToken, {storedPushToken()}, std::move(finish)); }
void RequestCenter::reqVoucherPopUp(LTResponseBlock finish) { RC::send(kVoucherPopup, {}, std::move(finish)); }

void RequestCenter::reqVoucherPopUpInsert(const QString& code, LTResponseBlock finish)
{
    RC::send(kVoucherPopupInsert, {code}, std::move(finish));
}
