#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// The two AES ciphers of the API on byte buffers. Keys and IVs are given as texts and never logged.
namespace NSData_LTEncryption {

enum Operation : quint32 { kEncrypt = 0, kDecrypt = 1 };

// The body cipher: PKCS#7 padding to 16 bytes, then AES in CFB mode with 128-bit segments; the key
// length is the key text's length (32 characters select AES-256); the IV is the first 16 bytes of
// its text. Deciphering removes the padding only when it is valid. Nothing when the cipher cannot be
// set up (one log line with the status).
// The data is taken by value and worked on in place: pass a buffer you no longer need with std::move.
std::optional<QByteArray> AES128_CFB_Encrypt_WithKey(QByteArray data, const QString& key, const QString& gIv);
std::optional<QByteArray> AES128_CFB_Decrypt_WithKey(QByteArray data, const QString& key, const QString& gIv);
std::optional<QByteArray> AES128_CFB_Operation(QByteArray data, quint32 operation, const QString& key,
                                               const QString& gIv);

// The string cipher: AES-128 in CBC mode with PKCS#7 padding, key and IV as 16 zero-filled bytes.
// Deciphering is strict: a length that is not a multiple of 16 or a wrong padding gives nothing.
std::optional<QByteArray> AES128_CBC_Encrypt_WithKey(const QByteArray& data, const QString& key, const QString& gIv);
std::optional<QByteArray> AES128_CBC_Decrypt_WithKey(const QByteArray& data, const QString& key, const QString& gIv);
std::optional<QByteArray> AES128_CBC_Operation(const QByteArray& data, quint32 operation, const QString& key,
                                               const QString& gIv);

// PKCS#7: 1 to blockSize bytes of value n appended (a whole block when already aligned).
QByteArray fullData(const QByteArray& buffer, quint32 blockSize);
// The buffer without a valid PKCS#7 padding; unchanged when the padding is not valid.
QByteArray deleteData(const QByteArray& buffer, quint32 blockSize);
// MD5 of the bytes, 32 upper-case hexadecimal digits.
QString MD5String(const QByteArray& data);

} // namespace NSData_LTEncryption
