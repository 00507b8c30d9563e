#include "StaticSite.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

namespace {

const QString kPagesRoot = QStringLiteral(":/peer/www/");

QByteArray mimeTypeFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm") return "text/html; charset=utf-8";
    if (suffix == u"js") return "text/javascript; charset=utf-8";
    if (suffix == u"css") return "text/css; charset=utf-8";
    if (suffix == u"json") return "application/json";
    if (suffix == u"svg") return "image/svg+xml";
    if (suffix == u"png") return "image/png";
    if (suffix == u"jpg" || suffix == u"jpeg") return "image/jpeg";
    if (suffix == u"txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// A request path as a relative path below the root; empty when any segment would leave it.
QString safeRelativePath(const QString& urlPath)
{
    QString path = urlPath;
    while (path.startsWith(u'/')) path.remove(0, 1);
    if (path.contains(u'\\') || path.contains(QChar(0))) return QString();
    const QStringList segments = path.split(u'/');
    for (const QString& s : segments)
        if (s == u".." || s == u".") return QString();
    if (path.isEmpty() || path.endsWith(u'/')) path += QStringLiteral("index.html");
    return path;
}

} // namespace

StaticSite::StaticSite(QObject* parent) : QObject(parent) {}

void StaticSite::setFile(const QString& path, const QByteArray& content, const QByteArray& mimeType)
{
    m_files.insert(path, File{content, mimeType});
}

void StaticSite::removeFile(const QString& path) { m_files.remove(path); }

void StaticSite::setDynamicFile(const QString& path, std::function<QByteArray()> content, const QByteArray& mimeType)
{
    m_dynamic.insert(path, {std::move(content), mimeType});
}

QByteArray StaticSite::pageWith(const QString& file, const QList<QPair<QString, QString>>& figures)
{
    QFile f(kPagesRoot + file);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    QString html = QString::fromUtf8(f.readAll());
    for (const auto& [name, value] : figures) html.replace(QStringLiteral("{{%1}}").arg(name), value.toHtmlEscaped());
    return html.toUtf8();
}

void StaticSite::setDynamicPage(const QString& path, std::function<QByteArray(const QUrlQuery&)> content, const QByteArray& mimeType)
{
    m_pages.insert(path, {std::move(content), mimeType});
}

bool StaticSite::lookup(const QString& path, const QUrlQuery& query, File& out) const
{
    if (const auto it = m_pages.constFind(path); it != m_pages.constEnd()) {
        out = File{it->first(query), it->second};
        return true;
    }
    if (const auto it = m_dynamic.constFind(path); it != m_dynamic.constEnd()) {
        out = File{it->first(), it->second};
        return true;
    }
    if (const auto it = m_files.constFind(path); it != m_files.constEnd()) {
        out = it.value();
        return true;
    }
    for (const QString& prefix : {kSitePrefix, kHostPrefix}) {
        if (!path.startsWith(prefix)) continue;
        const QString below = path.mid(prefix.size());
        // Pages are addressed with or without ".html" ("commentsandsuggestions").
        for (const QString& candidate : {below, below + QStringLiteral(".html")}) {
            QFile f(kPagesRoot + candidate);
            if (QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly)) {
                out = File{f.readAll(), mimeTypeFor(candidate)};
                return true;
            }
        }
    }
    return false;
}

void StaticSite::serve(const QHttpServerRequest& request, QHttpServerResponder& responder)
{
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write(QHttpServerResponder::StatusCode::MethodNotAllowed);
        return;
    }
    const QString urlPath = request.url().path(QUrl::FullyDecoded);
    const QString requested = urlPath.mid(urlPath.startsWith(u'/') ? 1 : 0);
    m_requested << requested;
    const QString path = safeRelativePath(urlPath);
    File file;
    if (path.isEmpty() || !lookup(path, QUrlQuery(request.url()), file)) {
        responder.write(QByteArrayLiteral("not found"), QByteArrayLiteral("text/plain"),
                        QHttpServerResponder::StatusCode::NotFound);
    } else {
        responder.write(file.content, {{"Content-Type", file.mimeType}, {"Cache-Control", "no-store"}});
    }
    emit pathRequested(requested);
}
