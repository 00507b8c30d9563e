#include "quick/RecordTable_Q.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "quick/RecordRow_Q.h"
#include "ui/EmptyCell.h"
#include "ui/LTBaseScroller.h"
#include "ui/LTTableView.h"
#include "ui/NSScrollView_LT.h"
#include "ui/SidewaysWheel.h"

#include <QScrollBar>

#include <algorithm>
#include <cmath>

RecordTable_Q::RecordTable_Q(RecordRow_Q* header, std::function<double()> minRowW, QWidget* parent)
    : QWidget(parent), m_minRowW(std::move(minRowW)), m_header(header)
{
    m_header->setParent(this);
    m_table = new LTTableView(this);
    m_table->setHeaderView(nullptr);
    // The client's own scrollers both ways; the sideways one moves the header and the rows together.
    NSScrollView_LT::lt_customScrollerAll(m_table);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->numberOfRows = [this] { return std::max(1, numberOfRecords ? numberOfRecords() : 0); };
    m_table->heightOfRow = [this](int) {
        const bool empty = !numberOfRecords || numberOfRecords() == 0;
        return empty ? std::max(kRowH, double(m_table->viewport()->height())) : kRowH;
    };
    m_table->viewForRow = [this](LTTableView* t, int row) -> LTBaseTableRow* {
        if (!numberOfRecords || numberOfRecords() == 0) {
            auto* empty = qobject_cast<EmptyCell*>(t->makeViewWithIdentifier(QStringLiteral("EmptyCell")));
            if (!empty) empty = new EmptyCell(QRectF(0, 0, t->viewport()->width(), t->viewport()->height()));
            empty->setTextColor(DayNightThemeManager::sharedData().Light_Title());
            empty->setMsg(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_5_27")));
            return empty;
        }
        RecordRow_Q* r = rowForRecord(t, row);
        r->setOffsetX(m_hScroll->value());
        return r;
    };
    m_hScroll = m_table->horizontalScrollBar();
    // A column that would be cut at the edge is left out until scrolled into view, so the scroller
    // (shown only while the row runs past the view) stays shown: it tells the row goes on.
    if (auto* across = qobject_cast<LTBaseScroller*>(m_hScroll)) across->setStaysShown(true);
    connect(m_hScroll, &QScrollBar::valueChanged, this, &RecordTable_Q::applyOffset);
    m_table->viewport()->installEventFilter(this);
    // The next user's list starts at its first column.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) { m_hScroll->setValue(0); });
}

double RecordTable_Q::rowW() const { return std::max(m_minRowW(), double(width())); }

bool RecordTable_Q::scrollAcross(const QWheelEvent& wheel)
{
    const int dx = SidewaysWheel::points(wheel);
    if (dx == 0) return false;
    m_hScroll->setValue(m_hScroll->value() - dx);
    return true;
}

bool RecordTable_Q::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Wheel && scrollAcross(*static_cast<QWheelEvent*>(event))) {
        event->accept();
        return true;
    }
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) m_header->setVisibleWidth(m_table->viewport()->width());
    return QWidget::eventFilter(watched, event);
}

// The header row lets the mouse through to the table part: a wheel over it arrives here.
void RecordTable_Q::wheelEvent(QWheelEvent* event)
{
    if (scrollAcross(*event)) event->accept();
    else QWidget::wheelEvent(event);
}

bool RecordTable_Q::needsVerticalScroller() const
{
    const int n = numberOfRecords ? numberOfRecords() : 0;
    return double(n) * kRowH + kRowH > height();
}

void RecordTable_Q::applyOffset(int value)
{
    m_header->setOffsetX(value);
    // The header shows the columns the rows below it show: those inside the table's viewport.
    m_header->setVisibleWidth(m_table->viewport()->width());
    const auto [first, last] = m_table->visibleRows();
    for (int r = first; r < last; ++r)
        if (auto* row = qobject_cast<RecordRow_Q*>(m_table->rowViewAtRow(r))) row->setOffsetX(value);
}

void RecordTable_Q::layout()
{
    const double w = width(), h = height(), minRowW = m_minRowW();
    const bool wide = minRowW > w;
    m_header->setGeometry(QRectF(0, 0, w, kRowH).toRect());
    m_table->setGeometry(QRectF(0, kRowH, w, std::max(0.0, h - kRowH)).toRect());
    m_table->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_hScroll->setRange(0, int(std::ceil(std::max(0.0, minRowW - w))));
    m_hScroll->setPageStep(int(std::max(1.0, w)));
    applyOffset(m_hScroll->value());
}

void RecordTable_Q::reloadData()
{
    // The rows' width follows the language of the header's titles.
    layout();
    m_table->setVerticalScrollBarPolicy(needsVerticalScroller() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_table->reloadData();
    applyOffset(m_hScroll->value());
}

void RecordTable_Q::changeThemeColor()
{
    const auto& t = DayNightThemeManager::sharedData();
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_table->viewport())}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, t.White_MainBG());
        pal.setColor(QPalette::Base, t.White_MainBG());
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    NSScrollView_LT::lt_changeColor_Scroller(m_table, t.White_MainBG());
    m_header->update();
    reloadData();
}

void RecordTable_Q::resizeEvent(QResizeEvent*) { reloadData(); }
