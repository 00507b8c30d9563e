#pragma once
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

// Percent-encodings, link parameters and request addresses. Included by NSString_LTABStr.h.
namespace NSString_LTABStr {

// Escapes all but ASCII letters, digits and !$&'()*+,-./:;=?@_~%#[] (existing escapes survive);
// a null text stays null.
QString urlEncoding(const QString& receiver);
// "" for a null text; otherwise the trimmed text through urlEncoding.
QString urlFormat(const QString& receiver);
// Escapes exactly !$&'()*+,-./:;=?@_~%#[] and every non-ASCII character.
QString urlEncoding1(const QString& receiver);
// Every escape decoded as UTF-8 ("+" stays "+"); a null text for a malformed escape or bad UTF-8.
QString urlDecoding(const QString& receiver);
// Form encoding: letters, digits and -._~ kept, the space as "+", every other byte as %XX.
QString urlEncode(const QString& receiver);
QString lt_urlEncode(const QString& receiver);

// The trimmed text parsed strictly as an address; an empty QUrl when it is not one.
QUrl lt_toURL0(const QString& receiver);
QUrl lt_toURL(const QString& receiver);
// A request for lt_toURL; nothing when the text is not an address.
std::optional<QNetworkRequest> lt_toURLRequest(const QString& receiver);
// A request for the file URL of lt_toFilePath; nothing when the name is refused.
std::optional<QNetworkRequest> lt_toFileURLRequest(const QString& receiver);

// The query parameters after the first "?", each value exactly as written (escapes and "+" kept,
// a "#" and what follows belonging to the last value); a later item replaces an earlier one and an
// item without "=" removes its name.
QVariantMap urlParmer(const QString& receiver);
// The parameter's value when it is not empty; "" otherwise.
QString urlParmerWithKey(const QString& receiver, const QString& name);
// Everything after the first "url="; a null text when there is none.
QString urlFromScheme(const QString& receiver);
// The address followed by each key and value, both percent-encoded (so "+44" and Base64 arrive
// intact), joined with "&" when the address already has a query and with "?" otherwise.
QString lt_urlAppendDict(const QString& receiver, const QVariantMap& dict);

} // namespace NSString_LTABStr
