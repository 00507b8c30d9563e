/*
 * Shows and hides the shared mouse tip for one row, with m_showing recording whether this row put
 * it up.
 */
#include "ui/RowMouseTip.h"

#include "ui/NSView_SaveImg_MouseTip.h"

#include <QMouseEvent>
#include <QTimer>

void RowMouseTip::follow(const QString& tip, const QMouseEvent& event)
{
    if (tip.isEmpty()) {
        // A row that shows no tip leaves the shared one alone.
        if (m_showing) NSView_SaveImg::hideMouseTip();
        m_showing = false;
        return;
    }
    m_showing = true;
    NSView_SaveImg::showMouseTip(tip, NSView_SaveImg::mousePointWithEvent(event));
    if (!m_timer) {
        m_timer = new QTimer(m_owner);
        m_timer->setSingleShot(true);
        // The callback uses this object, so it must live as long as the owner.
        QObject::connect(m_timer, &QTimer::timeout, m_owner, [this] {
            m_showing = false;
            NSView_SaveImg::hideMouseTip();
        });
    }
    m_timer->start(10000);
}

void RowMouseTip::hide()
{
    if (m_showing) NSView_SaveImg::hideMouseTip();
    m_showing = false;
    if (m_timer) m_timer->stop();
}
