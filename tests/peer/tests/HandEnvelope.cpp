/*
 * Builds and opens API envelopes: parameters become JSON, are padded, enciphered and
 * Base64-encoded, and the MD5 sign is taken over that text and the time. decipher() undoes
 * encipher() given the same key and IV. cbcDecipher() stands apart, with AES-128 and raw bytes in
 * place of Base64.
 */
#include "HandEnvelope.h"

#include <QJsonDocument>

#include <openssl/evp.h>

namespace {

// Runs both directions: enc is 1 to encipher, 0 to decipher. The key must hold 32 bytes and the IV
// 16, as OpenSSL reads them without a length. CFB is a stream mode, so the output is as long as
// the input.
QByteArray cfb(const QByteArray& in, const QByteArray& key, const QByteArray& iv, int enc)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cfb128(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                      reinterpret_cast<const unsigned char*>(iv.constData()), enc);
    QByteArray out(in.size(), '\0');
    int n = 0;
    EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n, reinterpret_cast<const unsigned char*>(in.constData()),
                     int(in.size()));
    EVP_CIPHER_CTX_free(ctx);
    out.resize(n);
    return out;
}

} // namespace

namespace HandEnvelope {

QByteArray encipher(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    // Always 1 to 16: 5 bytes get 11 more, and 16 bytes get a full 16.
    const int pad = 16 - int(plain.size() % 16);
    return cfb(plain + QByteArray(pad, char(pad)), key, iv, 1).toBase64();
}

QByteArray decipher(const QByteArray& base64, const QByteArray& key, const QByteArray& iv)
{
    QByteArray plain = cfb(QByteArray::fromBase64(base64), key, iv, 0);
    if (plain.isEmpty()) return plain;
    const int pad = static_cast<unsigned char>(plain.back());
    // Text that doesn't end in valid padding is returned whole: a last byte of '}' is 125, over
    // 16, so nothing is cut.
    if (pad >= 1 && pad <= 16 && pad <= plain.size() && plain.endsWith(QByteArray(pad, char(pad)))) plain.chop(pad);
    return plain;
}

QByteArray md5Hex(const QByteArray& text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.constData(), size_t(text.size()), digest, &n, EVP_md5(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), int(n)).toHex();
}

QByteArray cbcDecipher(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                       reinterpret_cast<const unsigned char*>(iv.constData()));
    // OpenSSL may need up to a block beyond the input length while deciphering.
    QByteArray out(cipher.size() + 16, '\0');
    int n = 0, tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    // The final step checks the padding, and if it fails the partial output is dropped.
    const bool ok = EVP_DecryptUpdate(ctx, o, &n, reinterpret_cast<const unsigned char*>(cipher.constData()), int(cipher.size())) == 1
                    && EVP_DecryptFinal_ex(ctx, o + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok ? out.left(n + tail) : QByteArray();
}

QJsonObject build(const QJsonObject& params, const QByteArray& key, const QByteArray& iv, const QString& t)
{
    const QByteArray data = encipher(QJsonDocument(params).toJson(QJsonDocument::Indented), key, iv);
    // The sign covers the Base64 text, so it must be computed after enciphering.
    const QByteArray sign = md5Hex("data=" + data + "&timestamp=" + t.toUtf8());
    return QJsonObject{{QStringLiteral("t"), t}, {QStringLiteral("data"), QString::fromLatin1(data)},
                       {QStringLiteral("sign"), QString::fromLatin1(sign)}};
}

} // namespace HandEnvelope
