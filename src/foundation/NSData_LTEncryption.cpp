#include "foundation/NSData_LTEncryption.h"

#include <QDebug>

#include <openssl/evp.h>

#include <memory>

namespace {
// The status numbers the log line reports, as the platform's crypto library numbers them.
constexpr int kParamError = -4300;
constexpr int kKeySizeError = -4310;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// The first `size` bytes of the text's UTF-8, zero-filled when the text is shorter.
QByteArray fixedBytes(const QString& text, int size)
{
    QByteArray bytes = text.toUtf8().left(size);
    if (bytes.size() < size) bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

const EVP_CIPHER* cfbCipherForKeyLength(qsizetype length)
{
    switch (length) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
    }
}

void logSetupFailure(int status) { qWarning().noquote() << QStringLiteral("AES加密/解密失败 error: %1").arg(status); }
} // namespace

namespace NSData_LTEncryption {

QByteArray fullData(const QByteArray& buffer, quint32 blockSize)
{
    if (blockSize == 0 || blockSize > 255) return buffer;
    const auto n = static_cast<char>(blockSize - quint32(buffer.size()) % blockSize);
    return buffer + QByteArray(static_cast<unsigned char>(n), n);
}

QByteArray deleteData(const QByteArray& buffer, quint32 blockSize)
{
    if (buffer.isEmpty()) return buffer;
    const auto n = static_cast<unsigned char>(buffer.back());
    if (n == 0 || n > blockSize || n > buffer.size()) return buffer;
    for (qsizetype i = buffer.size() - n; i < buffer.size(); ++i)
        if (static_cast<unsigned char>(buffer[i]) != n) return buffer;
    return buffer.left(buffer.size() - n);
}

std::optional<QByteArray> AES128_CFB_Operation(const QByteArray& data, quint32 operation, const QString& key,
                                               const QString& gIv)
{
    const qsizetype keyLength = key.size();
    const EVP_CIPHER* cipher = cfbCipherForKeyLength(keyLength);
    if (!cipher || (operation != kEncrypt && operation != kDecrypt)) {
        logSetupFailure(cipher ? kParamError : kKeySizeError);
        return std::nullopt;
    }
    const QByteArray keyBytes = fixedBytes(key, int(keyLength));
    const QByteArray ivBytes = fixedBytes(gIv, 16);
    // Enciphering appends the padding: the stream mode takes the data and then the pad bytes.
    const int padLength = 16 - int(data.size() % 16);
    const QByteArray pad = operation == kEncrypt ? QByteArray(padLength, char(padLength)) : QByteArray();

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(keyBytes.constData()),
                                  reinterpret_cast<const unsigned char*>(ivBytes.constData()),
                                  operation == kEncrypt ? 1 : 0) != 1) {
        logSetupFailure(kParamError);
        return std::nullopt;
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    QByteArray output(data.size() + pad.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int produced = 0, producedPad = 0;
    if ((!data.isEmpty() && EVP_CipherUpdate(ctx.get(), out, &produced, reinterpret_cast<const unsigned char*>(data.constData()),
                                             int(data.size())) != 1) ||
        (!pad.isEmpty() && EVP_CipherUpdate(ctx.get(), out + produced, &producedPad,
                                            reinterpret_cast<const unsigned char*>(pad.constData()), int(pad.size())) != 1)) {
        logSetupFailure(kParamError);
        return std::nullopt;
    }
    output.truncate(produced + producedPad);
    return operation == kDecrypt ? deleteData(output, 16) : output;
}

std::optional<QByteArray> AES128_CFB_Encrypt_WithKey(const QByteArray& data, const QString& key, const QString& gIv)
{
    return AES128_CFB_Operation(data, kEncrypt, key, gIv);
}

std::optional<QByteArray> AES128_CFB_Decrypt_WithKey(const QByteArray& data, const QString& key, const QString& gIv)
{
    return AES128_CFB_Operation(data, kDecrypt, key, gIv);
}

std::optional<QByteArray> AES128_CBC_Operation(const QByteArray& data, quint32 operation, const QString& key,
                                               const QString& gIv)
{
    if (operation != kEncrypt && operation != kDecrypt) return std::nullopt;
    const QByteArray keyBytes = fixedBytes(key, 16);
    const QByteArray ivBytes = fixedBytes(gIv, 16);
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char*>(keyBytes.constData()),
                                  reinterpret_cast<const unsigned char*>(ivBytes.constData()),
                                  operation == kEncrypt ? 1 : 0) != 1)
        return std::nullopt;
    QByteArray output(data.size() + 16, Qt::Uninitialized);
    int produced = 0, tail = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (!data.isEmpty() &&
        EVP_CipherUpdate(ctx.get(), out, &produced, reinterpret_cast<const unsigned char*>(data.constData()),
                         int(data.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out + produced, &tail) != 1) return std::nullopt;
    output.truncate(produced + tail);
    return output;
}

std::optional<QByteArray> AES128_CBC_Encrypt_WithKey(const QByteArray& data, const QString& key, const QString& gIv)
{
    return AES128_CBC_Operation(data, kEncrypt, key, gIv);
}

std::optional<QByteArray> AES128_CBC_Decrypt_WithKey(const QByteArray& data, const QString& key, const QString& gIv)
{
    return AES128_CBC_Operation(data, kDecrypt, key, gIv);
}

QString MD5String(const QByteArray& data)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.constData(), size_t(data.size()), digest, &length, EVP_md5(), nullptr);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex().toUpper());
}

} // namespace NSData_LTEncryption
