#pragma once
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Temporary object-store credentials. Never logged.
struct OSSCredentials {
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;
    qint64 expirationMs = 0;    // milliseconds since 1970
};

// Fetches temporary credentials from the broker's token endpoint and keeps them until shortly before
// they expire (or until the store refuses them); callers that ask during a fetch share its result.
class OSSCredentialProvider final : public QObject {
    Q_OBJECT
public:
    using Block = std::function<void(const std::optional<OSSCredentials>&)>;

    // Credentials are fetched again this long before they expire.
    static constexpr qint64 kRefreshMarginMs = 60 * 1000;

    OSSCredentialProvider(const QString& tokenUrl, double timeoutSeconds, QObject* parent = nullptr);

    // Calls back (always later, on the main thread) with usable credentials, or nothing when none could be had.
    void credentials(Block block);
    // Forgets the held credentials, so the next request fetches new ones (the store refused them).
    void invalidate();

    // The credentials of a token-endpoint reply: its "data" object or the reply itself with the four members.
    static std::optional<OSSCredentials> parseReply(const QByteArray& body);

private:
    void fetch();
    void finish(const std::optional<OSSCredentials>& result);

    QString m_tokenUrl;
    double m_timeout;
    std::optional<OSSCredentials> m_held;
    std::vector<Block> m_waiting;
    bool m_fetching = false;
};
