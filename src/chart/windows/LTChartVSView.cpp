/*
 * Joins the info column and the chart of one pane. A product set here goes to both halves, the
 * chart hands its newest bar after a tick to the column, and a choice made in the column comes
 * back through configMO before the owner hears of it. Focus reports read the owner's
 * showBorderBlock at call time, so the owner may set it after construction.
 */
#include "chart/windows/LTChartVSView.h"

#include "chart/windows/LTChartVSLeftView.h"
#include "chart/windows/LTChartViewVS.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"

LTChartVSView::LTChartVSView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    m_leftView = new LTChartVSLeftView(QRectF(0, 0, LTChartVSLeftView::vw, frame.height()), this);
    m_chart = new LTChartViewVS(this);
    m_leftView->showBorderBlock = [this](bool on) {
        if (showBorderBlock) showBorderBlock(on);
    };
    m_chart->showBorderBlock = m_leftView->showBorderBlock;
    m_chart->lastLineMOBlock = [this](const auto& bar) { m_leftView->configStockMO(bar); };
    m_leftView->changeMoBlock = [this](const std::shared_ptr<QuotationMO>& product) {
        configMO(product);
        if (changeMoBlock) changeMoBlock(product);
    };
    configSubsFrame();
    changeThemeColor();
}

void LTChartVSView::configMO(const std::shared_ptr<QuotationMO>& product)
{
    mo = product;
    m_leftView->configMO(product);
    m_chart->configMO(product);
}

void LTChartVSView::show(bool on) { setVisible(on); }

void LTChartVSView::leftView_hideMenu() { m_leftView->hideCodeAction(); }

void LTChartVSView::configSubsFrame()
{
    const double h = height();
    NSView_SaveImg::setFrame(m_leftView, QRectF(0, 0, LTChartVSLeftView::vw, h));
    // At a width of 960 the chart gets 960 - 204 - 6 = 750 points; a pane narrower than the column
    // gives it 0, not a negative width.
    m_chart->configFrame(QRectF(LTChartVSLeftView::vw + 6, 0, std::max(0.0, width() - LTChartVSLeftView::vw - 6), h));
}

void LTChartVSView::changeThemeColor()
{
    NSView_SaveImg::setLt_bgColor(this, DayNightThemeManager::sharedData().Line_BG());
    m_leftView->changeThemeColor();
    m_chart->changeThemeColor();
}
