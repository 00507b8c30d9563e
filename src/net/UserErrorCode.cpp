/*
 * Sorts server error codes to form fields by searching a short fixed list per field; the lists are
 * independent, so a caller that shows one message must choose its order of tests, and an unlisted
 * code gives false throughout.
 */
#include "net/UserErrorCode.h"

#include <algorithm>
#include <initializer_list>

namespace {
bool isOneOf(qint64 code, std::initializer_list<qint64> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }
} // namespace

// 10052 belongs to both the e-mail and the phone field.
bool UserErrorCode::errorCode_Email(qint64 code) { return isOneOf(code, {10035, 10041, 10201, 10052}); }
bool UserErrorCode::errorCode_Phone(qint64 code) { return isOneOf(code, {10006, 10052, 10200, 10026}); }
bool UserErrorCode::errorCode_Code(qint64 code) { return isOneOf(code, {10036, 10037}); }
bool UserErrorCode::errorCode_Pwd(qint64 code) { return isOneOf(code, {10031, 20002, 10103}); }
bool UserErrorCode::errorCode_Nickname(qint64 code) { return isOneOf(code, {10059, 40002, 40003, 40004}); }
