#pragma once
#include <QString>

class QMouseEvent;
class QObject;
class QTimer;

// A list row's mouse tip: the text for the spot under the pointer, shown at the pointer; it goes
// when the spot has no text, when the pointer leaves the row, or by itself after ten seconds (a
// newer tip restarts the wait).
class RowMouseTip final {
public:
    explicit RowMouseTip(QObject* owner) : m_owner(owner) {}

    // Shows `tip` at the event's pointer; an empty tip hides the one shown.
    void follow(const QString& tip, const QMouseEvent& event);
    void hide();
    bool showing() const { return m_showing; }

private:
    QObject* m_owner;
    bool m_showing = false;
    QTimer* m_timer = nullptr;
};
