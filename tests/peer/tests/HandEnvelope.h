#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The client's side of the API envelope, built by hand on OpenSSL for the peer's tests, apart
// from the peer's own cipher code: PKCS#7 padding + AES-256-CFB128 + Base64, and the MD5 sign
// over "data=<data>&timestamp=<t>".
namespace HandEnvelope {

QByteArray encipher(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
QByteArray decipher(const QByteArray& base64, const QByteArray& key, const QByteArray& iv);   // padding removed when valid
QByteArray md5Hex(const QByteArray& text);
QByteArray cbcDecipher(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv);   // empty on failure

// {"t", "data", "sign"} for the parameters, with the given time.
QJsonObject build(const QJsonObject& params, const QByteArray& key, const QByteArray& iv,
                  const QString& t = QStringLiteral("1700000000000"));

} // namespace HandEnvelope
