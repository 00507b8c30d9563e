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

void KLineMenu::configBorder()
{
    m_border = true;
    update();
}

QRectF KLineMenu::rowHighlightRect(int visibleRow) const
{
    const double inset = m_cellH / 10;
    return QRectF(m_list.x() + 8, m_list.y() + visibleRow * m_cellH + inset, std::max(0.0, m_list.width() - 16), m_cellH - 2 * inset);
}

void KLineMenu::paintEvent(QPaintEvent*)
{
    if (m_list.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(m_list, 3, 3);
    p.setClipPath(clip);
    p.fillRect(m_list, theme().Line_BG());
    p.setFont(NSFont_LT::lt_autoFont(kTitleFontSize));
    const int visible = int(std::ceil(m_list.height() / m_cellH));
    for (int r = 0; r < visible; ++r) {
        const int i = m_first + r;
        if (i >= m_datas.size()) break;
        const QRectF bg = rowHighlightRect(r);
        // The selected row's mark and the hovered row's highlight are both Lighter_BG.
        if (i == m_idx || i == m_hover) {
            QPainterPath mark;
            mark.addRoundedRect(bg, 3, 3);
            p.fillPath(mark, theme().Lighter_BG());
        }
        QString text = m_datas.at(i).toString();
        double x = bg.x() + 5;
        if (m_typ != 0) {
            const QVariantMap entry = m_datas.at(i).toMap();
            text = QStringLiteral(" ") + entry.value(QStringLiteral("text")).toString();
            const QImage icon = Resources::image(entry.value(QStringLiteral("imgName")).toString(), devicePixelRatioF());
            if (!icon.isNull()) {
                p.drawImage(QRectF(x, bg.center().y() - 8, 16, 16), icon);
                x += 18;
            }
        }
        p.setPen(theme().Medium2_Title());
        p.drawText(QRectF(x, bg.y(), bg.right() - 5 - x, bg.height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
    }
    p.setClipping(false);
    if (m_border && !theme().isDay()) {
        p.setPen(QPen(nightBorderColor(), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(m_list.adjusted(0.25, 0.25, -0.25, -0.25), 3, 3);
    }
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
