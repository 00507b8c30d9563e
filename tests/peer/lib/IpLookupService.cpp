#include "IpLookupService.h"

#include "PeerLog.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

IpLookupService::IpLookupService(const QString& accessKey, QObject* parent) : QObject(parent), m_accessKey(accessKey) {}

void IpLookupService::serve(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    if (request.url().path() != u"/json" || request.method() != QHttpServerRequest::Method::Get) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    if (QUrlQuery(request.url()).queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded) != m_accessKey) {
        qCInfo(lcPeer) << "ip lookup: refused a request without the access key";
        responder.write(QJsonDocument(QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid key")}}),
                        QHttpServerResponder::StatusCode::Unauthorized);
        return;
    }
    ++m_lookups;
    responder.write(QJsonDocument(QJsonObject{{QStringLiteral("countryCode"), m_countryCode}}));
    emit lookedUp(m_countryCode);
}
