// What the client reads while it starts: the deployment file, the region list, the IP lookup,
// the start-up reply; and the analytics collector and the static pages.
#include "HandEnvelope.h"
#include "PeerHttp.h"

#include "AnalyticsCollector.h"
#include "IpLookupService.h"
#include "Peer.h"
#include "StaticSite.h"

#include "platform/DeploySettings.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

// Starts a broker for each test and reads from it what a client needs before it can log in,
// following the addresses the broker itself hands out. The deployment file leads to the region
// list, the IP lookup, the collector and the API; the start-up reply leads on to the quote and
// push feeds and the web pages. SetUp must have started the broker before anything is fetched,
// because the HTTP client is built with its certificate. Two tests start further brokers of their
// own, for fixed ports and for plain HTTP.
class PeerStartup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test meets a broker
        // that is not up or an http that is still null.
        ASSERT_TRUE(peer.start()) << peer.errorString().toStdString();
        http = std::make_unique<PeerHttp>(QList<QSslCertificate>{peer.caCertificate()});
    }

    // Asks for the start-up reply as a client does, in an enciphered envelope, and returns the
    // "data" inside the deciphered text. A failure on the way gives an empty object, so the checks
    // on its members fail rather than crash.
    QJsonObject startupPayload()
    {
        const QJsonObject d = clientDefaults();
        const QByteArray key = d["bodyKey"].toString().toUtf8(), iv = d["bodyIv"].toString().toUtf8();
        const PeerHttp::Result r = http->post(peer.apiBaseUrl() + "api/startup/init",
                                              QJsonDocument(HandEnvelope::build({{"device", 4}}, key, iv)).toJson());
        const QByteArray plain = HandEnvelope::decipher(r.json()["data"].toString().toLatin1(), key, iv);
        return QJsonDocument::fromJson(plain).object()["data"].toObject();
    }

    Peer peer;
    // Created in SetUp because it needs the running broker's certificate. Declared after the
    // broker and therefore destroyed before it.
    std::unique_ptr<PeerHttp> http;
};

// The API and web-site origins on both loopback names, each with its port.
QJsonArray trustedHosts(const PeerEndpoints& e)
{
    const QString api = QString::number(e.apiPort), site = QString::number(e.staticPort);
    return QJsonArray{"127.0.0.1:" + api, "127.0.0.1:" + site, "localhost:" + api, "localhost:" + site};
}

bool isLoopbackUrl(const QString& text)
{
    const QUrl url(text);
    // QUrl gives -1 for a port that is not written out, so an address relying on its scheme's
    // usual port is refused.
    return url.isValid() && (url.host() == "127.0.0.1" || url.host() == "localhost") && url.port() > 0;
}

TEST_F(PeerStartup, DeployFileCoversEveryClientSettingOnLoopback)
{
    QFile f(peer.deployFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject written = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(written, peer.deploySettings());
    // Neither the group nor others may read the file, which holds the cipher keys.
    EXPECT_EQ(QFileInfo(peer.deployFile()).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    const QJsonObject defaults = clientDefaults();
    ASSERT_FALSE(defaults.isEmpty());
    // Driven by the client's own defaults, so a setting added there fails here until the broker
    // writes it as well.
    for (const QString& member : defaults.keys()) {
        ASSERT_TRUE(written.contains(member)) << member.toStdString();
        // Only the type has to agree, since most addresses and ports differ from the defaults; a
        // port written as text would be caught here.
        EXPECT_EQ(written[member].type(), defaults[member].type()) << member.toStdString();
        const QString value = written[member].toString();
        if (member.endsWith("Url") || member == "objectStoreEndpoint") {
            EXPECT_TRUE(isLoopbackUrl(value)) << member.toStdString() << " " << value.toStdString();
        }
    }
    // These must stay at the client's defaults, because the tests encipher and decipher with the
    // default keys.
    for (const char* secret : {"bodyKey", "bodyIv", "stringKey", "stringIv", "pushKey", "ipLookupKey"})
        EXPECT_EQ(written[secret], defaults[secret]) << secret;
    EXPECT_EQ(written["quoteTcpHost"], QJsonValue("127.0.0.1"));
    EXPECT_EQ(written["quoteTcpPort"].toInt(), peer.endpoints().quoteTcpPort);
    EXPECT_EQ(written["quoteTcpTls"], QJsonValue(true));
    EXPECT_EQ(written["trustedWebHosts"], QJsonValue(trustedHosts(peer.endpoints())));
    EXPECT_EQ(written["caFile"].toString(), peer.caFile());
    EXPECT_TRUE(QFileInfo(peer.caFile()).isFile());
    for (const char* https : {"apiBaseUrl", "staticSiteUrl", "staticHostUrl", "regionListUrl", "ipLookupUrl", "analyticsUrl"})
        EXPECT_TRUE(written[https].toString().startsWith("https://")) << https;
    EXPECT_TRUE(written["pushWsUrl"].toString().startsWith("wss://"));
}

TEST_F(PeerStartup, ClientSettingsReadTheDeployFile)
{
    qputenv("QV_DEPLOY", peer.deployFile().toUtf8());
    // The shared settings outlive this test, so they have to be read again once the variable names
    // the broker's file.
    DeploySettings::shared().reload();
    EXPECT_EQ(DeploySettings::shared().string("apiBaseUrl"), peer.apiBaseUrl());
    EXPECT_EQ(DeploySettings::shared().integer("quoteTcpPort"), peer.endpoints().quoteTcpPort);
    EXPECT_EQ(QJsonValue(QJsonArray::fromStringList(DeploySettings::shared().trustedWebHosts())),
              QJsonValue(trustedHosts(peer.endpoints())));
    EXPECT_EQ(QSslCertificate(DeploySettings::shared().caCertificatePem()), peer.caCertificate());
    // Undone at the end, or later tests in the same process would read the settings of a broker
    // that is gone. The checks above do not abort on failure, so this point is still reached.
    qunsetenv("QV_DEPLOY");
    DeploySettings::shared().reload();
}

TEST_F(PeerStartup, StartupReplyPointsTheFeedsAtThePeer)
{
    const QJsonObject d = clientDefaults();
    const QJsonObject payload = startupPayload();
    const QJsonArray transports = payload["quoConnMethod"].toArray();
    ASSERT_EQ(transports.size(), 2);
    // The order counts: the WebSocket feed, type 2, comes first and the TCP feed second.
    const QJsonObject ws = transports[0].toObject(), tcp = transports[1].toObject();
    EXPECT_EQ(ws["type"].toInt(), 2);
    EXPECT_EQ(ws["url"].toString(), peer.endpoints().quoteWsUrl());
    EXPECT_NE(tcp["type"].toInt(), 2);
    EXPECT_EQ(tcp["url"].toString(), "127.0.0.1");
    EXPECT_EQ(tcp["port"].toInt(), peer.endpoints().quoteTcpPort);

    // "k": Base64 of the Base64 text of the second cipher; the token equals the fallback "config"/"k".
    for (const QJsonObject& entry : {ws, tcp}) {
        // Decoding stops at an invalid character and gives an empty result instead of skipping it,
        // so a wrongly nested value shows up as an empty cipher text below.
        const QByteArray inner = QByteArray::fromBase64(entry["k"].toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        const QByteArray cipher = QByteArray::fromBase64(inner, QByteArray::AbortOnBase64DecodingErrors);
        ASSERT_FALSE(cipher.isEmpty());
        // What remains after two rounds of Base64 is enciphered with the string key, not with the
        // body key that protects the envelope around it.
        const QByteArray token = HandEnvelope::cbcDecipher(cipher, d["stringKey"].toString().toUtf8(), d["stringIv"].toString().toUtf8());
        EXPECT_EQ(token, payload["config"]["k"].toString().toUtf8());
    }
    // Rules out that the comparisons in the loop held merely because both tokens were empty.
    EXPECT_FALSE(payload["config"]["k"].toString().isEmpty());
    EXPECT_EQ(payload["config"]["ipList"][0]["port"].toInt(), peer.endpoints().quoteTcpPort);
    EXPECT_EQ(payload["winPushConfig"]["ipList"][0]["port"].toInt(), peer.endpoints().pushPort);
    EXPECT_EQ(payload["winPushConfig"]["k"].toString().size(), 10);
    EXPECT_TRUE(payload["feedbackUrl"].toString().startsWith(peer.staticSiteUrl()));
    EXPECT_TRUE(payload["profileUrl"].toString().startsWith(peer.staticSiteUrl()));
    EXPECT_EQ(payload["wsConfig"]["ossBucketName"].toString(), d["ossBucketName"].toString());

    // The feedback page it names is served.
    EXPECT_EQ(http->get(payload["feedbackUrl"].toString()).status, 200);
}

TEST_F(PeerStartup, RegionListAndIpLookupAreServed)
{
    const PeerHttp::Result regions = http->get(peer.deploySettings()["regionListUrl"].toString());
    ASSERT_EQ(regions.status, 200);
    const QJsonArray list = regions.json()["regions"].toArray();
    ASSERT_FALSE(list.isEmpty());
    // Whatever region a client picks, it ends up at this broker.
    for (const auto& r : list) EXPECT_EQ(r.toObject()["apiHost"].toString(), peer.apiBaseUrl());
    // The entry for countries not listed by name stands last.
    EXPECT_EQ(list.last().toObject()["country"].toString(), "DEFAULT");

    // The list is replaced while the broker runs, and the next request already gets the new one,
    // with several countries in one entry.
    peer.setRegionList(QJsonObject{{"regions", QJsonArray{QJsonObject{{"country", "AT,CH"}, {"apiHost", "x"}}}}});
    EXPECT_EQ(http->get(peer.deploySettings()["regionListUrl"].toString()).json()["regions"][0]["country"].toString(), "AT,CH");

    const QString lookup = peer.deploySettings()["ipLookupUrl"].toString();
    const QString key = clientDefaults()["ipLookupKey"].toString();
    peer.ipLookup().setCountryCode("SG");
    const PeerHttp::Result found = http->get(lookup + "?key=" + key);
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.json(), (QJsonObject{{"countryCode", "SG"}}));
    // A wrong key and a missing key are refused alike.
    EXPECT_EQ(http->get(lookup + "?key=wrong").status, 401);
    EXPECT_EQ(http->get(lookup).status, 401);
    // Three requests were made, but only the one with the right key counts as a lookup.
    EXPECT_EQ(peer.ipLookup().lookupCount(), 1);
}

TEST_F(PeerStartup, AnalyticsCollectorRecordsBothKindsOfPost)
{
    const QString base = peer.deploySettings()["analyticsUrl"].toString();
    const QJsonObject event{{"v", "100"}, {"c", "MAC"}, {"de", 4}, {"m", "1700000000000"}, {"co", "0_2_1"}, {"d", "dev"}};
    const QJsonObject install{{"v", "1.0.0"}, {"t", 5}, {"de", 4}, {"c", "pc_website"}};
    EXPECT_EQ(http->post(base + "p/e", QJsonDocument(event).toJson()).status, 200);
    EXPECT_EQ(http->post(base + "device/firstInstallation/report", QJsonDocument(install).toJson()).status, 200);
    // An address the collector does not know is refused and leaves no record.
    EXPECT_EQ(http->post(base + "p/other", "{}").status, 404);
    // A body that is not JSON is refused too, but it is recorded, as the counts below show.
    EXPECT_EQ(http->post(base + "p/e", "not json").status, 400);

    // Four posts were sent and three are kept: the event, the installation report and the
    // unreadable body, in that order.
    ASSERT_EQ(peer.analyticsPosts().size(), 3);
    EXPECT_EQ(peer.analytics().postsTo(AnalyticsCollector::kEventPath).first().body, event);
    // The number must still be a number in the record and not have been turned into text.
    EXPECT_TRUE(peer.analytics().postsTo(AnalyticsCollector::kEventPath).first().body["de"].isDouble());
    EXPECT_EQ(peer.analytics().postsTo(AnalyticsCollector::kFirstInstallPath).first().body, install);
    // The second, empty id belongs to the unreadable body, which reached the event address but has
    // no "co" to read.
    EXPECT_EQ(peer.analytics().eventIds(), (QStringList{"0_2_1", ""}));
    EXPECT_FALSE(peer.analyticsPosts().last().validJson);
}

struct StaticCase {
    const char* path;     // below the static origin
    int status;
};

TEST_F(PeerStartup, StaticPagesStayInsideTheirFolder)
{
    const QString origin = peer.endpoints().httpOrigin(peer.endpoints().staticPort);
    // Both folders serve their pages and a folder address serves a page of its own, but the bare
    // root serves nothing. The three requests with dot segments try to leave /h5/ in plain and in
    // percent-encoded spelling and must all end in 404, while the pcdomain.json under /static/ is
    // meant to be fetched.
    const StaticCase cases[] = {
        {"/h5/index.html", 200},
        {"/h5/", 200},
        {"/static/index.html", 200},
        {"/h5/commentsandsuggestions", 200},
        {"/h5/missing.html", 404},
        {"/index.html", 404},
        {"/h5/../config/keys.json", 404},
        {"/h5/%2e%2e/config/keys.json", 404},
        {"/h5/..%2fconfig/keys.json", 404},
        {"/static/config/pcdomain.json", 200},
    };
    for (const StaticCase& c : cases) {
        // Keep the dot segments on the wire: QUrl would otherwise resolve them away.
        QUrl url(origin);
        url.setPath(QString::fromLatin1(c.path), QUrl::TolerantMode);
        const PeerHttp::Result r = http->get(url.toString(QUrl::FullyEncoded));
        EXPECT_EQ(r.status, c.status) << c.path;
    }
    // The dot segments did reach the server, so its own check is what refused them.
    EXPECT_TRUE(peer.staticSite().requestedPaths().contains("h5/../config/keys.json"))
        << peer.staticSite().requestedPaths().join(' ').toStdString();
    const PeerHttp::Result page = http->get(peer.staticSiteUrl() + "index.html");
    EXPECT_TRUE(page.body.contains("<title>Qorvex Vantro test page</title>"));
    // No "http" anywhere in the page also rules out links written with https.
    EXPECT_FALSE(page.body.contains("http"));   // no outside resources
}

TEST_F(PeerStartup, PortBaseGivesConsecutiveFixedPorts)
{
    // Eight consecutive ports from a base that is free: a base another process holds a port of
    // fails to start, and the next is tried.
    Peer fixed;
    PeerOptions options;
    // Steps of 37 are wider than the eight ports needed, so one attempt's ports do not overlap the
    // next: 47000 to 47007, then 47037 to 47044. The loop ends with the first base that works.
    for (quint16 candidate = 47000; candidate < 60000 && !fixed.isRunning(); candidate += 37) {
        options.portBase = candidate;
        fixed.start(options);
    }
    ASSERT_TRUE(fixed.isRunning()) << fixed.errorString().toStdString();
    // Taken from the options and not from the loop's counter: the counter moves on once more after
    // the successful start, while portBase keeps the base that was used.
    const quint16 base = options.portBase;
    const PeerEndpoints& e = fixed.endpoints();
    // The order of this list is the rule being tested: the API has the base itself, the web site
    // the base plus 1, and so on to the push channel at the base plus 7.
    const quint16 ports[] = {e.apiPort, e.staticPort, e.ipLookupPort, e.analyticsPort,
                             e.objectStorePort, e.quoteTcpPort, e.quoteWsPort, e.pushPort};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ports[i], base + i) << i;

    // A port already taken makes the start fail with a message, not a crash.
    Peer clash;
    // The same options are used while the first broker is still running, so its ports are certain
    // to be taken.
    EXPECT_FALSE(clash.start(options));
    EXPECT_FALSE(clash.errorString().isEmpty());
    EXPECT_FALSE(clash.isRunning());
}

TEST_F(PeerStartup, PlainHttpServesTheSameApi)
{
    Peer plain;
    PeerOptions options;
    options.plainHttp = true;
    ASSERT_TRUE(plain.start(options));
    EXPECT_TRUE(plain.apiBaseUrl().startsWith("http://"));
    EXPECT_TRUE(plain.deploySettings()["regionListUrl"].toString().startsWith("http://"));
    EXPECT_TRUE(plain.deploySettings()["pushWsUrl"].toString().startsWith("wss://"));   // sockets keep TLS

    const QJsonObject d = clientDefaults();
    const QByteArray key = d["bodyKey"].toString().toUtf8(), iv = d["bodyIv"].toString().toUtf8();
    // No certificate is given, since the API is reached over plain HTTP here.
    PeerHttp client({});
    const PeerHttp::Result r = client.post(plain.apiBaseUrl() + "api/startup/init",
                                           QJsonDocument(HandEnvelope::build({{"device", 4}}, key, iv)).toJson());
    ASSERT_EQ(r.status, 200);
    // Only the transport changes: the body is still an enciphered envelope, opened with the same
    // key and IV as over HTTPS.
    EXPECT_EQ(QJsonDocument::fromJson(HandEnvelope::decipher(r.json()["data"].toString().toLatin1(), key, iv))["success"], QJsonValue(true));
}

} // namespace
