#pragma once
#include <QObject>
#include <QString>

#include <functional>

class OSSCredentialProvider;

// An S3-compatible object-store client: path-style PUT signed with AWS Signature V4 under temporary
// credentials, and the object's public (unsigned) address.
class OSSClient final : public QObject {
    Q_OBJECT
public:
    struct Configuration {
        int maxRetryCount = 3;
        double timeoutIntervalForRequest = 30;
        double timeoutIntervalForResource = 24 * 60 * 60;
    };
    // Empty error text: the object was stored.
    using PutBlock = std::function<void(const QString& error)>;

    OSSClient(const QString& endpoint, const QString& region, OSSCredentialProvider* provider,
              const Configuration& configuration, QObject* parent = nullptr);

    // Puts the bytes under the key; retries failed attempts up to the configured count, fetching
    // credentials again after the store refuses them. The block runs once, on the main thread.
    void putObject(const QString& bucket, const QString& objectKey, const QByteArray& bytes, PutBlock done);
    // "<endpoint>/<bucket>/<key>".
    QString presignPublicURLWithBucketName(const QString& bucket, const QString& objectKey) const;

    const Configuration& configuration() const { return m_configuration; }
    OSSCredentialProvider* credentialProvider() const { return m_provider; }

private:
    struct Put;
    void attempt(std::shared_ptr<Put> put);
    void retryOrFail(std::shared_ptr<Put> put, const QString& error);

    QString m_endpoint;
    QString m_region;
    OSSCredentialProvider* m_provider;
    Configuration m_configuration;
};
