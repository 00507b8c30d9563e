#pragma once
#include "ApiCall.h"
#include "ApiReply.h"
#include "PeerKeys.h"
#include "RecordedRequest.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpSocket>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QHttpServerRequest;
class QHttpServerResponder;

using ApiHandler = std::function<ApiReply(const ApiCall&)>;
// The answer to a call whose session the broker does not hold, or nothing to let the call through.
using SessionGate = std::function<std::optional<ApiReply>(const ApiCall&)>;

// The broker's API: reads the enciphered and signed request envelope (POST body or GET query
// {"t", "data", "sign"}), checks the signature, deciphers the parameters, hands them to the
// handler of the path and answers {"data": Base64 of the enciphered reply envelope}.
// A refused envelope or an unknown path gets an enciphered error envelope; every request is
// recorded for tests.
class ApiServer final : public QObject {
    Q_OBJECT
public:
    // Error codes of refused requests.
    static inline const QString kMalformedEnvelope = QStringLiteral("9001");   // no {"t", "data", "sign"} texts
    static inline const QString kBadSign = QStringLiteral("9002");
    static inline const QString kBadData = QStringLiteral("9003");            // not Base64, not decipherable, not a JSON object
    static inline const QString kUnknownPath = QStringLiteral("9004");

    explicit ApiServer(const PeerKeys& keys, QObject* parent = nullptr);
    ~ApiServer() override;

    // Adds the handler of an endpoint path ("api/startup/init"); replaces an earlier one.
    void route(const QString& path, ApiHandler handler);
    void removeRoute(const QString& path);
    // A path in front of every endpoint ("gw/"), as an API base URL with a path of its own puts
    // there; it is taken off before routing. Empty by default.
    void setBasePath(const QString& basePath) { m_basePath = basePath; }
    bool hasRoute(const QString& path) const { return m_routes.contains(path); }

    // The endpoints that act for the logged-in user ask the gate first (EndpointRules' LoggedIn
    // routes and the few that check the user themselves); without a gate every call goes through.
    void setSessionGate(SessionGate gate) { m_sessionGate = std::move(gate); }
    std::optional<ApiReply> lostSession(const ApiCall& call) const
    {
        return m_sessionGate ? m_sessionGate(call) : std::nullopt;
    }

    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

    // The reply body for an envelope, as the server sends it.
    QByteArray encipherReply(const QJsonObject& envelope) const;

    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

    // Requests answered with ApiReply::held() and not yet answered or dropped.
    int heldCount() const;
    // Answers the held request with that index (counted in the order they came, from 0) with the
    // reply's envelope, so a test decides the order replies arrive in; false when there is none.
    bool answerHeld(int index, const ApiReply& reply);
    // Drops the held requests without answering them.
    void dropHeld();
    // Requests to the path are answered by their route as usual, but the answer is kept and held
    // (counted with the others) until releaseHeld, so a test sends replies in an order of its choosing.
    void holdPath(const QString& path, bool hold);
    // Sends the kept answer of the held request with that index; false when there is none.
    bool releaseHeld(int index);

signals:
    void requestRecorded(const RecordedRequest& request);

private:
    ApiReply dispatch(const QHttpServerRequest& request, RecordedRequest& record);
    void refuse(RecordedRequest& record, const QString& code, const char* reason);

    PeerKeys m_keys;
    QString m_basePath;
    QHash<QString, ApiHandler> m_routes;
    SessionGate m_sessionGate;
    QList<RecordedRequest> m_requests;
    void keepHeld(QHttpServerResponder& responder, std::optional<ApiReply> reply);
    void forgetHeld(size_t index);

    std::vector<std::unique_ptr<QHttpServerResponder>> m_held;
    std::vector<QPointer<QTcpSocket>> m_heldSockets;      // parallel to m_held: the connection to answer on
    std::vector<std::optional<ApiReply>> m_heldReplies;   // parallel to m_held: the kept answer, if any
    QSet<QString> m_holdPaths;
};
