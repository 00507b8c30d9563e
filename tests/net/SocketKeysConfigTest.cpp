// The stored quote server (host, port, token) and the quote keys a main-window tab needs.
#include "foundation/NSUserDefaults_LT.h"
#include "net/LTSocketConfig.h"
#include "net/SocketCodeManager.h"
#include "platform/SecretStore.h"

#include <gtest/gtest.h>

namespace {

TEST(SocketConfig, KeepsHostAndPortAsDefaultsAndTheTokenAsASecret)
{
    EXPECT_TRUE(LTSocketConfig::getHost().isEmpty());
    EXPECT_EQ(LTSocketConfig::getPort(), 0);
    LTSocketConfig::setHost(QStringLiteral("quotes.example.net"));
    LTSocketConfig::setPort(8443);
    LTSocketConfig::setToken(QStringLiteral("t-123"));
    EXPECT_EQ(LTSocketConfig::getHost(), QStringLiteral("quotes.example.net"));
    EXPECT_EQ(LTSocketConfig::getPort(), 8443);
    EXPECT_EQ(LTSocketConfig::getToken(), QStringLiteral("t-123"));
    EXPECT_EQ(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kSocketPortKey")).toInt(), 8443);
    EXPECT_FALSE(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("kSocketTokenKey")).isValid()) << "no token in the defaults file";
    EXPECT_TRUE(SecretStore::shared().secret(QStringLiteral("kSocketTokenKey")).has_value());
    LTSocketConfig::setToken(QString());
    EXPECT_TRUE(LTSocketConfig::getToken().isEmpty());
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("kSocketHostKey"));
    NSUserDefaults_LT::lt_removeObjFoKey(QStringLiteral("kSocketPortKey"));
}

TEST(SocketCodes, EachTabGetsItsOwnKeys)
{
    SocketCodeManager& m = SocketCodeManager::sharedSocketCodeManager();
    m.productOnlyKeys = QStringLiteral("FX|EURUSD,");
    m.onlyChartOnlyKey = QStringLiteral("FX|XAUUSD,");
    m.mulChartOnlyKeys = QString();
    m.marketOnlyKey = QStringLiteral("FX|GBPUSD,");
    m.limitOnlyKey = QString();
    m.holdOnlyKeys = QStringLiteral("FX|USDJPY,");
    m.guadanOnlyKeys = QStringLiteral("FX|AUDUSD,");
    m.quickProductOnlyKeys = QStringLiteral("FX|NZDUSD,");
    const QString trading = QStringLiteral("FX|EURUSD,FX|XAUUSD,FX|GBPUSD,FX|USDJPY,FX|AUDUSD,");
    const std::pair<int, QString> cases[] = {{0, trading}, {2, trading}, {1, QStringLiteral("FX|NZDUSD,")}, {3, QString()}, {-1, QString()}};
    for (const auto& [tab, keys] : cases) EXPECT_EQ(m.codeWithTabIdx(tab), keys) << tab;
    for (QString* text : {&m.productOnlyKeys, &m.onlyChartOnlyKey, &m.marketOnlyKey, &m.holdOnlyKeys, &m.guadanOnlyKeys,
                          &m.quickProductOnlyKeys})
        text->clear();
}

} // namespace
