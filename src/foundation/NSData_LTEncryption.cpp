#include "foundation/NSData_LTEncryption.h"

#include <QDebug>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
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

const EVP_CIPHER* ecbCipherForKeyLength(qsizetype length)
{
    switch (length) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: return nullptr;
    }
}

// The keystream XORed into the bytes, eight at a time.
void xorInto(unsigned char* bytes, const unsigned char* stream, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 a, b;
        std::memcpy(&a, bytes + i, 8);
        std::memcpy(&b, stream + i, 8);
        a ^= b;
        std::memcpy(bytes + i, &a, 8);
    }
    for (; i < n; ++i) bytes[i] ^= stream[i];
}

// CFB deciphering in place. Each plain block is its cipher block XOR the encryption of the cipher
// block before it (of the IV for the first), so the block encryptions do not wait for each other:
// they run in ECB mode over the cipher text itself, a few kilobytes at a time, back to front so that
// every cipher block is still there when the block after it needs it. A short last block uses the
// first bytes of its encryption, as the stream mode does.
bool cfbDecrypt(QByteArray& data, qsizetype keyLength, const unsigned char* key, const unsigned char* iv)
{
    const qsizetype n = data.size();
    if (n == 0) return true;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), ecbCipherForKeyLength(keyLength), nullptr, key, nullptr) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    constexpr qsizetype kChunkBlocks = 256;
    unsigned char stream[kChunkBlocks * 16];
    const qsizetype blocks = (n + 15) / 16;
    for (qsizetype last = blocks; last > 0;) {
        const qsizetype first = std::max<qsizetype>(0, last - kChunkBlocks);
        // The keystream of blocks first..last-1 comes from the blocks before each of them: the IV
        // and then the cipher text for the first chunk.
        const bool atStart = first == 0;
        const unsigned char* previous = atStart ? bytes : bytes + (first - 1) * 16;
        const int count = int((atStart ? last - 1 : last - first) * 16);
        int produced = 0;
        if (atStart && EVP_EncryptUpdate(ctx.get(), stream, &produced, iv, 16) != 1) return false;
        if (count > 0 && EVP_EncryptUpdate(ctx.get(), atStart ? stream + 16 : stream, &produced, previous, count) != 1)
            return false;
        const qsizetype begin = first * 16, end = std::min(n, last * 16);
        xorInto(bytes + begin, stream, end - begin);
        last = first;
    }
    return true;
}

// The length of a valid PKCS#7 padding at the end of the buffer, 0 when there is none.
qsizetype validPadding(const QByteArray& buffer, quint32 blockSize)
{
    if (buffer.isEmpty()) return 0;
    const auto n = static_cast<unsigned char>(buffer.back());
    if (n == 0 || n > blockSize || n > buffer.size()) return 0;
    for (qsizetype i = buffer.size() - n; i < buffer.size(); ++i)
        if (static_cast<unsigned char>(buffer[i]) != n) return 0;
    return n;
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
    const qsizetype n = validPadding(buffer, blockSize);
    return n ? buffer.left(buffer.size() - n) : buffer;
}

std::optional<QByteArray> AES128_CFB_Operation(QByteArray data, quint32 operation, const QString& key,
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
    const auto* keyData = reinterpret_cast<const unsigned char*>(keyBytes.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(ivBytes.constData());
    if (operation == kDecrypt) {
        if (!cfbDecrypt(data, keyLength, keyData, iv)) {
            logSetupFailure(kParamError);
            return std::nullopt;
        }
        data.truncate(data.size() - validPadding(data, 16));
        return data;
    }
    // Enciphering appends the padding, then runs the stream mode over the buffer in place.
    const int padLength = 16 - int(data.size() % 16);
    data.append(QByteArray(padLength, char(padLength)));
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    int produced = 0;
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyData, iv, 1) != 1 ||
        EVP_CipherUpdate(ctx.get(), bytes, &produced, bytes, int(data.size())) != 1) {
        logSetupFailure(kParamError);
        return std::nullopt;
    }
    data.truncate(produced);
    return data;
}

std::optional<QByteArray> AES128_CFB_Encrypt_WithKey(QByteArray data, const QString& key, const QString& gIv)
{
    return AES128_CFB_Operation(std::move(data), kEncrypt, key, gIv);
}

std::optional<QByteArray> AES128_CFB_Decrypt_WithKey(QByteArray data, const QString& key, const QString& gIv)
{
    return AES128_CFB_Operation(std::move(data), kDecrypt, key, gIv);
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
