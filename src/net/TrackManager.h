#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// Analytics events: ids of three numbers joined by "_" (page, area, item), posted to the collector
// and forgotten. Never holds up the interface.
class TrackManager final {
public:
    // Sends the event with the value "" when the id is not blank.
    static void track(const QString& eventId);
    // The id "num0_num1_num2".
    static void track(long long num0, long long num1, long long num2);
    // Sends the event with the value, whatever the id.
    static void track(const QString& eventId, const QVariant& value);
    static void track_FireBaseEvent(const QString& eventId);
    // Sends the event and runs the event loop until its post has ended or the time has passed; for
    // the last event of a run, which would otherwise be lost when the process ends.
    static void trackAndWait(const QString& eventId, int timeoutMs);

    // The latest ids sent in this run (at most 256), oldest first.
    static QStringList trackedEvents();
    static void clearTrackedEvents();

private:
    TrackManager() = delete;
};
