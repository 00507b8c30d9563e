#include "ui/LTTableView.h"

#include "ui/LTBaseTableHeaderView.h"
#include "ui/LTBaseTableRow.h"
#include "ui/LTThemeScrollBar.h"

#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

LTTableView::LTTableView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Bars in the theme's colours unless the view installs the fading scroller.
    setVerticalScrollBar(new LTThemeScrollBar(Qt::Vertical));
    setHorizontalScrollBar(new LTThemeScrollBar(Qt::Horizontal));
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setHeaderView(new LTBaseTableHeaderView);
}

LTTableView::~LTTableView() = default;

void LTTableView::setHeaderView(LTBaseTableHeaderView* header)
{
    if (m_header && m_header != header) {
        // Out of sight at once: until the event loop deletes it, it would cover the top of the rows.
        m_header->hide();
        m_header->deleteLater();
    }
    m_header = header;
    if (m_header) {
        m_header->setParent(this);
        m_header->tableView = this;
        m_header->show();
    }
    placeHeader();
}

void LTTableView::placeHeader()
{
    const int h = m_header ? int(std::lround(m_header->headerHeight)) : 0;
    setViewportMargins(0, h, 0, 0);
    if (m_header) m_header->setGeometry(0, 0, viewport()->width(), h);
}

void LTTableView::addTableColumn(const Column& column)
{
    tableColumns.append(column);
    if (m_header) m_header->update();
}

void LTTableView::rebuildOffsets()
{
    const int n = numberOfRows ? std::max(0, numberOfRows()) : 0;
    m_offsets.assign(size_t(n) + 1, 0.0);
    for (int i = 0; i < n; ++i) {
        const double h = heightOfRow ? heightOfRow(i) : rowHeight;
        m_offsets[size_t(i) + 1] = m_offsets[size_t(i)] + (std::isfinite(h) && h > 0 ? h : 0.0);
    }
}

void LTTableView::updateScrollRange()
{
    const double total = m_offsets.back();
    const int page = viewport()->height();
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(total)) - page));
    verticalScrollBar()->setPageStep(std::max(1, page));
    verticalScrollBar()->setSingleStep(std::max(1, int(rowHeight)));
}

int LTTableView::rowAt(double y) const
{
    const int n = numberOfRowsCached();
    if (n <= 0) return -1;
    const auto it = std::upper_bound(m_offsets.begin(), m_offsets.end(), y);
    const int row = int(it - m_offsets.begin()) - 1;
    return std::clamp(row, 0, n - 1);
}

std::pair<int, int> LTTableView::visibleRows() const
{
    const int n = numberOfRowsCached();
    if (n <= 0) return {0, 0};
    const double top = verticalScrollBar()->value();
    const double bottom = top + viewport()->height();
    const int first = rowAt(top);
    int last = rowAt(std::max(top, bottom - 0.5)) + 1;
    return {first, std::min(last, n)};
}

QRectF LTTableView::rectOfRow(int row) const
{
    if (row < 0 || row >= numberOfRowsCached()) return {};
    return QRectF(0, m_offsets[size_t(row)], viewport()->width(), m_offsets[size_t(row) + 1] - m_offsets[size_t(row)]);
}

LTBaseTableRow* LTTableView::makeViewWithIdentifier(const QString& identifier)
{
    for (int i = 0; i < m_free.size(); ++i) {
        if (m_free[i]->identifier == identifier) return m_free.takeAt(i);
    }
    return nullptr;
}

LTBaseTableRow* LTTableView::rowViewAtRow(int row) const { return m_visible.value(row, nullptr); }

namespace {
// The widget's updates and those of the widgets in it back on, but for any turned off on purpose.
void turnUpdatesOn(QWidget* w)
{
    if (w->updatesEnabled() || w->testAttribute(Qt::WA_ForceUpdatesDisabled)) return;
    w->setAttribute(Qt::WA_UpdatesDisabled, false);
    for (QObject* child : w->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) turnUpdatesOn(static_cast<QWidget*>(child));
}
} // namespace

// A resize that waited while the list was hidden is delivered as soon as any widget of the window
// paints a picture of itself (a drop shadow, a rounded layer): Qt then gives each waiting widget its
// resize with that widget's updates turned off, and turns them on again afterwards for that widget
// alone. A row made or bound during the viewport's resize takes the viewport's updates of that
// moment and would never paint. The viewport's updates are off for good only when they were turned
// off (setUpdatesEnabled) or the table's are.
bool LTTableView::updatesHeldOff() const
{
    return !updatesEnabled() || viewport()->testAttribute(Qt::WA_ForceUpdatesDisabled);
}

void LTTableView::layoutRows(bool rebindAll)
{
    if (m_inLayout) return;
    m_inLayout = true;
    const auto [first, last] = visibleRows();
    // A row bound again keeps its view where it can: a view that changed rows under a press in
    // progress would act on another record.
    const QHash<int, LTBaseTableRow*> previous = rebindAll ? m_visible : QHash<int, LTBaseTableRow*>();
    // Rows that left the visible range, or all when everything is bound again, become free.
    for (auto it = m_visible.begin(); it != m_visible.end();) {
        if (rebindAll || it.key() < first || it.key() >= last) {
            m_free.prepend(it.value());
            it = m_visible.erase(it);
        } else {
            ++it;
        }
    }
    const int scroll = verticalScrollBar()->value();
    const int w = viewport()->width();
    for (int r = first; r < last; ++r) {
        LTBaseTableRow* view = m_visible.value(r, nullptr);
        if (!view && viewForRow) {
            if (LTBaseTableRow* own = previous.value(r, nullptr); own && m_free.removeOne(own)) m_free.prepend(own);
            view = viewForRow(this, r);
            if (!view) continue;
            m_free.removeOne(view);
            if (view->parentWidget() != viewport()) {
                view->setParent(viewport());
                ++m_made;
            }
            if (!view->updatesEnabled() && !updatesHeldOff()) turnUpdatesOn(view);
            view->setRow(r);
            m_visible.insert(r, view);
        }
        if (!view) continue;
        const double top = m_offsets[size_t(r)] - scroll;
        const double h = m_offsets[size_t(r) + 1] - m_offsets[size_t(r)];
        const int rowW = widthOfRow ? int(std::ceil(widthOfRow(r))) : w;
        view->setGeometry(0, int(std::floor(top)), rowW, int(std::ceil(h)));
        view->setSelected(r == m_selected);
        if (!view->isVisible()) view->show();
        // A row whose own updates were turned off would never paint, and the list would show a gap
        // where the row is. A placed row paints whenever its list does.
        if (!view->updatesEnabled() && viewport()->updatesEnabled()) view->setUpdatesEnabled(true);
    }
    for (LTBaseTableRow* f : m_free)
        if (!f->isHidden()) f->hide();
    m_inLayout = false;
}

void LTTableView::reloadData()
{
    rebuildOffsets();
    updateScrollRange();
    layoutRows(true);
    if (m_header) m_header->update();
}

void LTTableView::reloadDataForRow(int row)
{
    LTBaseTableRow* view = m_visible.take(row);
    if (!view) return;
    m_free.prepend(view);
    layoutRows(false);
}

void LTTableView::scrollRowToVisible(int row)
{
    const QRectF r = rectOfRow(row);
    if (r.isNull()) return;
    QScrollBar* bar = verticalScrollBar();
    if (r.top() < bar->value()) bar->setValue(int(std::floor(r.top())));
    else if (r.bottom() > bar->value() + viewport()->height()) bar->setValue(int(std::ceil(r.bottom() - viewport()->height())));
}

void LTTableView::selectRow(int row)
{
    m_selected = row;
    for (auto it = m_visible.cbegin(); it != m_visible.cend(); ++it) it.value()->setSelected(it.key() == row);
    if (selectionDidChange) selectionDidChange(row);
}

void LTTableView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    placeHeader();
    updateScrollRange();
    layoutRows(false);
}

void LTTableView::scrollContentsBy(int, int) { layoutRows(false); }

bool LTTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        updateScrollRange();
        layoutRows(false);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void LTTableView::mousePressEvent(QMouseEvent* event)
{
    const int n = numberOfRowsCached();
    const double y = event->position().y() + verticalScrollBar()->value();
    if (n > 0 && y >= 0 && y < m_offsets.back()) selectRow(rowAt(y));
    QAbstractScrollArea::mousePressEvent(event);
}
