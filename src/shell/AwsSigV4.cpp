/*
 * Builds the Authorization value for a request in a chain of pure functions without shared state.
 * authorization() runs it: canonicalRequest() puts the request into one fixed text form,
 * stringToSign() hashes that together with date and scope, and signature() signs the result with a
 * key derived from the secret. The same amzDate, region and service must go through every step,
 * because the receiver repeats the calculation and a single differing byte changes the signature.
 */
#include "shell/AwsSigV4.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QUrl>

#include <algorithm>

namespace {

const QByteArray kAlgorithm = QByteArrayLiteral("AWS4-HMAC-SHA256");

QByteArray hmac(const QByteArray& key, const QByteArray& message)
{
    // Qt takes the message first and the key second, the reverse of this helper's order.
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

QByteArray scope(const QByteArray& amzDate, const QString& region, const QString& service)
{
    // For "20150830T123600Z", "us-east-1" and "s3" this gives
    // "20150830/us-east-1/s3/aws4_request".
    return amzDate.left(8) + '/' + region.toUtf8() + '/' + service.toUtf8() + QByteArrayLiteral("/aws4_request");
}

// Header names in lower case, values with outer spaces cut and inner runs of spaces made one, sorted by name.
QList<QPair<QByteArray, QByteArray>> canonicalHeaders(const AwsSigV4::Request& request)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const auto& [name, value] : request.headers) headers.append({name.toLower(), value.simplified()});
    std::sort(headers.begin(), headers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return headers;
}

} // namespace

QByteArray AwsSigV4::uriEncode(const QString& text, bool keepSlash)
{
    // With keepSlash "a/b c" becomes "a/b%20c", without it "a%2Fb%20c".
    return QUrl::toPercentEncoding(text, keepSlash ? QByteArrayLiteral("/") : QByteArray());
}

QByteArray AwsSigV4::sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray AwsSigV4::amzDate(const QDateTime& time)
{
    // The quoted T and Z are literal letters, so the time has to be turned into UTC first: 14:36
    // at UTC+2 is written as T123600Z.
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

QByteArray AwsSigV4::signedHeaders(const Request& request)
{
    QByteArrayList names;
    // Takes its names from canonicalHeaders(), as canonicalRequest() does, so the list and the
    // header block agree in order and case.
    for (const auto& h : canonicalHeaders(request)) names << h.first;
    return names.join(';');
}

QByteArray AwsSigV4::canonicalRequest(const Request& request)
{
    QList<QPair<QByteArray, QByteArray>> query;
    for (const auto& [name, value] : request.query) query.append({uriEncode(name, false), uriEncode(value, false)});
    // Sorted after encoding, since the order is defined on the encoded names: b=2 and a="x y"
    // become "a=x%20y&b=2".
    std::sort(query.begin(), query.end());
    QByteArrayList queryParts;
    for (const auto& [name, value] : query) queryParts << name + '=' + value;

    QByteArray headerBlock;
    for (const auto& [name, value] : canonicalHeaders(request)) headerBlock += name + ':' + value + '\n';

    const QString path = request.path.isEmpty() ? QStringLiteral("/") : request.path;
    // Each header line already ends in a line feed, so the extra one makes the required blank
    // line. The path must come in decoded, or its "%" would be encoded again as "%25".
    return request.method + '\n' + uriEncode(path, true) + '\n' + queryParts.join('&') + '\n' + headerBlock + '\n'
           + signedHeaders(request) + '\n' + request.payloadHash;
}

QByteArray AwsSigV4::stringToSign(const QByteArray& canonicalRequest, const QByteArray& amzDate, const QString& region,
                                  const QString& service)
{
    return kAlgorithm + '\n' + amzDate + '\n' + scope(amzDate, region, service) + '\n' + sha256Hex(canonicalRequest);
}

QByteArray AwsSigV4::signature(const QByteArray& stringToSign, const QString& secretAccessKey, const QByteArray& amzDate,
                               const QString& region, const QString& service)
{
    // Each step's raw digest is the key of the next, and only the final result becomes hex. The
    // eight date digits must be those in scope().
    QByteArray key = hmac(QByteArrayLiteral("AWS4") + secretAccessKey.toUtf8(), amzDate.left(8));
    key = hmac(key, region.toUtf8());
    key = hmac(key, service.toUtf8());
    key = hmac(key, QByteArrayLiteral("aws4_request"));
    return hmac(key, stringToSign).toHex();
}

QByteArray AwsSigV4::authorization(const Request& request, const QString& accessKeyId, const QString& secretAccessKey,
                                   const QByteArray& amzDate, const QString& region, const QString& service)
{
    const QByteArray toSign = stringToSign(canonicalRequest(request), amzDate, region, service);
    // The key id is sent in clear, while the secret only goes into the HMAC.
    return kAlgorithm + QByteArrayLiteral(" Credential=") + accessKeyId.toUtf8() + '/' + scope(amzDate, region, service)
           + QByteArrayLiteral(", SignedHeaders=") + signedHeaders(request) + QByteArrayLiteral(", Signature=")
           + signature(toSign, secretAccessKey, amzDate, region, service);
}
