// The peer's ciphers against known answers of the openssl command line and the byte rules of
// the client's wire format.
#include "support/CaseNames.h"
#include "PeerCipher.h"
#include "PeerKeys.h"

#include <gtest/gtest.h>

namespace {

QByteArray bodyKey() { return PeerKeys::defaults().bodyKey.toUtf8(); }
QByteArray bodyIv() { return PeerKeys::defaults().bodyIv.toUtf8(); }

TEST(PeerCipher, MatchesKnownAnswers)
{
    // printf '{"device":4}\x04\x04\x04\x04' | openssl enc -aes-256-cfb -K <bodyKey> -iv <bodyIv> -nopad | base64
    EXPECT_EQ(PeerCipher::toBase64(*PeerCipher::bodyEncrypt("{\"device\":4}", bodyKey(), bodyIv())), "iAE1YBCmSy4dpgRZcHNJSw==");
    // printf 'qv-peer-quote-7c41e2' | openssl enc -aes-128-cbc -K <stringKey> -iv <stringIv> | base64
    EXPECT_EQ(PeerCipher::toBase64(*PeerCipher::stringEncrypt("qv-peer-quote-7c41e2", PeerKeys::defaults().stringKey.toUtf8(),
                                                              PeerKeys::defaults().stringIv.toUtf8())),
              "yXO075jjp1x5jCaZxtauzZqgwaYFg9kCKFI046b5NqE=");
    EXPECT_EQ(PeerCipher::md5Hex("data=abc&timestamp=1700000000000"), "3a98ed5523fec1e0d4f74370c38af4a4");
}

struct LengthCase {
    int plainBytes;
    int cipherBytes;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.plainBytes << " bytes"; }

class BodyCipherLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(BodyCipherLength, PadsToWholeBlocksAndRoundTrips)
{
    const QByteArray plain(GetParam().plainBytes, 'x');
    const auto cipher = PeerCipher::bodyEncrypt(plain, bodyKey(), bodyIv());
    ASSERT_TRUE(cipher);
    EXPECT_EQ(cipher->size(), GetParam().cipherBytes);
    EXPECT_EQ(*PeerCipher::bodyDecrypt(*cipher, bodyKey(), bodyIv()), plain);
}

INSTANTIATE_TEST_SUITE_P(Padding, BodyCipherLength,
                         ::testing::Values(LengthCase{0, 16}, LengthCase{15, 16}, LengthCase{16, 32}, LengthCase{17, 32}), TestSupport::CaseByFields());

TEST(PeerCipher, BodyDecipherKeepsAnInvalidPadding)
{
    // Plain bytes whose end is no valid padding come back whole (the last byte 0x20 is above 16,
    // then 0x00, then "…\x02\x03").
    for (const QByteArray& plain : {QByteArray(16, ' '), QByteArray(15, 'a') + '\0', QByteArray(14, 'a') + "\x02\x03"}) {
        const auto cipher = PeerCipher::bodyEncrypt(plain, bodyKey(), bodyIv());
        const QByteArray raw = cipher->left(16);   // the first block enciphers the plain bytes alone
        EXPECT_EQ(*PeerCipher::bodyDecrypt(raw, bodyKey(), bodyIv()), plain);
    }
    EXPECT_EQ(*PeerCipher::bodyDecrypt(QByteArray(), bodyKey(), bodyIv()), QByteArray());
    EXPECT_FALSE(PeerCipher::bodyEncrypt("x", QByteArray(20, 'k'), bodyIv()));   // no AES key length
}

TEST(PeerCipher, StringDecipherIsStrict)
{
    const QByteArray key = PeerKeys::defaults().stringKey.toUtf8(), iv = PeerKeys::defaults().stringIv.toUtf8();
    const auto cipher = PeerCipher::stringEncrypt("token", key, iv);
    EXPECT_EQ(*PeerCipher::stringDecrypt(*cipher, key, iv), "token");
    EXPECT_FALSE(PeerCipher::stringDecrypt(cipher->left(15), key, iv));
    EXPECT_FALSE(PeerCipher::stringDecrypt(*cipher, QByteArray(16, 'w'), iv));   // wrong key: the padding check fails
}

TEST(PeerCipher, Base64DecodingAcceptsOnlyTheStandardForm)
{
    EXPECT_EQ(*PeerCipher::fromBase64Strict("YWJj"), "abc");
    EXPECT_EQ(*PeerCipher::fromBase64Strict("YQ=="), "a");
    EXPECT_EQ(*PeerCipher::fromBase64Strict(""), "");
    for (const char* bad : {"YWJ", "YW Jj", "YWJj\n", "YQ=a", "Y===", "YW-j", "YW_j", "YQ"})
        EXPECT_FALSE(PeerCipher::fromBase64Strict(bad)) << bad;
}

} // namespace
