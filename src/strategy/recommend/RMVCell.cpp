/*
 * Shows one recommendation as a table row whose height follows its title. cellH() gives the height
 * without needing a row, bindData() fills the views from the record, and placeViews() then lays
 * them out from the current texts and width. The whole row acts as one button, which carries the
 * hover tint and opens the article; the other views let the mouse through to it.
 */
#include "strategy/recommend/RMVCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/LTAttributedString.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "strategy/recommend/MiniChartView.h"
#include "strategy/recommend/RMVStar.h"
#include "strategy/recommend/RMVWebWindow.h"
#include "ui/LTPushButton.h"
#include "ui/LTSubBase.h"
#include "ui/NSButton_LTInit.h"
#include "ui/WQLabel.h"

#include <algorithm>
#include <cmath>

RMVCell::RMVCell(const QRectF& frame, QWidget* parent) : LTBaseTableRow(parent)
{
    NSView_SaveImg::setFrame(this, frame);
    identifier = QStringLiteral("RMVCell");
    vw = frame.width();
    vh = frame.height();
    cvw = vw - 24;
    bgBtn = NSButton_LTInit::lt_btnWithTarget(this, [this](QWidget*) { openArticle(); });
    bgBtn->setParent(this);
    const QFont font = NSFont_LT::lt_autoFont(16);
    nameLab = new WQLabel(QRectF(), this);
    nameLab->setFont(font);
    priceLab = new WQLabel(QRectF(), this);
    priceLab->setFont(font);
    titLab = new WQLabel(QRectF(), this);
    titLab->setFont(font);
    starView = new RMVStar(QRectF(0, 0, 63, 15), this);
    chartView = new MiniChartView(QRectF(0, 0, 64, 27), this);
    lineView = new LTSubBase(this);
    for (QWidget* v : {static_cast<QWidget*>(nameLab), static_cast<QWidget*>(priceLab), static_cast<QWidget*>(titLab),
                       static_cast<QWidget*>(starView), static_cast<QWidget*>(chartView), static_cast<QWidget*>(lineView)})
        v->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The full-row button lies under the texts: its hover tint is a background, and every click
    // passes through the texts to it.
    bgBtn->lower();
    placeViews();
}

// Measures with the same font as titLab. The row's real title width is its own width less 24, so
// the result fits as long as the row is as wide as TRMVW.
double RMVCell::calH_str(const QString& title)
{
    const double w = std::max(1.0, LTPublicData::sharedData().TRMVW - 24);
    return std::ceil(NSString_LTABStr::lt_boundingH(title, w, NSFont_LT::lt_autoFont(16))) + 12;
}

// The 73 is the title's top in placeViews() and the 15 is the space under it: a text 40 high makes
// a title of 52 and a row of 140. A null record is measured as an empty title.
double RMVCell::cellH(const RMVMO::Ptr& mo) { return calH_str(mo ? mo->title : QString()) + 73 + 15; }

void RMVCell::placeViews()
{
    const double w = width();
    cvw = w - 24;
    bgBtn->setGeometry(rect());
    NSView_SaveImg::setFrame(nameLab, QRectF(cvx, 18, 57, 17));
    NSView_SaveImg::setFrame(starView, QRectF(cvx + 57 + 12, 18, 63, 15));
    NSView_SaveImg::setFrame(priceLab, QRectF(cvx, 18 + 17 + 9, 225, 15));
    // The sparkline sits beside the price line; where the column is too narrow for both, it moves up
    // beside the stars, narrowing rather than reaching over them.
    QRectF chart(w - 12 - 64, 26, 64, 27);
    // The price text is measured, not its label, whose 225 frame may be wider than the text.
    const double priceRight = cvx + NSString_LTABStr::lt_boundingW(priceLab->text(), 15, priceLab->font());
    // In a row 200 wide the chart would start at 124. If the price text ends beyond 118, the chart
    // moves up and starts at 150, 6 past the stars, with 38 of its 64 width left. Its bottom is
    // then at 42, just above the price line at 44.
    if (priceRight + 6 > chart.left()) {
        const double left = std::max(chart.left(), cvx + 57 + 12 + 63 + 6);
        chart = QRectF(left, 18 + 17 + 9 - 2 - 27, std::max(0.0, w - 12 - left), 27);
    }
    NSView_SaveImg::setFrame(chartView, chart);
    NSView_SaveImg::setFrame(titLab, QRectF(cvx, 73, cvw, m_mo ? calH_str(m_mo->title) : 15));
    NSView_SaveImg::setFrame(lineView, QRectF(12, height() - 1, std::max(0.0, w - 24), 1));
}

void RMVCell::resizeEvent(QResizeEvent* event)
{
    LTBaseTableRow::resizeEvent(event);
    // The constructor sets the frame before the button exists, so a resize may come when there is
    // nothing to place.
    if (bgBtn) placeViews();
}

void RMVCell::bindData(const std::any& data)
{
    const auto* mo = std::any_cast<RMVMO::Ptr>(&data);
    // A value of another type or a null record leaves the row as it was.
    if (!mo || !*mo) return;
    m_mo = *mo;
    const auto& theme = DayNightThemeManager::sharedData();
    NSView_SaveImg::setLt_bgColor(lineView, theme.Line_BG());
    nameLab->setTextColor(theme.Dark_Title());
    titLab->setTextColor(theme.Dark_Title());
    priceLab->setTextColor(m_mo->rising() ? theme.Green_Title() : theme.Red_Title());
    nameLab->setText(m_mo->productName);
    starView->configNum(m_mo->heatLevel);
    priceLab->setText(m_mo->price_fmt());
    chartView->configDatas(m_mo->lastPrices);
    titLab->setText(m_mo->title);
    // Comes last because the layout measures the price text and the title that were just set.
    placeViews();
}

void RMVCell::openArticle()
{
    // A row that has not been bound yet ignores the click.
    if (m_mo) RMVWebWindow::showWindow(m_mo);
}

QColor RMVCell::enterBgColor()
{
    const bool day = DayNightThemeManager::sharedData().isDay();
    QColor c = day ? QColor(46, 98, 255) : QColor(35, 45, 62);
    c.setAlphaF(day ? 0.06f : 0.6f);
    return c;
}

void RMVCell::enterEvent(QEnterEvent* event)
{
    LTBaseTableRow::enterEvent(event);
    NSView_SaveImg::setLt_bgColor(bgBtn, enterBgColor());
}

void RMVCell::leaveEvent(QEvent* event)
{
    LTBaseTableRow::leaveEvent(event);
    NSView_SaveImg::setLt_bgColor(bgBtn, QColor(Qt::transparent));
}
