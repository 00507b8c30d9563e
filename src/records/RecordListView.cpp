#include "records/RecordListView.h"

#include "foundation/WQLanguage.h"
#include "records/RecordListParts.h"
#include "records/RecordScrollers.h"
#include "records/RecordTool.h"
#include "ui/LTTableView.h"

#include <QScrollBar>

RecordListView::RecordListView(QWidget* parent) : LTChartBaseView(parent) {}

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
    m_hScroll = RecordScrollers::install(m_table, this, 8);
    m_hScroll->setObjectName(scrollerName);
}

void RecordListView::layoutParts(double actionW, double contentW)
{
    const double w = width(), h = height();
    const double svw = std::max(0.0, w - 12);
    const double scrollH = 8;
    const double visibleW = svw - actionW;
    m_tool->configFrame(QRectF(0, 0, w, kToolH));
    m_headerRow->setGeometry(QRectF(6, kToolH, svw, kHeadH).toRect());
    m_table->setGeometry(QRectF(6, kToolH + kHeadH, svw, std::max(0.0, h - kToolH - kHeadH - scrollH)).toRect());
    m_hScroll->setGeometry(QRectF(6, h - scrollH, std::max(0.0, visibleW), scrollH).toRect());
    m_hScroll->setRange(0, int(std::max(0.0, contentW - visibleW)));
    m_hScroll->setPageStep(int(std::max(1.0, visibleW)));
    m_hScroll->setVisible(contentW > visibleW);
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
