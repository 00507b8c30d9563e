#include "records/RecordMenu.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "model/LTPublicData.h"
#include "newbie/TaskMaskView.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordMenuMO.h"
#include "ui/EscapeKey.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

RecordMenu::RecordMenu(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("RecordMenu"));
    setMouseTracking(true);
    hide();
    // The coach marks of the page keep off the open list.
    TaskMaskView::keepClearOf(this, [this] { return QRegion(m_list.toAlignedRect()); });
}

void RecordMenu::setTyp(uint typ)
{
    m_typ = typ;
    auto& hub = LTPublicData::sharedData();
    const qint64 from = m_showInWindow ? qint64(m_fromType) : qint64(hub.recordType);
    m_datas = hub.recordsMenu(qint64(typ), from);
    m_scroll = 0;
    if (m_list.width() > 1) configContentRect(m_asked, m_upTo);
    update();
}

RecordMenu* RecordMenu::showInOwner(QPointer<RecordMenu>& menu, QWidget* owner, const QWidget* anchor, double toolBottom,
                                    uint fromType, uint typ, const QSizeF& size,
                                    std::function<void(const std::shared_ptr<RecordMenuMO>&)> choose)
{
    if (!menu) {
        menu = new RecordMenu(owner);
        menu->selBlock = std::move(choose);
    }
    menu->setGeometry(owner->rect());
    menu->setShowInWindow(true);
    menu->setFromType(fromType);
    menu->setTyp(typ);
    const QPoint at = anchor ? anchor->mapTo(owner, QPoint(0, 0)) : QPoint();
    menu->configContentRect(QRectF(QPointF(at.x(), toolBottom), size), anchor ? at.y() - 6.0 : -1.0);
    menu->show(true);
    return menu;
}

void RecordMenu::configContentRect(const QRectF& rect, double upTo)
{
    m_asked = rect;
    m_upTo = upTo;
    const double total = kItemH * double(m_datas.size());
    const double wanted = std::min(total, kMaxVisibleH);
    // The room the list has: the menu's own bounds, as far as its window shows them (an owner may
    // run on past a window brought down low).
    const QWidget* top = window();
    const double bottom = std::min(double(height()), double(mapFrom(top, QPoint(0, top->height())).y()));
    const double ceiling = std::max(0.0, double(mapFrom(top, QPoint(0, 0)).y()));
    const double below = bottom - rect.y();
    const double above = upTo - ceiling;
    double y = rect.y(), h = wanted;
    if (wanted > below) {
        if (wanted <= above) {
            y = upTo - wanted;
        } else if (above > below) {
            // Whole entries only, so the last one shown is never half cut.
            h = std::max(kItemH, std::floor(above / kItemH) * kItemH);
            y = std::max(ceiling, upTo - h);
        } else {
            h = std::max(std::min(kItemH, wanted), std::floor(below / kItemH) * kItemH);
        }
    }
    m_list = QRectF(QPointF(rect.x(), y), QSizeF(rect.width(), h));
    m_scroll = std::clamp(m_scroll, 0.0, std::max(0.0, total - h));
    update();
}

void RecordMenu::show(bool show)
{
    setVisible(show);
    if (show) raise();
}

void RecordMenu::showEvent(QShowEvent* event)
{
    LTBaseView::showEvent(event);
    // The keys of the menu's window are watched only while the menu shows.
    qApp->installEventFilter(this);
}

void RecordMenu::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    LTBaseView::hideEvent(event);
}

bool RecordMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (!EscapeKey::closes(this, watched, event)) return false;
    show(false);
    return true;
}

void RecordMenu::setIdx(qint64 idx)
{
    m_idx = idx;
    auto mo = RecordMenuMO::create();
    mo->idx = idx;
    mo->name = idx >= 0 && idx < m_datas.size() ? m_datas.at(idx) : QString();
    mo->typ = m_typ;
    mo->recordType = LTPublicData::sharedData().recordType;
    if (m_typ == 4) {
        const QStringList& types = LTPublicData::sharedData().tradeModes_types;
        mo->tradeType = idx >= 0 && idx < types.size() && types.at(idx) == u"1" ? 0 : 1;
    }
    if (m_showInWindow && selBlock) selBlock(mo);
    else NotificationCenter::defaultCenter().post(NFCK_ChangeRecord_Sel, QVariant::fromValue(mo));
}

void RecordMenu::changeThemeColor() { update(); }

void RecordMenu::mousePressEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (!m_list.contains(at)) {
        qInfo() << "shutAction";
        show(false);
        return;
    }
    const int i = int((at.y() - m_list.y() + m_scroll) / kItemH);
    if (i < 0 || i >= m_datas.size()) return;
    setIdx(i);
    show(false);
}

void RecordMenu::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    const int i = m_list.contains(at) ? int((at.y() - m_list.y() + m_scroll) / kItemH) : -1;
    if (i != m_hover) {
        m_hover = i;
        update();
    }
}

void RecordMenu::wheelEvent(QWheelEvent* event)
{
    const double total = kItemH * double(m_datas.size());
    m_scroll = std::clamp(m_scroll - event->angleDelta().y() / 4.0, 0.0, std::max(0.0, total - m_list.height()));
    update();
}

void RecordMenu::paintEvent(QPaintEvent*)
{
    if (m_list.width() <= 1) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(m_list, 3, 3);
    p.fillPath(box, theme().Line_BG());
    p.setClipPath(box);
    p.setFont(NSFont_LT::lt_autoFont(14));
    for (int i = 0; i < m_datas.size(); ++i) {
        const QRectF item(m_list.x() + 8, m_list.y() + kItemH * i - m_scroll, m_list.width() - 16, kItemH);
        if (item.bottom() < m_list.y() || item.top() > m_list.bottom()) continue;
        if (i == m_hover) {
            QPainterPath h;
            h.addRoundedRect(item.adjusted(-4, 3, 4, -3), 3, 3);
            p.fillPath(h, theme().White_MainBG());
        }
        p.setPen(i == m_idx ? theme().Blue_Title() : theme().Dark_Title());
        p.drawText(item, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(m_datas.at(i), Qt::ElideRight, int(item.width())));
    }
}
