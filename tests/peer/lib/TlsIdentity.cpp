#include "TlsIdentity.h"

#include <QSslEllipticCurve>

#include <QSaveFile>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>

namespace {

using PKey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;

constexpr long kValidBeforeNow = 60L * 60;              // clocks of the two sides may differ a little
constexpr long kValidity = 30L * 24 * 60 * 60;

PKey newP256Key() { return PKey(EVP_EC_gen("P-256"), &EVP_PKEY_free); }

bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

bool setRandomSerial(X509* cert)
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
    bytes[0] &= 0x7f;   // positive
    bytes[0] |= 0x01;   // and not zero
    std::unique_ptr<BIGNUM, decltype(&BN_free)> bn(BN_bin2bn(bytes, sizeof bytes, nullptr), &BN_free);
    return bn && BN_to_ASN1_INTEGER(bn.get(), X509_get_serialNumber(cert)) != nullptr;
}

// A certificate for key with the given subject, signed by issuerKey; issuer null means self-signed.
Cert makeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCa)
{
    Cert cert(X509_new(), &X509_free);
    if (!cert || X509_set_version(cert.get(), 2) != 1 || !setRandomSerial(cert.get())) return Cert(nullptr, &X509_free);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -kValidBeforeNow);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidity);
    X509_set_pubkey(cert.get(), key);

    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Qorvex Vantro test peer"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509* issuerCert = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuerCert));

    bool ok = addExtension(cert.get(), issuerCert, NID_subject_key_identifier, "hash")
              && addExtension(cert.get(), issuerCert, NID_authority_key_identifier, "keyid:always");
    if (isCa) {
        ok = ok && addExtension(cert.get(), issuerCert, NID_basic_constraints, "critical,CA:TRUE,pathlen:0")
             && addExtension(cert.get(), issuerCert, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        ok = ok && addExtension(cert.get(), issuerCert, NID_basic_constraints, "critical,CA:FALSE")
             && addExtension(cert.get(), issuerCert, NID_key_usage, "critical,digitalSignature,keyEncipherment")
             && addExtension(cert.get(), issuerCert, NID_ext_key_usage, "serverAuth")
             && addExtension(cert.get(), issuerCert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost,DNS:untrusted.localhost");
    }
    if (!ok || X509_sign(cert.get(), issuerKey, EVP_sha256()) <= 0) return Cert(nullptr, &X509_free);
    return cert;
}

QByteArray certificatePem(X509* cert)
{
    Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(n));
}

QByteArray privateKeyPem(EVP_PKEY* key)
{
    Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long n = BIO_get_mem_data(bio.get(), &data);
    return QByteArray(data, int(n));
}

// The kept keys are not enciphered: an enciphered one is refused, never asked a passphrase for.
int noPassword(char*, int, int, void*) { return 0; }

} // namespace

bool TlsIdentity::generate()
{
    PKey caKey = newP256Key();
    PKey serverKey = newP256Key();
    if (!caKey || !serverKey) {
        m_error = QStringLiteral("cannot generate EC P-256 keys");
        return false;
    }
    Cert ca = makeCertificate(caKey.get(), "Qorvex Vantro test CA", nullptr, caKey.get(), true);
    if (!ca) {
        m_error = QStringLiteral("cannot make the CA certificate");
        return false;
    }
    Cert server = makeCertificate(serverKey.get(), "localhost", ca.get(), caKey.get(), false);
    if (!server) {
        m_error = QStringLiteral("cannot make the server certificate");
        return false;
    }
    return take(certificatePem(ca.get()), privateKeyPem(caKey.get()), certificatePem(server.get()), privateKeyPem(serverKey.get()));
}

bool TlsIdentity::take(const QByteArray& caPem, const QByteArray& caKeyPem, const QByteArray& serverPem, const QByteArray& serverKeyPem)
{
    m_ca = QSslCertificate(caPem, QSsl::Pem);
    m_server = QSslCertificate(serverPem, QSsl::Pem);
    m_caKeyPem = caKeyPem;
    m_serverKeyPem = serverKeyPem;
    m_serverKey = QSslKey(m_serverKeyPem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (m_ca.isNull() || m_server.isNull() || m_serverKey.isNull()) {
        m_error = QStringLiteral("Qt cannot read the certificates");
        return false;
    }
    return true;
}

QByteArray TlsIdentity::privatePem() const { return m_ca.toPem() + m_caKeyPem + m_server.toPem() + m_serverKeyPem; }

bool TlsIdentity::load(const QByteArray& pem)
{
    // What a refused content leaves in libcrypto's error queue is not left for the TLS connections.
    struct ClearErrors {
        ~ClearErrors() { ERR_clear_error(); }
    } clearErrors;
    Bio bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    if (!bio) {
        m_error = QStringLiteral("cannot read the kept certificates");
        return false;
    }
    // In the order privatePem writes them.
    Cert ca(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr), &X509_free);
    PKey caKey(ca ? PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassword, nullptr) : nullptr, &EVP_PKEY_free);
    Cert server(caKey ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    PKey serverKey(server ? PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassword, nullptr) : nullptr, &EVP_PKEY_free);
    if (!serverKey) {
        m_error = QStringLiteral("the kept certificates are not two certificates with their keys");
        return false;
    }
    if (X509_check_private_key(ca.get(), caKey.get()) != 1 || X509_check_private_key(server.get(), serverKey.get()) != 1) {
        m_error = QStringLiteral("a kept key does not belong to its certificate");
        return false;
    }
    if (X509_check_ca(ca.get()) == 0 || X509_verify(server.get(), caKey.get()) != 1) {
        m_error = QStringLiteral("the kept server certificate is not signed by the kept CA");
        return false;
    }
    // Valid now, and for a day more: a broker of a long run does not start on one about to expire.
    time_t inADay = time(nullptr) + 24 * 60 * 60;
    for (X509* cert : {ca.get(), server.get()}) {
        if (X509_cmp_current_time(X509_get0_notBefore(cert)) >= 0 || X509_cmp_time(X509_get0_notAfter(cert), &inADay) <= 0) {
            m_error = QStringLiteral("the kept certificates are not valid for a day more");
            return false;
        }
    }
    return take(certificatePem(ca.get()), privateKeyPem(caKey.get()), certificatePem(server.get()), privateKeyPem(serverKey.get()));
}

bool TlsIdentity::writeCaPem(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(m_ca.toPem());
    return f.commit();
}

QSslConfiguration TlsIdentity::serverConfiguration() const
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificateChain({m_server, m_ca});
    conf.setPrivateKey(m_serverKey);
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);   // no client certificates
    conf.setProtocol(QSsl::TlsV1_2OrLater);
    // The key exchange on X25519 or P-256, the groups clients offer their key shares for: left to
    // itself the server picks P-384, whose keys cost some twenty times as much, and first asks the
    // client for a second key share. Every test that starts the broker makes dozens of handshakes.
    QList<QSslEllipticCurve> curves;
    for (const char* name : {"X25519", "prime256v1"})
        if (const QSslEllipticCurve curve = QSslEllipticCurve::fromShortName(QLatin1String(name)); curve.isValid()) curves.append(curve);
    if (!curves.isEmpty()) conf.setEllipticCurves(curves);
    return conf;
}
