/*
 * Turns a scroll position into the keys of the rows in view and restarts a half-second timer that
 * sends them.
 */
#include "products/VisibleOnlykeys.h"

#include "model/QuotationMO.h"

#include <algorithm>
#include <cmath>

void VisibleOnlykeys::publish(QObject* owner, const QList<std::shared_ptr<QuotationMO>>& rows, double y, double h, double rowH,
                              QString& target, std::function<void()> send)
{
    const qsizetype first = std::max<qsizetype>(qsizetype(std::floor(y / rowH)), 0);
    // One row more than the height needs, since the band may start mid-row: y 30, h 100, rowH 40
    // gives rows 0 to 3.
    qsizetype n = qsizetype(std::ceil(h / rowH)) + 1;
    const qsizetype c = rows.size();
    if (first + n >= c) n = std::max<qsizetype>(c - first, 0);
    if (n < 1) return;
    QString keys;
    for (qsizetype i = first; i < first + n; ++i) keys += rows.at(i)->onlyKey() + u',';
    target = keys;
    auto& scheduler = Scheduler::shared();
    scheduler.cancel(m_call);
    m_call = scheduler.after(owner, 0.5, std::move(send));
}

bool VisibleOnlykeys::pending() const { return m_call && Scheduler::shared().isPending(m_call); }

void VisibleOnlykeys::cancel() { Scheduler::shared().cancel(m_call); }
