// The chart view's crosshair: lines snapped to the bar under the pointer, the price and time labels,
// the data tips, the pane captions for that bar and the "+" menu at the price.
#include "chart/view/LTChartView.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/view/AskBidView.h"
#include "chart/view/CrossHairParts.h"
#include "chart/view/CrossMenu.h"
#include "chart/view/CrossTipView2.h"
#include "chart/view/LTKLineDocumentView.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/LTUtils.h"
#include "model/QuotationMO.h"
#include "net/TrackManager.h"
#include "platform/Resources.h"
#include "shell/WindowCenter.h"
#include "ui/LTBaseScView.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/WQLabel.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTipW = 135, kTipH = 114, kTimeLabW = 60, kAddW = 14;
// The box's rows (the time and six values) and the room above and below them.
constexpr double kTipRowH = 14, kTipPad = 10;
} // namespace

void LTChartView::createCross()
{
    m_crossHLine = CrossHairParts::dotLine(m_docView, "dotLine_gray");
    m_crossVLine = CrossHairParts::dotLine(m_docView, "dotLine_gray_V");
    QPointer<LTChartView> self(this);
    m_crossAddBtn = NSButton_LTInit::lt_btnWithTarget(this, [self](QWidget*) {
        if (self) self->showCrossMenu();
    });
    m_crossAddBtn->setParent(m_docView);
    m_crossAddBtn->hide();
    configImg_crossAddBtn();
    m_crossTimeLab = CrossHairParts::timeLabel(m_docView);
    CrossHairParts::themeTimeLabel(m_crossTimeLab);
    NSView_SaveImg::setFrame(m_crossTimeLab, QRectF(0, mainH, kTimeLabW, timeH));
}

void LTChartView::createCross_Top()
{
    m_crossTipView = new QDCrossTipView(QRectF(0, 3, kTipW, kTipH), m_docView);
    m_crossTipView->hide();
    m_crossTipView2 = new CrossTipView2(QRectF(0, toolBarH, std::max(0.0, vw - priceW), 30), m_docView);
    m_crossTipView2->hide();
    m_crossPriceLab = MoveLable::initGrayLeft(m_priceView);
    m_crossPriceLab->configIsLeft(false);
    m_crossPriceLab->hide();
}

void LTChartView::configImg_crossAddBtn()
{
    m_crossAddBtn->setImage(Resources::image(theme().isDay() ? QStringLiteral("Cross_Add") : QStringLiteral("B_Cross_Add"), 2.0));
}

QWidget* LTChartView::crossAddBtn() const { return m_crossAddBtn; }

CrossMenu* LTChartView::crossMenuIfMade() const { return m_crossMenu.data(); }

// ---------------------------------------------------------------- pointer

void LTChartView::mouseEntered(const QPointF& pos)
{
    if (QRectF(m_docView->rect()).contains(pos)) m_pointerIn = pos;
    if (showFlag_CL) configCross(pos);
}

void LTChartView::mouseExited(const QPointF& pos)
{
    const QPointF at = pointerLeftAt(pos);
    m_pointerIn.reset();
    if (showFlag_CL) configCross(at);
}

QPointF LTChartView::pointerLeftAt(const QPointF& pos) const
{
    const QRectF r(m_docView->rect());
    if (!m_pointerIn || r.contains(pos)) return pos;
    // The share of the way from the last place inside at which the pointer passes an edge.
    const QPointF from = *m_pointerIn, d = pos - from;
    double t = 1;
    if (d.x() < 0) t = std::min(t, (r.left() - from.x()) / d.x());
    if (d.x() > 0) t = std::min(t, (r.right() - from.x()) / d.x());
    if (d.y() < 0) t = std::min(t, (r.top() - from.y()) / d.y());
    if (d.y() > 0) t = std::min(t, (r.bottom() - from.y()) / d.y());
    return from + std::clamp(t, 0.0, 1.0) * d;
}

void LTChartView::mouseMoved(const QPointF& pos)
{
    if (drawMode) {
        if (showFlag_CL) {
            showFlag_CL = false;
            showCrossLine(false);
        }
        configDrawLineCross(pos);
    }
    if (showFlag_CL) configCross(pos);
}

void LTChartView::configMouseUp_CrossLine(const QPointF& pos)
{
    dropCrossRelay();
    showFlag_CL = !showFlag_CL;
    if (clickChartView) clickChartView();
    if (!flag_ShowCrossLine) showFlag_CL = false;
    if (drawMode) {
        showFlag_CL = false;
        isStartTap = true;
        configDrawLineCross(pos);
    } else {
        configCross(pos);
    }
    showCrossLine(showFlag_CL);
    showNoramlRemindLines();
    showNoramlHoldLines();
}

void LTChartView::configCross(const QPointF& pos)
{
    if (!flag_ShowCrossLine) return;
    // The pointer places the crosshair from now on.
    dropCrossRelay();
    configCross(pos.x(), pos.y());
}

void LTChartView::configCross(double x, double y)
{
    const double w = m_drawMO->stockW();
    const double n = double(m_drawMO->currentDisplayList.size());
    // Past the right end of the bars, or of the plot where bars go on under the price axis.
    x = std::min({x, w * n - ol_ofx, vw - priceW});
    const bool pointIsLeft = x < vw / 2;
    configXY_sellBuy(pointIsLeft);
    configXY_CrossTip(pointIsLeft);
    configCrossX(x);
    configCrossY(y, false);
    configCrossIdx(x);
}

void LTChartView::changeCross(bool toLeft)
{
    if (!showFlag_CL) return;
    dropCrossRelay();
    const double w = m_drawMO->stockW();
    const double x = m_crossVLine->x() + (toLeft ? -w : w);
    configCross(x, m_crossHLine->y());
}

void LTChartView::reloadCross()
{
    if (!showFlag_CL || !flag_ShowCrossLine) return;
    dropCrossRelay();
    configCross(m_crossVLine->x(), m_crossHLine->y());
}

LTChartView::CrossAnchor LTChartView::crossAnchor() const
{
    const auto& visible = m_drawMO->currentDisplayList;
    if (!showFlag_CL || crossIdx < 0 || crossIdx >= int(visible.size())) return {};
    return {true, visible[size_t(crossIdx)]->timeSec, m_drawMO->priceFormYCoord(m_crossHLine->y() - toolBarH)};
}

void LTChartView::relayCross(const CrossAnchor& anchor)
{
    if (!anchor.up) return;
    // Taken down since, by the trader or the chart, and not by this layout: it stays down.
    if (!showFlag_CL && !m_crossRelayDown) {
        m_crossRelay = {};
        return;
    }
    const double w = m_drawMO->stockW();
    const auto& visible = m_drawMO->currentDisplayList;
    const auto at = std::find_if(visible.begin(), visible.end(), [&](const auto& b) { return b && b->timeSec == anchor.barTime; });
    const double x = double(at - visible.begin() + 1) * w - w / 2 - ol_ofx;
    if (!flag_ShowCrossLine || !(w > 0) || at == visible.end() || x < 0 || x > vw - priceW) {
        if (showFlag_CL) {
            showFlag_CL = false;
            showCrossLine(false);
            configIndicators(nullptr);
        }
        m_crossRelayDown = true;
        return;
    }
    if (!showFlag_CL) {
        showFlag_CL = true;
        showCrossLine(true);
    }
    m_crossRelayDown = false;
    const double y = m_drawMO->onePxPerPrice == 0 ? m_crossHLine->y() : m_drawMO->yCoordFormPrice(anchor.price) + toolBarH;
    configCross(x, y);
}

void LTChartView::settleCrossRelay(bool layoutEnd)
{
    if (!m_crossRelay.up || m_laying > 0) return;
    relayCross(m_crossRelay);
    // A layout ends with its scroll to the newest bars, which may come with the next redraw.
    if (!layoutEnd || !needScrollToEnd) dropCrossRelay();
}

void LTChartView::dropCrossRelay()
{
    m_crossRelay = {};
    m_crossRelayDown = false;
}

void LTChartView::takeDownCross()
{
    dropCrossRelay();
    if (!showFlag_CL) return;
    showFlag_CL = false;
    showCrossLine(false);
    configIndicators(nullptr);
}

void LTChartView::configCrossX(double x)
{
    const double sw = m_docView->width();
    NSView_SaveImg::setFrame(m_crossTimeLab, QRectF(std::min(sw - kTimeLabW, std::max(0.0, x - kTimeLabW / 2)), mainH - timeH, kTimeLabW, timeH));
}

void LTChartView::configCrossY(double y, bool)
{
    const double ly = std::min(mainH - timeH, std::max(toolBarH, y));
    const double lineW = vw - priceW;
    NSView_SaveImg::setFrame(m_crossHLine, QRectF(0, ly, lineW, 1));
    const double by = std::max(toolBarH, std::min(mainH - timeH - kAddW, ly - 7));
    NSView_SaveImg::setFrame(m_crossAddBtn, QRectF(lineW - kAddW, by, kAddW, kAddW));
    configFrame_crossMenu();
    const double h = m_crossPriceLab->height();
    const double c = std::min(std::max(ly + 0.5, toolBarH + h / 2), toolBarH + mainLayerH - h / 2);
    m_crossPriceLab->changeX(0, c - toolBarH);
    keepAxisLabelsClear();
    const QString fmt = mo ? mo->sell : QString();
    m_crossPriceLab->changeText(LTUtils::decimalFormat(m_drawMO->priceFormYCoord(ly - toolBarH), fmt));
}

void LTChartView::configCrossIdx(double x)
{
    const double w = m_drawMO->stockW();
    const auto& visible = m_drawMO->currentDisplayList;
    if (!(w > 0) || visible.empty()) return;
    const int n = int(visible.size());
    // A pointer past either end holds the line on the first or last bar in view, so the line, the
    // data box and the time label all stand on one bar: a bar whose centre is scrolled off the left
    // edge, or lies under the price axis, is not in view.
    const int last = std::clamp(int(std::floor((vw - priceW + ol_ofx) / w - 0.5)), 0, n - 1);
    const int first = std::clamp(int(std::ceil(ol_ofx / w - 0.5)), 0, last);
    const int i = std::clamp(int(std::trunc((x + ol_ofx) / w)), first, last);
    NSView_SaveImg::setFrame(m_crossVLine, QRectF((i + 1) * w - w / 2 - ol_ofx, 0, 1, vh));
    crossIdx = i;
    const std::shared_ptr<LTStockMO> b = i >= 0 && i < n ? visible[size_t(i)] : nullptr;
    CrossHairParts::showBar(m_crossTipView, m_crossTipView2, m_crossTimeLab, b, kLineTypeStr);
    configIndicators(b);
}

void LTChartView::configXY_CrossTip(bool pointIsLeft)
{
    const double x = pointIsLeft ? vw - priceW - kTipW - 6 : 6;
    const double top = toolBarH + 6, plotBottom = mainH - timeH;
    double y = top;
    // On a narrow chart the box would meet the one-click bar centred at the same height: it goes
    // below the bar then, so neither hides the other, where the price plot has room for it there.
    if (m_bsView && !m_bsView->isHidden()) {
        const QRect bar(m_docView->mapFrom(this, m_bsView->geometry().topLeft()), m_bsView->size());
        const double below = bar.y() + bar.height() + 4;
        if (QRectF(x, y, kTipW, kTipH).intersects(QRectF(bar)) && below + kTipH <= plotBottom) y = below;
    }
    // The box stays on the price plot, off the time axis and the sub panes: raised towards the
    // plot's top where it would pass the bottom, and on a plot lower than the box, cut to the rows
    // that fit.
    double h = kTipH;
    if (y + h > plotBottom) {
        y = std::max(toolBarH, plotBottom - kTipH);
        const double rows = std::floor((plotBottom - y - kTipPad) / kTipRowH);
        h = std::min(kTipH, std::max(0.0, rows) * kTipRowH + kTipPad);
    }
    NSView_SaveImg::setFrame(m_crossTipView, QRectF(std::floor(x), std::floor(y), kTipW, h));
}

void LTChartView::configXY_sellBuy(bool pointIsLeft)
{
    const double x = pointIsLeft ? 6 : vw - priceW - 120 - 6;
    m_sellBuyView->move(int(x), m_sellBuyView->y());
    reloadSellBuyViewY();
}

void LTChartView::reloadSellBuyViewY()
{
    double y = scvY + toolBarH + 6;
    if (m_crossTipView2 && !m_crossTipView2->isHidden()) y += m_crossTipView2->height();
    m_sellBuyView->move(m_sellBuyView->x(), int(y));
}

void LTChartView::showCrossLine(bool show)
{
    if (flag_ShowCrossLine) {
        crossAllSubViewShow(show);
        if (!show) configXY_sellBuy(true);
    } else {
        showFlag_CL = false;
        crossAllSubViewShow(false);
    }
}

void LTChartView::crossAllSubViewShow(bool show)
{
    CrossHairParts::showParts({m_crossHLine, m_crossVLine, m_crossPriceLab, m_crossTimeLab}, show);
    keepAxisLabelsClear();
    m_crossAddBtn->setVisible(show && chartStyle != 2);
    if (show) m_crossAddBtn->raise();
    showCrossTip(show);
}

void LTChartView::showCrossTip(bool show)
{
    CrossHairParts::showTip(m_crossTipView, m_crossTipView2, flag_ShowCrossLineType, show);
    reloadSellBuyViewY();
}

// ---------------------------------------------------------------- "+" menu

CrossMenu* LTChartView::crossMenu()
{
    if (m_crossMenu) return m_crossMenu;
    auto& hub = LTPublicData::sharedData();
    QWidget* host = chartStyle == 2 ? hub.frontWinContinerView() : hub.rootView.data();
    if (!host) host = window();
    auto* menu = new CrossMenu(host);
    menu->hide();
    m_crossMenu = menu;
    configFrame_crossMenuBg();
    if (mo) menu->setPrice_sj(mo->sell);
    QPointer<LTChartView> self(this);
    menu->menuItemBlock = [self](int i, const QString&) {
        if (self) self->cm_itemBlock(i);
    };
    return menu;
}

void LTChartView::showCrossMenu()
{
    // The newbie chart has no "+" button and so no menu.
    if (chartStyle == 2) return;
    showFlag_CL = false;
    showCrossLine(false);
    crossMenu()->show(true);
    configFrame_crossMenu();
}

void LTChartView::configFrame_crossMenuBg()
{
    if (!m_crossMenu || !m_crossMenu->parentWidget()) return;
    m_crossMenu->configFrame(QRectF(m_crossMenu->parentWidget()->rect()));
}

void LTChartView::configFrame_crossMenu()
{
    if (!m_crossMenu || !m_crossMenu->parentWidget()) return;
    const QRectF b = m_crossAddBtn->geometry();
    const QPointF corner(b.x() + b.width() - CrossMenu::cvw, b.y() + b.height() + 2);
    m_crossMenu->setCvp(m_docView->mapTo(m_crossMenu->parentWidget(), corner.toPoint()));
    m_crossMenu->setPrice_xj(m_crossPriceLab->tit);
    m_crossMenu->setPrice_hqtx(m_crossPriceLab->tit);
}

void LTChartView::cm_itemBlock(int i)
{
    if (m_crossMenu) m_crossMenu->show(false);
    const QString code = mo ? mo->code : QString();
    if (i == 0) {
        TrackManager::track(QStringLiteral("1_53_1"));
        WindowCenter::showCreateOrderWindow(code, true);
    } else if (i == 1) {
        TrackManager::track(QStringLiteral("1_53_2"));
        WindowCenter::showSchemeCreateOrderWindow(code, m_crossMenu ? m_crossMenu->price_xj : QString());
    } else if (i == 2) {
        TrackManager::track(QStringLiteral("1_53_3"));
        WindowCenter::MarketAlertWindow_showWindowAddState(mo, m_crossMenu ? m_crossMenu->price_hqtx : QString());
    }
}
