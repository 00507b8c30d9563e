/*
 * Draws a scrolling drop-down of two-text rows by itself, with no child widgets for them.
 * configDatas supplies the rows and configContentRect the area; the mouse handlers turn a point
 * into a row through rowAt. A pick runs setIdx, which posts it, and then show(false), which posts
 * the closing. The scroll distance m_offset is shared by painting, hit testing and the wheel.
 */
#include "order/panel/OTypeMenu.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

OTypeMenu::OTypeMenu(QWidget* parent) : LTBaseView(parent)
{
    setObjectName(QStringLiteral("OTypeMenu"));
    setMouseTracking(true);
    QWidget::hide();
}

void OTypeMenu::configContentRect(const QRectF& rect)
{
    m_rect = rect;
    const bool first = !m_rectSet;
    m_rectSet = true;
    // Only the first rectangle refills the list and resets the scroll; later ones keep the
    // position.
    if (first) configDatas(m_datas);
    update();
}

void OTypeMenu::configDatas(const QVariantList& datas)
{
    if (datas.isEmpty()) return;
    m_datas = datas;
    m_offset = 0;
    update();
}

void OTypeMenu::setIdx(qint64 idx)
{
    m_idx = idx;
    update();
    NotificationCenter::defaultCenter().post(NFCK_ChangeOrder_SelType,
                                             QVariantMap{{QStringLiteral("dict"), m_datas.value(idx)}, {QStringLiteral("idx"), idx}});
}

void OTypeMenu::show(bool shown)
{
    setVisible(shown);
    if (shown) raise();
    else NotificationCenter::defaultCenter().post(NFCK_HideVCBg_OType);
}

QString OTypeMenu::rowTitle(qint64 row) const
{
    const QVariantMap d = m_datas.value(row).toMap();
    return QStringLiteral("%1 %2").arg(d.value(QStringLiteral("DKStr_Left")).toString(), d.value(QStringLiteral("DKStr_Right")).toString());
}

// Reverses the layout of paintEvent: the scroll is added back, the pitch gives the row, and the
// remainder must fall in the kRowH band that starts kTop into it. Points outside such a band, past
// the last row or outside m_rect give -1.
qint64 OTypeMenu::rowAt(const QPointF& p) const
{
    if (!m_rect.contains(p)) return -1;
    const double y = p.y() - m_rect.y() + m_offset;
    const qint64 row = qint64(y / kRowPitch);
    if (row < 0 || row >= m_datas.size()) return -1;
    const double inRow = y - double(row) * kRowPitch;
    return (inRow >= kTop && inRow <= kTop + kRowH) ? row : -1;
}

void OTypeMenu::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (!m_rect.contains(p)) {
        shutAction();
        return;
    }
    const qint64 row = rowAt(p);
    // A press inside the box that hits no row does nothing, so the menu stays open.
    if (row < 0) return;
    setIdx(row);
    show(false);
}

void OTypeMenu::mouseMoveEvent(QMouseEvent* event)
{
    const qint64 row = rowAt(event->position());
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}

void OTypeMenu::wheelEvent(QWheelEvent* event)
{
    const double maxOffset = std::max(0.0, kRowPitch * double(m_datas.size()) - m_rect.height());
    // One usual wheel notch is 120 units and moves one row; turning up lowers the offset. When the
    // rows fit in the box, maxOffset is 0 and the list stays put.
    m_offset = std::clamp(m_offset - event->angleDelta().y() / 120.0 * kRowPitch, 0.0, maxOffset);
    update();
}

void OTypeMenu::paintEvent(QPaintEvent*)
{
    if (m_rect.width() <= 1) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(m_rect, 3, 3);
    p.setClipPath(box);
    p.fillRect(m_rect, theme().Line_BG());
    QFont font = NSFont_LT::lt_autoFont(16);
    if (font.pixelSize() > 12) font.setPixelSize(12);
    p.setFont(font);
    for (qint64 i = 0; i < m_datas.size(); ++i) {
        const QRectF r(m_rect.x() + kInset, m_rect.y() + double(i) * kRowPitch + kTop - m_offset, m_rect.width() - 2 * kInset, kRowH);
        if (r.bottom() < m_rect.top() || r.top() > m_rect.bottom()) continue;
        if (i == m_idx || i == m_hover) {
            QPainterPath bg;
            bg.addRoundedRect(r, 3, 3);
            p.fillPath(bg, i == m_idx ? theme().Line_BG() : theme().Lighter_BG());
        }
        p.setPen(theme().Medium2_Title());
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, rowTitle(i));
    }
}
