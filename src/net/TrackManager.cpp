/*
 * Sends analytics events through RequestCenter and remembers the latest ids. Each way of sending
 * ends in send, which notes the id before the request goes out, so the list shows attempts, not
 * deliveries.
 */
#include "net/TrackManager.h"

#include "foundation/NSString_LTABStr.h"
#include "net/RequestCenter.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace {
// Only the latest ids are kept: events are sent from every screen for the whole run.
constexpr qsizetype kKeptIds = 256;

QStringList& sent()
{
    static QStringList ids;
    return ids;
}
} // namespace

void TrackManager::track(const QString& eventId)
{
    if (NSString_LTABStr::lt_notemptyString(eventId)) track_FireBaseEvent(eventId);
}

void TrackManager::track(long long num0, long long num1, long long num2)
{
    track(QStringLiteral("%1_%2_%3").arg(num0).arg(num1).arg(num2));
}

namespace {
QNetworkReply* send(const QString& eventId, const QVariant& value)
{
    QStringList& ids = sent();
    // Makes room first: at 256 ids the oldest goes, then the new one brings the list back to 256.
    if (ids.size() >= kKeptIds) ids.removeFirst();
    ids << eventId;
    return RequestCenter::reqFireBaseEventKey(eventId, value);
}
} // namespace

void TrackManager::track(const QString& eventId, const QVariant& value) { send(eventId, value); }

void TrackManager::trackAndWait(const QString& eventId, int timeoutMs)
{
    if (!NSString_LTABStr::lt_notemptyString(eventId)) return;
    const QPointer<QNetworkReply> reply = send(eventId, QStringLiteral(""));
    // A reply already finished would not signal again, and the loop would run until the timeout.
    if (!reply || reply->isFinished()) return;
    QEventLoop loop;
    // A negative timeout counts as 0.
    QTimer::singleShot(qMax(0, timeoutMs), &loop, &QEventLoop::quit);
    QObject::connect(reply.data(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply deleted without finishing also ends the wait.
    QObject::connect(reply.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
}

void TrackManager::track_FireBaseEvent(const QString& eventId) { track(eventId, QStringLiteral("")); }

QStringList TrackManager::trackedEvents() { return sent(); }
void TrackManager::clearTrackedEvents() { sent().clear(); }
