#include "net/LTSocketConfig.h"

#include "foundation/NSUserDefaults_LT.h"
#include "platform/SecretStore.h"

namespace {
const QString kHostKey = QStringLiteral("kSocketHostKey");
const QString kPortKey = QStringLiteral("kSocketPortKey");
const QString kTokenKey = QStringLiteral("kSocketTokenKey");
} // namespace

void LTSocketConfig::setHost(const QString& host) { NSUserDefaults_LT::lt_setObj(host, kHostKey); }

QString LTSocketConfig::getHost() { return NSUserDefaults_LT::lt_stringFoKey(kHostKey); }

void LTSocketConfig::setPort(int port) { NSUserDefaults_LT::lt_setObj(port, kPortKey); }

int LTSocketConfig::getPort() { return NSUserDefaults_LT::lt_objFoKey(kPortKey).toInt(); }

void LTSocketConfig::setToken(const QString& token)
{
    if (token.isEmpty()) SecretStore::shared().removeSecret(kTokenKey);
    else SecretStore::shared().setSecret(kTokenKey, token.toUtf8());
}

QStringList LTSocketConfig::secretServices() { return {kTokenKey}; }

QString LTSocketConfig::getToken()
{
    const auto secret = SecretStore::shared().secret(kTokenKey);
    return secret ? QString::fromUtf8(*secret) : QString();
}
