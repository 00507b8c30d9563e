#include "model/LTUser.h"

#include "net/RequestCenter.h"
#include "net/WQSocketPushServer.h"
#include "platform/SecretStore.h"

namespace {
const QString kTradeTokenService = QStringLiteral("tradeToken");
} // namespace

QString LTUser::tradeToken()
{
    const auto secret = SecretStore::shared().secret(kTradeTokenService);
    return secret ? QString::fromUtf8(*secret) : QString();
}

void LTUser::setTradeToken(const QString& token)
{
    if (token.isEmpty()) SecretStore::shared().removeSecret(kTradeTokenService);
    else SecretStore::shared().setSecret(kTradeTokenService, token.toUtf8());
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
