#include "model/QuoteObserver.h"

#include "model/QuotationMO.h"

#include <QHash>
#include <QObject>
#include <QVarLengthArray>

namespace {
struct Watch {
    quint64 id = 0;
    QPointer<QObject> owner;
    QuoteObserver::Handler handler;
};

// Code to its watches, in the order they were made. Never destroyed, so a watch that ends after
// the static objects (one held by another static) still finds it.
QHash<QString, QList<Watch>>& watches()
{
    static auto* byCode = new QHash<QString, QList<Watch>>();
    return *byCode;
}

quint64 g_nextId = 0;

void remove(const QString& code, quint64 id)
{
    auto& all = watches();
    const auto it = all.find(code);
    if (it == all.end()) return;
    it->removeIf([id](const Watch& w) { return w.id == id; });
    if (it->isEmpty()) all.erase(it);
}
} // namespace

QuoteObserver::~QuoteObserver()
{
    stop();
}

void QuoteObserver::observe(QObject* owner, const QString& code, Handler handler)
{
    stop();
    if (code.isEmpty() || !handler) return;
    m_id = ++g_nextId;
    m_code = code;
    watches()[code].append(Watch{m_id, owner, std::move(handler)});
}

void QuoteObserver::stop()
{
    if (m_id) remove(m_code, m_id);
    m_id = 0;
    m_code.clear();
}

void QuoteObserver::dispatch(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || quote->code.isEmpty()) return;
    const auto it = watches().constFind(quote->code);
    if (it == watches().constEnd()) return;
    // A handler may stop or start watches: call the ones present now, each only if still there.
    QVarLengthArray<quint64, 16> ids;
    for (const Watch& w : *it) ids.append(w.id);
    for (const quint64 id : ids) {
        const auto now = watches().constFind(quote->code);
        if (now == watches().constEnd()) return;
        for (const Watch& w : *now) {
            if (w.id != id) continue;
            if (w.owner) {
                const auto handler = w.handler;
                handler(quote);
            }
            break;
        }
    }
}

int QuoteObserver::count(const QString& code)
{
    const auto it = watches().constFind(code);
    return it == watches().constEnd() ? 0 : int(it->size());
}
