#include "order/components/ChooseLotTypeView.h"

#include "order/components/LotTypeCell.h"
#include "order/components/RebateMo.h"
#include "order/components/TipCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "ui/LTThemeScrollBar.h"

#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace {
DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
QString tipText() { return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_258")); }
} // namespace

ChooseLotTypeView::ChooseLotTypeView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    scrollView = new QScrollArea(this);
    LTThemeScrollBar::install(scrollView);
    scrollView->setFrameShape(QFrame::NoFrame);
    scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table = new QWidget;
    scrollView->setWidget(table);
    scrollView->setWidgetResizable(false);
    configTableFrame();
    changeThemeColor();
}

void ChooseLotTypeView::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    configTableFrame();
}

void ChooseLotTypeView::configTableFrame()
{
    scrollView->setGeometry(0, 0, width(), height());
    reloadData();
}

void ChooseLotTypeView::setList(const QVariantList& list)
{
    m_list = list;
    reloadData();
}

void ChooseLotTypeView::setRebateArr(const QList<std::shared_ptr<RebateMo>>& rebates)
{
    m_rebateArr = rebates;
    reloadData();
}

void ChooseLotTypeView::setSelectIdx(qint64 idx)
{
    m_selectIdx = idx;
    reloadData();
}

int ChooseLotTypeView::numberOfRows() const
{
    return int(m_list.size()) + (showCreditLeverLimit() ? 1 : 0);
}

double ChooseLotTypeView::rowHeight(int row) const
{
    if (row == m_list.size()) return TipCell::cellH(tipText(), width());
    return LotTypeCell::cellH();
}

QWidget* ChooseLotTypeView::rowView(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).data() : nullptr;
}

void ChooseLotTypeView::reloadData()
{
    for (const QPointer<QWidget>& r : std::as_const(m_rows))
        if (r) r->deleteLater();
    m_rows.clear();
    const int n = int(m_list.size());
    const double w = width();
    double y = 0;
    for (int i = 0; i < numberOfRows(); ++i) {
        const double h = rowHeight(i);
        QWidget* view = nullptr;
        if (isQuan && i >= 1 && i == n) {
            auto* tip = new TipCell(QRectF(0, y, w, h), table);
            tip->setTipMsg(tipText());
            view = tip;
        } else {
            auto* cell = new LotTypeCell(QRectF(0, y, w, 42), table);
            cell->tapCell = [this](qint64 row) { selectCellIdx(row); };
            cell->setIsLimit(showCreditLeverLimit() && limitIdx < i);
            cell->setNeedLot(needLot);
            cell->setRow(i);
            cell->setRmo(i < m_rebateArr.size() ? m_rebateArr.at(i) : nullptr);
            cell->bindData(i < n ? m_list.at(i) : QVariant());
            cell->setIsSelect(m_selectIdx == i);
            view = cell;
        }
        view->show();
        m_rows.append(view);
        y += h;
    }
    table->resize(int(w), int(std::ceil(y)));
}

void ChooseLotTypeView::selectCellIdx(qint64 idx)
{
    setSelectIdx(idx);
    if (chooseAction) chooseAction();
    hide();
}

void ChooseLotTypeView::changeThemeColor()
{
    NSView_SaveImg::lt_layerRadius(this, 3, theme().isDay() ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x54, 0x5C, 0x65), 0.5,
                                   theme().Line_BG());
    NSView_SaveImg::setLt_bgColor(table, theme().Line_BG());
    QPalette pal = scrollView->palette();
    pal.setColor(QPalette::Window, theme().Line_BG());
    scrollView->setPalette(pal);
    reloadData();
}
