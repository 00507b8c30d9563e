// Transport selection and the subscription set, without a network: nobody is logged in, so no
// transport connects, and what would go out is the TCP feed's stored key set.
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "model/ZeroSpreadMo.h"
#include "net/OnlykeyManager.h"
#include "net/QuoteFrameBuffer.h"
#include "net/SocketConfigMo.h"
#include "net/SocketManager.h"
#include "net/SocketServer.h"
#include "platform/DeploySettings.h"

#include "PeerKeys.h"
#include "StartupRoutes.h"

#include <gtest/gtest.h>

namespace {

// Builds one connection entry in the shape setQuoConnMethod reads. Type 1 is TCP with a host and a
// port, type 2 is WebSocket with the whole address in url; k carries the encrypted token.
QVariantMap entry(int type, const QString& url, int port = 0, const QString& k = QString())
{
    return {{"k", k}, {"url", url}, {"port", port}, {"type", type}, {"sort", 0}};
}

// SocketManager is one shared object, so its state is reset on both sides of each test. A list set
// here would otherwise decide the addresses of the next test.
class Transports : public ::testing::Test {
protected:
    void SetUp() override { SocketManager::sharedSocketServe().resetRunState(); }
    void TearDown() override { SocketManager::sharedSocketServe().resetRunState(); }
    SocketManager& m = SocketManager::sharedSocketServe();
};

TEST_F(Transports, TheFirstEntryOfEachTypeIsTheAddressSourceForTheRun)
{
    // The first entry selects the transport, but the addresses are taken per type: a.example for
    // TCP and b.example for WebSocket. The second type 2 entry does not change the address. Both
    // are also written to the user defaults.
    m.setQuoConnMethod({entry(1, "a.example", 7001), entry(2, "wss://b.example/ws"), entry(2, "wss://c.example/ws")});
    EXPECT_FALSE(m.isWS);
    EXPECT_EQ(m.curSocketConfig->url, "a.example");
    EXPECT_EQ(SocketManager::getHost(), "a.example");
    EXPECT_EQ(SocketManager::getPort(), 7001);
    EXPECT_EQ(SocketManager::getHostUrl(), "wss://b.example/ws");
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("wsSocketUrlKey").toString(), "wss://b.example/ws");
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey("rtcSocketUrlKey").toString(), "a.example");

    // A second list switches the active transport to WebSocket, while the addresses stay with the
    // first list until the run state is reset.
    m.setQuoConnMethod({entry(2, "wss://d.example/ws"), entry(1, "e.example", 7002)});
    EXPECT_TRUE(m.isWS);
    EXPECT_EQ(m.configIdx, 0);
    EXPECT_EQ(SocketManager::getHostUrl(), "wss://b.example/ws");
    EXPECT_EQ(SocketManager::getHost(), "a.example");
}

TEST_F(Transports, AnEntryPortOutsideTheRangeIsNotUsed)
{
    const int deployed = DeploySettings::shared().integer("quoteTcpPort");
    const struct {
        // Ports 1 to 65535 are used as given. 0, -1, 65536 and 70000 fall back to the deployed
        // port, while the entry's host is still taken.
        int port;
        int used;
    } cases[] = {{70000, deployed}, {65536, deployed}, {0, deployed}, {-1, deployed}, {65535, 65535}, {1, 1}};
    for (const auto& c : cases) {
        // Needed in every round: the first address of a type holds for the run, so without the
        // reset all cases would see the first one's port.
        m.resetRunState();
        m.setQuoConnMethod({entry(1, "a.example", c.port)});
        EXPECT_EQ(SocketManager::getPort(), c.used) << c.port;
        EXPECT_EQ(SocketManager::getHost(), "a.example") << c.port;
    }
}

TEST_F(Transports, FailoverWalksTheListRoundRobin)
{
    m.setQuoConnMethod({entry(1, "a", 1), entry(2, "wss://b/ws"), entry(1, "c", 3)});
    const struct {
        qint64 idx;
        bool ws;
    } walk[] = {{1, true}, {2, false}, {0, false}, {1, true}};
    // The index moves as (idx + 1) % 3 from 0, giving 1, 2, 0, 1. isWS follows the type of the
    // entry reached, true only at index 1.
    for (const auto& step : walk) {
        SocketManager::nextSocket();
        EXPECT_EQ(m.configIdx, step.idx);
        EXPECT_EQ(m.isWS, step.ws);
        EXPECT_EQ(m.curSocketConfig, m.configs().at(step.idx));
    }
    // With a single entry the step wraps onto itself, so failover retries the same address.
    m.setQuoConnMethod({entry(2, "wss://only/ws")});
    SocketManager::nextSocket();
    EXPECT_EQ(m.configIdx, 0);
    EXPECT_TRUE(m.isWS);
}

TEST_F(Transports, WithoutEntriesTheRememberedOrBuiltInAddressesServe)
{
    EXPECT_EQ(SocketManager::getPort(), DeploySettings::shared().integer("quoteTcpPort"));
    EXPECT_EQ(SocketManager::getHost(), DeploySettings::shared().string("quoteTcpHost"));
    EXPECT_EQ(SocketManager::getHostUrl(), DeploySettings::shared().string("quoteWsUrl"));
    // Before this the deployed addresses are returned. Once stored, the remembered ones take
    // precedence, and an empty list leaves them in force.
    NSUserDefaults_LT::lt_setObj("remembered.example", "rtcSocketUrlKey");
    NSUserDefaults_LT::lt_setObj("wss://remembered.example/ws", "wsSocketUrlKey");
    m.setQuoConnMethod({});
    EXPECT_FALSE(m.isWS);
    EXPECT_EQ(SocketManager::getHost(), "remembered.example");
    EXPECT_EQ(SocketManager::getHostUrl(), "wss://remembered.example/ws");
}

TEST_F(Transports, TheTokenIsTheDoubleBase64CipherTextOrTheStoredFallback)
{
    LTUser::setQuoteKey("fallback-token");
    // No entry is set yet, so the stored key is returned.
    EXPECT_EQ(SocketManager::getToken(), "fallback-token");
    const PeerKeys& keys = PeerKeys::defaults();
    // Three entries with different tokens: a properly encrypted one, text that is not base64, and
    // valid base64 around bytes that are no cipher text. Unlike the addresses, the token follows
    // the current entry. A token that cannot be read gives an empty string, not the stored
    // fallback.
    m.setQuoConnMethod({entry(1, "a", 1, StartupRoutes::quoteTokenWireForm("plain-token-42", keys)),
                        entry(1, "a", 1, "not base64 at all"), entry(1, "a", 1, QString::fromLatin1(QByteArray("junk").toBase64()))});
    EXPECT_EQ(SocketManager::getToken(), "plain-token-42");
    SocketManager::nextSocket();
    EXPECT_EQ(SocketManager::getToken(), QString());
    SocketManager::nextSocket();
    EXPECT_EQ(SocketManager::getToken(), QString());
}

// ---------------------------------------------------------------- subscription set

class Subscription : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Clears every shared input of the rebuild: the key set, the hub's visible keys and tab
    // indexes, the selected product, the spread and buy-line settings and the quick source. It
    // does not touch the transport's codes, so a test that needs a clean start calls sent() first
    // and ignores the result.
    static void reset()
    {
        SocketManager::sharedSocketServe().resetRunState();
        OnlykeyManager::sharedData().onlykeys.clear();
        LTPublicData& hub = LTPublicData::sharedData();
        hub.visibleOnlykeys = hub.visibleOnlykeys_3 = hub.visibleOnlykeys_Fav = QString();
        hub.onlykeys_hold = hub.onlykeys_order = QString();
        hub.recordType = 0;
        hub.showProductIdx = 0;
        hub.mainTabType = 0;
        hub.selProductMO.reset();
        hub.zeroSpread.reset();
        hub.buyLineTyp = false;
        OnlykeyManager::quickOnlykeysSource = nullptr;
    }
    // What the active transport was last asked to subscribe; "-" when nothing was sent since.
    static QString sent()
    {
        const QString codes = SocketServer::sharedSocketServe().codes;
        SocketServer::sharedSocketServe().codes = "-";
        return codes;
    }
    OnlykeyManager& keys = OnlykeyManager::sharedData();
};

TEST_F(Subscription, KeysWithoutABarAndRepeatedKeysAreSkipped)
{
    // The key without a bar is dropped and the repeat is stored once. Each stored key is followed
    // by a comma, the last one too.
    keys.addOnlykeys("QORVEX|EURUSD,QORVEX|EURUSD,EURUSD");
    EXPECT_EQ(keys.onlykeys, "QORVEX|EURUSD,");
}

TEST_F(Subscription, MembershipComparesWholeKeys)
{
    // "QORVEX|EUR" is contained in "QORVEX|EURUSD", so a plain text search in the joined set would
    // take it for present and lose it. Only its second appearance is skipped.
    keys.addOnlykeys("QORVEX|EURUSD,QORVEX|EUR,QORVEX|EURUSD|1,QORVEX|EUR");
    EXPECT_EQ(keys.onlykeys, "QORVEX|EURUSD,QORVEX|EUR,QORVEX|EURUSD|1,");
}

struct SourceCase {
    const char* name;
    qint64 productTab;
    uint recordTab;
    uint mainTab;
    const char* expected;
};
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

class SubscriptionSources : public Subscription, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SubscriptionSources, TheRebuildReadsTheVisibleSources)
{
    LTPublicData& hub = LTPublicData::sharedData();
    hub.visibleOnlykeys_Fav = "QORVEX|EURUSD,QORVEX|GBPUSD,";
    hub.visibleOnlykeys = "QORVEX|AAPL,QORVEX|TSLA,";
    // Given without a trailing comma, unlike its neighbours; the rebuilt set must come out the
    // same either way.
    hub.visibleOnlykeys_3 = "QORVEX|UKOIL";
    auto product = std::make_shared<QuotationMO>();
    product->excode = "QORVEX";
    product->code = "XAUUSD";
    hub.selProductMO = product;
    // EURUSD is also a favourite, so when both sources are read it appears once, at its first
    // position.
    hub.onlykeys_hold = "QORVEX|BTCUSD,QORVEX|EURUSD,";
    hub.onlykeys_order = "QORVEX|USDJPY,";
    OnlykeyManager::quickOnlykeysSource = [] { return QStringLiteral("QORVEX|ETHUSD,QORVEX|USOIL"); };
    hub.showProductIdx = GetParam().productTab;
    hub.recordType = GetParam().recordTab;
    hub.mainTabType = GetParam().mainTab;
    sent();
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_EQ(keys.onlykeys, QString::fromLatin1(GetParam().expected));
    EXPECT_EQ(sent(), QString::fromLatin1(GetParam().expected));
}

// The expected texts fix the order: product list, the held-tab keys, the selected product, then
// records. Product tab 0 reads favourites, 2 all products, 1 neither. Record tab 0 adds positions,
// 1 orders, 2 and 4 nothing. Main tab 1 ignores all of these and takes the quick source alone.
INSTANTIATE_TEST_SUITE_P(Tabs, SubscriptionSources, ::testing::Values(
    SourceCase{"FavouritesAndPositions", 0, 0, 0,
               "QORVEX|EURUSD,QORVEX|GBPUSD,QORVEX|UKOIL,QORVEX|XAUUSD,QORVEX|BTCUSD,"},
    SourceCase{"AllProductsAndOrders", 2, 1, 0, "QORVEX|AAPL,QORVEX|TSLA,QORVEX|UKOIL,QORVEX|XAUUSD,QORVEX|USDJPY,"},
    SourceCase{"HeldTabAndHistory", 1, 2, 0, "QORVEX|UKOIL,QORVEX|XAUUSD,"},
    SourceCase{"QuickTabOnly", 0, 0, 1, "QORVEX|ETHUSD,QORVEX|USOIL,"},
    SourceCase{"StrategyTab", 0, 4, 2, "QORVEX|EURUSD,QORVEX|GBPUSD,QORVEX|UKOIL,QORVEX|XAUUSD,"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Subscription, AnUnchangedRebuildSendsNothingAndInsertAlwaysSends)
{
    LTPublicData::sharedData().visibleOnlykeys_Fav = "QORVEX|EURUSD,";
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_EQ(sent(), "QORVEX|EURUSD,");
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_EQ(sent(), "-");
    OnlykeyManager::insertRTC(QStringLiteral("QORVEX|EURUSD"));
    EXPECT_EQ(sent(), "QORVEX|EURUSD,");
    // insertRTC adds to the set and sends the whole of it, not just the new key. "bad" has no bar
    // and is left out.
    OnlykeyManager::insertRTC(QStringList{"QORVEX|GBPUSD", "bad"});
    EXPECT_EQ(sent(), "QORVEX|EURUSD,QORVEX|GBPUSD,");
}

TEST_F(Subscription, AnEmptyRebuiltSetIsNeverSent)
{
    OnlykeyManager::insertRTC(QStringLiteral("QORVEX|EURUSD"));
    sent();
    // No source is visible, so the rebuild drops the inserted key. The set becomes empty, but
    // nothing is sent, and the transport keeps its last request.
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    EXPECT_TRUE(keys.onlykeys.isEmpty());
    EXPECT_EQ(sent(), "-");
}

TEST_F(Subscription, TheDefaultKeysForceTheRebuiltSetOut)
{
    LTPublicData::sharedData().visibleOnlykeys_Fav = "QORVEX|XAUUSD,";
    OnlykeyManager::sendRTC_UpdateOnlykeys();
    sent();
    // An unchanged rebuild would be silent, but this call sends anyway. What goes out is the
    // rebuilt set, without the default keys.
    OnlykeyManager::sendRTC_Def();
    EXPECT_EQ(sent(), "QORVEX|XAUUSD,");
    // split keeps empty parts, so a trailing comma in the constant would be counted here.
    EXPECT_EQ(OnlykeyManager::kDefaultKeys.split(u',').size(), 7);
}

// The spread type is appended first and the buy-line mark second: EURUSD becomes "|3" and then
// "|3|1". The excluded BTCUSD gets no spread part but still takes the "|1".
TEST_F(Subscription, ZeroSpreadAndBuyLineRewriteKeys)
{
    auto spread = std::make_shared<ZeroSpreadMo>();
    spread->type = 3;
    spread->excludeCodes = "QORVEX|BTCUSD";
    LTPublicData::sharedData().zeroSpread = spread;
    keys.addOnlykeys("QORVEX|EURUSD,QORVEX|BTCUSD");
    EXPECT_EQ(keys.onlykeys, "QORVEX|EURUSD|3,QORVEX|BTCUSD,");
    // addOnlykeys adds to what is there, so the set is emptied before the second round.
    keys.onlykeys.clear();
    LTPublicData::sharedData().buyLineTyp = true;
    keys.addOnlykeys("QORVEX|EURUSD,QORVEX|BTCUSD");
    EXPECT_EQ(keys.onlykeys, "QORVEX|EURUSD|3|1,QORVEX|BTCUSD|1,");
}

TEST(SubscriptionText, KeysOfAText)
{
    const struct {
        const char* text;
        QStringList keys;
    } cases[] = {{"", {}}, {"QORVEX|EURUSD", {"QORVEX|EURUSD"}}, {"QORVEX|EURUSD,QORVEX|GBPUSD,", {"QORVEX|EURUSD", "QORVEX|GBPUSD"}}};
    for (const auto& c : cases) EXPECT_EQ(OnlykeyManager::onlykeysToArray(QString::fromLatin1(c.text)), c.keys) << c.text;
}

// ---------------------------------------------------------------- frame reassembly

TEST(FrameBuffer, SplitReadsCompleteTheirFramesAndMergedReadsGiveThemAll)
{
    QuoteFrameBuffer buffer;
    EXPECT_EQ(buffer.append("QORVEX,A,1,1,1,1,1,0,0,1,1$_QORVEX,B,2"), QList<QByteArray>{"QORVEX,A,1,1,1,1,1,0,0,1,1"});
    EXPECT_EQ(buffer.pending(), "QORVEX,B,2");
    // The read ends in the middle of the "$_" mark. A lone "$" must not close the frame; the "_"
    // that opens the next read does. In that read "$_$_" also yields an empty frame, which is
    // handed on, not skipped.
    EXPECT_EQ(buffer.append(",2,2,2,2,0,0,2,2$"), QList<QByteArray>{});
    EXPECT_EQ(buffer.append("_x$_$_"), QList<QByteArray>({"QORVEX,B,2,2,2,2,2,0,0,2,2", "x", ""}));
    EXPECT_TRUE(buffer.pending().isEmpty());
    // A character of several bytes cut between reads stays whole.
    const QByteArray text = QStringLiteral("{\"e\":\"€\"}$_").toUtf8();
    // The text before the euro sign takes 6 bytes, so 7 bytes end inside that three-byte
    // character. The buffer must join bytes and leave decoding until the frame is whole.
    // chopped(2) removes the "$_" mark.
    EXPECT_TRUE(buffer.append(text.left(7)).isEmpty());
    EXPECT_EQ(buffer.append(text.mid(7)), QList<QByteArray>{text.chopped(2)});
}

TEST(FrameBuffer, AFrameWithoutEndIsDroppedPastTheLimit)
{
    QuoteFrameBuffer buffer;
    const QByteArray chunk(64 * 1024, 'x');
    // Running while n <= kMaxFrame appends one chunk more than fits, so the total passes the limit
    // exactly once and one drop is counted.
    for (qsizetype n = 0; n <= QuoteFrameBuffer::kMaxFrame; n += chunk.size()) buffer.append(chunk);
    EXPECT_EQ(buffer.droppedFrames(), 1u);
    EXPECT_LT(buffer.pending().size(), QuoteFrameBuffer::kMaxFrame);
    // The dropped bytes must not end up in front of the next frame, which comes out whole.
    EXPECT_EQ(buffer.append("QORVEX,A$_tail"), QList<QByteArray>{"QORVEX,A"});
}

} // namespace
