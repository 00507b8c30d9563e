#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QHttpServerRequest;
class QHttpServerResponder;
class QUrlQuery;

// The static web server: the peer's test pages (compiled in from tests/peer/www) under each
// site prefix ("h5/" is the main web site, "static/" the static storage host), plus files that
// the peer or a test puts in memory (the region list). GET only; a path that leaves its
// folder is not found.
class StaticSite final : public QObject {
    Q_OBJECT
public:
    explicit StaticSite(QObject* parent = nullptr);

    // Serves a file at a path below the server root ("static/config/pcdomain.json"); replaces an earlier one.
    void setFile(const QString& path, const QByteArray& content, const QByteArray& mimeType);
    void removeFile(const QString& path);
    // Answers GETs of the path with a body made at the time of the request (the token endpoint).
    void setDynamicFile(const QString& path, std::function<QByteArray()> content, const QByteArray& mimeType);
    // Answers GETs of the path with a page made from the request's query (a page of the user's figures).
    void setDynamicPage(const QString& path, std::function<QByteArray(const QUrlQuery& query)> content, const QByteArray& mimeType);
    // A page of the test site ("news/analysis.html") with its "{{name}}" places filled in, each value
    // escaped for HTML; empty when there is no such page.
    static QByteArray pageWith(const QString& file, const QList<QPair<QString, QString>>& figures);

    // Paths requested so far, without leading "/".
    const QStringList& requestedPaths() const { return m_requested; }

    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

signals:
    // A GET was answered (found or not); the path without leading "/".
    void pathRequested(const QString& path);

public:
    static inline const QString kSitePrefix = QStringLiteral("h5/");
    static inline const QString kHostPrefix = QStringLiteral("static/");

private:
    struct File {
        QByteArray content;
        QByteArray mimeType;
    };
    bool lookup(const QString& path, const QUrlQuery& query, File& out) const;

    QHash<QString, File> m_files;
    QHash<QString, QPair<std::function<QByteArray()>, QByteArray>> m_dynamic;
    QHash<QString, QPair<std::function<QByteArray(const QUrlQuery&)>, QByteArray>> m_pages;
    QStringList m_requested;
};
