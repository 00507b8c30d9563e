/*
 * Shows a scrolling pop-up list inside an overlay that covers its host. m_cv is the visible window
 * and m_docView, its child, holds one row widget per entry; scrolling changes m_first and shifts
 * m_docView. New data or a new rectangle rebuilds the rows. A menu serves once: choosing an entry
 * or clicking elsewhere hides it and schedules its deletion, so a pointer to it must not be used
 * after that.
 */
#include "chart/view/KLineMenu.h"
#include "foundation/Shorthands.h"

#include "chart/view/KLineMenuItem.h"
#include "chart/view/MenuEscape.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "ui/LTPushButton.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
}

KLineMenu::KLineMenu(QWidget* host) : LTBaseView(host)
{
    if (host) setGeometry(host->rect());
    m_cv = new QWidget(this);
    m_docView = new QWidget(m_cv);
    styleList();
    new MenuEscape(this, [this] { show(false); });
    // The base class's hide, because show(false) would also schedule the new menu for deletion.
    QWidget::hide();
}

void KLineMenu::setIdx(int idx)
{
    const int old = m_idx;
    m_idx = idx;
    // The old row is cleared before the new one is coloured, so choosing the same index again
    // keeps its highlight. Rows not built yet are skipped.
    if (KLineMenuItem* row = rowView(old)) row->setCor(QColor());
    if (KLineMenuItem* row = rowView(idx)) row->setCor(theme().Lighter_BG());
    update();
}

KLineMenuItem* KLineMenu::rowView(int i) const
{
    return qobject_cast<KLineMenuItem*>(NSView_SaveImg::viewWithATag(m_docView, kRowViewTagBase + i));
}

// A count of 0 lifts the limit. The new height takes effect at the next configDatas or
// configCVRect.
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
    // The height given to configCVRect is replaced here. With rows of 30 and at most 5 shown, 8
    // entries make a list 150 high, and m_first may reach 3.
    m_list.setHeight(m_maxH > 0 ? std::min(m_maxH, h) : h);
    m_first = std::clamp(m_first, 0, std::max(0, int(m_datas.size()) - int(m_list.height() / m_cellH)));
    buildRows();
    update();
}

void KLineMenu::buildRows()
{
    // Deleted at once and not deferred, so that the tag lookup and the width measurement below
    // find only the new rows.
    for (KLineMenuItem* row : m_docView->findChildren<KLineMenuItem*>(Qt::FindDirectChildrenOnly)) delete row;
    const double w = m_list.width();
    // Without a usable width no rows are built; a later configCVRect with a real one creates them.
    m_rowsWanted = w <= 1;
    NSView_SaveImg::setFrame(m_cv, m_list);
    if (m_rowsWanted) return;
    NSView_SaveImg::setFrame(m_docView, QRectF(0, 0, w, m_datas.size() * m_cellH));
    QPointer<KLineMenu> self(this);
    for (int i = 0; i < m_datas.size(); ++i) {
        auto* row = new KLineMenuItem(QRectF(8, i * m_cellH, w - 16, m_cellH), m_docView);
        row->setTagIdx(i);
        NSView_SaveImg::setATag(row, kRowViewTagBase + i);
        row->selMenuBlock = [self](int index) {
            if (self) self->selectItem(index);
        };
        row->setCor(i == m_idx ? theme().Lighter_BG() : QColor());
        if (m_typ == 0) {
            row->setText(m_datas.at(i).toString());
        } else {
            const QVariantMap entry = m_datas.at(i).toMap();
            row->configText(entry.value(QStringLiteral("text")).toString(), entry.value(QStringLiteral("imgName")).toString());
        }
        row->show();
    }
    // A list too narrow for a row's title and image widens to it, so that no title is cut.
    double excess = 0;
    for (KLineMenuItem* row : m_docView->findChildren<KLineMenuItem*>(Qt::FindDirectChildrenOnly))
        excess = std::max(excess, QFontMetricsF(row->btn->font()).horizontalAdvance(row->btn->text()) - row->btn->titleRect().width());
    // A title of 120.4 in a room of 100 widens the list by 21, and the rows are built again. The
    // repeat ends because the title room grows with the row; a fixed title rectangle would recurse
    // without end.
    if (excess > 0) {
        m_list.setWidth(w + std::ceil(excess));
        buildRows();
        return;
    }
    placeRows();
}

void KLineMenu::placeRows() { m_docView->move(0, -int(std::lround(m_first * m_cellH))); }

int KLineMenu::rowAt(const QPointF& point) const
{
    if (!m_list.contains(point) || m_cellH <= 0) return -1;
    // With rows of 30 and m_first 3, a point 65 below the list's top is row 3 + 2 = 5. The range
    // check covers the bottom edge, which contains() still accepts.
    const int row = m_first + int(std::floor((point.y() - m_list.y()) / m_cellH));
    return row >= 0 && row < m_datas.size() ? row : -1;
}

void KLineMenu::selectItem(int index)
{
    if (index < 0 || index >= m_datas.size()) return;
    setIdx(index);
    // Callback and entry are copied first, so the call does not depend on the menu's members once
    // it is closed. The menu is already hidden when the callback runs.
    const auto block = selIdxBlock;
    const QVariant entry = m_datas.at(index);
    show(false);
    if (block) block(index, entry);
}

void KLineMenu::show(bool show)
{
    if (show) {
        // The host may have been resized since construction, and the overlay must cover it for
        // outside clicks to arrive here.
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
    styleList();
}

// Takes the position among the visible rows, not the entry index. A row height of 30 gives an
// inset of 3 and a highlight 24 high.
QRectF KLineMenu::rowHighlightRect(int visibleRow) const
{
    const double inset = m_cellH / 10;
    return QRectF(m_list.x() + 8, m_list.y() + visibleRow * m_cellH + inset, std::max(0.0, m_list.width() - 16), m_cellH - 2 * inset);
}

void KLineMenu::styleList()
{
    // The list's own colour, corners and night frame line, so the rows' corners over it know what
    // lies behind them.
    const bool line = m_border && !theme().isDay();
    NSView_SaveImg::lt_layerRadius(m_cv, 3, line ? nightBorderColor() : QColor(Qt::transparent), line ? 0.5 : 0, theme().Line_BG());
}

void KLineMenu::mousePressEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position());
    if (row >= 0) selectItem(row);
    else show(false);
}

void KLineMenu::wheelEvent(QWheelEvent* event)
{
    const int rows = int(m_list.height() / m_cellH);
    // One row per event, whatever the size of the turn; a purely sideways movement gives 0.
    const int step = event->angleDelta().y() > 0 ? -1 : event->angleDelta().y() < 0 ? 1 : 0;
    m_first = std::clamp(m_first + step, 0, std::max(0, int(m_datas.size()) - rows));
    placeRows();
    // Accepted even at either end of the list, so the wheel does not go on to the host.
    event->accept();
}
