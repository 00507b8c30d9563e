#include "AnalyticsCollector.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>

AnalyticsCollector::AnalyticsCollector(QObject* parent) : QObject(parent) {}

QList<AnalyticsPost> AnalyticsCollector::postsTo(const QString& path) const
{
    QList<AnalyticsPost> out;
    for (const auto& p : m_posts)
        if (p.path == path) out << p;
    return out;
}

QStringList AnalyticsCollector::eventIds() const
{
    QStringList ids;
    for (const auto& p : m_posts)
        if (p.path == kEventPath) ids << p.body.value(u"co").toString();
    return ids;
}

void AnalyticsCollector::serve(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    QString path = request.url().path();
    while (path.startsWith(u'/')) path.remove(0, 1);
    if (path != kEventPath && path != kFirstInstallPath) {
        responder.write(QHttpServerResponder::StatusCode::NotFound);
        return;
    }
    if (request.method() != QHttpServerRequest::Method::Post) {
        responder.write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return;
    }
    AnalyticsPost post;
    post.path = path;
    post.contentType = request.value(QByteArrayLiteral("Content-Type"));
    const QJsonDocument doc = QJsonDocument::fromJson(request.body());
    post.validJson = doc.isObject();
    post.body = doc.object();
    m_posts.append(post);
    emit postRecorded(m_posts.last());
    if (!post.validJson) {
        responder.write(QHttpServerResponder::StatusCode::BadRequest);
        return;
    }
    responder.write(QJsonDocument(QJsonObject{{QStringLiteral("success"), true}}));
}
