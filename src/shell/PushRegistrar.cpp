/*
 * Answers a registration by queueing the failure callback, which therefore runs after this call
 * returns; an empty one is skipped.
 */
#include "shell/PushRegistrar.h"

#include "platform/Scheduler.h"

void PushRegistrar::registerForRemoteNotifications(std::function<void(const QByteArray&)> registered,
                                                   std::function<void(const QString&)> failed)
{
    Q_UNUSED(registered);
    MainQueue::async([failed = std::move(failed)] {
        if (failed) failed(kUnavailable);
    });
}
