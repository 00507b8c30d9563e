#pragma once
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

// A certificate authority of the broker's own and one server certificate it signed, made at start with
// libcrypto's X509 API: EC P-256 keys, SHA-256 signatures, valid from an hour ago for 30 days,
// the server's subjectAltName IP:127.0.0.1, DNS:localhost and DNS:untrusted.localhost (a loopback name that
// no deployment trusts, for pages of an outside site). Every TLS listener of the peer
// serves the server certificate.
class TlsIdentity final {
public:
    // Generates the pair; false (and errorString) when libcrypto refuses.
    bool generate();
    // Both certificates with their keys as PEM, the content of a private file, so a broker started
    // again serves the same ones; and such a content read back: false (and errorString) for one
    // that is not a CA with a server certificate it signed and their keys, or that is not valid
    // for a day more.
    QByteArray privatePem() const;
    bool load(const QByteArray& pem);

    const QSslCertificate& caCertificate() const { return m_ca; }
    const QSslCertificate& serverCertificate() const { return m_server; }
    QByteArray caPem() const { return m_ca.toPem(); }

    // Writes the CA certificate as PEM (readable by everyone: it is public).
    bool writeCaPem(const QString& path) const;

    // The configuration of a TLS listener: the server certificate, its chain and key.
    QSslConfiguration serverConfiguration() const;

    QString errorString() const { return m_error; }

private:
    bool take(const QByteArray& caPem, const QByteArray& caKeyPem, const QByteArray& serverPem, const QByteArray& serverKeyPem);

    QSslCertificate m_ca;
    QSslCertificate m_server;
    QSslKey m_serverKey;
    QByteArray m_caKeyPem;
    QByteArray m_serverKeyPem;
    QString m_error;
};
