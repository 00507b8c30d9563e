#include "platform/BusyGuard.h"

#include <QtGlobal>

struct BusyGuard::State {
    bool busy = false;
    quint64 chain = 0;
    std::function<void(bool)> changed;

    void end(quint64 ending)
    {
        if (!busy || ending != chain) return;
        busy = false;
        if (changed) changed(false);
    }
};

struct BusyGuard::Token::Hold {
    std::weak_ptr<State> state;
    quint64 chain = 0;
    bool done = false;

    void end()
    {
        if (done) return;
        done = true;
        if (const auto s = state.lock()) s->end(chain);
    }
    ~Hold() { end(); }
};

void BusyGuard::Token::finish()
{
    if (m_hold) m_hold->end();
}

BusyGuard::BusyGuard() : m_state(std::make_shared<State>()) {}

BusyGuard::~BusyGuard() = default;

BusyGuard::Token BusyGuard::begin()
{
    if (m_state->busy) return {};
    m_state->busy = true;
    Token t;
    t.m_hold = std::make_shared<Token::Hold>();
    t.m_hold->state = m_state;
    t.m_hold->chain = ++m_state->chain;
    if (m_state->changed) m_state->changed(true);
    return t;
}

bool BusyGuard::busy() const
{
    return m_state->busy;
}

void BusyGuard::setBusyChanged(std::function<void(bool)> changed)
{
    m_state->changed = std::move(changed);
}
