/*
 * Keeps a scrolling window over a list of bars and paints the bars in it, with price tags as child
 * widgets on top. A product change requests bars, and the reply replaces the list in
 * configDatas(); live quotes are merged into that list by socketReceiveData(). Both paths end in
 * reloadKLine(), which sets document width and scroll position and hands the visible slice to the
 * draw model, whose scale places the tags too. m_offsetX and the model's idx hold one position in
 * pixels and in bars, so they must move together. configFrame() supplies the sizes this depends
 * on.
 */
#include "chart/windows/PopChartView.h"
#include "foundation/Shorthands.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/view/ChartScroll.h"
#include "chart/view/LTChartView.h"
#include "chart/view/LTLineTip.h"
#include "chart/view/TickMerge.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSString_LTABStr_Attributed.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/CopyMo.h"
#include "model/LTPublicData.h"
#include "model/ProductCodeMO.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/LTResponse.h"
#include "net/RequestCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "ui/LTPushButton.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

const QString kCurrent = QStringLiteral("Current_line");
const QString kBuy = QStringLiteral("Buy_line");
const QString kSell = QStringLiteral("Sell_line");
const QString kCreate = QStringLiteral("Create_line");
constexpr double kTipH = 18;
constexpr double kXsH = 24;

} // namespace

PopChartView::PopChartView(QWidget* parent) : LTChartBaseView(parent), m_drawMO(std::make_unique<LTStockDrawMO>())
{
    // The compact chart never touches the main chart's stored scale.
    m_drawMO->noScale = true;
    // Qt no longer clears the background, so paintEvent() must fill the whole widget before it can
    // return.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_ChangeBuySellLine, [this](const Notification&) { reloadChart(); });
    // The feed may post its reconnection from its own thread: the fetch runs on the main thread.
    nc.addObserver(this, NFCK_SocketConnectSuccess, [this](const Notification&) {
        // The queued call is bound to this object, so Qt drops it if the chart is destroyed before
        // it runs.
        QMetaObject::invokeMethod(this, [this] { reloadChart(); }, Qt::QueuedConnection);
    });
}

// Defined here because the unique_ptr needs the complete LTStockDrawMO, which the header only
// forward-declares.
PopChartView::~PopChartView() = default;

int PopChartView::storedPeriod()
{
    // Clamped while still 64 bits wide: 4294967297 becomes 7, where narrowing to int first would
    // turn it into 1.
    bool ok = false;
    const qlonglong v = NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_CTInterval_SelIdx")).toLongLong(&ok);
    return ok ? int(std::clamp<qlonglong>(v, 0, 7)) : 0;
}

double PopChartView::realw() const { return m_drawMO->realw(); }

LTPushButton* PopChartView::xsLab() const { return m_xsLab; }

// ---------------------------------------------------------------- layout and product

void PopChartView::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    m_vw = rect.width();
    m_vh = rect.height();
    m_chartW = m_vw;
    m_mainH = m_vh - timeH;
    m_mainRect = QRectF(0, 0, m_chartW, m_mainH);
    m_drawMO->setViewWidth(m_chartW);
    m_drawMO->setViewHeight(m_mainH);
    // A new size changes how many bars fit, so the window returns to the newest bars instead of
    // keeping its old position.
    m_needScrollToEnd = true;
    reloadKLine();
    layoutXsLab();
    czx_showCurrentLines();
    czx_showCreateLines();
}

void PopChartView::resetValue()
{
    // Clears the position but not m_list. The view size is set after reset(), so the scale works
    // with this view's size whatever reset() leaves there.
    m_ol_ofx = 0;
    m_offsetX = 0;
    m_drawMO->reset();
    m_drawMO->setViewWidth(m_chartW);
    m_drawMO->setViewHeight(m_mainH);
}

void PopChartView::setCmo(const std::shared_ptr<CopyMo>& cmo)
{
    // The order matters: setCode() leads to configMO(), which deletes the create tag, so the price
    // that can bring it back comes last. m_cmo is stored first because the create tag reads it.
    m_cmo = cmo;
    setCode(cmo ? cmo->code : QString());
    setCreatePrice(cmo ? cmo->price : QString());
}

void PopChartView::setCode(const QString& code)
{
    m_code = code;
    configMO(LTPublicData::sharedData().productFromCode(code));
}

void PopChartView::configMO(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo = mo;
    resetValue();
    m_symbolAsked = false;
    xsCheck();
    m_onlyKey = mo ? mo->onlyKey() : QString();
    // Closed until configDatas() runs: the previous product's bars are still in m_list, and the
    // new product's quotes must not be merged into them.
    m_canReceiveData = false;
    if (mo) m_quotes.observe(this, mo->code, [this](const auto& quote) { socketReceiveData(quote); });
    else m_quotes.stop();
    changeTimeIndicator();
    czx_removeCurrentLines();
    czx_removeCreateLines();
}

void PopChartView::changeTimeIndicator() { changeTimeIndicator(storedPeriod()); }

void PopChartView::changeTimeIndicator(int idx)
{
    m_kLineTypeIdx = std::clamp(idx, 0, 7);
    m_kLineTypeStr = LTChartView::periodName(m_kLineTypeIdx);
    reqKLineCharts(m_kLineTypeStr);
}

// Quotes keep updating the present bars while the request runs. The reply then replaces the list
// and moves the window to its newest bar.
void PopChartView::reloadChart() { reqKLineCharts(m_kLineTypeStr); }

// ---------------------------------------------------------------- bars

void PopChartView::reqKLineCharts(const QString& name)
{
    if (!m_mo || m_mo->code.isEmpty() || name.isEmpty()) {
        // Nothing to ask for: no overlay, and no bars of an earlier product stay on screen.
        m_barsGuard.invalidate();
        // The dropped reply would have hidden the overlay, so it has to be hidden here.
        NSView_SaveImg::hideLoadingView(this);
        if (!m_list.empty()) configDatas({});
        return;
    }
    NSView_SaveImg::showLoadingView(this);
    // Only the newest request's reply applies: one for an earlier product or period is dropped.
    const auto ticket = m_barsGuard.next(this);
    RequestCenter::reqKLineCharts(m_mo->excode, m_mo->code, name, ticket.wrap([this](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        // A failed reply becomes an empty list, which blanks the chart instead of leaving earlier
        // bars up.
        configDatas(r.success() ? LTStockMO::objsWithList(r.resArr(), LTStockManager::currentParams()) : LTStockMOList());
    }));
}

void PopChartView::configDatas(LTStockMOList bars)
{
    // An empty list also passes through here and opens the chart for quotes, but
    // socketReceiveData() ignores them until there is a bar to merge into.
    m_needScrollToEnd = true;
    resetValue();
    m_list = std::move(bars);
    m_canReceiveData = true;
    m_addOneLine = false;
    m_autoForwardMoveAUnit = false;
    reloadKLine();
}

void PopChartView::socketReceiveData(const std::shared_ptr<QuotationMO>& quote)
{
    // Beyond the code, the quote's onlyKey() must match the one stored by configMO(), and a quote
    // that yields no tick changes nothing.
    if (!quote || !m_mo || quote->code != m_mo->code) return;
    if (!m_canReceiveData || m_list.empty() || quote->onlyKey() != m_onlyKey) return;
    const std::optional<TickMerge::Tick> tick = TickMerge::tickOf(*quote);
    if (!tick) return;
    // Read before the tick: a bar it starts is not yet in the window that showed the newest bar.
    m_showsNewest = m_drawMO->idx + m_drawMO->maxCount() >= int(m_list.size());
    const TickMerge::Merged merged =
        TickMerge::mergeTick(m_list, tick->sec, LTChartView::periodSeconds(m_kLineTypeIdx), quote->sell, tick->price);
    m_addOneLine = merged.started;
    LTStockMO::calculateLastObjValue(merged.bar, m_list, LTStockManager::currentParams());
    reloadKLine();
}

// ---------------------------------------------------------------- viewport

int PopChartView::maxIdx() const
{
    // Index of the first bar in the last full window: 100 bars with room for 40 give 60.
    // reloadKLine() asks only when there are more bars than fit, so there the difference is
    // positive.
    const int n = int(m_list.size());
    const int i = n - m_drawMO->maxCount();
    return i < 0 ? n : i;
}

void PopChartView::reloadKLine()
{
    const int n = int(m_list.size());
    const double w = m_drawMO->stockW();
    const int maxCount = m_drawMO->maxCount();
    // The document is never narrower than the view and leaves srm free after the newest bar: 100
    // bars 8 wide give 800 + 15 = 815.
    m_documentW = std::max(m_vw, n * w + srm);
    if (n <= maxCount) {
        // m_needScrollToEnd stays as it is in this branch, so if it is set, the first reload with
        // more bars than fit still jumps to the newest one.
        m_drawMO->idx = 0;
        m_offsetX = 0;
        showCurrentDisplayList(n);
    } else if (m_drawMO->idx > n) {
        m_drawMO->idx = maxIdx();
        scrollToOffsetX(maxIdx() * w);
        showCurrentDisplayList(maxCount);
    } else {
        if (m_needScrollToEnd) {
            m_needScrollToEnd = false;
            scrollToOffsetX(m_documentW - realw());
        } else if (m_addOneLine && m_showsNewest) {
            // Following: the window moves on by the new bar, whatever share of the list it shows.
            m_autoForwardMoveAUnit = true;
            scrollToOffsetX(m_offsetX + w);
        } else {
            m_autoForwardMoveAUnit = false;
        }
        // Needed even when nothing scrolled: a tick can change the last bar's high or low, and
        // with it the scale of the slice.
        showCurrentDisplayList(maxCount);
    }
    // Used up by this reload; left set, a later one, such as a theme change, would move the window
    // on by a bar again.
    m_addOneLine = false;
}

void PopChartView::showCurrentDisplayList(int n)
{
    const int count = int(m_list.size());
    const int i = m_drawMO->idx;
    if (count == 0 || n < 1 || i > count) {
        m_drawMO->currentDisplayList.clear();
        // A zero highest makes canDrawSetLines() false, so no tag is placed against a scale
        // without bars.
        m_drawMO->highest = m_drawMO->lowest = 0;
    } else {
        // Keeps the slice inside the list: with 100 bars, idx 70 and n 40, only 30 are taken.
        const int shown = std::min(n, count - i);
        m_drawMO->calculateMaxAndMin(LTStockMOSpan(m_list).subspan(size_t(i), size_t(std::max(0, shown))));
    }
    czx_showCurrentLines();
    czx_showCreateLines();
    update();
}

void PopChartView::scrollToOffsetX(double x)
{
    const double w = m_drawMO->stockW();
    // Set while following a new bar, this snaps the window's left edge to a bar boundary. Wheel
    // and drag clear the flag first and so move by pixels.
    if (m_autoForwardMoveAUnit && w > 0) x = w * ChartScroll::wholeBars(std::max(0.0, x), w);
    // The inner max keeps the upper bound from going below zero, since std::clamp requires ordered
    // bounds.
    m_offsetX = std::clamp(x, 0.0, std::max(0.0, m_documentW - realw()));
    kLineScroll(m_offsetX);
}

void PopChartView::kLineScroll(double x)
{
    const double w = m_drawMO->stockW();
    if (w <= 0) return;
    // Splits the offset into whole bars and a remainder: x = 100 with bars 8 wide gives idx 12 and
    // 4 pixels left over. The max keeps the remainder from turning negative through rounding.
    m_ol_ofx = x > 0 ? std::max(0.0, x - ChartScroll::wholeBars(x, w) * w) : 0;
    int i = x > 0 ? int(ChartScroll::wholeBars(x, w)) : 0;
    // An index outside the list, which includes every index of an empty one, falls back to the
    // first bar.
    if (i < 0 || i >= int(m_list.size())) i = 0;
    m_drawMO->idx = i;
    m_drawMO->ol_ofx = m_ol_ofx;
    showCurrentDisplayList(m_drawMO->maxCount());
}

QList<int> PopChartView::vLineIndices() const
{
    // Spaces the lines about 60 pixels apart, in whole bars: a width of 600 allows 10 lines, and
    // bars 8 wide make the step 600 / 10 / 8 = 7, so indices 4, 11, 18. A step below 5 becomes 4.
    // The indices span the whole list, not just the visible part.
    QList<int> out;
    const int n = int(m_list.size());
    const double w = m_drawMO->stockW();
    if (n < 5 || w <= 0) return out;
    const int k = int(std::trunc((m_vw - priceW) / 60));
    int step = k > 0 ? int(std::trunc(realw() / k / w)) : 0;
    if (step < 5) step = 4;
    for (int i = 4; i < n; i += step) out << i;
    return out;
}

QList<double> PopChartView::hLineYs() const
{
    // Seven lines split the height into sixths: 300 gives 0, 50, up to 300. The limit tests the
    // document's width, so it depends on the number of bars as well as the view.
    QList<double> out;
    if (m_documentW < 500) return out;
    for (int i = 0; i <= 6; ++i) out << i * m_mainH / 6;
    return out;
}

// ---------------------------------------------------------------- price tags

bool PopChartView::canDrawSetLines() const { return m_drawMO->highest > 0.00001; }

// Half of kTipH is added, which makes the result the tag's bottom edge: a price at y 100 gives
// 109, and placeTip() then spans 91 to 109, centred on the price.
double PopChartView::lineTipYFormPrice(const QString& price) const { return m_drawMO->yCoordFormPrice(price.toDouble()) + 9; }

// Chooses between one current tag and separate buy and sell tags. Without a product the prices
// count as equal.
bool PopChartView::sameBuySell() const { return !m_mo || m_mo->sell == m_mo->buy; }

LTLineTip* PopChartView::tipWithTag(const QString& tag) const
{
    for (LTLineTip* tip : m_tips)
        if (NSView_SaveImg::stringTag(tip) == tag) return tip;
    return nullptr;
}

LTLineTip* PopChartView::lineTip(const QString& tag, uint type, bool buySell)
{
    // One tag exists per string; for an existing one, type and buySell are ignored, because the
    // type is applied only on creation.
    if (LTLineTip* tip = tipWithTag(tag)) return tip;
    auto* tip = new LTLineTip(QRectF(0, 0, std::max(0.0, realw() - priceW), kTipH), this);
    NSView_SaveImg::setStringTag(tip, tag);
    tip->fromMinChart = true;
    if (buySell || type == 4) tip->setTipTyp(type);
    tip->show();
    // A new child widget is stacked above its siblings, so the strip is lifted back over the tag.
    if (m_xsLab) m_xsLab->raise();
    m_tips << tip;
    return tip;
}

void PopChartView::removeTip(const QString& tag)
{
    if (LTLineTip* tip = tipWithTag(tag)) {
        // Taken out of the list before deletion, so tipWithTag() cannot meet a dangling pointer.
        m_tips.removeOne(tip);
        delete tip;
    }
}

void PopChartView::placeTip(LTLineTip* tip, double y)
{
    // y is where the tag's lower half starts; the tag's line runs through the price.
    tip->setVisible(y >= 0 && y <= m_mainH);
    tip->configFrame(QRectF(0, y - kTipH, std::max(0.0, realw() - priceW), kTipH));
}

void PopChartView::czx_showCurrentLines()
{
    if (!sameBuySell()) return czx_removeCurrentLines();
    // A price set through setCurPric() wins over the product's sell price; setting an empty one
    // returns to the product's.
    const QString price = !m_curPric.isEmpty() ? m_curPric : (m_mo ? m_mo->sell : QString());
    if (!canDrawSetLines() || NSString_LTABStr::lt_emptyString(price)) return;
    LTLineTip* tip = lineTip(kCurrent, 4, false);
    tip->setTipText(price);
    placeTip(tip, lineTipYFormPrice(price));
}

void PopChartView::czx_showBuyLines()
{
    // The reverse of the current tag: this one exists only while buy and sell differ.
    if (sameBuySell()) return czx_removeBuyLines();
    const QString price = !m_buyPirce.isEmpty() ? m_buyPirce : (m_mo ? m_mo->buy : QString());
    if (!canDrawSetLines() || NSString_LTABStr::lt_emptyString(price)) return;
    LTLineTip* tip = lineTip(kBuy, 6, true);
    tip->setTipText(price);
    placeTip(tip, lineTipYFormPrice(price));
}

void PopChartView::czx_showSellLines()
{
    if (sameBuySell()) return czx_removeSellLines();
    const QString price = !m_sellPirce.isEmpty() ? m_sellPirce : (m_mo ? m_mo->sell : QString());
    if (!canDrawSetLines() || NSString_LTABStr::lt_emptyString(price)) return;
    LTLineTip* tip = lineTip(kSell, 5, true);
    tip->setTipText(price);
    placeTip(tip, lineTipYFormPrice(price));
}

void PopChartView::czx_showCreateLines()
{
    if (!m_cmo || !canDrawSetLines() || NSString_LTABStr::lt_emptyString(m_createPrice)) return;
    LTLineTip* tip = lineTip(kCreate, 0, false);
    tip->setCmo(m_cmo);
    placeTip(tip, lineTipYFormPrice(m_createPrice));
}

void PopChartView::setCurPric(const QString& price)
{
    m_curPric = price;
    czx_showCurrentLines();
}

void PopChartView::setBuyPirce(const QString& price)
{
    m_buyPirce = price;
    czx_showBuyLines();
}

void PopChartView::setSellPirce(const QString& price)
{
    m_sellPirce = price;
    czx_showSellLines();
}

void PopChartView::setCreatePrice(const QString& price)
{
    m_createPrice = price;
    czx_showCreateLines();
}

// ---------------------------------------------------------------- market-closed strip

void PopChartView::xsCheck()
{
    // Hidden first, so each early return below leaves no strip from an earlier product or state.
    if (m_xsLab) m_xsLab->hide();
    if (!m_mo && m_code.isEmpty()) return;
    auto& hub = LTPublicData::sharedData();
    const QString code = m_mo ? m_mo->code : m_code;
    const auto record = hub.codeMoWitCode(code);
    if (!record) {
        // Asked at most once per product change: a product the list lacks must not ask on every answer.
        if (m_symbolAsked) return;
        m_symbolAsked = true;
        const auto ticket = m_symbolGuard.next(this);
        hub.reqProductSysbolList(ticket.wrap([this](const LTResponse& r) {
            // If the fetched list still lacks the product, the second check stops at
            // m_symbolAsked, so this cannot loop.
            if (r.success()) xsCheck();
        }));
        return;
    }
    if (!record->isClosed_fmt()) return;
    if (!m_xsLab) {
        m_xsLab = new LTPushButton(this);
        m_xsLab->setBordered(false);
        m_xsLab->setImagePosition(LTPushButton::NoImage);
        m_xsLab->setFont(NSFont_LT::lt_autoFont(14));
        m_xsLab->setAlignment(kTextAlignCenter);
        layoutXsLab();
        // Gives the new strip its colours, but also sets m_themed and reloads the window, as a
        // theme call from outside would.
        changeThemeColor();
    }
    const QString time = record->closeOpenTimeStr();
    const QString text = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {time});
    // Searching for an empty string would succeed at 0, so an empty time is marked as not found
    // and the title stays plain.
    const qsizetype at = time.isEmpty() ? -1 : text.indexOf(time);
    m_xsLab->setTitle(text);
    if (at >= 0) m_xsLab->setAttributedTitle(NSString_LTABStr::ABStrColor(text, theme().Blue_Title(), LTRange{at, time.size()}));
    m_xsLab->setContentTintColor(theme().Gray3_Title());
    m_xsLab->show();
    m_xsLab->raise();
}

void PopChartView::layoutXsLab()
{
    // The strip covers the chart's bottom 24 pixels: at height 300 it runs from 276 to 300. Before
    // the strip is made this does nothing; xsCheck() calls it again on creation.
    if (m_xsLab) NSView_SaveImg::setFrame(m_xsLab, QRectF(0, m_vh - kXsH, realw(), kXsH));
}

// ---------------------------------------------------------------- theme, language

void PopChartView::changeThemeColor()
{
    if (m_xsLab) {
        m_xsLab->setContentTintColor(theme().Gray3_Title());
        NSView_SaveImg::setLt_bgColor(m_xsLab, theme().Light1A_BG(0.95));
    }
    m_themed = true;
    reloadKLine();
}

void PopChartView::changeLanguage()
{
    // Allows one more symbol request, and xsCheck() then rebuilds the strip's text in the new
    // language.
    m_symbolAsked = false;
    xsCheck();
}

// ---------------------------------------------------------------- pointer

void PopChartView::wheelEvent(QWheelEvent* event)
{
    const QPoint d = event->angleDelta();
    // Horizontal movement wins if there is some. A delta of 120 moves the window 60 pixels towards
    // older bars.
    const double delta = d.x() != 0 ? d.x() : d.y();
    m_autoForwardMoveAUnit = false;
    scrollToOffsetX(m_offsetX - delta / 2);
    event->accept();
}

void PopChartView::mousePressEvent(QMouseEvent* event)
{
    m_dragStartX = event->position().x();
    m_dragOffset = m_offsetX;
    event->accept();
}

void PopChartView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) return;
    m_autoForwardMoveAUnit = false;
    // Measured from the press, not from the last move: a press at offset 100 dragged 30 pixels
    // right gives 70, and overshooting an end adds no drift.
    scrollToOffsetX(m_dragOffset - (event->position().x() - m_dragStartX));
}

// ---------------------------------------------------------------- painting

void PopChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    auto& th = theme();
    // Made with the main background; the owner's first theme call switches to the button background.
    p.fillRect(rect(), m_themed ? th.White_BtnBG() : th.White_MainBG());
    if (m_vw <= 0 || m_mainH <= 0) return;
    const double w = m_drawMO->stockW();
    const double x0 = m_offsetX, x1 = m_offsetX + m_vw;
    p.save();
    // From here on x is in document coordinates, so bar i starts at i * w whatever the scroll
    // position.
    p.translate(-m_offsetX, 0);
    p.setPen(QPen(th.Line_BG(), 0.5));
    for (double y : hLineYs()) p.drawLine(QPointF(x0, y + 0.25), QPointF(x1, y + 0.25));
    const double top = m_drawMO->topMargin;
    const double h = m_drawMO->viewHeight() - m_drawMO->bottomMargin - m_drawMO->topMargin + toolBarH;
    for (int i : vLineIndices()) {
        const double x = i * w + w / 2;
        // Grid indices cover all loaded bars, so those outside the view are skipped, with a pixel
        // of slack on each side.
        if (x < x0 - 1 || x > x1 + 1) continue;
        p.drawLine(QPointF(x, top), QPointF(x, top + h));
    }
    if (!m_list.empty() && !m_drawMO->currentDisplayList.empty()) {
        std::unique_ptr<LTBaseLineLayer> layer;
        // Read at each paint, so a changed setting shows at the next repaint without reloading the
        // bars.
        if (UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDK_ShowBarLine"))) layer = std::make_unique<LTBarLineLayer>();
        else layer = std::make_unique<LTKLineLayer>();
        layer->setFrame(m_mainRect);
        KLinePainter::paint(p, *m_drawMO, {layer.get()});
    }
    p.restore();
}
