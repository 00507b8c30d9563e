// Known answers below were produced with the openssl command line, not with this code:
//   body:   printf '<text><PKCS#7 pad>' | openssl enc -aes-256-cfb -K <hex bodyKey> -iv <hex bodyIv> -nopad | base64 -w0
//   string: printf '<text>' | openssl enc -aes-128-cbc -K <hex stringKey> -iv <hex stringIv> | base64 -w0
//   digest: printf '<text>' | openssl md5 (sha1)
#include "foundation/NSData_LTEncryption.h"
#include "foundation/NSString_LTABStr.h"
#include "platform/DeploySettings.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <openssl/evp.h>

#include <QStringDecoder>

#include <random>

using namespace NSString_LTABStr;

namespace {
class Ciphers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The built-in values, pinned so that an override file cannot change the known answers.
        auto& s = DeploySettings::shared();
        s.setValue(u"bodyKey"_qs, u"Hu#k8q&Zmw2e!Lpo$vr4Ts%n70Cx*Jg^"_qs);
        s.setValue(u"bodyIv"_qs, u"+Rk3#tz=Wd9@y&uE"_qs);
        s.setValue(u"stringKey"_qs, u"Wm3TcgPa8ZeUhx0D"_qs);
        s.setValue(u"stringIv"_qs, u"a9Q.471m8+36;h20"_qs);
    }
    void TearDown() override { DeploySettings::shared().reload(); }
};

struct KnownAnswer { const char* plain; const char* cipher; };

TEST_F(Ciphers, BodyCipherMatchesOpenSsl)
{
    const KnownAnswer cases[] = {
        {"", "4zNBFXbfOFsvjCA0ZGddXw=="},
        {"abcdefghijklmno", "kkEyYQOpTyNW9ltIGRkiTg=="},
        {"abcdefghijklmnop", "kkEyYQOpTyNW9ltIGRkiPyhf9uLU5p5CA966wwcqZos="},
        {"abcdefghijklmnopq", "kkEyYQOpTyNW9ltIGRkiP0lA6f3L+YFdHMGl3Bg1eZQ="},
        {"{\"code\":\"EURUSD\",\"lots\":\"0.01\",\"名\":\"中\"}", "iAEyagKqCnEd2WV2ISQJbX+9yYkI9BL3HW/p5KoaMMiuMdhCyQAwbGpx704pSi/Z"},
    };
    for (const auto& c : cases) {
        const QString plain = QString::fromUtf8(c.plain);
        EXPECT_EQ(AES128_CFB_Encrypt(plain), QString::fromLatin1(c.cipher)) << c.plain;
        EXPECT_EQ(AES128_CFB_Decrypt(QString::fromLatin1(c.cipher)), plain) << c.plain;
    }
}

// Deciphering works on many blocks at once: at every length around its chunks and with every key
// length, it gives what OpenSSL's own stream mode gives (then the lenient unpadding), for padded
// cipher texts and for arbitrary bytes alike.
TEST_F(Ciphers, BodyDecipheringMatchesTheStreamModeAtEveryLength)
{
    std::mt19937 gen(7);
    auto randomBytes = [&](qsizetype n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char& c : b) c = char(gen());
        return b;
    };
    auto openSslCfb = [](const QByteArray& in, const QByteArray& key, const QByteArray& iv) {
        const EVP_CIPHER* cipher = key.size() == 16   ? EVP_aes_128_cfb128()
                                   : key.size() == 24 ? EVP_aes_192_cfb128()
                                                      : EVP_aes_256_cfb128();
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        QByteArray out(in.size(), Qt::Uninitialized);
        int n = 0;
        EVP_DecryptInit_ex(ctx, cipher, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                           reinterpret_cast<const unsigned char*>(iv.constData()));
        if (!in.isEmpty())
            EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                              reinterpret_cast<const unsigned char*>(in.constData()), int(in.size()));
        EVP_CIPHER_CTX_free(ctx);
        return out;
    };
    const QString iv = u"0123456789abcdef"_qs;
    for (const QString& key : {u"k16k16k16k16k16k"_qs, u"k24k24k24k24k24k24k24k24"_qs, u"k32k32k32k32k32k32k32k32k32k32k3"_qs}) {
        for (qsizetype n : {0, 1, 15, 16, 17, 31, 32, 33, 4079, 4095, 4096, 4097, 4111, 4112, 8192 + 5, 3 * 4096 + 16, 100001}) {
            const QByteArray plain = randomBytes(n);
            const auto cipher = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(plain, key, iv);
            ASSERT_TRUE(cipher.has_value());
            EXPECT_EQ(NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(*cipher, key, iv), plain) << n;
            const QByteArray bytes = randomBytes(n);
            EXPECT_EQ(NSData_LTEncryption::AES128_CFB_Decrypt_WithKey(bytes, key, iv),
                      NSData_LTEncryption::deleteData(openSslCfb(bytes, key.toLatin1(), iv.toLatin1()), 16))
                << n << " " << key.size();
        }
    }
}

TEST_F(Ciphers, StringCipherMatchesOpenSsl)
{
    const KnownAnswer cases[] = {
        {"quote-key-7Hc2", "cSQYiG+DqUzxDJhE1pAz6g=="},
        {"abcdefghijklmnop", "7L35erHIBjLSnQpsHuyiHVe5CaX5mJgOQJFLNe98NxU="},
        {"", "U5yiKGvmermlhZueVHCXyQ=="},
    };
    for (const auto& c : cases) {
        const QString plain = QString::fromUtf8(c.plain);
        EXPECT_EQ(AES128_CBC_Encrypt(plain), QString::fromLatin1(c.cipher)) << c.plain;
        EXPECT_EQ(AES128Encrypt(plain), QString::fromLatin1(c.cipher)) << c.plain;
        EXPECT_EQ(AES128_CBC_Decrypt(QString::fromLatin1(c.cipher)), plain) << c.plain;
        EXPECT_EQ(AES128Decrypt(QString::fromLatin1(c.cipher)), plain) << c.plain;
    }
}

TEST_F(Ciphers, DigestsMatchOpenSsl)
{
    // The request signature: md5 of "data=<enciphered>&timestamp=<ms>".
    const QString data = *AES128_CFB_Encrypt(QString::fromUtf8("{\"code\":\"EURUSD\",\"lots\":\"0.01\",\"名\":\"中\"}"));
    EXPECT_EQ(md5(QStringLiteral("data=%1&timestamp=%2").arg(data, u"1700000000000"_qs)), u"8cd687b5bf37d6f1dac1dce48d9d44a4"_qs);
    EXPECT_EQ(md5(u"中文"_qs), u"a7bac2239fcdcb3a067903d8077c4a07"_qs);
    EXPECT_EQ(sha1(u"中文"_qs), u"7be2d2d20c106eee0836c9bc2b939890a78e8fb3"_qs);
    EXPECT_EQ(sha1(u""_qs), u"da39a3ee5e6b4b0d3255bfef95601890afd80709"_qs);
    EXPECT_EQ(NSData_LTEncryption::MD5String("abc"), u"900150983CD24FB0D6963F7D28E17F72"_qs);
}

TEST_F(Ciphers, RoundTripsAndLengths)
{
    for (const QString& text : {u""_qs, u"x"_qs, u"价格 1.0832 ü €"_qs, QString(1000, u'中'), u"abcdefghijklmnop"_qs}) {
        EXPECT_EQ(AES128_CFB_Decrypt(*AES128_CFB_Encrypt(text)), text);
        EXPECT_EQ(AES128_CBC_Decrypt(*AES128_CBC_Encrypt(text)), text);
        const qsizetype padded = (text.toUtf8().size() / 16 + 1) * 16;
        EXPECT_EQ(lt_base64DecodeStrict(*AES128_CFB_Encrypt(text))->size(), padded);
        EXPECT_EQ(AES128_CBC_Encrypt(text)->size(), AES128_CFB_Encrypt(text)->size());
    }
    EXPECT_EQ(AES128_CFB_Encrypt(u"123456789012345"_qs)->size(), 24);
    EXPECT_EQ(AES128_CFB_Encrypt(u"1234567890123456"_qs)->size(), 44);
}

// U+FEFF at the start is a character of the text like any other: deciphering keeps every one (the
// known answers hold the mark's three bytes, so the cipher text is what OpenSSL gives for them).
TEST_F(Ciphers, TextsBeginningWithAByteOrderMarkComeBackWhole)
{
    const KnownAnswer marked[] = {
        {"\xEF\xBB\xBF\xEF\xBB\xBF{\"k\":1}", "ehFLUwUIwxfDgqt/hqoCnQ=="},
        {"\xEF\xBB\xBF", "jh3Y3j3RMMSpHgYmFj9OOw=="},
    };
    for (const auto& c : marked) {
        // QString::fromUtf8 would take the first mark off, as the deciphering did.
        const QString plain = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)(QByteArray(c.plain));
        ASSERT_TRUE(plain.startsWith(QChar(0xFEFF)));
        ASSERT_EQ(plain.toUtf8(), QByteArray(c.plain));
        EXPECT_EQ(AES128_CBC_Encrypt(plain), QString::fromLatin1(c.cipher));
        EXPECT_EQ(AES128_CBC_Decrypt(QString::fromLatin1(c.cipher)), plain);
    }
    const QString bom(QChar(0xFEFF));
    for (const QString& text : {bom, bom + bom, bom + u"{\"errorCode\":\"0\"}"_qs, u"a"_qs + bom, bom + u"价"_qs + bom}) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(AES128_CFB_Decrypt(*AES128_CFB_Encrypt(text)), text);
        EXPECT_EQ(AES128_CBC_Decrypt(*AES128_CBC_Encrypt(text)), text);
    }
}

TEST_F(Ciphers, StrictBase64)
{
    const QString good = u"kkEyYQOpTyNW9ltIGRkiTg=="_qs;
    for (const QString& bad : {u"kkEyYQOpTyNW9ltI\nGRkiTg=="_qs, u"kkEyYQOpTyNW9ltI GRkiTg=="_qs, u" kkEyYQOpTyNW9ltIGRkiTg=="_qs,
                               u"kkEyYQOpTyNW9ltIGRkiTg==\n"_qs, u"kkEyYQOpTyNW9ltIGRkiTg="_qs, u"kkEy=QOp"_qs,
                               u"kkEyYQOpTyNW9ltIGRkiTg-_"_qs, u"abc"_qs}) {
        EXPECT_FALSE(lt_base64DecodeStrict(bad).has_value()) << bad.toStdString();
        EXPECT_FALSE(AES128_CFB_Decrypt(bad).has_value()) << bad.toStdString();
        EXPECT_FALSE(AES128_CBC_Decrypt(bad).has_value()) << bad.toStdString();
    }
    EXPECT_EQ(lt_base64DecodeStrict(good)->size(), 16);
    EXPECT_EQ(lt_base64DecodeStrict(u"QUJD"_qs), QByteArray("ABC"));
    EXPECT_EQ(lt_base64DecodeStrict(u"QUI="_qs), QByteArray("AB"));
    EXPECT_EQ(lt_base64DecodeStrict(u"QQ=="_qs), QByteArray("A"));
    EXPECT_EQ(lt_base64DecodeStrict(u"+/+/"_qs), QByteArray::fromBase64("+/+/"));
    EXPECT_EQ(lt_base64DecodeStrict(u""_qs), QByteArray());
    for (const QString& bad : {u"Q=Q="_qs, u"QQ=A"_qs, u"===="_qs, u"QUJDQ==="_qs, u"QUJé"_qs})
        EXPECT_FALSE(lt_base64DecodeStrict(bad).has_value()) << bad.toStdString();
    EXPECT_EQ(AES128_CFB_Decrypt(u""_qs), u""_qs);
    EXPECT_FALSE(AES128_CBC_Decrypt(u""_qs).has_value());  // no block at all: the padding is missing

    // Every byte value at every remainder decodes as Qt's own decoder does; one character out of
    // the alphabet anywhere, or a padding in any group but the last, refuses the whole text.
    QByteArray bytes;
    for (int i = 0; i < 600; ++i) bytes += char(i * 7 + i / 256);
    for (qsizetype n : {1, 2, 3, 4, 5, 299, 300, 301, 600}) {
        const QString text = QString::fromLatin1(bytes.left(n).toBase64());
        EXPECT_EQ(lt_base64DecodeStrict(text), bytes.left(n)) << n;
        for (qsizetype at : {qsizetype(0), text.size() / 2, text.size() - 5, text.size() - 1}) {
            if (at < 0) continue;
            for (QChar c : {QChar(u'*'), QChar(u'='), QChar(0x141), QChar(0xFF0B)}) {
                QString bad = text;
                if (bad[at] == u'=' || (c == u'=' && at >= text.size() - 2)) continue;
                bad[at] = c;
                EXPECT_FALSE(lt_base64DecodeStrict(bad).has_value()) << n << " " << at;
            }
        }
    }
}

TEST_F(Ciphers, BodyUnpaddingIsLenient)
{
    // "fifteen bytes + " ends in 0x20, which is no padding: all 16 bytes stay.
    EXPECT_EQ(AES128_CFB_Decrypt(u"lUo3cQOqRmtd5URBB1dmbw=="_qs), u"fifteen bytes + "_qs);
    // Plain bytes ending in 03 03 are not a valid padding and come back whole.
    EXPECT_EQ(AES128_CFB_Decrypt(u"kkEyYQOpTyNW9ltIGRlOTA=="_qs), QString::fromLatin1("abcdefghijklmn\x03\x03"));

    using namespace NSData_LTEncryption;
    EXPECT_EQ(deleteData(QByteArray("ab\x00", 3), 16), QByteArray("ab\x00", 3));
    EXPECT_EQ(deleteData(QByteArray("ab\x11"), 16), QByteArray("ab\x11"));
    EXPECT_EQ(deleteData(QByteArray("\x02"), 16), QByteArray("\x02"));
    EXPECT_EQ(deleteData(QByteArray("ab\x02\x02"), 16), QByteArray("ab"));
    EXPECT_EQ(deleteData(QByteArray(), 16), QByteArray());
    EXPECT_EQ(fullData(QByteArray(), 16), QByteArray(16, '\x10'));
    EXPECT_EQ(fullData(QByteArray(15, 'a'), 16), QByteArray(15, 'a') + '\x01');
    EXPECT_EQ(fullData(QByteArray(16, 'a'), 16).size(), 32);
}

TEST_F(Ciphers, StringCipherRejectsBadInput)
{
    using namespace NSData_LTEncryption;
    const QString key = u"Wm3TcgPa8ZeUhx0D"_qs, iv = u"a9Q.471m8+36;h20"_qs;
    EXPECT_FALSE(AES128_CBC_Decrypt_WithKey(QByteArray(15, 'a'), key, iv).has_value());
    EXPECT_FALSE(AES128_CBC_Decrypt_WithKey(QByteArray(), key, iv).has_value());
    // The body cipher's block deciphered with the string cipher: the padding is wrong.
    EXPECT_FALSE(AES128_CBC_Decrypt(u"kkEyYQOpTyNW9ltIGRkiTg=="_qs).has_value());
}

TEST_F(Ciphers, KeysComeFromTheDeploymentSettings)
{
    const QString before = *AES128_CFB_Encrypt(u"abc"_qs);
    DeploySettings::shared().setValue(u"bodyKey"_qs, u"0123456789abcdef0123456789abcdef"_qs);
    EXPECT_NE(*AES128_CFB_Encrypt(u"abc"_qs), before);
    // A 16-character key selects AES-128 with the same code.
    DeploySettings::shared().setValue(u"bodyKey"_qs, u"0123456789abcdef"_qs);
    const auto aes128 = AES128_CFB_Encrypt(u"abc"_qs);
    ASSERT_TRUE(aes128.has_value());
    EXPECT_EQ(AES128_CFB_Decrypt(*aes128), u"abc"_qs);
    // A key of another length cannot set up the cipher.
    DeploySettings::shared().setValue(u"bodyKey"_qs, u"short"_qs);
    EXPECT_FALSE(AES128_CFB_Encrypt(u"abc"_qs).has_value());
    EXPECT_FALSE(AES128_CFB_Decrypt(before).has_value());
    DeploySettings::shared().setValue(u"bodyKey"_qs, u""_qs);
    EXPECT_FALSE(AES128_CFB_Encrypt(u"abc"_qs).has_value());
}

TEST_F(Ciphers, DecipheredBytesThatAreNotUtf8GiveNothing)
{
    const auto cipher = NSData_LTEncryption::AES128_CFB_Encrypt_WithKey(QByteArray("ok \xff\xfe bytes"),
                                                                        u"Hu#k8q&Zmw2e!Lpo$vr4Ts%n70Cx*Jg^"_qs,
                                                                        u"+Rk3#tz=Wd9@y&uE"_qs);
    ASSERT_TRUE(cipher.has_value());
    EXPECT_FALSE(AES128_CFB_Decrypt(QString::fromLatin1(cipher->toBase64())).has_value());
}
} // namespace
