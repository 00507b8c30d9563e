#pragma once
#include "platform/Scheduler.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;
class QuotationMO;

// The quote subscription of the rows a list shows: the list publishes the onlykeys of the rows in
// its visible band into its field of the data hub, and half a second after the last change of a
// burst of scrolls the feed is asked to subscribe to them, once.
class VisibleOnlykeys final {
public:
    VisibleOnlykeys() = default;
    VisibleOnlykeys(const VisibleOnlykeys&) = delete;
    VisibleOnlykeys& operator=(const VisibleOnlykeys&) = delete;

    // The keys of the rows of `rowH` points in the band [y, y + h), comma-terminated, go into
    // `target` and `send` is scheduled for `owner`; a band without rows changes nothing.
    void publish(QObject* owner, const QList<std::shared_ptr<QuotationMO>>& rows, double y, double h, double rowH, QString& target,
                 std::function<void()> send);
    // The scheduled send has run.
    void sent() { m_call = 0; }
    bool pending() const;
    void cancel();

private:
    Scheduler::Id m_call = 0;
};
