#include "ui/LTFollowParent.h"

#include "foundation/NSView_SaveImg.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

LTFollowParent::LTFollowParent(QWidget* child, Mode mode) : QObject(child), m_child(child), m_mode(mode)
{
    child->installEventFilter(this);
    attach(child->parentWidget());
    if (m_mode == Pinned && m_parent) NSView_SaveImg::setFrame(child, QRectF(0, 0, m_parent->width(), m_parent->height()));
}

void LTFollowParent::attach(QWidget* parent)
{
    if (m_parent) m_parent->removeEventFilter(this);
    m_parent = parent;
    if (m_parent) m_parent->installEventFilter(this);
}

bool LTFollowParent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child && event->type() == QEvent::ParentChange) {
        attach(m_child->parentWidget());
        if (m_mode == Pinned && m_parent) NSView_SaveImg::setFrame(m_child, QRectF(0, 0, m_parent->width(), m_parent->height()));
    } else if (watched == m_parent && event->type() == QEvent::Resize && m_child) {
        auto* e = static_cast<QResizeEvent*>(event);
        if (m_mode == Pinned) {
            NSView_SaveImg::setFrame(m_child, QRectF(0, 0, e->size().width(), e->size().height()));
        } else if (e->oldSize().isValid()) {
            QRectF f = NSView_SaveImg::frame(m_child);
            f.setWidth(f.width() + e->size().width() - e->oldSize().width());
            f.setHeight(f.height() + e->size().height() - e->oldSize().height());
            NSView_SaveImg::setFrame(m_child, f);
        }
    }
    return false;
}
