#pragma once
#include "support/NetFixture.h"

#include "support/TestSupport.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

class QuotationMO;

// Puts the quote feeds, the push channel and the subscription back as at a fresh start.
void resetFeeds();

// A logged-in user (known to the broker's real-time servers), the manual clock, fresh quote-feed
// singletons, and the quotes the client delivers through NFCK_SocketUpdateQuotations.
class QuoteFeedTest : public NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the broker again with other options and points the client at it.
    void restartPeer(const PeerOptions& options);

    QVariantMap tcpEntry() const;
    QVariantMap wsEntry() const;
    static void useTransports(const QVariantList& entries);

    // Runs the loop until the condition holds (real sockets deliver while it waits).
    static bool waitFor(const std::function<bool()>& cond, int timeoutMs = 10000);
    int count(const QString& notification) const;
    // Every delivered record equals the line the broker sent under its sequence number.
    void expectDeliveredMatchSentLines();

    static inline const QString kUser = QStringLiteral("u7001");
    static inline const QString kTradeToken = QStringLiteral("tt-7001-secret");

    QObject m_owner;
    QList<std::shared_ptr<QuotationMO>> delivered;
};
