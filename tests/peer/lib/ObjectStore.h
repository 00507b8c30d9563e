#pragma once
#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QString>

#include <memory>

class QHttpServerRequest;
class QHttpServerResponder;

// The S3-compatible object store that keeps the drawing files, and the token endpoint that hands
// out its temporary credentials. A PUT must carry an AWS Signature V4 made with credentials the
// token endpoint issued and that have not expired, the session token in X-Amz-Security-Token and
// the body's SHA-256 in X-Amz-Content-Sha256; a GET of the path-style address is public.
class ObjectStore final : public QObject {
    Q_OBJECT
public:
    explicit ObjectStore(const QString& region, QObject* parent = nullptr);

    // The token endpoint's reply: {"code": "0", "data": {"accessKeyId", "secretAccessKey", "sessionToken", "expiration"}}.
    QJsonObject issueCredentials();
    // Lifetime of credentials issued from now on (900 s unless changed).
    void setCredentialLifetime(int seconds) { m_lifetimeSeconds = seconds; }
    // Every credential issued so far counts as expired (the store answers 403 ExpiredToken).
    void expireAllCredentials();
    int issuedCount() const { return m_issuedCount; }

    // Answers the next `count` PUTs with 500 before checking them.
    void failNextPuts(int count) { m_failPuts = count; }
    // While on, GETs are held (with the body the object had when asked for) until released.
    void setHoldGets(bool hold) { m_holdGets = hold; }
    int heldGetCount() const { return int(m_heldGets.size()); }
    // Answers every held GET, in arrival order.
    void releaseHeldGets();
    // Stores bytes without a request (the broker's own files).
    void putDirect(const QString& bucket, const QString& key, const QByteArray& bytes) { m_objects.insert(bucket + u'/' + key, bytes); }

    struct Attempt {
        QString method;
        QString path;
        int status = 0;
        QString errorCode;     // the S3 error code of a refusal, empty when accepted
    };
    const QList<Attempt>& attempts() const { return m_attempts; }
    // The bytes stored under "<bucket>/<key>"; null when nothing is.
    QByteArray object(const QString& bucket, const QString& key) const;
    bool hasObject(const QString& bucket, const QString& key) const { return m_objects.contains(bucket + u'/' + key); }
    int objectCount() const { return int(m_objects.size()); }

    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

private:
    struct Issued {
        QString secretAccessKey;
        QString sessionToken;
        qint64 expiresMs = 0;
    };
    // The S3 error code for a refused PUT; empty when its signature and credentials hold.
    QString checkSignature(const QHttpServerRequest& request) const;

    QString m_region;
    QHash<QString, Issued> m_issued;     // access key id -> credentials
    QHash<QString, QByteArray> m_objects; // "bucket/key" -> bytes
    QList<Attempt> m_attempts;
    int m_lifetimeSeconds = 900;
    int m_issuedCount = 0;
    int m_failPuts = 0;
    bool m_holdGets = false;
    struct HeldGet {
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;   // the client may close the connection before the answer
        QByteArray body;
        bool found = false;
    };
    QList<HeldGet> m_heldGets;
};
