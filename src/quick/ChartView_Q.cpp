#include "quick/ChartView_Q.h"
#include "foundation/Shorthands.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTCloseLineLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "chart/view/AreaZoomFrame.h"
#include "chart/view/ChartFocusKeys.h"
#include "chart/view/ChartScroll.h"
#include "chart/view/CVShowLineMenu.h"
#include "chart/view/CurPriceLab.h"
#include "chart/view/LTChartView.h"
#include "chart/view/LTStockPriceView.h"
#include "chart/view/TickMerge.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSUserDefaults_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/HoldMO.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/ProductCodeMO.h"
#include "model/ProductMO.h"
#include "model/QuotationMO.h"
#include "model/UserSetManger.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "net/TrackManager.h"
#include "platform/NotificationCenter.h"
#include "platform/NotificationNames.h"
#include "platform/NotificationNames_Quick.h"
#include "platform/Resources.h"
#include "quick/QPublicData.h"
#include "ui/NSView_SaveImg_Overlays.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointer>
#include <QThreadPool>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLabelW = 98;
constexpr double kMinRate = 0.3;
constexpr size_t kMaxTickSlots = 600;

// A price text as a double; 0 for a text that is no positive number.
double priceOf(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    return ok && std::isfinite(v) && v > 0 ? v : 0;
}

QString chartKey(const ProductMO* mo, const QString& interval) { return (mo ? mo->contract : QString()) + u'|' + interval; }

} // namespace

double ChartView_Q::priceValue(const QString& text) { return priceOf(text); }

ChartView_Q::ChartView_Q(QWidget* parent) : LTChartBaseView(parent), m_drawMO(std::make_unique<LTStockDrawMO>())
{
    setMouseTracking(true);
    resetValue();
    // The entry points sit in a layer as wide as the document, clipped to the plot; plain widgets
    // without handlers, so presses and moves off the marks reach the chart.
    m_clipView = new QWidget(this);
    m_docView = new QWidget(m_clipView);
    createCross();
    m_zoomFrame = std::make_unique<AreaZoomFrame>(this, [this] { zoomFull(); });
    getLinesSeting();
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(this, NFCK_SocketConnectSuccess, [this](const Notification&) { reloadChart(); });
    nc.addObserver(this, NFCK_ChangeBuySellLine, [this](const Notification&) { reloadChart(); });
    nc.addObserver(this, NFCK_ReloadHoldLines_Q, [this](const Notification&) {
        showCurrentDisplayList(m_drawMO->maxCount());
        checkHoldPointClose();
    });
    nc.addObserver(this, NFCK_ThemeChage, [this](const Notification&) { changeThemeColor(); });
    nc.addObserver(this, NFCK_Fast_KChart_Zoom, [this](const Notification& n) { zoomAction(n.object.toBool()); });
    // A user's first login (or registration) writes the default line switches before they are read,
    // whichever of the observers of the tab runs first.
    auto loggedIn = [this](const Notification&) {
        UserSetManger::fristSettingLines_Q();
        getLinesSeting();
    };
    nc.addObserver(this, NFCK_Login, [this, loggedIn](const Notification& n) {
        loggedIn(n);
        changeLanguage();
    });
    nc.addObserver(this, NFCK_Register, loggedIn);
    nc.addObserver(this, NFCK_Logout, [this](const Notification&) {
        QPublicData::sharedData().holds_Q.clear();
        czx_removeHoldLines();
        m_showFlag_CL = false;
        crossAllSubViewShow(false);
        m_zoomFrame->shut();
        getLinesSeting();
        changeLanguage();
        update();
    });
    // Every key release of the application passes here; the chart acts only on its own.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ChartView_Q::~ChartView_Q()
{
    // The menu lives in the key window's content view, not in this view.
    delete m_showLineMenu.data();
}

// ---------------------------------------------------------------- layout

double ChartView_Q::mainLayerH() const { return std::max(0.0, height() - toolBarH - timeH); }
double ChartView_Q::plotWidth() const { return std::max(0.0, width() - priceW); }

void ChartView_Q::configFrame(const QRectF& rect)
{
    NSView_SaveImg::setFrame(this, rect);
    if (rect.height() > 0) {
        m_drawMO->setViewWidth(rect.width());
        m_drawMO->setViewHeight(mainLayerH());
    }
    // The widest bar is half the plot, which fixes the largest zoom.
    m_drawMO->setDynamicMaxStockW(plotWidth() / 2);
    m_needScrollToEnd = true;
    layoutOverlays();
    if (m_showLineMenu) m_showLineMenu->show(false);
    reloadKLine();
}

void ChartView_Q::resizeEvent(QResizeEvent* event)
{
    LTChartBaseView::resizeEvent(event);
    if (m_drawMO->viewWidth() != width() || m_drawMO->viewHeight() != mainLayerH()) configFrame(geometry());
}

// ---------------------------------------------------------------- product and interval

void ChartView_Q::resetValue()
{
    const double scale = LTPublicData::sharedData().kline_scale;
    m_rate = scale > 0 ? scale : 1;
    m_ol_ofx = 0;
    m_drawMO->reset();
}

void ChartView_Q::configMO(const std::shared_ptr<ProductMO>& product)
{
    if (!product) return;
    m_mo = product;
    resetValue();
    // Each product asks for the symbol list again when the list lacks it (an earlier request may have failed).
    m_symbolAsked = false;
    xsCheck();
    m_onlyKey = product->onlykey();
    OnlykeyManager::insertRTC(m_onlyKey);
    m_canReceiveData = false;
    m_tickBuffer.clear();
    czx_removeHoldLines();
    m_zoomFrame->shut();
    m_showFlag_CL = false;
    crossAllSubViewShow(false);
    m_quotes.observe(this, product->contract, [this](const std::shared_ptr<QuotationMO>& q) {
        if (!m_showing) return;
        socketReceiveData(q);
        configCurPirce(q->sell);
        if (q->onlyKey() == m_onlyKey) checkHoldPointClose(q->sell);
    });
    changeTimeIndicator();
    // The marker waits for the new product's bars: the old price stays off them, and so does a
    // quote of the new product on the old bars' scale.
    m_curPirce.clear();
    configCurPriceViewsFrame();
}

void ChartView_Q::setShowing(bool showing)
{
    m_showing = showing;
    setVisible(showing);
    if (showing && m_mo) configMO(m_mo);
}

void ChartView_Q::changeTimeIndicator()
{
    changeTimeIndicator(NSUserDefaults_LT::lt_objFoKey(QStringLiteral("UDK_CTInterval_SelIdx_Q")).toLongLong());
}

void ChartView_Q::changeTimeIndicator(qint64 index)
{
    const QPublicData& hub = QPublicData::sharedData();
    const int idx = hub.validIntervalIndex(index);
    // The interval table is not loaded yet: the chart keeps what it shows until the header retries.
    if (idx < 0) return;
    m_kLineTypeIdx = idx;
    const QString key = hub.KLineTypes.at(idx);
    m_showCloseLineView = QPublicData::needShowCloseLine(key);
    m_kLineTypeStr = key;
    reqKLineCharts(key);
}

QString ChartView_Q::intervalSeconds() const { return QPublicData::sharedData().KLineSeconds.value(int(m_kLineTypeIdx)); }

void ChartView_Q::reloadChart()
{
    if (!m_kLineTypeStr.isEmpty()) reqKLineCharts(m_kLineTypeStr);
}

// ---------------------------------------------------------------- bars from the server

void ChartView_Q::reqKLineCharts(const QString& key)
{
    if (!m_mo || QPublicData::serverTypeCode(key).isEmpty()) return;
    // A new first page supersedes every page in flight, of this product and interval or another.
    m_moreGuard.invalidate();
    m_loadingMore = false;
    m_fullLoading = true;
    NSView_SaveImg::showLoadingView(this);
    const QString asked = chartKey(m_mo.get(), key);
    const auto ticket = m_pageGuard.next(this);
    RequestCenter::reqKLineCharts(m_mo->excode, m_mo->contract, key, ticket.wrap([this, asked](const LTResponse& r) {
        m_fullLoading = false;
        NSView_SaveImg::hideLoadingView(this);
        if (r.success()) {
            m_lastChartKey = asked;
            configDatas(LTStockMO::objsWithList(r.resArr()), false);
        } else if (m_lastChartKey != asked) {
            // Nothing of this product and interval is on screen: bars of another would sit at wrong times.
            m_lastChartKey.clear();
            configDatas({}, false);
        } else {
            m_canReceiveData = !m_list.empty();
        }
        replayBufferedTicks();
    }));
}

void ChartView_Q::configDatas(const LTStockMOList& bars, bool keepViewport)
{
    if (!keepViewport) {
        m_canReceiveData = false;
        m_needScrollToEnd = true;
        resetValue();
    }
    m_list = bars;
    reloadKLine();
    configCurPirce(!m_list.empty() ? m_list.back()->sell : (m_mo ? m_mo->sell : QString()));
    m_canReceiveData = m_lastChartKey == chartKey(m_mo.get(), m_kLineTypeStr) && !m_list.empty();
}

void ChartView_Q::checkLoadMore()
{
    if (m_loadingMore) return;
    reqLoadMore();
}

void ChartView_Q::reqLoadMore()
{
    m_loadingMore = true;
    NSView_SaveImg::showLoadingView(this);
    const qint64 first = m_list.empty() ? 0 : m_list.front()->timeSec;
    if (first <= 0 || !m_mo || m_mo->contract.isEmpty() || m_fullLoading) {
        clearMoreFlag();
        return;
    }
    const QVariantMap params{{QStringLiteral("count"), kPageSize},
                             {QStringLiteral("type"), QPublicData::serverTypeCode(m_kLineTypeStr)},
                             {QStringLiteral("code"), m_mo->contract},
                             {QStringLiteral("excode"), m_mo->excode},
                             {QStringLiteral("ut"), first}};
    m_canReceiveData = false;
    const auto ticket = m_moreGuard.next(this);
    RequestCenter::reqKLineChartMore(params, ticket.wrap([this, ticket](const LTResponse& r) {
        if (!r.success()) {
            clearMoreFlag();
            return;
        }
        const QVariantList page = r.resArr();
        if (page.isEmpty()) {
            clearMoreFlag();
            return;
        }
        // The older bars as received (newest first) turned oldest first, then the bars shown.
        QVariantList raw;
        raw.reserve(page.size() + qsizetype(m_list.size()));
        for (auto it = page.crbegin(); it != page.crend(); ++it) raw.append(*it);
        for (const auto& bar : m_list) raw.append(bar->toRawDict());
        const int older = int(page.size());
        QPointer<ChartView_Q> self(this);
        // The indicators of the whole history are computed off the main thread, with the settings
        // taken here: the settings snapshot belongs to the main thread.
        const LTStockParams params = LTStockManager::currentParams();
        QThreadPool::globalInstance()->start([self, ticket, raw = std::move(raw), older, params] {
            auto bars = std::make_shared<LTStockMOList>(LTStockMO::objsWithList(raw, params));
            QMetaObject::invokeMethod(QCoreApplication::instance(), [self, ticket, bars, older] {
                // A first page or another page asked for meanwhile supersedes this one.
                if (!self || !ticket.current()) return;
                self->loadMoreDataRefresh(*bars, older);
            }, Qt::QueuedConnection);
        });
    }));
}

void ChartView_Q::clearMoreFlag()
{
    m_loadingMore = false;
    NSView_SaveImg::hideLoadingView(this);
    m_canReceiveData = m_lastChartKey == chartKey(m_mo.get(), m_kLineTypeStr) && !m_list.empty();
    replayBufferedTicks();
}

void ChartView_Q::loadMoreDataRefresh(const LTStockMOList& bars, int olderCount)
{
    const bool follow = m_autoForwardMoveAUnit;
    m_autoForwardMoveAUnit = false;
    configDatas(bars, true);
    scrollToOffsetX(olderCount * m_drawMO->stockW());
    m_autoForwardMoveAUnit = follow;
    m_loadingMore = false;
    NSView_SaveImg::hideLoadingView(this);
    replayBufferedTicks();
}

// ---------------------------------------------------------------- live ticks

void ChartView_Q::socketReceiveData(const std::shared_ptr<QuotationMO>& q)
{
    if (!q || !m_showing || q->onlyKey() != m_onlyKey) return;
    // A quote without a usable price or time cannot place a bar.
    const auto tick = TickMerge::tickOf(*q);
    if (!tick) return;
    if (!m_canReceiveData || m_list.empty()) {
        if (m_fullLoading || m_loadingMore) bufferTick(tick->sec, q->sell, tick->price);
        return;
    }
    mergeTick(tick->sec, q->sell, tick->price);
}

void ChartView_Q::mergeTick(qint64 t, const QString& sellText, double price)
{
    const TickMerge::Merged merged = TickMerge::mergeTick(m_list, t, intervalSeconds().toLongLong(), sellText, price);
    if (merged.started && m_drawMO->idx != 0 && m_autoForwardMoveAUnit) m_drawMO->idx += 1;
    LTStockMO::calculateLastObjValue(merged.bar, m_list);
    m_addOneLine = m_addOneLine || merged.started;
    reloadKLine();
}

void ChartView_Q::bufferTick(qint64 t, const QString& sellText, double price)
{
    const qint64 length = std::max<qint64>(1, intervalSeconds().toLongLong());
    auto [it, inserted] = m_tickBuffer.try_emplace(t / length);
    TickSlot& s = it->second;
    if (inserted) {
        s.first = s.high = s.low = price;
        s.firstText = sellText;
        s.firstSec = t;
    }
    s.high = std::max(s.high, price);
    s.low = std::min(s.low, price);
    s.price = price;
    s.last = sellText;
    s.lastSec = t;
    while (m_tickBuffer.size() > kMaxTickSlots) m_tickBuffer.erase(m_tickBuffer.begin());
}

void ChartView_Q::replayBufferedTicks()
{
    auto buffered = std::move(m_tickBuffer);
    m_tickBuffer.clear();
    if (!m_canReceiveData || m_list.empty()) return;
    for (const auto& [slot, s] : buffered) {
        Q_UNUSED(slot);
        if (s.lastSec < m_list.back()->timeSec) continue;
        // The slot's first price first: a slot that starts a bar opens it where trading began.
        mergeTick(s.firstSec, s.firstText, s.first);
        mergeTick(s.lastSec, s.last, s.high);
        mergeTick(s.lastSec, s.last, s.low);
        mergeTick(s.lastSec, s.last, s.price);
    }
}

// ---------------------------------------------------------------- viewport

double ChartView_Q::documentWidth() const
{
    return std::max(double(width()), double(m_list.size()) * m_drawMO->stockW() + srm);
}

int ChartView_Q::maxIdx() const
{
    const int n = int(m_list.size()) - m_drawMO->maxCount();
    return n < 0 ? int(m_list.size()) : n;
}

void ChartView_Q::reloadKLine()
{
    const double w = m_drawMO->stockW();
    const int count = int(m_list.size());
    const int maxCount = m_drawMO->maxCount();
    if (count <= maxCount) {
        m_drawMO->idx = 0;
        m_offsetX = 0;
        m_ol_ofx = 0;
        showCurrentDisplayList(count);
    } else if (m_drawMO->idx > count) {
        m_drawMO->idx = maxIdx();
        scrollToOffsetX(maxIdx() * w);
        showCurrentDisplayList(maxCount);
    } else {
        if (m_needScrollToEnd) {
            m_drawMO->idx = int(count - (m_drawMO->realw() - srm) / w);
            m_needScrollToEnd = false;
            scrollToOffsetX(documentWidth() - width());
        } else if (m_drawMO->idx + maxCount >= count && m_addOneLine) {
            m_autoForwardMoveAUnit = true;
            if (!(count > kFollowLimit && m_drawMO->idx + maxIdx() + 1 <= count)) scrollToOffsetX(m_offsetX + w);
        } else {
            m_autoForwardMoveAUnit = false;
        }
        showCurrentDisplayList(maxCount);
    }
    m_addOneLine = false;
}

void ChartView_Q::showCurrentDisplayList(int slotCount)
{
    const int count = int(m_list.size());
    const int i = m_drawMO->idx;
    layoutOverlays();
    if (count == 0 || slotCount < 1 || i > count) {
        m_drawMO->currentDisplayList.clear();
        // No bars, no price range: marks would sit at prices of bars no longer shown.
        czx_removeHoldLines();
        configPriceView();
        update();
        return;
    }
    const int n = std::min(slotCount, count - i);
    m_drawMO->calculateMaxAndMin(LTStockMOSpan(m_list.data() + i, size_t(std::max(0, n))));
    calculateMaxAndMin_AddHolds();
    czx_showHoldLines();
    configPriceView();
    update();
}

void ChartView_Q::configPriceView()
{
    m_priceAxis->setVisible(!m_list.empty());
    if (!m_list.empty()) {
        if (m_drawMO->unusualData) {
            m_priceAxis->unusualPrice(m_drawMO->highest);
        } else {
            // The labels take as many decimals as the product's price text (the last bar's when unset).
            m_priceAxis->setFmtString(m_mo && !m_mo->sell.isEmpty() ? m_mo->sell : m_list.back()->sell);
            m_priceAxis->high(m_drawMO->highest, m_drawMO->lowest);
        }
    }
    configCurPriceViewsFrame();
}

void ChartView_Q::configCurPriceViewsFrame()
{
    if (!m_curPriceLab) return;
    const double cur = priceOf(m_curPirce);
    const bool ownBars = m_mo && m_lastChartKey.startsWith(m_mo->contract + u'|');
    const bool shown = cur > 0 && m_drawMO->onePxPerPrice != 0 && !m_list.empty() && ownBars;
    m_curPriceLab->setVisible(shown);
    m_curPriceLine->setVisible(shown);
    if (!shown) return;
    const double vw = width();
    const double y = toolBarH + m_drawMO->yCoordFormPrice(cur);
    m_curPriceLab->setPrice(m_curPirce);
    NSView_SaveImg::setFrame(m_curPriceLine, QRectF(0, y, std::max(0.0, vw - priceW), 1));
    const double labW = m_curPriceLab->width(), labH = m_curPriceLab->height();
    NSView_SaveImg::setFrame(m_curPriceLab, QRectF(vw - labW - 6, y - labH / 2, labW, labH));
    m_curPriceLab->raise();
}

int ChartView_Q::barIndexOfTime(qint64 sec) const
{
    // Bars are oldest first: the last bar opening at or before the time, if it still runs then.
    const auto it = std::upper_bound(m_list.begin(), m_list.end(), sec,
                                     [](qint64 t, const std::shared_ptr<LTStockMO>& b) { return t < b->timeSec; });
    if (it == m_list.begin()) return -1;
    const auto& bar = *(it - 1);
    return sec < bar->entimeSec ? int(it - 1 - m_list.begin()) : -1;
}

void ChartView_Q::installBars(const std::shared_ptr<ProductMO>& product, qint64 intervalIdx, const LTStockMOList& bars)
{
    m_mo = product;
    m_onlyKey = product ? product->onlykey() : QString();
    m_kLineTypeIdx = intervalIdx;
    m_kLineTypeStr = QPublicData::sharedData().KLineTypes.value(int(intervalIdx));
    m_showCloseLineView = QPublicData::needShowCloseLine(m_kLineTypeStr);
    m_lastChartKey = chartKey(m_mo.get(), m_kLineTypeStr);
    configDatas(bars, false);
}

QList<std::shared_ptr<HoldMO>> ChartView_Q::holdsShown() const
{
    QList<std::shared_ptr<HoldMO>> out;
    if (!m_mo || !LTUser::hasLogin()) return out;
    for (const auto& h : QPublicData::sharedData().holds_Q)
        if (h && h->contract == m_mo->contract) out << h;
    return out;
}

void ChartView_Q::calculateMaxAndMin_AddHolds()
{
    const auto holds = holdsShown();
    if (holds.isEmpty() || m_drawMO->currentDisplayList.empty()) return;
    double high = m_drawMO->highest, low = m_drawMO->lowest;
    bool matched = false;
    for (const auto& h : holds) {
        for (const QString& text : {h->createPrice, h->stopProfitPrice, h->stopLossPrice}) {
            const double p = priceOf(text);
            if (p <= 0) continue;
            high = std::max(high, p);
            low = std::min(low, p);
            matched = true;
        }
    }
    if (!matched) return;
    const double d = (m_drawMO->highest - m_drawMO->lowest) * 0.02;
    high += d;
    low -= d;
    m_drawMO->highest = high;
    m_drawMO->lowest = low;
    m_drawMO->onePxPerPrice = m_drawMO->realh() > 0 ? (high - low) / m_drawMO->realh() : 0;
}

// ---------------------------------------------------------------- scrolling and zoom

void ChartView_Q::scrollToOffsetX(double x)
{
    const double w = m_drawMO->stockW();
    if (m_autoForwardMoveAUnit && w > 0) x = w * ChartScroll::wholeBars(std::max(0.0, x), w);
    x = std::clamp(x, 0.0, std::max(0.0, documentWidth() - width()));
    m_offsetX = x;
    kLineScroll(x);
    if (x <= 0 && !m_list.empty()) checkLoadMore();
}

void ChartView_Q::kLineScroll(double x)
{
    const double w = m_drawMO->stockW();
    if (w <= 0) return;
    const double bars = ChartScroll::wholeBars(x, w);
    m_ol_ofx = std::max(0.0, x - w * bars);
    int i = int(bars);
    if (i < 0 || i >= int(m_list.size())) i = 0;
    m_drawMO->idx = i;
    m_drawMO->ol_ofx = m_ol_ofx;
    showCurrentDisplayList(m_drawMO->maxCount());
}

void ChartView_Q::zoomAction(bool zoomIn)
{
    const double step = m_rate > 3 ? 1.0 : 0.1;
    // Rounded to tenths so that steps of 0.1 do not drift.
    m_rate = std::round((zoomIn ? std::min(m_rate + step, m_drawMO->dynamicScale()) : std::max(kMinRate, m_rate - step)) * 1000) / 1000;
    configStockRate(m_rate);
    TrackManager::track(QString::fromLatin1(zoomIn ? "1_2_12" : "1_2_13"));
}

void ChartView_Q::magnify(double m)
{
    m_rate += m_rate > 3 ? (m > 0 ? 1 : -1) : m;
    m_rate = std::max(kMinRate, std::min(m_rate, m_drawMO->dynamicScale()));
    configStockRate(m_rate);
}

void ChartView_Q::configStockRate(double r)
{
    if (r < kMinRate) r = m_rate = kMinRate;
    LTPublicData::sharedData().kline_scale = m_rate;
    calculateScale(r);
}

bool ChartView_Q::check_kline_showingEndList() const
{
    const double w = m_drawMO->stockW();
    return w > 0 && int(m_drawMO->currentDisplayList.size()) < int(width() / w + 1);
}

void ChartView_Q::calculateScale(double r)
{
    if (check_kline_showingEndList()) {
        m_drawMO->changeScale(r);
        m_needScrollToEnd = true;
    } else {
        const double oldW = m_drawMO->stockW();
        const int c = int((m_offsetX + m_drawMO->realw() / 2) / oldW);
        m_drawMO->changeScale(r);
        const double w = m_drawMO->stockW();
        m_drawMO->idx = std::max(0, c - int(m_drawMO->realw() / 2 / w));
        scrollToOffsetX(m_drawMO->xCoordWithIdx(m_drawMO->idx));
    }
    reloadKLine();
}

void ChartView_Q::wheelEvent(QWheelEvent* event)
{
    const QPoint d = event->angleDelta();
    const double delta = d.x() != 0 ? d.x() : d.y();
    m_autoForwardMoveAUnit = false;
    scrollToOffsetX(m_offsetX - delta / 2);
    event->accept();
}

// ---------------------------------------------------------------- keys

bool ChartView_Q::eventFilter(QObject* watched, QEvent* event)
{
    // A trackpad pinch over the chart or any of its marks zooms it.
    if (event->type() == QEvent::NativeGesture && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        auto* g = static_cast<QNativeGestureEvent*>(event);
        if (g->gestureType() == Qt::ZoomNativeGesture && (w == this || isAncestorOf(w))) {
            magnify(g->value());
            // Taken here: it is not handed on to the parents of a mark as well.
            g->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyRelease && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A release reaches the filter once per widget it is delivered to: only the first counts.
        if (key != m_lastKey || key->timestamp() != m_lastKeyTime) {
            m_lastKey = key;
            m_lastKeyTime = key->timestamp();
            keyUp(key->key(), key->isAutoRepeat());
        }
    }
    return false;
}

bool ChartView_Q::keyUp(int key, bool autoRepeat)
{
    // The focus code 105 is shared with the main chart: a key meant for it must not reach this one
    // while it is hidden.
    if (autoRepeat || !m_showing || !isVisible() || LTPublicData::sharedData().mouseLastClick != 105) return false;
    const ChartFocusKeys keys{[this](bool zoomIn) { zoomAction(zoomIn); }, [this](bool left) { changeCross(left); },
                              NFCK_ChangeProductGreater_Q, NFCK_ChangeProductLess_Q};
    return keys.handle(key);
}

// ---------------------------------------------------------------- time axis

QRectF ChartView_Q::priceAxisRect() const { return QRectF(width() - priceW, toolBarH, priceW, mainLayerH()); }

QRectF ChartView_Q::priceLabelRect(int i) const
{
    // Laid out as the main chart's axis lays its labels, 3 points in from either side.
    const QRectF axis = priceAxisRect();
    const double top = LTStockPriceView::labelTop(i, kPriceLabelCount, axis.height());
    return QRectF(axis.left() + 3, axis.top() + top, axis.width() - 6, LTStockPriceView::kLabelH);
}

int ChartView_Q::labelColumns(double vw) { return int((vw - priceW) / kLabelW); }

int ChartView_Q::labelStep(double realw, int columns, double barW)
{
    if (columns <= 0 || barW <= 0) return 4;
    const int step = int(realw / columns / barW);
    return step < 5 ? 4 : step;
}

QList<std::pair<double, QString>> ChartView_Q::timeLabelsInView() const
{
    QList<std::pair<double, QString>> out;
    const int count = int(m_list.size());
    const double w = m_drawMO->stockW();
    if (count < 5 || w <= 0 || height() <= 0) return out;
    const int step = labelStep(m_drawMO->realw(), labelColumns(width()), w);
    const double x0 = m_offsetX, x1 = m_offsetX + width();
    const int firstInView = int(std::floor((x0 - kLabelW) / w));
    for (int i = 4 + std::max(0, (firstInView - 4) / step) * step; i < count; i += step) {
        const double cx = i * w + w / 2;
        if (cx - kLabelW / 2 > x1) break;
        if (cx + kLabelW / 2 < x0) continue;
        out.append({cx, LTStockMO::fmtTime(double(m_list[size_t(i)]->timeSec), m_kLineTypeStr)});
    }
    return out;
}

// ---------------------------------------------------------------- market closed and price marker

void ChartView_Q::xsCheck()
{
    m_closedText.clear();
    m_closedTime.clear();
    if (!m_mo) return;
    auto& main = LTPublicData::sharedData();
    const auto record = main.codeMoWitCode(m_mo->contract);
    if (!record) {
        // Asked once per product: a product the list lacks must not ask again on every answer.
        if (m_symbolAsked) return;
        m_symbolAsked = true;
        const auto ticket = m_symbolGuard.next(this);
        main.reqProductSysbolList(ticket.wrap([this](const LTResponse& r) {
            if (r.success()) xsCheck();
        }));
        return;
    }
    if (record->isClosed_fmt()) {
        m_closedTime = record->closeOpenTimeStr();
        m_closedText = WQLanguage::localizedStr(QStringLiteral("LSK_2_49"), {m_closedTime});
    }
    update();
}

void ChartView_Q::configCurPirce(const QString& price)
{
    if (!price.isEmpty()) m_curPirce = price;
    configCurPriceViewsFrame();
}

void ChartView_Q::changeLanguage()
{
    m_symbolAsked = false;
    xsCheck();
    m_zoomFrame->changeLanguage();
    if (m_showLineMenu) m_showLineMenu->show(false);
}

// ---------------------------------------------------------------- painting

void ChartView_Q::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& t = theme();
    const double vw = width(), mainH = height(), plotH = mainLayerH();
    p.fillRect(rect(), t.White_MainBG());

    // Watermark, centred in the plot.
    const double markH = QPublicData::sharedData().fullChartView ? 48 : 32;
    const QRectF mark((vw - srm - markH * 900 / 120) / 2, (mainH - timeH - toolBarH - markH) / 2, markH * 900 / 120, markH);
    p.drawPixmap(mark.toRect(), Resources::pixmap(t.isDay() ? QStringLiteral("logo_sy") : QStringLiteral("b_logo_sy")));

    const QRectF mainRect(0, toolBarH, vw, plotH);
    p.save();
    p.translate(-m_offsetX, 0);
    const double x0 = m_offsetX, x1 = m_offsetX + vw;
    p.setPen(QPen(t.Line_BG(), 0.5));
    if (documentWidth() >= 500)
        for (int i = 0; i <= 6; ++i) {
            const double y = mainRect.top() + i * plotH / 6;
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    const auto labels = timeLabelsInView();
    for (const auto& [x, text] : labels) p.drawLine(QPointF(x, mainRect.top()), QPointF(x, mainRect.top() + plotH));

    if (!m_list.empty()) {
        std::unique_ptr<LTBaseLineLayer> layer;
        if (m_showCloseLineView) layer = std::make_unique<LTCloseLineLayer>();
        else if (UserSetManger::usm_getAddUserIdFlag(QStringLiteral("UDK_ShowBarLine_Q"))) layer = std::make_unique<LTBarLineLayer>();
        else layer = std::make_unique<LTKLineLayer>();
        layer->setFrame(mainRect);
        KLinePainter::paint(p, *m_drawMO, {layer.get()});
    }

    // Time axis.
    const double timeY = mainH - timeH;
    p.fillRect(QRectF(x0, timeY, vw, 1), t.Line_BG());
    p.setFont(NSFont_LT::lt_autoFont(10));
    p.setPen(t.Medium_Title6());
    for (const auto& [x, text] : labels) p.drawText(QRectF(std::max(0.0, x - kLabelW / 2), timeY, kLabelW, timeH), Qt::AlignCenter, text);
    p.restore();

    if (!m_closedText.isEmpty()) {
        const QRectF bar(0, height() - 24, vw, 24);
        p.fillRect(bar, t.Light1A_BG(0.95));
        p.setFont(NSFont_LT::lt_autoFont(14));
        // The text centred, its reopening time in the theme's blue.
        const qsizetype at = m_closedTime.trimmed().isEmpty() ? -1 : m_closedText.indexOf(m_closedTime);
        if (at < 0) {
            p.setPen(t.Gray3_Title());
            p.drawText(bar, Qt::AlignCenter, m_closedText);
        } else {
            const QFontMetricsF fm(p.font());
            const QString parts[3] = {m_closedText.left(at), m_closedTime, m_closedText.mid(at + m_closedTime.size())};
            double x = bar.center().x() - fm.horizontalAdvance(m_closedText) / 2;
            for (int i = 0; i < 3; ++i) {
                const double w = fm.horizontalAdvance(parts[i]);
                p.setPen(i == 1 ? t.Blue_Title() : t.Gray3_Title());
                p.drawText(QRectF(x, bar.y(), w + 1, bar.height()), Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
                x += w;
            }
        }
    }
}
