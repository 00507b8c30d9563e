#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QHttpServerRequest;
class QHttpServerResponder;

// One post the analytics collector received.
struct AnalyticsPost {
    QString path;          // "p/e" or "device/firstInstallation/report"
    QByteArray contentType;
    QJsonObject body;      // the posted object (empty when the body was not a JSON object)
    bool validJson = false;
};

// The analytics collector: records the JSON posts to "p/e" (events) and
// "device/firstInstallation/report" (the first-install report) and answers 200.
class AnalyticsCollector final : public QObject {
    Q_OBJECT
public:
    static inline const QString kEventPath = QStringLiteral("p/e");
    static inline const QString kFirstInstallPath = QStringLiteral("device/firstInstallation/report");

    explicit AnalyticsCollector(QObject* parent = nullptr);

    const QList<AnalyticsPost>& posts() const { return m_posts; }
    QList<AnalyticsPost> postsTo(const QString& path) const;
    // The "co" ids of the events received, in order.
    QStringList eventIds() const;
    void clear() { m_posts.clear(); }

    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

signals:
    void postRecorded(const AnalyticsPost& post);

private:
    QList<AnalyticsPost> m_posts;
};
