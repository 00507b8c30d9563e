#pragma once
#include <QtGlobal>

// The one clock that "now", delayed calls and repeating timers read.
// Tests install a manual clock and advance it, so a 3 s toast or a 60 s countdown runs without waiting.
namespace Clock {

// Wall time, milliseconds since 1970.
qint64 nowMs();
// Monotonic milliseconds, for scheduling; equals nowMs() under a manual clock.
qint64 monotonicMs();

// Switches to a manual clock that starts at startMs and moves only through advance().
void useManualClock(qint64 startMs = 1700000000000);
void useSystemClock();
bool isManual();

// Moves the manual clock forward, running every delayed call and timer that falls due, in due order.
void advance(qint64 ms);
// Used by the scheduler while it steps the manual clock to each due call.
void setManualNow(qint64 ms);

inline void advanceSeconds(double s) { advance(qint64(s * 1000.0)); }

} // namespace Clock
