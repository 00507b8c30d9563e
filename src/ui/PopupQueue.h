#pragma once
#include <QString>

#include <functional>

class QWidget;

// The pop-ups that open by themselves (after a login, as a page shows) and stand over the same place
// of the main window take turns: one is on screen at a time, and the next shows when it closes.
// Each keeps its own rule of when it shows; the queue only decides when its turn comes.
namespace PopupQueue {

// Shows the pop-up `key` now when none of the queue's is on screen, else once the ones before it
// have closed; true when it showed now. `show` opens it and returns its widget: hiding or deleting
// that widget ends its turn. Asking again for a waiting pop-up replaces its wait in place; for the
// one on screen it shows it again. `next`: it waits right after the one on screen (it follows from it).
bool present(const QString& key, std::function<QWidget*()> show, bool next = false);
// The waiting pop-up `key` no longer shows; the one on screen is left alone.
void withdraw(const QString& key);

bool isWaiting(const QString& key);
// The key of the pop-up on screen, empty when none is.
QString onScreen();
// Forgets every waiting pop-up and the one on screen (a logout, which closes them all).
void reset();

} // namespace PopupQueue
