#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// Digests and the text forms of the API ciphers. The keys and IVs are the deployment settings
// "bodyKey"/"bodyIv" and "stringKey"/"stringIv", read at each call. Included by NSString_LTABStr.h.
namespace NSString_LTABStr {

// Lower-case hexadecimal digests of the text's UTF-8 bytes (32 and 40 digits).
QString md5(const QString& receiver);
QString sha1(const QString& receiver);

// Standard Base64 with "=" padding only: any blank, line break or other character fails.
std::optional<QByteArray> lt_base64DecodeStrict(const QString& text);

// The body cipher: Base64 of AES-256-CFB128 over the PKCS#7-padded UTF-8 bytes, and back.
// Nothing on failure (bad Base64, no cipher, deciphered bytes that are not UTF-8).
std::optional<QString> AES128_CFB_Encrypt(const QString& receiver);
std::optional<QString> AES128_CFB_Decrypt(const QString& receiver);
// The string cipher: Base64 of AES-128-CBC with PKCS#7, and back (strict).
std::optional<QString> AES128_CBC_Encrypt(const QString& receiver);
std::optional<QString> AES128_CBC_Decrypt(const QString& receiver);
std::optional<QString> AES128Encrypt(const QString& receiver);
std::optional<QString> AES128Decrypt(const QString& receiver);

} // namespace NSString_LTABStr
