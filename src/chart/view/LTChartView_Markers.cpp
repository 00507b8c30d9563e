// The chart view's price markers: a tag on the price axis and a line across the price pane at the
// current price of a one-price product, or at its sell and buy prices.
#include "chart/view/LTChartView.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/LTKLineDocumentView.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"

namespace {
// Size of a price tag in pixels. Half the height centres the tag on its line: a price at y 200
// puts the tag's top at 193.
constexpr double kLabW = 60, kLabH = 14;
} // namespace

void LTChartView::createCurPriceViews()
{
    m_cur.lab = new CurPriceLab(QRectF(0, 100, kLabW, kLabH), m_docView);
    m_cur.line = new QWidget(m_docView);
    // The line crosses the price pane, so without this it would take clicks and drags meant for
    // the chart under it.
    m_cur.line->setAttribute(Qt::WA_TransparentForMouseEvents);
    NSView_SaveImg::lt_setBgImgName(m_cur.line, QStringLiteral("dotLine_bule"));
    // Keeps the line below the crosshair tip. stackUnder works between siblings, so the tip must
    // already exist in the same parent.
    m_cur.line->stackUnder(m_crossTipView);
    showMarker(m_cur, false);
}

void LTChartView::createBuySellPriceViews()
{
    // Outside this mode the two labels stay null, and the null checks in showMarker and
    // placeMarker turn later calls into mere storing of the price.
    if (!LTPublicData::sharedData().isNewTradeMode) return;
    for (PriceMarker* m : {&m_sell, &m_buy}) {
        m->lab = new CurPriceLab(QRectF(0, 100, kLabW, kLabH), m_docView);
        m->line = new QWidget(m_docView);
        m->line->setAttribute(Qt::WA_TransparentForMouseEvents);
        m->line->stackUnder(m_crossTipView);
        showMarker(*m, false);
    }
    config_BuySellLineColor();
}

void LTChartView::config_BuySellLineColor()
{
    // One test covers both markers, because createBuySellPriceViews makes the sell marker before
    // the buy marker.
    if (!m_buy.lab) return;
    const bool day = DayNightThemeManager::sharedData().isDay();
    NSView_SaveImg::setLt_bgColor(m_buy.line, QColor(day ? QStringLiteral("#00AA65") : QStringLiteral("#00C977")));
    NSView_SaveImg::setLt_bgColor(m_sell.line, QColor(day ? QStringLiteral("#FA2B49") : QStringLiteral("#EA3234")));
    m_buy.lab->setTyp(2);
    m_sell.lab->setTyp(1);
}

void LTChartView::showMarker(PriceMarker& m, bool show)
{
    if (!m.lab) return;
    m.lab->setVisible(show);
    m.line->setVisible(show);
    if (show) m.lab->raise();
    // Runs after the visibility change, because the list it builds holds the tags shown at this
    // moment.
    keepAxisLabelsClear();
}

void LTChartView::keepAxisLabelsClear()
{
    if (!m_priceView) return;
    QList<QRectF> tags;
    for (const PriceMarker* m : {&m_cur, &m_sell, &m_buy}) {
        // Tags sit in the document view, so the price view's position is subtracted: a tag at y
        // 193 with the price view at y 30 becomes 163. isHidden, unlike isVisible, still counts a
        // tag whose window is not on screen yet.
        if (m->lab && !m->lab->isHidden()) tags << QRectF(m->lab->geometry()).translated(-QPointF(m_priceView->pos()));
    }
    // The crosshair's price tag lives in the axis itself.
    if (m_crossPriceLab && !m_crossPriceLab->isHidden()) tags << QRectF(m_crossPriceLab->geometry());
    m_priceView->keepClearOf(tags);
}

void LTChartView::placeMarker(PriceMarker& m, const QString& price, bool mayShow)
{
    // Stored before any check, so configPriceMarkersFrame can place the marker later even if it
    // has to stay hidden now.
    m.price = price;
    if (!m.lab) return;
    // Prices are read in double precision, as everywhere on the chart.
    const double p = price.toDouble();
    // An empty or unreadable price converts to 0 and hides the marker, as does a chart that has no
    // price scale yet.
    if (!mayShow || p == 0 || m_drawMO->onePxPerPrice == 0) return showMarker(m, false);
    m.lab->setPrice(price);
    const double y = m_drawMO->yCoordFormPrice(p) + toolBarH;
    // With toolBarH 30, mainH 400 and timeH 20, a line shows for y above 30 and up to 380.
    if (y <= toolBarH || y > mainH - timeH) return showMarker(m, false);
    const double w = m_docView->width() - priceW;
    NSView_SaveImg::setFrame(m.line, QRectF(0, y, std::max(0.0, w), 1));
    NSView_SaveImg::setFrame(m.lab, QRectF(m_docView->width() - kLabW - 6, y - kLabH / 2, kLabW, kLabH));
    showMarker(m, true);
}

// Equal sell and buy prices show this marker and hide the other two; unequal prices do the
// reverse. Without a product all three stay hidden.
void LTChartView::configCurPirce(const QString& price) { placeMarker(m_cur, price, mo && mo->sell == mo->buy); }

void LTChartView::configBuyPirce(const QString& price) { placeMarker(m_buy, price, mo && mo->sell != mo->buy); }

void LTChartView::configSellPirce(const QString& price) { placeMarker(m_sell, price, mo && mo->sell != mo->buy); }

// Puts the stored prices through placeMarker again, so after a change of size or scale a marker
// that left the pane hides and one that came back shows.
void LTChartView::configPriceMarkersFrame()
{
    configCurPirce(m_cur.price);
    configBuyPirce(m_buy.price);
    configSellPirce(m_sell.price);
}
