#include "chart/view/KLineMenu.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <cmath>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
}

KLineMenu::KLineMenu(QWidget* host) : LTBaseView(host)
{
    setMouseTracking(true);
    if (host) setGeometry(host->rect());
    QWidget::hide();
}

void KLineMenu::setIdx(int idx)
{
    m_idx = idx;
    update();
}

void KLineMenu::setMaxCount(int count)
{
    m_maxCount = std::max(0, count);
    m_maxH = m_maxCount * m_cellH;
}

void KLineMenu::configCVRect(const QRectF& rect)
{
    m_list = rect;
    configDatas(m_datas);
}

void KLineMenu::configDatas(const QVariantList& datas)
{
    m_datas = datas;
    const double h = m_datas.size() * m_cellH;
    m_list.setHeight(m_maxH > 0 ? std::min(m_maxH, h) : h);
    m_first = std::clamp(m_first, 0, std::max(0, int(m_datas.size()) - int(m_list.height() / m_cellH)));
    update();
}

int KLineMenu::rowAt(const QPointF& point) const
{
    if (!m_list.contains(point) || m_cellH <= 0) return -1;
    const int row = m_first + int(std::floor((point.y() - m_list.y()) / m_cellH));
    return row >= 0 && row < m_datas.size() ? row : -1;
}

void KLineMenu::selectItem(int index)
{
    if (index < 0 || index >= m_datas.size()) return;
    setIdx(index);
    const auto block = selIdxBlock;
    const QVariant entry = m_datas.at(index);
    show(false);
    if (block) block(index, entry);
}

void KLineMenu::show(bool show)
{
    if (show) {
        if (parentWidget()) setGeometry(parentWidget()->rect());
        QWidget::show();
        raise();
        return;
    }
    QWidget::hide();
    deleteLater();
}

void KLineMenu::paintEvent(QPaintEvent*)
{
    if (m_list.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(m_list, 3, 3);
    p.setClipPath(clip);
    p.fillRect(m_list, theme().White_MainBG());
    p.setFont(NSFont_LT::lt_autoFont(14));
    const int visible = int(std::ceil(m_list.height() / m_cellH));
    for (int r = 0; r < visible; ++r) {
        const int i = m_first + r;
        if (i >= m_datas.size()) break;
        const QRectF row(m_list.x(), m_list.y() + r * m_cellH, m_list.width(), m_cellH);
        const double inset = m_cellH / 10;
        if (i == m_idx || i == m_hover)
            p.fillRect(row.adjusted(2, inset, -2, -inset), i == m_hover ? theme().Lighter_BG() : theme().Light1_BG());
        QString text = m_datas.at(i).toString();
        double x = row.x() + 10;
        if (m_typ != 0) {
            const QVariantMap entry = m_datas.at(i).toMap();
            text = entry.value(QStringLiteral("text")).toString();
            const QImage icon = Resources::image(entry.value(QStringLiteral("imgName")).toString(), devicePixelRatioF());
            if (!icon.isNull()) {
                p.drawImage(QRectF(x, row.center().y() - 8, 16, 16), icon);
                x += 20;
            }
        }
        p.setPen(i == m_idx ? theme().Blue_Title() : theme().Dark_Title2());
        p.drawText(QRectF(x, row.y(), row.right() - x - 6, m_cellH), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
    }
    p.setClipping(false);
    p.setPen(QPen(theme().Line_BG(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(m_list.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void KLineMenu::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row >= 0) selectItem(row);
    else show(false);
}

void KLineMenu::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row != m_hover) {
        m_hover = row;
        update();
    }
}

void KLineMenu::wheelEvent(QWheelEvent* event)
{
    const int rows = int(m_list.height() / m_cellH);
    const int step = event->angleDelta().y() > 0 ? -1 : event->angleDelta().y() < 0 ? 1 : 0;
    m_first = std::clamp(m_first + step, 0, std::max(0, int(m_datas.size()) - rows));
    update();
    event->accept();
}
