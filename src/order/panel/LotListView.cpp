#include "order/panel/LotListView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "order/components/RebateMo.h"
#include "platform/Resources.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
} // namespace

LotListView::LotListView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
}

void LotListView::setList(const QVariantList& list)
{
    m_list = list;
    changeThemeColor();
}

void LotListView::setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebates = rebates;
    reloadData();
}

void LotListView::reloadData()
{
    m_shadedIdx = m_selectIdx;
    const double maxOffset = std::max(0.0, cellH * double(m_list.size()) - height());
    m_offset = std::clamp(m_offset, 0.0, maxOffset);
    update();
}

void LotListView::changeThemeColor() { reloadData(); }

qint64 LotListView::rowAt(double y) const
{
    const qint64 row = qint64((y + m_offset) / cellH);
    return (row >= 0 && row < m_list.size()) ? row : -1;
}

void LotListView::selectCellIdx(qint64 idx)
{
    m_selectIdx = idx;
    reloadData();
    if (chooseAction) chooseAction();
    hide();
}

void LotListView::mousePressEvent(QMouseEvent* event)
{
    const qint64 row = rowAt(event->position().y());
    if (row >= 0) selectCellIdx(row);
}

void LotListView::mouseMoveEvent(QMouseEvent* event)
{
    const qint64 row = rowAt(event->position().y());
    if (row != m_hoverIdx) {
        m_hoverIdx = row;
        update();
    }
}

void LotListView::leaveEvent(QEvent*)
{
    m_hoverIdx = -1;
    update();
}

void LotListView::wheelEvent(QWheelEvent* event)
{
    m_offset -= event->angleDelta().y() / 120.0 * cellH;
    reloadData();
}

void LotListView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 3, 3);
    p.setClipPath(clip);
    p.fillRect(rect(), theme().Line_BG());
    const double W = width();
    const QFont leftFont = NSFont_LT::lt_autoFont(16), rightFont = NSFont_LT::lt_autoFont(14);
    const qint64 first = qint64(m_offset / cellH);
    for (qint64 i = first; i < m_list.size(); ++i) {
        const double top = cellH * double(i) - m_offset;
        if (top > height()) break;
        const QVariantMap row = m_list.at(i).toMap();
        const QString left = row.value(QStringLiteral("DKStr_Left")).toString();
        const QString right = row.value(QStringLiteral("DKStr_Right")).toString();
        if (i == m_shadedIdx || i == m_hoverIdx) {
            QPainterPath bg;
            bg.addRoundedRect(QRectF(6, top + 6, W - 12, 38), 2, 2);
            p.fillPath(bg, theme().Lighter_BG());
        }
        QFont lf = leftFont;
        if (lf.pixelSize() > 12) lf.setPixelSize(12);
        p.setFont(lf);
        p.setPen(theme().Dark_Title());
        const double leftY = right.isEmpty() ? top + (cellH - 15) / 2 + 3 : top + 9;
        p.drawText(QRectF(12, leftY, W - 24, 15), Qt::AlignLeft | Qt::AlignVCenter, left);
        if (!right.isEmpty()) {
            QFont rf = rightFont;
            if (rf.pixelSize() > 11) rf.setPixelSize(11);
            p.setFont(rf);
            p.setPen(theme().Medium_Title());
            p.drawText(QRectF(12, top + 27, W - 24, 12), Qt::AlignLeft | Qt::AlignVCenter, right);
        }
        const auto rebate = i < m_rebates.size() ? m_rebates.at(i) : nullptr;
        if (rebate && !rebate->text.isEmpty()) {
            const double x = std::min(QFontMetricsF(lf).horizontalAdvance(left), W - 24) + 24;
            p.setPen(theme().Red_Title());
            p.setFont(NSFont_LT::lt_autoFont(14));
            p.drawText(QRectF(x, leftY, W - x - 6, 15), Qt::AlignLeft | Qt::AlignVCenter, rebate->text);
        }
    }
}
