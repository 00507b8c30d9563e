/*
 * Hands out temporary credentials from a held set, or fetches a new one when that set is missing
 * or close to expiry. credentials() queues its callers and starts at most one fetch at a time;
 * finish() stores the outcome and answers everyone waiting. A failed fetch leaves nothing held, so
 * the next request tries again. m_fetching and m_waiting tie these steps together, so every path
 * out of fetch() has to end in finish() while the provider lives.
 */
#include "shell/OSSCredentialProvider.h"

#include "net/LTHttpSession.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {
Q_LOGGING_CATEGORY(lcCred, "qv.shell.oss")
} // namespace

OSSCredentialProvider::OSSCredentialProvider(const QString& tokenUrl, double timeoutSeconds, QObject* parent)
    : QObject(parent), m_tokenUrl(tokenUrl), m_timeout(timeoutSeconds)
{
}

std::optional<OSSCredentials> OSSCredentialProvider::parseReply(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (!doc.isObject()) return std::nullopt;
    QJsonObject o = doc.object();
    // One level of "data" wrapping is removed if present; otherwise the members are read from the
    // reply itself.
    if (o.value(u"data").isObject()) o = o.value(u"data").toObject();
    OSSCredentials c;
    c.accessKeyId = o.value(u"accessKeyId").toString();
    c.secretAccessKey = o.value(u"secretAccessKey").toString();
    c.sessionToken = o.value(u"sessionToken").toString();
    const QDateTime expiration = QDateTime::fromString(o.value(u"expiration").toString(), Qt::ISODateWithMs);
    // A reply counts as none unless it is complete: without a readable expiry there would be no
    // telling when to fetch again.
    if (c.accessKeyId.isEmpty() || c.secretAccessKey.isEmpty() || c.sessionToken.isEmpty() || !expiration.isValid())
        return std::nullopt;
    c.expirationMs = expiration.toMSecsSinceEpoch();
    return c;
}

void OSSCredentialProvider::credentials(Block block)
{
    // A set that expires at 12:00:00 is reused until just before 11:59:00, which leaves a minute
    // for the request it signs.
    if (m_held && Clock::nowMs() < m_held->expirationMs - kRefreshMarginMs) {
        // Queued so that the block does not run inside the caller's own call. It carries a copy,
        // so an invalidate() before delivery does not affect it.
        MainQueue::async(this, [block = std::move(block), held = *m_held] { block(held); });
        return;
    }
    m_held.reset();
    m_waiting.push_back(std::move(block));
    if (!m_fetching) fetch();
}

// A fetch already under way is not cancelled, and its result is still stored when it arrives.
void OSSCredentialProvider::invalidate() { m_held.reset(); }

void OSSCredentialProvider::fetch()
{
    const auto url = LTHttpSession::webUrl(m_tokenUrl);
    // Set before the address check because the failure path ends in finish() too; callers arriving
    // before then join the queue.
    m_fetching = true;
    if (!url) {
        qCWarning(lcCred) << "the token endpoint is not an http address";
        MainQueue::async(this, [this] { finish(std::nullopt); });
        return;
    }
    QNetworkRequest request = LTHttpSession::request(*url);
    // A reply from a cache could hold credentials that have already expired.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QPointer<OSSCredentialProvider> self(this);
    LTHttpSession::watch(LTHttpSession::manager().get(request), m_timeout, [self](const LTHttpResult& r) {
        if (!self) return;
        std::optional<OSSCredentials> got;
        if (r.errorCode == 0) got = parseReply(r.body);
        if (!got) qCWarning(lcCred) << "no credentials from the token endpoint, error" << r.errorCode << "status" << r.status;
        self->finish(got);
    });
}

void OSSCredentialProvider::finish(const std::optional<OSSCredentials>& result)
{
    // The flag is cleared and the queue swapped out before any block runs, because a block may
    // call credentials() again, which can add to m_waiting and start a new fetch.
    m_fetching = false;
    m_held = result;
    std::vector<Block> waiting;
    waiting.swap(m_waiting);
    for (auto& block : waiting) block(result);
}
