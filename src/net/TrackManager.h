#pragma once
#include <QString>
#include <QStringList>

// Analytics events by id ("0_2_1": page, area, item). Until the sender lands, events are recorded.
class TrackManager final {
public:
    // Ignores an empty or blank id; hands any other to the sender with an empty value.
    static void track(const QString& eventId);

    // The ids handed on so far, oldest first.
    static QStringList trackedEvents();
    static void clearTrackedEvents();

private:
    TrackManager() = delete;
};
