// Drawing files: the request signature, the upload to the broker's object store under temporary
// credentials, the registration of the public address and the refusals.
#include "ShellFixture.h"

#include "foundation/QtPrinters.h"

#include "ApiServer.h"
#include "ObjectStore.h"

#include "net/LTHttpSession.h"
#include "net/RequestCenter.h"
#include "shell/AwsSigV4.h"
#include "shell/DrawFileUploader.h"
#include "shell/OSSClient.h"
#include "shell/OSSCredentialProvider.h"
#include "support/TestSupport.h"

#include "StaticSite.h"

#include <QDir>
#include <QTimeZone>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

// The signing example of the AWS documentation (IAM ListUsers, 2015-08-30).
TEST(AwsSignature, MatchesTheDocumentedExample)
{
    // The query pairs are given as Version before Action and the header names in mixed case.
    // Signature Version 4 sorts both and lowercases header names, so the hash below matches only
    // if canonicalRequest does that itself.
    AwsSigV4::Request r;
    r.method = "GET";
    r.path = QStringLiteral("/");
    r.query = {{QStringLiteral("Version"), QStringLiteral("2010-05-08")}, {QStringLiteral("Action"), QStringLiteral("ListUsers")}};
    r.headers = {{"Host", "iam.amazonaws.com"},
                 {"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"},
                 {"X-Amz-Date", "20150830T123600Z"}};
    // A GET has no body, but the signature still covers a payload hash, so the SHA-256 of zero
    // bytes stands in for it.
    r.payloadHash = AwsSigV4::sha256Hex(QByteArray());
    const QByteArray canonical = AwsSigV4::canonicalRequest(r);
    // Checking the canonical request by its hash first separates the two stages: a failure here
    // lies in ordering or encoding, a failure only in the next check lies in the key derivation or
    // the signing.
    EXPECT_EQ(AwsSigV4::sha256Hex(canonical), "f536975d06c0309214f805bb90ccff089219ecd68b2577efef23edd43b7e1a59");
    // The credential scope takes only the day from the timestamp: 20150830T123600Z gives 20150830.
    EXPECT_EQ(AwsSigV4::authorization(r, QStringLiteral("AKIDEXAMPLE"), QStringLiteral("wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY"),
                                      "20150830T123600Z", QStringLiteral("us-east-1"), QStringLiteral("iam")),
              "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/iam/aws4_request, "
              "SignedHeaders=content-type;host;x-amz-date, "
              "Signature=5d672d79c15b13162d9279b0855cfba6789a8edb4c82c400e06b5924a6f2b5d7");
}

TEST(AwsSignature, PathSegmentsAreEncodedAndSlashesKept)
{
    // With true, slashes stay as path separators. A space becomes %20 and not a plus, a literal
    // plus becomes %2B, and the unreserved tilde is left alone.
    EXPECT_EQ(AwsSigV4::uriEncode(QStringLiteral("/b/drawTool/a b+c~.json"), true), "/b/drawTool/a%20b%2Bc~.json");
    // With false the slash is data, so it is encoded too.
    EXPECT_EQ(AwsSigV4::uriEncode(QStringLiteral("a/b"), false), "a%2Fb");
}

TEST(CredentialReply, ReadsTheFourMembersFromDataOrTheReply)
{
    // The members may sit inside a "data" object, as here, or at the top level, as in the second
    // reply, which also has fractional seconds in its expiry.
    const auto wrapped = OSSCredentialProvider::parseReply(
        R"({"code":"0","data":{"accessKeyId":"id","secretAccessKey":"s","sessionToken":"t","expiration":"2026-12-17T03:00:00Z"}})");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->accessKeyId, QStringLiteral("id"));
    // The trailing Z must be read as UTC. Read as local time, the expiry would shift by the
    // machine's offset.
    EXPECT_EQ(wrapped->expirationMs, QDateTime(QDate(2026, 12, 17), QTime(3, 0), QTimeZone::utc()).toMSecsSinceEpoch());
    EXPECT_TRUE(OSSCredentialProvider::parseReply(
        R"({"accessKeyId":"id","secretAccessKey":"s","sessionToken":"t","expiration":"2026-12-17T03:00:00.000Z"})"));
    // In order: no expiry, an empty key id, an expiry that is not a date, a JSON array in place of
    // an object, and text that is not JSON. None may yield partly filled credentials.
    for (const char* bad : {R"({"data":{"accessKeyId":"id","secretAccessKey":"s","sessionToken":"t"}})",
                            R"({"accessKeyId":"","secretAccessKey":"s","sessionToken":"t","expiration":"2026-12-17T03:00:00Z"})",
                            R"({"accessKeyId":"id","secretAccessKey":"s","sessionToken":"t","expiration":"soon"})", "[]", "<xml/>"})
        EXPECT_FALSE(OSSCredentialProvider::parseReply(bad)) << bad;
}

// Runs the shared uploader against the test broker and its object store. An upload fetches
// temporary credentials, PUTs the drawing, then registers its address with the broker, so the
// tests observe the store's attempts and the broker's request count.
class DrawUpload : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        logIn(QStringLiteral("u-7"), QStringLiteral("token-7"));   // the broker registers drawings of a session only
        // The uploader is one shared instance that outlives a single test, so its client is set up
        // again once the base fixture has run.
        DrawFileUploader::sharedInstance().setupOSSClient();
        bucket = peer.keys().ossBucketName;
    }
    DrawFileUploader& uploader() { return DrawFileUploader::sharedInstance(); }
    ObjectStore& store() { return peer.objectStore(); }
    // The count is cumulative within a test, so a second upload waits for 2. Registration comes
    // after the PUT, so reaching the count also means that the object was stored.
    bool waitForRegistrations(int count) { return TestSupport::waitUntil([&] { return requestsTo(kAdd) >= count; }, 8000); }
    // Counts the PUTs the store answered with the given status; 0 counts them all, whatever the
    // answer.
    int puts(int status)
    {
        int n = 0;
        for (const auto& a : peer.objectStore().attempts())
            if (a.method == u"PUT" && (status == 0 || a.status == status)) ++n;
        return n;
    }

    const QString kAdd = QStringLiteral("api/drawtool/add");
    QString bucket;
};

TEST_F(DrawUpload, SetReachesTheStoreSignedAndIsRegisteredByItsPublicAddress)
{
    // The accented letter takes two bytes in UTF-8, so the comparisons below also catch a body
    // handled by character count or in another encoding.
    const QString json = QStringLiteral(R"({"lines":[{"t":"trend","p":["1.0841","1.0902"]}],"note":"é"})");
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("u7_EURUSD_60"), QStringLiteral("EURUSD"), json);
    ASSERT_TRUE(waitForRegistrations(1));

    const QString key = QStringLiteral("drawTool/u7_EURUSD_60.json");
    EXPECT_EQ(store().object(bucket, key), json.toUtf8());
    // A refused PUT is tried again and may still end up stored, so the right content alone would
    // not show that the first signature was accepted.
    EXPECT_EQ(store().attempts().first().errorCode, QString()) << "the first PUT is signed correctly";
    EXPECT_EQ(store().issuedCount(), 1);

    const QJsonObject params = lastParams(kAdd);
    const QString address = peer.endpoints().objectStoreEndpoint() + u'/' + bucket + u'/' + key;
    EXPECT_EQ(params.value("drawData").toString(), address);
    EXPECT_EQ(params.value("drawKey").toString(), QStringLiteral("u7_EURUSD_60"));
    EXPECT_EQ(params.value("code").toString(), QStringLiteral("EURUSD"));
    // Going through a variant lets the reply code be either the number 0 or the string "0".
    EXPECT_EQ(peer.api().requestsTo(kAdd).last().replyCode.toVariant().toString(), QStringLiteral("0"));

    // The upload also leaves a local copy, named after the drawing key, with the same bytes as the
    // stored object.
    QFile local(DrawFileUploader::oss_dirName() + QStringLiteral("/u7_EURUSD_60.json"));
    ASSERT_TRUE(local.open(QIODevice::ReadOnly));
    EXPECT_EQ(local.readAll(), json.toUtf8());

    // The public address is readable without a signature.
    QNetworkReply* get = LTHttpSession::manager().get(LTHttpSession::request(QUrl(address)));
    QByteArray body;
    bool done = false;
    LTHttpSession::watch(get, 5, [&](const LTHttpResult& r) { body = r.body; done = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return done; }));
    EXPECT_EQ(body, json.toUtf8());
}

TEST_F(DrawUpload, TwoChangesUploadTwiceToOneObjectWithOneCredential)
{
    // Neither call waits for the other, so the second starts while the first is still waiting for
    // credentials. The result is two PUTs and two registrations, but one credential fetch and one
    // object, since both use the same key.
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k1"), QStringLiteral("XAUUSD"), QStringLiteral("{\"v\":1}"));
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k1"), QStringLiteral("XAUUSD"), QStringLiteral("{\"v\":2}"));
    ASSERT_TRUE(waitForRegistrations(2));
    const auto calls = peer.api().requestsTo(kAdd);
    EXPECT_EQ(calls[0].params.value("drawData"), calls[1].params.value("drawData"));
    EXPECT_EQ(store().objectCount(), 1);
    EXPECT_EQ(store().issuedCount(), 1) << "a fetch in flight is shared";
    EXPECT_EQ(puts(200), 2);
}

TEST_F(DrawUpload, ExpiredCredentialsAreFetchedAgain)
{
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k2"), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForRegistrations(1));
    // The store drops the credentials while the client still holds them with an expiry in the
    // future, so the client can learn of it only from the refusal.
    store().expireAllCredentials();

    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k2"), QStringLiteral("EURUSD"), QStringLiteral("{\"v\":3}"));
    ASSERT_TRUE(waitForRegistrations(2));
    EXPECT_EQ(store().issuedCount(), 2);
    // Attempt 0 is the first upload and attempt 1 the second one's refused PUT. After that refusal
    // new credentials are fetched and the same body is sent again.
    EXPECT_EQ(store().attempts()[1].errorCode, QStringLiteral("ExpiredToken"));
    EXPECT_EQ(store().object(bucket, QStringLiteral("drawTool/k2.json")), QByteArray("{\"v\":3}"));
}

TEST_F(DrawUpload, CredentialsCloseToExpiryAreReplacedBeforeUse)
{
    // A lifetime ten seconds shorter than the refresh margin puts the credentials inside the
    // margin from the moment they arrive. They still serve the upload that fetched them, but the
    // next upload must fetch its own, hence two issued.
    store().setCredentialLifetime(int(OSSCredentialProvider::kRefreshMarginMs / 1000) - 10);
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k3"), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForRegistrations(1));
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k3"), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForRegistrations(2));
    EXPECT_EQ(store().issuedCount(), 2);
    EXPECT_EQ(puts(403), 0) << "no request went out with credentials about to expire";
}

TEST_F(DrawUpload, ServerErrorsAreRetriedThreeTimesAndAFailureIsNeverRegistered)
{
    // Three failures are the most an upload can survive: the first try and two retries get a 500,
    // and the third retry succeeds.
    store().failNextPuts(3);
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k4"), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    ASSERT_TRUE(waitForRegistrations(1));
    EXPECT_EQ(puts(500), 3);

    // A fourth failure uses up the last retry. With the three from before this makes 7 answers of
    // 500, and 8 PUTs in all counting the one that stored k4.
    store().failNextPuts(4);
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k5"), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return puts(500) == 7; }, 8000));
    // Leaves time for a fifth try or a wrong registration to appear before the counts are checked.
    TestSupport::spin(400);
    EXPECT_EQ(puts(0), 8) << "one try and three retries";
    // The one registration is k4's.
    EXPECT_EQ(requestsTo(kAdd), 1);
    EXPECT_FALSE(store().hasObject(bucket, QStringLiteral("drawTool/k5.json")));
}

TEST_F(DrawUpload, AStoreRefusingEveryCredentialIsNotRegistered)
{
    // A token endpoint whose credentials the store does not know.
    peer.staticSite().setDynamicFile(
        QUrl(peer.endpoints().stsTokenUrl()).path().mid(1),
        [] { return QByteArray(R"({"code":"0","data":{"accessKeyId":"STS.FORGED","secretAccessKey":"x","sessionToken":"y","expiration":"2099-01-01T00:00:00Z"}})"); },
        "application/json");
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("k6"), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    // The expiry in 2099 gives the client no cause to reject these credentials itself, so each try
    // reaches the store. Refusals are limited like server errors: one try and three retries.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return puts(403) == 4; }, 8000));
    TestSupport::spin(300);
    EXPECT_EQ(store().attempts().first().errorCode, QStringLiteral("InvalidAccessKeyId"));
    EXPECT_EQ(requestsTo(kAdd), 0);
}

TEST_F(DrawUpload, StoreRefusesABadSignatureAndAChangedBody)
{
    // Valid credentials, but requests that were not signed as sent.
    OSSCredentialProvider provider(peer.endpoints().stsTokenUrl(), 10);
    // The flag is kept apart from the optional, so a failed fetch ends the wait at once and is
    // then reported by the check on the credentials.
    std::optional<OSSCredentials> credentials;
    bool got = false;
    provider.credentials([&](const std::optional<OSSCredentials>& c) { credentials = c; got = true; });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return got; }));
    ASSERT_TRUE(credentials);

    // Each case breaks one thing only. The first signs a matching body with another secret; the
    // second signs correctly for "{}" but sends different bytes, so the declared hash no longer
    // fits.
    struct Case { const char* name; QByteArray signedBody; QByteArray sentBody; QString secret; const char* code; };
    const Case cases[] = {
        {"wrong secret", "{}", "{}", QStringLiteral("not-the-secret"), "SignatureDoesNotMatch"},
        {"body changed", "{}", "{\"x\":1}", credentials->secretAccessKey, "XAmzContentSHA256Mismatch"},
    };
    const QUrl url(peer.endpoints().objectStoreEndpoint() + u'/' + bucket + QStringLiteral("/drawTool/t.json"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same timestamp must go into the signed header and into the authorization, so it is
        // taken once for each case.
        const QByteArray date = AwsSigV4::amzDate(QDateTime::currentDateTimeUtc());
        AwsSigV4::Request r;
        r.method = "PUT";
        r.path = url.path();
        r.payloadHash = AwsSigV4::sha256Hex(c.signedBody);
        // The port belongs to the signed host, because Qt sends it in the Host header when it is
        // not the scheme's default.
        r.headers = {{"host", QStringLiteral("%1:%2").arg(url.host()).arg(url.port()).toUtf8()},
                     {"x-amz-content-sha256", r.payloadHash},
                     {"x-amz-date", date},
                     {"x-amz-security-token", credentials->sessionToken.toUtf8()}};
        QNetworkRequest request = LTHttpSession::request(url);
        // Qt fills in the Host header from the URL. The other signed headers must be sent exactly
        // as they were signed.
        for (const auto& [n, v] : r.headers)
            if (n != "host") request.setRawHeader(n, v);
        request.setRawHeader("Authorization", AwsSigV4::authorization(r, credentials->accessKeyId, c.secret, date,
                                                                       peer.keys().objectStoreRegion, QStringLiteral("s3")));
        int status = 0;
        LTHttpSession::watch(LTHttpSession::manager().put(request, c.sentBody), 5, [&](const LTHttpResult& res) { status = res.status; });
        ASSERT_TRUE(TestSupport::waitUntil([&] { return status != 0; }));
        EXPECT_EQ(status, 403);
        EXPECT_EQ(store().attempts().last().errorCode, QLatin1String(c.code));
    }
    EXPECT_EQ(store().objectCount(), 0);
}

TEST_F(DrawUpload, KeysThatCannotNameAFileAreRefusedNotRewritten)
{
    // The list covers parent steps, both kinds of slash, a space, a non-ASCII letter, the empty
    // key, the two directory names and characters such as ; and %. A refused key gives an empty
    // path, not a cleaned-up name that could collide with another drawing.
    for (const char* key : {"../escape", "a/b", "a b", "ü", "", ".", "..", "k\\1", "k;rm", "k%2F"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(DrawFileUploader::isUsableDrawKey(QString::fromUtf8(key)));
        EXPECT_TRUE(DrawFileUploader::drawLineJsonPathWithDrawKey(QString::fromUtf8(key)).isEmpty());
        uploader().upLoadOSS_DrawLineJson(QString::fromUtf8(key), QStringLiteral("EURUSD"), QStringLiteral("{}"));
    }
    // Letters, digits, underscore, dot and hyphen are accepted. Three dots are an ordinary file
    // name, unlike one or two.
    for (const char* key : {"u1_EURUSD_60", "a.b-c_D9", "..."})
        EXPECT_TRUE(DrawFileUploader::isUsableDrawKey(QLatin1String(key))) << key;
    // Uploads run asynchronously, so their absence means something only after the event loop has
    // had time to run.
    TestSupport::spin(300);
    EXPECT_TRUE(store().attempts().isEmpty());
    // The key is checked before anything else, so not even credentials are requested.
    EXPECT_EQ(store().issuedCount(), 0);
    EXPECT_TRUE(QDir(DrawFileUploader::oss_dirName()).entryList(QDir::Files).isEmpty());
    // Listing the folder would miss a file written one level above it, which is where "../escape"
    // would lead.
    EXPECT_FALSE(QFile::exists(QDir(DrawFileUploader::oss_dirName()).absoluteFilePath(QStringLiteral("../escape.json"))));
}

TEST_F(DrawUpload, EmptySetUploadsEmptyBytesIntoTheDefaultBucket)
{
    // An empty set is a valid drawing state and must replace what was stored, so it is uploaded as
    // zero bytes and registered like any other.
    uploader().upLoadOSS_DrawLineJson(QStringLiteral("empty"), QStringLiteral("EURUSD"), QString());
    ASSERT_TRUE(waitForRegistrations(1));
    EXPECT_TRUE(store().hasObject(peer.deploySettings().value("ossBucketName").toString(), QStringLiteral("drawTool/empty.json")));
    EXPECT_TRUE(store().object(bucket, QStringLiteral("drawTool/empty.json")).isEmpty());
}

TEST_F(DrawUpload, EmptyPathOrKeySendsNothingAndAnEmptyAddressIsNotRegistered)
{
    // Each call leaves out one thing: the object path, the local path, then the body. Here a
    // default-constructed body stops the upload, whereas upLoadOSS_DrawLineJson accepts an empty
    // set.
    uploader().upLoadOSS_Json(bucket, QString(), "{}", QStringLiteral("/tmp/x.json"), QStringLiteral("k"), QStringLiteral("C"));
    uploader().upLoadOSS_Json(bucket, QStringLiteral("drawTool/k.json"), "{}", QString(), QStringLiteral("k"), QStringLiteral("C"));
    uploader().upLoadOSS_Json(bucket, QStringLiteral("drawTool/k.json"), QByteArray(), QStringLiteral("/tmp/x.json"),
                              QStringLiteral("k"), QStringLiteral("C"));
    // Calls the registration step directly, without an upload before it, to check its own guard on
    // the address.
    DrawFileUploader::reqUpLoadDrawUrlWithKey(QStringLiteral("k"), QStringLiteral("C"), QString());
    TestSupport::spin(300);
    EXPECT_TRUE(store().attempts().isEmpty());
    EXPECT_EQ(requestsTo(kAdd), 0);
}

TEST_F(DrawUpload, RegistrationWithoutAProductCodeIsRefusedUnsent)
{
    int calls = 0;
    QString code;
    // A code of one space counts as missing. The caller still gets an answer, carrying the local
    // refusal code, although no request reaches the broker.
    RequestCenter::reqKLineDrawAddWithDrawKey(QStringLiteral("k"), QStringLiteral(" "), QStringLiteral("https://x/y"),
                                              [&](const LTResponse& r) { ++calls; code = r.code(); });
    ASSERT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }));
    // Gives a second callback time to show, since the completion must run exactly once.
    TestSupport::spin(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(code, LTResponse::kRefusedCode);
    EXPECT_EQ(requestsTo(kAdd), 0);
}

TEST_F(DrawUpload, TheCompletionRunsOnceAndSaysStoredOnlyWhenRegistered)
{
    // The cases stop at different stages: key check, PUT and registration. Four failing PUTs are
    // needed for c3 because an upload makes up to four attempts, which also leaves no failure over
    // for c4.
    struct Case { const char* name; QString key; int failPuts; bool loggedOut; bool stored; };
    const Case cases[] = {
        {"stored and registered", QStringLiteral("c1"), 0, false, true},
        {"a key that cannot name a file", QStringLiteral("../c2"), 0, false, false},
        {"every attempt refused by the store", QStringLiteral("c3"), 4, false, false},
        {"stored but the registration refused", QStringLiteral("c4"), 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().failNextPuts(c.failPuts);
        if (c.loggedOut) logIn(QStringLiteral("u-7"), QStringLiteral(""));   // no session token: the broker refuses the registration
        int calls = 0;
        bool stored = false;
        uploader().upLoadOSS_DrawLineJson(c.key, QStringLiteral("EURUSD"), QStringLiteral("{}"), [&](bool ok) {
            ++calls;
            stored = ok;
        });
        // The completion comes later even for a key refused on the spot, so a caller can finish
        // its own setup after the call before it is told the result.
        EXPECT_EQ(calls, 0) << "never before the call returns";
        ASSERT_TRUE(TestSupport::waitUntil([&] { return calls > 0; }, 8000));
        TestSupport::spin(200);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(stored, c.stored);
        // Restores the session token, so that a case run without one does not affect whatever
        // follows.
        logIn(QStringLiteral("u-7"), QStringLiteral("token-7"));
    }
}

} // namespace
