#pragma once
#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>

// "No stale replies": a view that asks the server again (another product, period, page or tab)
// takes a new ticket for each request; a reply handler wrapped with that ticket runs only while
// the view lives and no newer request of the same guard was made.
//
//     const auto ticket = m_listGuard.next(this);
//     RequestCenter::reqList(page, ticket.wrap([this](const LTResponse& r) { apply(r); }));
//
// Copying the handler is cheap; the guard may be destroyed before the reply comes.
class ReplyGuard final {
public:
    class Ticket {
    public:
        // Whether the owner still lives and this is still the newest request of its guard.
        bool current() const { return m_owner && m_counter && *m_counter == m_generation; }
        quint64 generation() const { return m_generation; }

        // The handler runs only while `current()` holds when the reply comes; otherwise the call
        // is dropped, so the view never sees a superseded reply.
        template <class Fn>
        auto wrap(Fn fn) const
        {
            return [ticket = *this, fn = std::move(fn)](auto&&... args) mutable {
                if (ticket.current()) fn(std::forward<decltype(args)>(args)...);
            };
        }

    private:
        friend class ReplyGuard;
        QPointer<QObject> m_owner;
        std::shared_ptr<const quint64> m_counter;
        quint64 m_generation = 0;
    };

    // Starts a new request: every ticket handed out before stops being current.
    Ticket next(QObject* owner)
    {
        Ticket t;
        t.m_owner = owner;
        t.m_generation = ++*m_counter;
        t.m_counter = m_counter;
        return t;
    }
    // Drops every reply still in flight (a logout, a view that is cleared) without a new request.
    void invalidate() { ++*m_counter; }
    quint64 generation() const { return *m_counter; }

private:
    std::shared_ptr<quint64> m_counter = std::make_shared<quint64>(0);
};
