/*
 * Draws one product's price bars with a period, scroll position, crosshair and area zoom of its
 * own. configMO takes a product and requests its day bars; the reply goes through configDatas and
 * live quotes through socketReceiveData. Both end in reloadKLine, which settles the scroll offset
 * before showCurrentDisplayList picks the visible bars to paint. m_offsetX is measured in points
 * from the left edge of the first bar, so a change of pitch needs a new offset and document width.
 * A press stores this chart's click code in shared data, and keyUp acts only while that code is
 * still the last one stored.
 */
#include "chart/windows/LTChartViewVS.h"
#include "foundation/Shorthands.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/view/ChartFocusKeys.h"
#include "chart/view/ChartScroll.h"
#include "chart/view/CrossHairParts.h"
#include "chart/view/KLineMenu.h"
#include "chart/view/LTChartView.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/MoveLable.h"
#include "chart/view/QDCrossTipView.h"
#include "chart/view/TickMerge.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/LTUtils.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/Resources.h"
#include "ui/LTPushButton.h"
#include "ui/NSButton_LTInit.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/WQLabel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {


constexpr const char* kLabels[] = {"M1", "M5", "M15", "M30", "H1", "H4", "D1", "W1"};
// The width of a time label, and also the spacing that decides how many grid lines fit.
constexpr double kLabelW = 141;
// The lowest scale that keys, pinch and area zoom can reach.
constexpr double kMinRate = 0.3;
constexpr double kTipW = 135, kTipH = 114, kTimeLabW = 60;
constexpr double kMaskBtnBgW = 102, kMaskBtnBgH = 42;
// The viewport's pitch at scale 1, which the area zoom divides by.
constexpr double kBasePitch = 8;

} // namespace

QString LTChartViewVS::periodLabel(int idx) { return idx >= 0 && idx < 8 ? QString::fromLatin1(kLabels[idx]) : QString(); }

LTChartViewVS::LTChartViewVS(QWidget* parent) : LTChartBaseView(parent), m_drawMO(std::make_shared<LTStockDrawMO>())
{
    setMouseTracking(true);
    m_drawMO->noScale = true;
    const double shared = LTPublicData::sharedData().kline_scale;
    // A shared scale of zero or below counts as not set and gives 1.
    rate = shared > 0 ? shared : 1.0;
    m_menuBtn = new LTPushButton(this);
    m_menuBtn->setImagePosition(LTPushButton::ImageRight);
    m_menuBtn->setFont(NSFont_LT::lt_autoFont(16));
    m_menuBtn->setTarget(this);
    m_menuBtn->setAction([this](QWidget*) { showMenu(); });
    NSView_SaveImg::setFrame(m_menuBtn, QRectF(12, 6, 75, 24));
    m_menuBtn->hide();
    createCrossViews();
    observeNotifications();
    // The filter sits on the application, so this chart sees key releases without having the
    // keyboard focus; keyUp then decides whether they are meant for it.
    qApp->installEventFilter(this);
    changeThemeColor();
}

LTChartViewVS::~LTChartViewVS()
{
    // At shutdown the application object may already be gone.
    if (qApp) qApp->removeEventFilter(this);
}

void LTChartViewVS::observeNotifications()
{
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeBuySellLine, [this](const Notification&) { reloadChart(); });
    // The feed may post its reconnection from its own thread: the fetch runs on the main thread.
    nc.addObserver(this, NFCK_SocketConnectSuccess, [this](const Notification&) {
        QMetaObject::invokeMethod(this, [this] { reloadChart(); }, Qt::QueuedConnection);
    });
    nc.addObserver(this, NFCK_Fast_KChart_Zoom, [this](const Notification& n) { zoomAction(n.object.toBool()); });
    nc.addObserver(this, NFCK_Login, [this](const Notification&) { configTextMouseMaskBtn(); });
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        // The crosshair is the logged-in trader's: it does not stay up after the logout.
        showFlag_CL = false;
        crossAllSubViewShow(false);
        configTextMouseMaskBtn();
    });
}

void LTChartViewVS::createCrossViews()
{
    // The axis stays fixed over the right end of the plot while the bars scroll beneath it.
    m_priceView = new LTStockPriceView(QRectF(0, 0, priceW, 0), false, this);
    m_priceView->hide();
    m_priceView->configAllLabColor(DayNightThemeManager::sharedData().Medium_Title6());
    // A child of the axis, so it moves and hides with it. The axis starts at y 0, which lets
    // configCross pass chart heights to it unchanged.
    m_crossPriceLab = MoveLable::initGrayLeft(m_priceView);
    m_crossPriceLab->configIsLeft(false);
    m_crossPriceLab->hide();
    m_crossTimeLab = CrossHairParts::timeLabel(this);
    NSView_SaveImg::setFrame(m_crossTimeLab, QRectF(0, m_mainH, kTimeLabW, timeH));
    m_crossTipView = new QDCrossTipView(QRectF(0, 3, kTipW, kTipH), this);
    // Pointer moves over the tip reach the chart beneath, so the crosshair goes on following.
    m_crossTipView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_crossTipView->hide();
    // The area-zoom rectangle: a click on it puts it away.
    m_mouseMask = new LTPushButton(this);
    m_mouseMask->setImagePosition(LTPushButton::NoImage);
    m_mouseMask->setBordered(false);
    m_mouseMask->setAction([this](QWidget*) { shutMouseMask(); });
    NSView_SaveImg::lt_layerRadius(m_mouseMask, 0, QColor(0x2E, 0x62, 0xFF), 1);
    m_mouseMask->hide();
    m_menuBtn->raise();
}

// Builds the zoom button when the first rectangle is finished. Later calls return at once, so
// there is one button for the life of the chart.
void LTChartViewVS::makeMouseMaskBtn()
{
    if (m_mouseMaskBtnBg) return;
    m_mouseMaskBtnBg = new LTPushButton(this);
    m_mouseMaskBtnBg->setImagePosition(LTPushButton::NoImage);
    m_mouseMaskBtnBg->setBordered(false);
    m_mouseMaskBtnBg->setAction([this](QWidget*) { zoomFull(); });
    NSView_SaveImg::setFrame(m_mouseMaskBtnBg, QRectF(0, 0, kMaskBtnBgW, kMaskBtnBgH));
    m_mouseMaskBtn = NSButton_LTInit::lt_labFont(NSFont_LT::lt_autoFont(14), kTextAlignCenter);
    m_mouseMaskBtn->setParent(m_mouseMaskBtnBg);
    m_mouseMaskBtn->setAction([this](QWidget*) { zoomFull(); });
    NSView_SaveImg::setFrame(m_mouseMaskBtn, QRectF(6, 6, 90, 30));
    // setParent hides a widget, so the button needs its own show; it then appears and disappears
    // with its background.
    m_mouseMaskBtn->show();
    m_mouseMaskBtnBg->hide();
    configTextMouseMaskBtn();
    changeThemeColor();
}

void LTChartViewVS::configTextMouseMaskBtn()
{
    if (!m_mouseMaskBtn) return;
    const QString title = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_97"));
    m_mouseMaskBtn->setTitle(title);
    // 90 points wide, or wider when the title needs it, so no language's title is cut.
    const double w = std::max(90.0, std::ceil(QFontMetricsF(m_mouseMaskBtn->font()).horizontalAdvance(title)) + 16);
    NSView_SaveImg::setFrame(m_mouseMaskBtn, QRectF(6, 6, w, 30));
    const QRectF bg = NSView_SaveImg::frame(m_mouseMaskBtnBg);
    // The background keeps 6 points free on both sides of the button: a title measuring 100 makes
    // the button 116 wide and the background 128.
    NSView_SaveImg::setFrame(m_mouseMaskBtnBg, QRectF(bg.x(), bg.y(), w + 12, kMaskBtnBgH));
}

// Cuts the chart off from notifications, quotes and any bars reply still on its way. The
// notifications are registered in the constructor alone, so a later configMO brings back just the
// quotes.
void LTChartViewVS::lt_removeAllNFC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
    m_quotes.stop();
    m_barsGuard.invalidate();
}

// ---------------------------------------------------------------- layout and product

void LTChartViewVS::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    m_vw = rect.width();
    m_vh = rect.height();
    // A folded pane arrives with height 0. The plot then keeps its last height, since taking the
    // time row off 0 would give the drawing model a negative one.
    if (m_vh > 0) {
        m_mainH = m_vh - timeH;
        m_mainRect = QRectF(0, 0, m_vw, m_mainH);
    }
    m_drawMO->setViewWidth(m_vw);
    m_drawMO->setViewHeight(m_mainH);
    // Half the plot left of the price axis, but at least 1, so a pane narrower than the axis does
    // not pass on zero or a negative width.
    m_drawMO->setDynamicMaxStockW(std::max(1.0, (m_vw - priceW) * 0.5));
    configPriceView();
    // A new layout always goes back to the newest bar.
    needScrollToEnd = true;
    reloadKLine();
}

void LTChartViewVS::configPriceView()
{
    NSView_SaveImg::setFrame(m_priceView, QRectF(m_vw - priceW, 0, priceW, std::max(0.0, m_mainH)));
    m_priceView->configLabs();
}

// Brings the scale back to the shared one and the scroll position to the start, and hands the
// sizes to the model again after its reset. A scale reached by area zoom therefore does not
// outlast a new product, period or reload.
void LTChartViewVS::resetValue()
{
    const double shared = LTPublicData::sharedData().kline_scale;
    rate = shared > 0 ? shared : 1.0;
    m_drawMO->reset();
    m_drawMO->setViewWidth(m_vw);
    m_drawMO->setViewHeight(m_mainH);
    m_drawMO->setDynamicMaxStockW(std::max(1.0, (m_vw - priceW) * 0.5));
    m_offsetX = 0;
}

// Switches the chart to another product and starts it on day bars. A null product hides the period
// button and changes nothing else. The product is stored before configMenu, because the request
// made from there reads it.
void LTChartViewVS::configMO(const std::shared_ptr<QuotationMO>& product)
{
    if (!product) {
        m_menuBtn->hide();
        return;
    }
    m_menuBtn->show();
    mo = product;
    showing = true;
    resetValue();
    onlyKey = product->onlyKey();
    m_quotes.observe(this, product->code, [this](const auto& quote) { socketReceiveData(quote); });
    // Quotes are ignored until configDatas has the new bars; otherwise a tick of the new product
    // could be merged into the list of the previous one.
    canReceiveData = false;
    showFlag_CL = false;
    crossAllSubViewShow(false);
    // Index 6 is D1. configMenu also reports focus, so setting a product moves the pane's frame
    // here.
    configMenu(6);
    shutMouseMask();
}

void LTChartViewVS::configMenu(int idx)
{
    if (showBorderBlock) showBorderBlock(true);
    m_menuBtn->setTitle(periodLabel(idx));
    m_menuBtn->setImage(Resources::image(theme().isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), devicePixelRatioF()));
    changeTimeIndicator(idx);
}

void LTChartViewVS::changeTimeIndicator(int idx)
{
    // The index gives the length of a bar when ticks are merged, while the name goes into requests
    // and time formats; the two must change together.
    kLineTypeIdx = idx;
    kLineTypeStr = LTChartView::periodName(idx);
    reqKLineCharts(kLineTypeStr);
}

void LTChartViewVS::showMenu()
{
    if (showBorderBlock) showBorderBlock(true);
    if (!mo) {
        m_menuBtn->hide();
        return;
    }
    // The crosshair's parts go away while the list is open; whether it is on stays as it was.
    crossAllSubViewShow(false);
    // A list still open from an earlier press is put away before its pointer is replaced.
    if (m_menuCycle) m_menuCycle->show(false);
    auto* menu = new KLineMenu(this);
    m_menuCycle = menu;
    menu->setTyp(0);
    menu->setMaxCount(3);
    const QRectF b = NSView_SaveImg::frame(m_menuBtn);
    menu->configCVRect(QRectF(b.x(), b.bottom() + 5, b.width(), 0));
    QVariantList labels;
    for (int i = 0; i < 8; ++i) labels << periodLabel(i);
    menu->configDatas(labels);
    menu->setIdx(kLineTypeIdx);
    menu->selIdxBlock = [this](int idx, const QVariant&) { configMenu(idx); };
    menu->show(true);
}

// ---------------------------------------------------------------- bars

void LTChartViewVS::reqKLineCharts(const QString& name)
{
    if (!mo || mo->code.isEmpty()) return;
    NSView_SaveImg::showLoadingView(this);
    // Only the reply of the newest request is applied: one for an earlier product or period is dropped.
    const auto ticket = m_barsGuard.next(this);
    RequestCenter::reqKLineCharts(mo->excode, mo->code, name, ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        // A failed reply counts as an empty list, so the chart shows no bars rather than those of
        // the previous request.
        configDatas(r.success() ? LTStockMO::objsWithList(r.resArr(), LTStockManager::currentParams()) : LTStockMOList());
    }));
}

// Fetches the current period again. The reply passes through configDatas, so the view returns to
// the newest bar and the shared scale.
void LTChartViewVS::reloadChart()
{
    if (mo) reqKLineCharts(kLineTypeStr);
}

void LTChartViewVS::configDatas(LTStockMOList bars)
{
    // Set before reloadKLine, which uses it up, so that fresh bars open at their newest end.
    needScrollToEnd = true;
    resetValue();
    list = std::move(bars);
    noDataHideSubView = list.empty();
    canReceiveData = true;
    reloadKLine();
}

// Merges one live quote into the bars. Quotes for another product, or arriving before the bars,
// are dropped, as is one that yields no tick. The merge works on the period's length in seconds
// and reports whether the tick opened a new bar; the listener then gets the newest bar and the
// view is laid out again.
void LTChartViewVS::socketReceiveData(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !mo || quote->code != mo->code) return;
    if (!showing || !canReceiveData || list.empty() || quote->onlyKey() != onlyKey) return;
    const std::optional<TickMerge::Tick> tick = TickMerge::tickOf(*quote);
    if (!tick) return;
    const TickMerge::Merged merged =
        TickMerge::mergeTick(list, tick->sec, LTChartView::periodSeconds(kLineTypeIdx), quote->sell, tick->price);
    // Only the bar the tick touched is calculated again, not the whole list.
    LTStockMO::calculateLastObjValue(merged.bar, list, LTStockManager::currentParams());
    addOneLine = addOneLine || merged.started;
    if (lastLineMOBlock) lastLineMOBlock(list.back());
    reloadKLine();
    const auto& visible = m_drawMO->currentDisplayList;
    // The bar under the crosshair may be the one that just changed, so its tip is filled again.
    // The index counts visible bars and is checked because the layout may have changed their
    // number.
    if (crossIdx >= 0 && crossIdx < int(visible.size())) m_crossTipView->configMO(visible[size_t(crossIdx)]);
}

// ---------------------------------------------------------------- viewport

void LTChartViewVS::reloadKLine()
{
    const int n = int(list.size());
    const double w = m_drawMO->stockW();
    const double realw = m_drawMO->realw();
    m_documentW = std::max(m_vw, n * w + srm);
    const double maxOffset = std::max(0.0, m_documentW - realw);
    // The bars fit only with the room after the newest; until then the view scrolls, even while the
    // slots would hold every bar, so that the newest bar is not left under the price axis.
    if (maxOffset <= 0) {
        m_offsetX = 0;
        needScrollToEnd = false;
        autoForwardMoveAUnit = false;
    } else if (needScrollToEnd) {
        m_offsetX = maxOffset;
        needScrollToEnd = false;
    } else if (m_following && addOneLine) {
        // The window showed the newest bar when a bar opened: it moves on one pitch, so the newest
        // bar stands where the last one stood.
        autoForwardMoveAUnit = true;
        // With a pitch of 8, an offset of 800 becomes 808, unless the end of the document comes
        // first.
        m_offsetX = std::min(maxOffset, m_offsetX + w);
    } else {
        autoForwardMoveAUnit = false;
    }
    // Cleared in every case, so a bar that opened while the user was scrolled away does not move
    // the view later.
    addOneLine = false;
    m_offsetX = std::clamp(m_offsetX, 0.0, maxOffset);
    showCurrentDisplayList();
}

// Turns the offset into the first visible bar and the part of it that is cut off at the left. With
// a pitch of 8, an offset of 804 gives bar 100 and ol_ofx 4. Changes of offset must end here,
// since the price range and the axis depend on which bars are visible.
void LTChartViewVS::showCurrentDisplayList()
{
    const int n = int(list.size());
    const double w = m_drawMO->stockW();
    int first = w > 0 ? int(ChartScroll::wholeBars(std::max(0.0, m_offsetX), w)) : 0;
    if (first < 0 || first >= n) first = 0;
    m_drawMO->idx = first;
    m_drawMO->ol_ofx = std::max(0.0, m_offsetX - first * w);
    // The newest bar shows, at least in part, left of the price axis: a new bar then moves the view
    // on. One hidden under the axis or beyond it was scrolled away from, and stays where it is.
    m_following = n > 0 && (n - 1) * w < m_offsetX + m_vw - priceW;
    // Near the newest end fewer bars are left than the view could hold, and the span must not run
    // past the list.
    const int count = std::min(m_drawMO->maxCount(), n - first);
    // Without bars the display list is cleared, because the crosshair code takes a list that is
    // not empty as permission to index it.
    if (n > 0 && count >= 1) m_drawMO->calculateMaxAndMin(LTStockMOSpan(list).subspan(size_t(first), size_t(count)));
    else m_drawMO->currentDisplayList.clear();
    addKLineLayer();
    m_priceView->setVisible(!noDataHideSubView && !list.empty());
    // With unusualData set, the axis is given one price instead of a high and a low.
    if (m_drawMO->unusualData) {
        m_priceView->unusualPrice(m_drawMO->highest);
    } else {
        m_priceView->setFmtString(mo ? mo->sell : QString());
        m_priceView->high(m_drawMO->highest, m_drawMO->lowest);
    }
    update();
}

// Picks the drawing style from the user's setting. It runs on each layout, so a changed setting
// shows at the next one.
void LTChartViewVS::addKLineLayer()
{
    const bool bars = UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDK_ShowBarLine"));
    if (bars) m_layer = std::make_shared<LTBarLineLayer>();
    else m_layer = std::make_shared<LTKLineLayer>();
    m_layer->setFrame(m_mainRect);
}

void LTChartViewVS::scrollToOffsetX(double x)
{
    const double w = m_drawMO->stockW();
    // While the view follows new bars it stops on whole bars: with a pitch of 8, a target of 805
    // becomes 800.
    if (autoForwardMoveAUnit && w > 0) x = w * ChartScroll::wholeBars(std::max(0.0, x), w);
    m_offsetX = std::clamp(x, 0.0, std::max(0.0, m_documentW - m_drawMO->realw()));
    showCurrentDisplayList();
}

void LTChartViewVS::zoomAction(bool zoomIn)
{
    // Fine steps up to 3, coarse ones above: from 3.0 zooming in gives 3.1 and then 4.1, as far as
    // dynamicScale allows.
    const double step = rate <= 3.0 ? 0.1 : 1.0;
    if (zoomIn) {
        rate = std::min(rate + step, m_drawMO->dynamicScale());
        TrackManager::track(QStringLiteral("1_2_12"));
    } else {
        rate = std::max(rate - step, kMinRate);
        TrackManager::track(QStringLiteral("1_2_13"));
    }
    configStockRate(rate);
}

void LTChartViewVS::magnify(double m)
{
    rate = ChartScroll::pinchedScale(rate, m, kMinRate, m_drawMO->dynamicScale());
    configStockRate(rate);
}

// Stores the scale where the next resetValue reads it, then applies it. Keys and pinch come
// through here; zoomFull does not, which keeps its scale local to the pane.
void LTChartViewVS::configStockRate(double r)
{
    if (r < kMinRate) r = rate = kMinRate;
    LTPublicData::sharedData().kline_scale = r;
    calculateScale(r);
}

void LTChartViewVS::calculateScale(double r)
{
    const int visible = int(m_drawMO->currentDisplayList.size());
    const double oldW = m_drawMO->stockW();
    // Too few bars to fill the width leave no meaningful centre, so the view goes to the newest
    // bar instead. With 750 points and a pitch of 8 the limit is trunc(94.75) = 94 bars.
    if (oldW <= 0 || visible < int(std::trunc(m_vw / oldW + 1))) {
        m_drawMO->changeScale(r);
        needScrollToEnd = true;
        reloadKLine();
        return;
    }
    // The bar at the centre stays where it is.
    const double realw = m_drawMO->realw();
    const int centre = int(ChartScroll::wholeBars(m_offsetX + realw / 2, oldW));
    m_drawMO->changeScale(r);
    const double w = m_drawMO->stockW();
    // With an offset of 800, a view of 640 and a pitch going from 8 to 10, the centre is bar 1120
    // / 8 = 140, and the first bar becomes 140 - 32 = 108.
    const int first = std::max(0, centre - int(std::trunc(realw / 2 / w)));
    // scrollToOffsetX clamps against this width, and reloadKLine does not run on this path, so the
    // width must be renewed first.
    m_documentW = std::max(m_vw, double(list.size()) * w + srm);
    scrollToOffsetX(m_drawMO->xCoordWithIdx(first));
}

// ---------------------------------------------------------------- painting

void LTChartViewVS::paintEvent(QPaintEvent*)
{
    ++m_paintCount;
    QPainter p(this);
    auto& th = theme();
    p.fillRect(rect(), th.White_MainBG());
    if (m_vw <= 0 || m_mainH <= 0) return;
    const double w = m_drawMO->stockW();
    const double x0 = m_offsetX, x1 = m_offsetX + m_vw;
    const QColor line = th.Line_BG();
    p.save();
    // From here to the restore, x counts from the first bar, not from the edge of the widget.
    p.translate(-m_offsetX, 0);
    p.setPen(QPen(line, 0));
    if (m_documentW >= 100)
        for (int i = 0; i <= 4; ++i) {
            // The half point centres a thin line on a pixel row, which keeps it sharp.
            const double y = std::floor(i * m_mainH / 4) + 0.5;
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    // Grid lines and time labels of the visible bars only.
    m_visibleTimeLabels = 0;
    const int n = int(list.size());
    p.fillRect(QRectF(x0, m_mainH, m_vw, 1), line);
    if (n >= 5 && w > 0) {
        const double k = std::max(1.0, std::trunc((m_vw - priceW) / kLabelW));
        // A 700 point plot has room for 4 labels; with realw 700 and a pitch of 8 that is one
        // every trunc(21.875) = 21 bars.
        int step = int(std::trunc(m_drawMO->realw() / k / w));
        if (step < 5) step = 4;
        const int firstInView = int(std::floor((x0 - kLabelW) / w));
        // Starts close to the left edge instead of walking from the first bar. With an offset of
        // 8000, a pitch of 8 and a step of 21, firstInView is 982, skip is 46 and the loop begins
        // at bar 970.
        const int skip = std::max(0, (firstInView - 4) / step);
        p.setFont(NSFont_LT::lt_autoFont(10));
        for (int i = 4 + skip * step; i < n; i += step) {
            const double cx = i * w + w / 2;
            double left = cx - kLabelW / 2;
            // The first label is pushed right to the start of the document rather than being cut
            // off there.
            if (i == 4 && left < 0) left = 0;
            if (left > x1) break;
            if (left + kLabelW < x0) continue;
            const double gx = std::floor(cx) + 0.5;
            p.setPen(QPen(line, 0));
            p.drawLine(QPointF(gx, m_drawMO->topMargin), QPointF(gx, m_drawMO->viewHeight() - m_drawMO->bottomMargin));
            p.setPen(th.Medium_Title6());
            p.drawText(QRectF(left, m_mainH, kLabelW, timeH), Qt::AlignCenter | Qt::TextSingleLine,
                       LTStockMO::fmtTime(double(list[size_t(i)]->timeSec), kLineTypeStr));
            ++m_visibleTimeLabels;
        }
    }
    if (!list.empty() && m_layer) KLinePainter::paint(p, *m_drawMO, {m_layer.get()});
    // The crosshair coordinates belong to the widget, so the translation must end before its lines
    // are drawn.
    p.restore();

    // Crosshair lines; the price, time and tip are views of their own.
    if (showFlag_CL && mo && !m_drawMO->currentDisplayList.empty()) {
        p.setPen(QPen(th.Medium_Title6(), 1, Qt::DotLine));
        p.drawLine(QPointF(0, m_crossY + 0.5), QPointF(m_vw, m_crossY + 0.5));
        p.drawLine(QPointF(m_crossX + 0.5, 0), QPointF(m_crossX + 0.5, m_vh));
    }
}

// ---------------------------------------------------------------- pointer and keys

void LTChartViewVS::mousePressEvent(QMouseEvent* event)
{
    pressAt(event->position(), 1);
    LTChartBaseView::mousePressEvent(event);
}

void LTChartViewVS::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click: it focuses and ends a rectangle, but toggles nothing.
    pressAt(event->position(), 2);
}

// Prepares for the release that follows: it claims the keys for this chart, removes an older
// rectangle and notes where a new one may start.
void LTChartViewVS::pressAt(const QPointF& p, int clickCount)
{
    m_clickCount = clickCount;
    if (showBorderBlock) showBorderBlock(true);
    // The pane's own code: the keys then act on this chart alone.
    LTPublicData::sharedData().mouseLastClick = lastClickTyp;
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    shutMouseMask();
    // Without a login the start lies at (-1, -1), which checkLastPoint_CanShow rejects, so
    // dragging draws no rectangle.
    m_mouseMaskLastPoint = LTUser::hasLogin() ? p : QPointF(-1, -1);
}

void LTChartViewVS::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Brings the rectangle to its final size first, because configMouseUp judges by that size
    // whether this was a drag or a click.
    showMouseMask(event->position());
    configMouseUp(event->position());
}

void LTChartViewVS::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so moves without a button arrive too and carry the crosshair along.
    if (event->buttons() & Qt::LeftButton) showMouseMask(event->position());
    else if (showFlag_CL) configCross(event->position().x(), event->position().y());
}

// A rectangle must start inside the plot, left of the price axis and above the time row; a start
// exactly on the border does not count.
bool LTChartViewVS::checkLastPoint_CanShow() const
{
    const QPointF& p = m_mouseMaskLastPoint;
    return p.x() > 0 && p.x() < m_vw - priceW && p.y() > 0 && p.y() < m_mainH;
}

void LTChartViewVS::showMouseMask(const QPointF& point)
{
    if (!checkLastPoint_CanShow() || !mo) {
        m_mouseMask->hide();
        if (m_mouseMaskBtnBg) m_mouseMaskBtnBg->hide();
        return;
    }
    // The pointer may leave the plot during a drag; the rectangle stops at the axis and at the
    // time row.
    const double x = std::clamp(point.x(), 0.0, std::max(0.0, m_vw - priceW));
    const double y = std::clamp(point.y(), 0.0, std::max(0.0, m_mainH));
    const QPointF& s = m_mouseMaskLastPoint;
    // Works for a drag in any direction: from (300, 200) to (100, 50) the frame starts at (100,
    // 50) and measures 200 by 150.
    NSView_SaveImg::setFrame(m_mouseMask, QRectF(std::min(s.x(), x), std::min(s.y(), y), std::abs(x - s.x()), std::abs(y - s.y())));
    m_mouseMask->show();
    m_mouseMask->raise();
    m_menuBtn->raise();
}

void LTChartViewVS::shutMouseMask()
{
    // The frame is emptied as well as hidden, so an old size cannot pass for a new drag; a caller
    // that needs it must read it beforehand.
    NSView_SaveImg::setFrame(m_mouseMask, QRectF());
    m_mouseMask->hide();
    if (m_mouseMaskBtnBg) m_mouseMaskBtnBg->hide();
}

// Tells a drag from a click. A rectangle more than 1 point wide and high stays up with its zoom
// button and turns the crosshair off; anything smaller is removed and counts as a click, which
// toggles the crosshair.
void LTChartViewVS::configMouseUp(const QPointF& p)
{
    if (!LTUser::hasLogin()) {
        shutMouseMask();
        return;
    }
    const QRectF r = NSView_SaveImg::frame(m_mouseMask);
    if (!m_mouseMask->isHidden() && r.width() > 1 && r.height() > 1 && checkLastPoint_CanShow() && mo) {
        showFlag_CL = false;
        canShowCross_MouseMask = false;
        crossAllSubViewShow(false);
        makeMouseMaskBtn();
        // At the rectangle's lower right corner, kept inside the chart so the button can be reached.
        const double bw = m_mouseMaskBtnBg->width();
        const double bx = std::clamp(r.right(), 0.0, std::max(0.0, m_vw - bw));
        const double by = std::clamp(r.bottom(), 0.0, std::max(0.0, m_vh - kMaskBtnBgH));
        NSView_SaveImg::setFrame(m_mouseMaskBtnBg, QRectF(bx, by, bw, kMaskBtnBgH));
        m_mouseMaskBtnBg->show();
        m_mouseMaskBtnBg->raise();
        update();
        return;
    }
    shutMouseMask();
    canShowCross_MouseMask = true;
    // The first click of a double click has already toggled the crosshair, and a second toggle
    // would undo it.
    if (m_clickCount < 2) configMouseUp_CrossLine(p);
}

void LTChartViewVS::configMouseUp_CrossLine(const QPointF& p)
{
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    if (m_clickCount >= 2) return;
    showFlag_CL = !showFlag_CL;
    // Runs before the parts are shown, because it sets crossIdx, and crossAllSubViewShow shows
    // nothing while that is negative.
    configCross(p.x(), p.y());
    crossAllSubViewShow(showFlag_CL);
}

// Shows or hides the labels and the tip without touching showFlag_CL, so a caller can hide them
// for a while and leave the crosshair switched on.
void LTChartViewVS::crossAllSubViewShow(bool show)
{
    const bool on = show && mo && !m_drawMO->currentDisplayList.empty() && crossIdx >= 0;
    m_crossPriceLab->setVisible(on);
    m_crossTimeLab->setVisible(on);
    m_crossTipView->setVisible(on);
    if (on) {
        m_crossTimeLab->raise();
        m_crossTipView->raise();
        m_menuBtn->raise();
    }
    update();
}

void LTChartViewVS::configCross(double px, double py)
{
    const auto& visible = m_drawMO->currentDisplayList;
    const double w = m_drawMO->stockW();
    if (!mo || visible.empty() || w <= 0) return;
    const int n = int(visible.size());
    // Stops at the right edge of the last visible bar: 20 bars with a pitch of 8 and ol_ofx 4 end
    // at 156.
    const double x = std::min(px, w * n - m_drawMO->ol_ofx);
    // The tip keeps clear of the pointer: at the right while it is in the left half.
    NSView_SaveImg::setFrame(m_crossTipView, QRectF(x < m_vw / 2 ? m_vw - priceW - kTipW - 6 : 6, 6, kTipW, kTipH));
    const double sw = m_drawMO->realw();
    // Centred under the pointer, but held inside the view at both ends.
    NSView_SaveImg::setFrame(m_crossTimeLab, QRectF(std::min(sw - kTimeLabW, std::max(0.0, x - kTimeLabW / 2)), m_mainH, kTimeLabW, timeH));
    const double y = std::clamp(py, 0.0, m_mainH);
    m_crossY = y;
    const double h = m_crossPriceLab->height();
    // The label stays whole at the top and bottom of the axis, while the line and the price keep
    // the exact height.
    m_crossPriceLab->changeX(0, std::clamp(y, h / 2, std::max(h / 2, m_mainH - h / 2)));
    m_crossPriceLab->changeText(LTUtils::decimalFormat(m_drawMO->priceFormYCoord(y), mo->sell));
    // With a pitch of 8 and ol_ofx 4, x 50 gives trunc(54 / 8) = bar 6, and the line snaps to its
    // centre at 56 - 4 - 4 = 48. The clamp covers the right edge, where the division yields n.
    const int i = std::clamp(int(std::trunc((x + m_drawMO->ol_ofx) / w)), 0, n - 1);
    m_crossX = w * (i + 1) - w / 2 - m_drawMO->ol_ofx;
    crossIdx = i;
    const auto& bar = visible[size_t(i)];
    m_crossTipView->configMO(bar);
    const QString time = LTStockMO::fmtCrossTime(double(bar->timeSec), kLineTypeStr);
    m_crossTimeLab->setText(time);
    m_crossTipView->setTimeText(time);
    update();
}

// Moves the crosshair by one bar. At the first or last visible bar the limits in configCross hold
// it there; the view does not scroll.
void LTChartViewVS::changeCross(bool left)
{
    if (!showFlag_CL) return;
    const double w = m_drawMO->stockW();
    configCross(m_crossX + (left ? -w : w), m_crossY);
}

void LTChartViewVS::zoomFull()
{
    // Read before shutMouseMask empties the frame.
    const QRectF r = NSView_SaveImg::frame(m_mouseMask);
    const double w = m_drawMO->stockW();
    shutMouseMask();
    canShowCross_MouseMask = true;
    if (w <= 0 || r.width() <= 0 || list.empty()) return;
    // A rectangle 100 points wide at a pitch of 8 covers 13 bars. With realw 700 the new pitch is
    // ceil(53.85) = 54, which makes the scale 54 / 8 = 6.75.
    const int n = std::max(1, int(std::ceil(r.width() / w)));
    const double pitch = std::ceil(m_drawMO->realw() / n);
    const int first = std::clamp(int(std::trunc(r.x() / w)) + m_drawMO->idx, 0, int(list.size()) - 1);
    // The pane's own scale: the shared one the other charts start from stays as it was.
    rate = std::max(kMinRate, pitch / kBasePitch);
    m_drawMO->changeScale(rate);
    // Takes back the scale the model holds after the change, so later zoom steps start from the
    // real value.
    rate = m_drawMO->scale();
    const double nw = m_drawMO->stockW();
    m_documentW = std::max(m_vw, double(list.size()) * nw + srm);
    // A pending jump to the end would throw away the chosen section at the next layout.
    needScrollToEnd = false;
    autoForwardMoveAUnit = false;
    scrollToOffsetX(first * nw);
}

void LTChartViewVS::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Sideways movement takes precedence over vertical. A usual wheel step of 120 moves the view
    // 60 points, towards older bars when positive.
    const double dx = delta.x() != 0 ? delta.x() : delta.y();
    // The user's scroll lands where it is rolled, not on the whole pitches of following.
    autoForwardMoveAUnit = false;
    scrollToOffsetX(m_offsetX - dx / 2);
}

bool LTChartViewVS::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* g = static_cast<QNativeGestureEvent*>(event);
        if (g->gestureType() == Qt::ZoomNativeGesture) {
            magnify(g->value());
            // The pinch is used up here and does not go on to the base class.
            return true;
        }
    }
    return LTChartBaseView::event(event);
}

bool LTChartViewVS::eventFilter(QObject* watched, QEvent* event)
{
    // Seen once per press: on its way to the focused window, before the widgets.
    if (event->type() == QEvent::KeyRelease && watched == static_cast<QObject*>(QApplication::focusWindow()))
        keyUp(static_cast<QKeyEvent*>(event)->key());
    return LTChartBaseView::eventFilter(watched, event);
}

void LTChartViewVS::keyUp(int key)
{
    // Each compare chart has its own filter and sees the same key release; the click code picks
    // the one that answers.
    if (LTPublicData::sharedData().mouseLastClick != lastClickTyp) return;
    // A compare pane does not step through the products.
    const ChartFocusKeys keys{[this](bool zoomIn) { zoomAction(zoomIn); }, [this](bool left) { changeCross(left); }, {}, {}};
    keys.handle(key);
}

void LTChartViewVS::changeThemeColor()
{
    auto& th = theme();
    NSView_SaveImg::lt_layerRadius(m_menuBtn, 3, th.Line_BG());
    m_menuBtn->setContentTintColor(th.Dark_Title());
    m_menuBtn->setImage(Resources::image(th.isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), devicePixelRatioF()));
    m_priceView->configAllLabColor(th.Medium_Title6());
    m_crossPriceLab->changeThemeColor();
    m_crossTipView->changeThemeColor();
    if (m_menuCycle) m_menuCycle->changeThemeColor();
    configCrossTimeLabBg();
    // The constructor calls this before the button exists, so makeMouseMaskBtn calls it again once
    // it does.
    if (m_mouseMaskBtnBg) {
        NSView_SaveImg::lt_layerRadius(m_mouseMaskBtnBg, 0, th.Lighter_BG());
        NSView_SaveImg::lt_defaultShadow(m_mouseMaskBtnBg);
        NSView_SaveImg::lt_layerRadius(m_mouseMaskBtn, 0, th.Medium_BG());
        NSButton_LTInit::lt_setTitleColor(m_mouseMaskBtn, th.Dark_Title());
    }
    if (m_layer) addKLineLayer();
    update();
}

void LTChartViewVS::configCrossTimeLabBg()
{
    CrossHairParts::themeTimeLabel(m_crossTimeLab);
}

void LTChartViewVS::changeLanguage()
{
    // The period names are fixed text, so the zoom button's title is what has to be fetched again,
    // and its width with it.
    configTextMouseMaskBtn();
    update();
}
