/*
 * Wraps OpenSSL's EVP interface into two ciphers and a digest, with a strict Base64 reader beside
 * them. Both ciphers end in runCipher(), which handles the context and the output buffer; the
 * callers check or adjust key and IV sizes first, because EVP reads raw pointers without knowing
 * their lengths. The body cipher does its padding by hand, while the string cipher leaves it to
 * EVP.
 */
#include "PeerCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace {

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The null answer doubles as the key length check of the body cipher.
const EVP_CIPHER* cfbCipherForKey(int keyLength)
{
    switch (keyLength) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
    }
}

// A 5-byte key gets 11 zero bytes appended, and a 20-byte key loses its last 4.
QByteArray block16(const QByteArray& text)
{
    QByteArray out(16, '\0');
    std::copy_n(text.constData(), std::min<qsizetype>(text.size(), 16), out.data());
    return out;
}

// One pass of a cipher; padding is the EVP padding switch (used by CBC only).
std::optional<QByteArray> runCipher(const EVP_CIPHER* cipher, bool encrypt, bool padding, const QByteArray& input,
                                    const QByteArray& key, const QByteArray& iv)
{
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
    // Enciphering with padding can add up to one 16-byte block to the input, so the buffer has
    // that much room and is cut to the bytes written at the end.
    QByteArray out(input.size() + 16, Qt::Uninitialized);
    int produced = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &produced, reinterpret_cast<const unsigned char*>(input.constData()),
                         int(input.size())) != 1)
        return std::nullopt;
    int tail = 0;
    // When deciphering CBC with padding on, this is the step that fails on an invalid padding.
    if (EVP_CipherFinal_ex(ctx.get(), o + produced, &tail) != 1) return std::nullopt;
    out.resize(produced + tail);
    return out;
}

} // namespace

namespace PeerCipher {

QByteArray md5Hex(const QByteArray& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_md5(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

std::optional<QByteArray> bodyEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    const EVP_CIPHER* cipher = cfbCipherForKey(int(key.size()));
    if (!cipher || iv.size() != 16) return std::nullopt;
    // There is always at least one byte to add: 30 bytes get two of value 2, and 32 bytes get
    // sixteen of value 16.
    const int n = 16 - int(plain.size() % 16);
    return runCipher(cipher, true, false, plain + QByteArray(n, char(n)), key, iv);
}

std::optional<QByteArray> bodyDecrypt(const QByteArray& cipherText, const QByteArray& key, const QByteArray& iv)
{
    const EVP_CIPHER* cipher = cfbCipherForKey(int(key.size()));
    if (!cipher || iv.size() != 16) return std::nullopt;
    auto plain = runCipher(cipher, false, false, cipherText, key, iv);
    if (!plain || plain->isEmpty()) return plain;
    // The last byte tells how many to remove: a tail of 3, 3, 3 loses three bytes. If the count is
    // out of range or the tail disagrees, the text is returned whole, so a wrong key usually shows
    // as garbage rather than as no result.
    const int n = static_cast<unsigned char>(plain->back());
    if (n < 1 || n > 16 || n > plain->size()) return plain;
    for (qsizetype i = plain->size() - n; i < plain->size(); ++i)
        if (static_cast<unsigned char>(plain->at(i)) != n) return plain;
    plain->chop(n);
    return plain;
}

std::optional<QByteArray> stringEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv)
{
    return runCipher(EVP_aes_128_cbc(), true, true, plain, block16(key), block16(iv));
}

std::optional<QByteArray> stringDecrypt(const QByteArray& cipherText, const QByteArray& key, const QByteArray& iv)
{
    // Even an empty plain text enciphers to one full block of padding, so empty input can't be a
    // result of stringEncrypt().
    if (cipherText.isEmpty() || cipherText.size() % 16 != 0) return std::nullopt;
    return runCipher(EVP_aes_128_cbc(), false, true, cipherText, block16(key), block16(iv));
}

QByteArray toBase64(const QByteArray& bytes) { return bytes.toBase64(); }

std::optional<QByteArray> fromBase64Strict(const QByteArray& text)
{
    if (text.size() % 4 != 0) return std::nullopt;
    qsizetype padding = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (c == '=') {
            ++padding;
        } else if (!alphabet || padding > 0) {
            return std::nullopt;   // a foreign character, or data after the padding
        }
    }
    if (padding > 2) return std::nullopt;
    // Qt's default decoding skips foreign characters silently, which is why the checks above come
    // first. Empty text passes them and gives empty bytes.
    return QByteArray::fromBase64(text);
}

} // namespace PeerCipher
