// Base64 of the request body and of the reply's cipher text against independent codecs: Qt's
// encoder, and the simulated broker's strict decoder. Lengths and offsets cross the sixteen-character
// blocks the codec works in, so every block boundary and every tail length is met.
#include "foundation/Base64Codec.h"
#include "foundation/NSString_LTABStr.h"

#include "PeerCipher.h"

#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray randomBytes(qsizetype n, std::mt19937& gen)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes) c = char(gen() & 0xFF);
    return bytes;
}

QByteArray encoded(QByteArrayView bytes)
{
    QByteArray text(Base64Codec::encodedLength(bytes.size()), Qt::Uninitialized);
    char* end = Base64Codec::encode(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), text.data());
    EXPECT_EQ(end - text.constData(), text.size());
    return text;
}

// The strict decoder's answer for a text of bytes; a text with a unit beyond Latin-1 is refused.
std::optional<QByteArray> brokerDecode(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 0xFF) return std::nullopt;
    return PeerCipher::fromBase64Strict(text.toLatin1());
}

TEST(Base64Codec, EncodesAsQtAtEveryLengthAndOffset)
{
    std::mt19937 gen(4242);
    const QByteArray pool = randomBytes(4096 + 64, gen);
    for (qsizetype offset = 0; offset < 16; ++offset)
        for (qsizetype n = 0; n <= 100; ++n) {
            const QByteArrayView bytes(pool.constData() + offset, n);
            ASSERT_EQ(encoded(bytes), bytes.toByteArray().toBase64()) << offset << " " << n;
        }
    for (qsizetype n : {4095, 4096, 4097}) EXPECT_EQ(encoded(QByteArrayView(pool).first(n)), pool.left(n).toBase64()) << n;
    // Every byte value in every position of a group.
    QByteArray all;
    for (int i = 0; i < 256 * 3; ++i) all += char((i / 3) ^ (i % 3 * 85));
    EXPECT_EQ(encoded(all), all.toBase64());
}

struct Flaw { QChar unit; const char* what; };

TEST(Base64Codec, StrictDecodingRefusesWhatTheBrokerRefuses)
{
    // Units that are no alphabet character, some of them with an alphabet character's low byte.
    const Flaw flaws[] = {
        {u'*', "symbol"},     {u'=', "padding"},         {u' ', "blank"},         {u'\n', "line break"},
        {u'-', "URL-safe -"}, {u'_', "URL-safe _"},      {QChar(0), "NUL"},       {QChar(0x80), "high byte"},
        {QChar(0xC1), "Latin-1 letter"}, {QChar(0x141), "low byte 'A'"}, {QChar(0x12B), "low byte '+'"},
        {QChar(0xFF0B), "full-width +"}, {u'@', "before A"}, {u'[', "after Z"}, {u'`', "before a"},
        {u'{', "after z"},    {u':', "after 9"},         {u'.', "between + and /"},
    };
    std::mt19937 gen(77);
    for (qsizetype n : {0, 1, 2, 3, 11, 12, 13, 24, 25, 47, 48, 49, 120}) {
        const QByteArray bytes = randomBytes(n, gen);
        const QString text = QString::fromLatin1(bytes.toBase64());
        ASSERT_EQ(NSString_LTABStr::lt_base64DecodeStrict(text), bytes) << n;
        for (qsizetype at = 0; at < text.size(); ++at)
            for (const Flaw& flaw : flaws) {
                QString bad = text;
                bad[at] = flaw.unit;
                EXPECT_EQ(NSString_LTABStr::lt_base64DecodeStrict(bad), brokerDecode(bad)) << n << " at " << at << " " << flaw.what;
            }
    }
    // Padding in the wrong places or amounts, and texts of no whole group.
    for (const QString& text : {u"QQ"_qs, u"QUI"_qs, u"QQ="_qs, u"QQ==="_qs, u"QQ==QUJD"_qs, u"Q==="_qs, u"===="_qs,
                                u"QUJDQUJDQUJDQUJDQUJDQU=D"_qs, u"QUJDQUJDQUJDQUJD=UJDQUJD"_qs, u"QUJDQUJDQUJDQUJDQUJDQUJD"_qs,
                                u"QUJDQUJDQUJDQUJDQUJDQQ=="_qs, u"QUJDQUJDQUJDQUJDQUJDQUI="_qs})
        EXPECT_EQ(NSString_LTABStr::lt_base64DecodeStrict(text), brokerDecode(text)) << text.toStdString();
}

} // namespace
