#include "net/TrackManager.h"

#include "foundation/NSString_LTABStr.h"

namespace {
QStringList& recorded()
{
    static QStringList list;
    return list;
}
} // namespace

void TrackManager::track(const QString& eventId)
{
    if (NSString_LTABStr::lt_emptyString(eventId)) return;
    recorded() << eventId;
}

QStringList TrackManager::trackedEvents() { return recorded(); }
void TrackManager::clearTrackedEvents() { recorded().clear(); }
