/*
 * Hashes texts and passes them through two AES ciphers whose output is carried as Base64.
 * Encryption goes from UTF-8 bytes through the cipher to Base64; decryption walks the same path
 * backwards, with strict Base64 decoding first and strict UTF-8 decoding last. A step that fails
 * ends the chain with nullopt, which callers must keep apart from an empty but successful result.
 * The general AES128 pair uses the string cipher in both directions, so each undoes the other.
 */
#include "foundation/NSString_LTABStr.h"

#include "foundation/Base64Codec.h"
#include "foundation/NSData_LTEncryption.h"
#include "platform/DeploySettings.h"

#include <QCryptographicHash>
#include <QStringDecoder>

namespace {
QString setting(const char* name) { return DeploySettings::shared().string(QLatin1String(name)); }

// The text of exactly these bytes: a leading U+FEFF is part of the text, not a mark to drop
// (the decoder's default would take one off, so a text beginning with it came back shorter).
std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    // Stateless also turns a character cut off at the end of the bytes into an error; a stateful
    // decoder would wait for the rest in a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text.isNull() ? QStringLiteral("") : text;
}

std::optional<QString> toBase64(const std::optional<QByteArray>& bytes)
{
    if (!bytes) return std::nullopt;
    return QString::fromLatin1(bytes->toBase64());
}
} // namespace

namespace NSString_LTABStr {

QString md5(const QString& receiver)
{
    return QString::fromLatin1(QCryptographicHash::hash(receiver.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString sha1(const QString& receiver)
{
    return QString::fromLatin1(QCryptographicHash::hash(receiver.toUtf8(), QCryptographicHash::Sha1).toHex());
}

std::optional<QByteArray> lt_base64DecodeStrict(const QString& text)
{
    const qsizetype n = text.size();
    if (n % 4 != 0) return std::nullopt;
    if (n == 0) return QByteArray();
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    // Reading in[n - 2] is within bounds because n is at least 4 here. "TQ==" has padding 2, so
    // the output is 4 / 4 * 3 - 2 = 1 byte.
    const int padding = in[n - 1] == u'=' ? (in[n - 2] == u'=' ? 2 : 1) : 0;
    QByteArray out(n / 4 * 3 - padding, Qt::Uninitialized);
    // Every group but the last holds four alphabet characters.
    const qsizetype i = n - 4;
    if (!Base64Codec::decodeGroups(in, i, out.data())) return std::nullopt;
    char* o = out.data() + i / 4 * 3;
    quint32 group = 0;
    for (int k = 0; k < 4; ++k) {
        const char16_t c = in[i + k];
        int v = Base64Codec::valueOf(c);
        // With padding 1 only k = 3 may be "=", with padding 2 also k = 2. "T=Q=" has padding 1,
        // so its "=" at k = 1 fails.
        if (v < 0) {
            // "=" only fills the end of the last group.
            if (!(c == u'=' && k >= 4 - padding)) return std::nullopt;
            v = 0;
        }
        // Four 6-bit values make 24 bits: "TWFu" gives 19, 22, 5 and 46, together 0x4D616E, the
        // bytes of "Man". A padding character still shifts in six zero bits, so the real bytes
        // keep their places.
        group = (group << 6) | quint32(v);
    }
    *o++ = char(group >> 16);
    if (padding < 2) *o++ = char(group >> 8);
    if (padding < 1) *o++ = char(group);
    return out;
}

std::optional<QString> AES128_CFB_Encrypt(const QString& receiver)
{
    return toBase64(NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(receiver.toUtf8(), setting("bodyKey"), setting("bodyIv")));
}

std::optional<QString> AES128_CFB_Decrypt(const QString& receiver)
{
    // Not const, so that the buffer can be moved into the cipher call; it must not be read after
    // that.
    auto bytes = lt_base64DecodeStrict(receiver);
    if (!bytes) return std::nullopt;
    const auto plain =
        NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(std::move(*bytes), setting("bodyKey"), setting("bodyIv"));
    if (!plain) return std::nullopt;
    return strictUtf8(*plain);
}

std::optional<QString> AES128_CBC_Encrypt(const QString& receiver)
{
    return toBase64(NSData_LTEncryption::AES128_CBC_Encrypt_WithKey(receiver.toUtf8(), setting("stringKey"), setting("stringIv")));
}

std::optional<QString> AES128_CBC_Decrypt(const QString& receiver)
{
    const auto bytes = lt_base64DecodeStrict(receiver);
    if (!bytes) return std::nullopt;
    const auto plain = NSData_LTEncryption::AES128_CBC_Decrypt_WithKey(*bytes, setting("stringKey"), setting("stringIv"));
    if (!plain) return std::nullopt;
    return strictUtf8(*plain);
}

std::optional<QString> AES128Encrypt(const QString& receiver) { return AES128_CBC_Encrypt(receiver); }
std::optional<QString> AES128Decrypt(const QString& receiver) { return AES128_CBC_Decrypt(receiver); }

} // namespace NSString_LTABStr
