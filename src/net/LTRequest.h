#pragma once
#include "net/LTResponse.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantMap>

// Every call to the broker's API: default parameters, the parameters as pretty-printed JSON
// enciphered into "data", the MD5 "sign" over "data=<data>&timestamp=<t>", sent over verified HTTPS;
// and a plain path for outside services (no defaults, no cipher, no signature). Each completion is
// called exactly once, on the main thread, also when nothing could be sent. The reply to an API
// request sent while a user was logged in completes as refused ("-90001") once that session has
// ended (a logout, another login), whatever the server answered.
class LTRequest final {
public:
    static constexpr double kDefaultTimeout = 10.0;

    // The enveloped POST of every API wrapper; basePost is the same request.
    static void baseAuthPost(const QString& url, const QVariantMap& parameters, LTResponseBlock finish);
    static void basePost(const QString& url, const QVariantMap& parameters, LTResponseBlock finish);
    // The enveloped GET: {"t", "data", "sign"} in the query string.
    static void baseAuthGet(const QString& url, const QVariantMap& parameters, LTResponseBlock finish);
    static void baseGet(const QString& url, const QVariantMap& parameters, LTResponseBlock finish);
    static void baseGet(const QString& url, double timeout, const QVariantMap& parameters, LTResponseBlock finish);
    static void baseGet(const QString& url, const QVariantMap& parameters, const QString& cookie, int encryptType,
                        LTResponseBlock finish);
    static void basePost(const QString& url, const QVariantMap& parameters, const QString& cookie, int encryptType,
                         LTResponseBlock finish);
    static void baseReq(const QString& url, const QVariantMap& parameters, bool isPost, const QString& cookie,
                        bool responseHeads, int encryptType, LTResponseBlock finish);
    // The core: `cookie` may be null (no header); `responseHeads` copies the reply's header fields
    // (GET only); every request is enciphered whatever `encryptType`; `imagePath` is not sent.
    static void baseReq(const QString& url, const QVariantMap& parameters, double timeoutInterval, bool isPost,
                        const QString& cookie, bool responseHeads, const QString& imagePath, int encryptType,
                        LTResponseBlock finish);
    static void baseAuth(const QString& url, const QVariantMap& parameters, const QString& imagePath, LTResponseBlock finish);

    // The plain path: GET with the parameters in the query, POST as a multipart form; 10 s.
    static void baseOtherGet(const QString& url, LTResponseBlock finish);
    static void baseOtherReq(const QString& url, const QVariantMap& parameters, bool isPost, LTResponseBlock finish);

    // Adds the default parameters in place; they replace the caller's keys of the same name
    // ("uuid" and "tradeToken" only when there is a value to put in).
    static void addDefaultParameters(QVariantMap& parameters);
    // The parameters as the envelope {"t", "data", "sign"}; empty when it cannot be enciphered or signed.
    static QVariantMap addAuth(const QVariantMap& parameters);
    // The enciphered text as the envelope, signed with the current time; empty when it cannot be signed.
    static QVariantMap addSign(const QString& data);
    // The parameters' envelope as the POST body, compact JSON; empty when it cannot be enciphered or signed.
    static QByteArray envelopeBody(const QVariantMap& parameters);

    // The digest behind "sign" over "data=<data>&timestamp=<t>": 32 lower-case hexadecimal digits,
    // OpenSSL's MD5 unless replaced; an empty text where the library offers no MD5 (FIPS mode). A
    // request that cannot be signed is not sent: it completes with kErrorUnknown (-1) and a message
    // that says so. nullptr puts OpenSSL's MD5 back.
    using SignatureDigest = QByteArray (*)(QByteArrayView data, QByteArrayView t);
    static void setSignatureDigest(SignatureDigest digest);

    // A time-out of 0 or less is the default 10 s.
    static double effectiveTimeout(double timeout) { return timeout > 0 ? timeout : kDefaultTimeout; }
    // True while the reachability monitor has reported no network; nothing is sent then.
    static bool isOffline();
    // Completes with the guard refusal "-90001" on the next turn of the main loop (wrappers whose
    // login guard or required text fails).
    static void refuse(LTResponseBlock finish);

private:
    LTRequest() = delete;
};
