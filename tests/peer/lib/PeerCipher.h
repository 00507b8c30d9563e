#pragma once
#include <QByteArray>

#include <optional>

// The broker's side of the client's ciphers and digests, on OpenSSL EVP:
// the body cipher (PKCS#7 padding, then AES-CFB128 with the key length taken from the key),
// the second cipher (AES-128-CBC, PKCS#7), MD5 and strict Base64.
namespace PeerCipher {

// MD5 as 32 lower-case hexadecimal digits.
QByteArray md5Hex(const QByteArray& bytes);

// Body cipher. Enciphering pads with 1 to 16 bytes first; deciphering removes a valid padding
// and keeps the bytes as they are otherwise. Nothing when the key is not 16, 24 or 32 bytes
// or the IV not 16.
std::optional<QByteArray> bodyEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
std::optional<QByteArray> bodyDecrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv);

// Second cipher. Key and IV are zero-filled or cut to 16 bytes. Deciphering fails on a length
// that is not a whole number of blocks and on an invalid padding.
std::optional<QByteArray> stringEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
std::optional<QByteArray> stringDecrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv);

// Standard Base64 with "=" padding and no line breaks; decoding refuses anything else.
QByteArray toBase64(const QByteArray& bytes);
std::optional<QByteArray> fromBase64Strict(const QByteArray& text);

} // namespace PeerCipher
