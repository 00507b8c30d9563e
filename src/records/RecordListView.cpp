#include "records/RecordListView.h"

#include "records/RecordTool.h"
#include "ui/LTTableView.h"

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
