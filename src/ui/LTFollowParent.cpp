/*
 * Watches a child widget and its parent through one event filter. A parent resize moves the
 * child's edges; a change of parent moves the watch to the new one. In Grow mode the child's own
 * moves and resizes set new margins, unless they come from here.
 */
#include "ui/LTFollowParent.h"

#include "foundation/NSView_SaveImg.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

LTFollowParent::LTFollowParent(QWidget* child, Mode mode) : QObject(child), m_child(child), m_mode(mode)
{
    child->installEventFilter(this);
    attach(child->parentWidget());
}

void LTFollowParent::attach(QWidget* parent)
{
    if (m_parent) m_parent->removeEventFilter(this);
    m_parent = parent;
    if (!m_parent) return;
    m_parent->installEventFilter(this);
    // Pinned takes the parent's size at once; Grow leaves the child where it is and takes that as
    // the reference.
    if (m_mode == Pinned) apply();
    else rememberMargins();
}

void LTFollowParent::rememberMargins()
{
    if (!m_parent || !m_child) return;
    const QRectF f = NSView_SaveImg::frame(m_child);
    // A child at x 10, 100 wide, in a parent of 400 has a right margin of 290; at a parent width
    // of 500 it becomes 500 - 290 - 10 = 200 wide.
    m_rightMargin = m_parent->width() - f.right();
    m_bottomMargin = m_parent->height() - f.bottom();
}

void LTFollowParent::apply()
{
    if (!m_parent || !m_child) return;
    // Setting the frame can send move and resize events straight back to the filter. Without this
    // flag a child squeezed to zero width would have its margin overwritten and not regain its
    // size.
    m_applying = true;
    if (m_mode == Pinned) {
        NSView_SaveImg::setFrame(m_child, QRectF(0, 0, m_parent->width(), m_parent->height()));
    } else {
        // Width and height follow the parent: the distances to its right and bottom edges stay.
        QRectF f = NSView_SaveImg::frame(m_child);
        f.setWidth(std::max(0.0, m_parent->width() - m_rightMargin - f.x()));
        f.setHeight(std::max(0.0, m_parent->height() - m_bottomMargin - f.y()));
        NSView_SaveImg::setFrame(m_child, f);
    }
    m_applying = false;
}

bool LTFollowParent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child) {
        if (event->type() == QEvent::ParentChange) attach(m_child->parentWidget());
        // The owner placed the view itself: follow from where it is now.
        else if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && m_mode == Grow && !m_applying)
            rememberMargins();
    } else if (watched == m_parent && event->type() == QEvent::Resize) {
        apply();
    }
    // The events are only observed and go on to their widgets.
    return false;
}
