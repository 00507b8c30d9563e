#include "records/RecordListView.h"

#include "foundation/WQLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "records/RecordListParts.h"
#include "records/RecordScrollers.h"
#include "records/RecordTool.h"
#include "ui/LTTableView.h"

#include "ui/LTBaseScroller.h"
#include "ui/SidewaysWheel.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

RecordListView::RecordListView(QWidget* parent) : LTChartBaseView(parent)
{
    // The next user's list starts at its first column.
    NotificationCenter::defaultCenter().addObserver(this, NFCK_Logout, [this](const Notification&) {
        if (m_hScroll) m_hScroll->setValue(0);
    });
}

void RecordListView::configFrame(const QRectF& rect)
{
    setGeometry(rect.toRect());
    layoutTable();
    nfc_RecordReload();
}

void RecordListView::nfc_RecordReload()
{
    m_table->reloadData();
    m_headerRow->update();
}

void RecordListView::makeTable(std::function<int()> count, double emptyRowH, const char* emptyKey,
                               std::function<LTBaseTableRow*(LTTableView* table, int row)> rowView, const QString& scrollerName)
{
    m_table = new LTTableView(this);
    m_table->setHeaderView(nullptr);
    m_table->numberOfRows = [count] { return std::max(1, count()); };
    m_table->heightOfRow = [this, count, emptyRowH](int) {
        if (count() > 0) return kRowH;
        return emptyRowH > 0 ? emptyRowH : std::max(kRowH, double(m_table->viewport()->height()));
    };
    m_table->viewForRow = [count, emptyRowH, emptyKey, rowView](LTTableView* t, int row) -> LTBaseTableRow* {
        if (count() > 0) return rowView(t, row);
        const QString message = WQLanguage::ltLocalizedStr(QString::fromLatin1(emptyKey));
        return RecordListParts::emptyRow(t, message, emptyRowH > 0 ? emptyRowH : t->viewport()->height());
    };
    // As thick as the client's scroller is drawn, so that its knob shows.
    m_hScroll = RecordScrollers::install(m_table, this, int(LTBaseScroller::scrollerWidthForControlSize()));
    m_hScroll->setObjectName(scrollerName);
    m_table->viewport()->installEventFilter(this);
    if (m_headerRow) m_headerRow->installEventFilter(this);
}

void RecordListView::layoutParts(double actionW, double contentW)
{
    m_actionW = actionW;
    m_contentW = contentW;
    const double w = width(), h = height();
    const double svw = std::max(0.0, w - 12);
    const double scrollH = m_hScroll->height();
    m_tool->configFrame(QRectF(0, 0, w, kToolH));
    m_table->setGeometry(QRectF(6, kToolH + kHeadH, svw, std::max(0.0, h - kToolH - kHeadH - scrollH)).toRect());
    layoutAcross();
}

void RecordListView::layoutAcross()
{
    if (!m_table || !m_hScroll || !m_headerRow) return;
    const double rowsW = m_table->viewport()->width();
    const double visibleW = std::max(0.0, rowsW - m_actionW);
    const double scrollH = m_hScroll->height();
    m_headerRow->setGeometry(QRectF(6, kToolH, rowsW, kHeadH).toRect());
    m_hScroll->setGeometry(QRectF(6, height() - scrollH, visibleW, scrollH).toRect());
    m_hScroll->setRange(0, int(std::ceil(std::max(0.0, m_contentW - visibleW))));
    m_hScroll->setPageStep(int(std::max(1.0, visibleW)));
    m_hScroll->setVisible(m_contentW > visibleW);
}

void RecordListView::showEvent(QShowEvent* event)
{
    LTChartBaseView::showEvent(event);
    layoutAcross();
}

bool RecordListView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize) layoutAcross();
    if (event->type() == QEvent::Wheel && ((m_table && watched == m_table->viewport()) || watched == m_headerRow))
        if (scrollAcross(*static_cast<QWheelEvent*>(event))) {
            event->accept();
            return true;
        }
    return LTChartBaseView::eventFilter(watched, event);
}

bool RecordListView::scrollAcross(const QWheelEvent& wheel)
{
    const int dx = SidewaysWheel::points(wheel);
    if (dx == 0) return false;
    if (m_hScroll->isHidden()) return true;   // the columns fit: nothing to move
    m_hScroll->setValue(m_hScroll->value() - dx);
    return true;
}

bool RecordListView::startShowing(bool show, uint recordType)
{
    m_showing = show;
    setVisible(show);
    if (show) m_tool->setRecordType(recordType);
    return show;
}

void RecordListView::setToolInWindow(bool showInWindow)
{
    m_showInWindow = showInWindow;
    m_tool->setShowInWindow(showInWindow);
    m_tool->setHideFull(showInWindow);
}
