#pragma once
#include <functional>
#include <memory>

// "One submission per press": a control that sends an order, a payment, a claim or a change is
// busy from the first press (pre-checks included) until its whole chain ends; presses meanwhile
// do nothing.
//
//     auto token = m_submitGuard.begin();
//     if (!token) return;                        // a chain runs already
//     RequestCenter::reqCreate(params, [token](const LTResponse& r) mutable { ...; token.finish(); });
//
// The chain ends at the first `finish()` of any copy of its token, or when the last copy is
// destroyed (a completion that was dropped without running), so a control is never left busy.
class BusyGuard final {
public:
    class Token {
    public:
        Token() = default;
        explicit operator bool() const { return m_hold != nullptr; }
        // Ends the chain now; later calls and the other copies do nothing more.
        void finish();

    private:
        friend class BusyGuard;
        struct Hold;
        std::shared_ptr<Hold> m_hold;
    };

    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    // A token for a new chain; an empty one while a chain runs.
    Token begin();
    bool busy() const;

    // Told true when a chain starts and false when it ends, to disable the control and show its
    // busy text.
    void setBusyChanged(std::function<void(bool busy)> changed);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
