#include "model/LTUser.h"

#include "foundation/NSUserDefaults_LT.h"
#include "net/RequestCenter.h"
#include "net/WQSocketPushServer.h"
#include "platform/SecretStore.h"

namespace {
const QString kTradeTokenService = QStringLiteral("tradeToken");
const QString kQuoteKey = QStringLiteral("kKey");
const QString kPushKey = QStringLiteral("kPushKey");

void storeSecretText(const QString& service, const QString& value)
{
    if (value.isEmpty()) SecretStore::shared().removeSecret(service);
    else SecretStore::shared().setSecret(service, value.toUtf8());
}

// A credential kept under the same name in the secret store; one left in the defaults store by an
// earlier version is moved there, once, and removed from the defaults.
QString secretText(const QString& service)
{
    const QVariant old = NSUserDefaults_LT::lt_objFoKey(service);
    if (old.isValid()) {
        const QString text = old.toString();
        if (!text.isEmpty() && !SecretStore::shared().secret(service)) storeSecretText(service, text);
        NSUserDefaults_LT::lt_removeObjFoKey(service);
    }
    const auto secret = SecretStore::shared().secret(service);
    return secret ? QString::fromUtf8(*secret) : QString();
}
} // namespace

QString LTUser::quoteKey() { return secretText(kQuoteKey); }
void LTUser::setQuoteKey(const QString& key)
{
    storeSecretText(kQuoteKey, key);
    NSUserDefaults_LT::lt_removeObjFoKey(kQuoteKey);
}

QString LTUser::pushKey() { return secretText(kPushKey); }
void LTUser::setPushKey(const QString& key)
{
    storeSecretText(kPushKey, key);
    NSUserDefaults_LT::lt_removeObjFoKey(kPushKey);
}

QStringList LTUser::secretServices() { return {kTradeTokenService, kQuoteKey, kPushKey}; }

QString LTUser::tradeToken()
{
    const auto secret = SecretStore::shared().secret(kTradeTokenService);
    return secret ? QString::fromUtf8(*secret) : QString();
}

void LTUser::setTradeToken(const QString& token)
{
    storeSecretText(kTradeTokenService, token);
}

void LTUser::reqStartup() { reqStartupIsLogin(); }

void LTUser::reqStartupIsLogin()
{
    RequestCenter::reqStartup([](const LTResponse& r) {
        if (r.success()) applyStartupReply(r.resDict());
    });
    // The push channel connects at once with what the previous start-up stored.
    WQSocketPushServer::connectSocket();
}
