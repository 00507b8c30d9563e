// The chart view's bars: the product and period shown, the history request, live ticks merged into
// the newest bar, and older history fetched page by page.
#include "chart/view/LTChartView.h"
#include "chart/view/TickMerge.h"

#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/kline/LTStockParams.h"
#include "chart/view/AskBidView.h"
#include "chart/view/IntervalView.h"
#include "chart/view/LTChartHead.h"
#include "chart/view/RightMouseView.h"
#include "chart/view/LTStockPriceView.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTPublicData.h"
#include "model/LTUser.h"
#include "model/QuotationMO.h"
#include "model/ZeroSpreadMo.h"
#include "net/LTResponse.h"
#include "net/OnlykeyManager.h"
#include "net/RequestCenter.h"
#include "shell/WindowCenter.h"
#include "ui/NSView_SaveImg_Overlays.h"
#include "ui/PaintPassHook.h"
#include "ui/LTBaseView.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const char* const kPeriodNames[] = {"min1", "min5", "min15", "min30", "min60", "hr4", "day", "week"};
constexpr qint64 kPeriodSeconds[] = {60, 300, 900, 1800, 3600, 14400, 86400, 604800};
constexpr int kPageSize = 300;
// Ticks kept while bars load: at most this many period slots, the oldest dropped first.
constexpr size_t kMaxTickSlots = 64;

// A quote's sell price, read in double precision as the bars are; 0 for a text that is not a price.
double tickPrice(const QString& sell)
{
    bool ok = false;
    const double v = sell.toDouble(&ok);
    return ok && std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace

QString LTChartView::periodName(int idx)
{
    return idx >= 0 && idx < 8 ? QString::fromLatin1(kPeriodNames[idx]) : QString();
}

qint64 LTChartView::periodSeconds(int idx) { return idx >= 0 && idx < 8 ? kPeriodSeconds[idx] : 60; }

qint64 LTChartView::usableEnd(const LTStockMO& last, qint64 length)
{
    if (last.entimeSec > 0 && last.entimeSec > last.timeSec) return last.entimeSec;
    return last.endSecond(length);
}

std::pair<qint64, qint64> LTChartView::nextBarTimes(const LTStockMO& last, qint64 tickSec, qint64 length)
{
    if (length <= 0) return {tickSec, tickSec};
    if (last.entimeSec > 0 && last.entimeSec > last.timeSec) {
        // The smallest k >= 1 with tick < end + ... : the slot of the server's grid that holds the tick.
        const qint64 k = std::max<qint64>(1, (tickSec - last.entimeSec) / length + 1);
        const qint64 end = last.entimeSec + k * length;
        return {end - length, end};
    }
    LTStockMO probe;
    probe.timeSec = tickSec;
    const qint64 end = probe.endSecond(length);
    return {end - length, end};
}

// ---------------------------------------------------------------- showing a product

void LTChartView::setShowing(bool showing)
{
    if (m_cleared) return;
    m_showing = showing;
    if (!showing) {
        m_redrawTimer->stop();
        shutAll_interval();
    } else if (m_intervalView && m_intervalView->len > 0 && LTUser::hasLogin()) {
        needShow_intervalView = true;
    }
    if (mo) {
        if (showing) configMO(mo);
    }
}

void LTChartView::resetValue()
{
    waverMO.reset();
    const double scale = LTPublicData::sharedData().kline_scale;
    rate = scale > 0 ? scale : 1;
    ol_ofx = 0;
    m_drawMO->reset();
}

void LTChartView::configMO(const std::shared_ptr<QuotationMO>& q)
{
    if (!q || m_cleared) return;
    if (!mo || mo->onlyKey() != q->onlyKey()) {
        shutAll_interval();
        clear_intervalView();
        // The editor holds the old product's drawing: cloning or deleting it would reach the new
        // product's drawings.
        leaveDrawingSelection();
        m_xsCheckedCode.clear();
        czx_removeHoldLines();
        czx_removeRemindLines();
        // The crosshair's tip and price tag read the bars of the product it was placed on.
        if (showFlag_CL) {
            showFlag_CL = false;
            showCrossLine(false);
        }
    }
    mo = q;
    if (m_chartHead) m_chartHead->changeMO(q);
    resetValue();
    xsCheck();
    onlyKey = q->onlyKey();
    OnlykeyManager::insertRTC(onlyKey);
    m_quotes.observe(this, q->code, [this](const std::shared_ptr<QuotationMO>& quote) {
        if (!m_showing || !quote || !mo || quote->code != mo->code) return;
        socketReceiveData(quote);
        // The markers follow every quote, also while bars or a page of history load.
        configCurPirce(quote->sell);
        configBuyPirce(quote->buy);
        configSellPirce(quote->sell);
    });
    canReceiveData = false;
    changeTimeIndicator();
    updateSubviews_mo(q);
}

void LTChartView::changeTimeIndicator() { changeTimeIndicator(LTChartHead::currentTimeInd(chartStyle)); }

void LTChartView::changeTimeIndicator(int idx)
{
    shutAll_interval();
    kLineTypeIdx = std::clamp(idx, 0, 7);
    kLineTypeStr = periodName(kLineTypeIdx);
    reqKLineCharts(kLineTypeStr);
    reqDrawLineData();
}

void LTChartView::reloadChart() { reqKLineCharts(kLineTypeStr); }

void LTChartView::reqKLineCharts(const QString& period)
{
    if (!mo || m_cleared) return;
    NSView_SaveImg::showLoadingView(this);
    const QString code = mo->code;
    const QString excode = mo->excode;
    canReceiveData = false;
    m_fullLoading = true;
    m_tickBuffer.clear();
    const auto ticket = m_loadGuard.next(this);
    RequestCenter::reqKLineCharts(excode, code, period, ticket.wrap([this, code](const LTResponse& r) {
        NSView_SaveImg::hideLoadingView(this);
        m_fullLoading = false;
        if (!mo || mo->code != code) {
            qDebug("chart: a history for %s came after the product changed; dropped", qPrintable(code));
            return;
        }
        if (!r.success()) {
            if (lastChartCode != code) configDatas({});
            return;
        }
        lastChartCode = code;
        rawList = r.resArr();
        configDatas(LTStockMO::objsWithList(rawList));
        replayBufferedTicks();
    }));
}

void LTChartView::configDatas(const LTStockMOList& bars, bool onlyRef)
{
    // The same product and period fetched again (back to the page, a language or theme change) may
    // have rolled on to a new bar, moving the price range: an open crosshair keeps its bar and price.
    const QString barsKey = (mo ? mo->code : QString()) + u'|' + kLineTypeStr;
    const CrossAnchor keep = !onlyRef && barsKey == m_barsKey ? crossAnchor() : CrossAnchor{};
    if (!onlyRef) m_barsKey = barsKey;
    if (!onlyRef) {
        canReceiveData = false;
        needScrollToEnd = true;
        resetValue();
        // A new history: an open crosshair reads the place it stands on, not the last layout's bar.
        dropCrossRelay();
    }
    list = bars;
    noDataHideSubView = list.empty();
    m_priceView->setVisible(!list.empty());
    reloadKLine();
    // A crosshair left up over a new history (another period) reads its bar and price again.
    if (keep.up && !list.empty()) {
        relayCross(keep);
        dropCrossRelay();
    } else if (!onlyRef && showFlag_CL && !list.empty()) {
        configCross(m_crossVLine->x(), m_crossHLine->y());
    }
    configIndicators(nullptr);
    configRightTipViceText();
    reloadDrawLineInfos();
    canReceiveData = mo && lastChartCode == mo->code;
    checkShow_intervalView();
}

void LTChartView::updateSubviews_mo(const std::shared_ptr<QuotationMO>& q)
{
    if (q) {
        configCurPirce(q->sell);
        configBuyPirce(q->buy);
        configSellPirce(q->sell);
    }
    m_sellBuyView->setMo(q);
    if (m_rightMouseView) m_rightMouseView->setMo(q);
    if (m_bsView) WindowCenter::configBuySellView(m_bsView, q);
}

// ---------------------------------------------------------------- live ticks

void LTChartView::socketReceiveData(const std::shared_ptr<QuotationMO>& q)
{
    if (!q || !m_showing || q->onlyKey() != onlyKey) return;
    if (!canReceiveData || list.empty()) {
        if (m_fullLoading || loadingMore) bufferTick(*q);
        return;
    }
    const double price = tickPrice(q->sell);
    bool ok = false;
    const double ms = q->updatetime.toDouble(&ok);
    // A quote without a usable price or time cannot place a bar: it is skipped.
    if (price <= 0 || !ok || !std::isfinite(ms) || ms <= 0) return;
    mergeTick(ms, q->sell, price);
    updateSubviews_mo(q);
}

void LTChartView::mergeTick(double tickMs, const QString& sellText, double price)
{
    const qint64 t = qint64(std::trunc(tickMs / 1000.0));
    // The flag holds from the last redraw; a view the user has since scrolled back into history no
    // longer shows the newest bar and is not moved on.
    const bool showsNewest = m_drawMO->idx + m_drawMO->maxCount() >= int(list.size());
    const TickMerge::Merged merged = TickMerge::mergeTick(list, t, periodSeconds(kLineTypeIdx), sellText, price);
    if (merged.started && m_drawMO->idx != 0 && autoForwardMoveAUnit && showsNewest) m_drawMO->idx += 1;
    LTStockMO::calculateLastObjValue(merged.bar, list, LTStockManager::currentParams());
    waverMO = list.back();
    // Kept until a redraw consumes it, so a bar started between two redraws is still followed.
    addOneLine = addOneLine || merged.started;
    scheduleRedraw();
}

void LTChartView::bufferTick(const QuotationMO& q)
{
    const double price = tickPrice(q.sell);
    bool ok = false;
    const double ms = q.updatetime.toDouble(&ok);
    if (price <= 0 || !ok || !std::isfinite(ms) || ms <= 0) return;
    const qint64 slot = qint64(std::trunc(ms / 1000.0)) / periodSeconds(kLineTypeIdx);
    auto [it, inserted] = m_tickBuffer.try_emplace(slot);
    TickSlot& s = it->second;
    if (inserted) {
        s.high = s.low = price;
        s.first = q.sell;
        s.firstMs = qint64(ms);
    }
    s.high = std::max(s.high, price);
    s.low = std::min(s.low, price);
    s.last = q.sell;
    s.lastMs = qint64(ms);
    while (m_tickBuffer.size() > kMaxTickSlots) m_tickBuffer.erase(m_tickBuffer.begin());
}

void LTChartView::replayBufferedTicks()
{
    auto buffered = std::move(m_tickBuffer);
    m_tickBuffer.clear();
    if (!canReceiveData || list.empty()) return;
    for (const auto& [slot, s] : buffered) {
        Q_UNUSED(slot);
        if (s.lastMs / 1000 < list.back()->timeSec) continue;
        const double ms = double(s.lastMs);
        // The slot's first price comes first, so a slot that starts a bar opens it where it began;
        // a first tick older than the loaded bars joins the newest of them.
        const double firstMs = s.firstMs / 1000 < list.back()->timeSec ? ms : double(s.firstMs);
        mergeTick(firstMs, s.first, tickPrice(s.first));
        mergeTick(ms, QString::number(s.high, 'g', 10), s.high);
        mergeTick(ms, QString::number(s.low, 'g', 10), s.low);
        mergeTick(ms, s.last, tickPrice(s.last));
    }
}

bool LTChartView::redrawPending() const { return m_redrawTimer && m_redrawTimer->isActive(); }

void LTChartView::scheduleRedraw()
{
    if (!m_redrawTimer->isActive()) m_redrawTimer->start();
    // The tick also moved the price tags, so the window paints soon: the redraw joins that pass.
    // Without one, the timer redraws within a frame as before.
    if (!m_passHook) {
        m_passHook = new PaintPassHook(this, [this] {
            if (!m_redrawTimer->isActive()) return;
            m_redrawTimer->stop();
            redrawTicks();
        });
    }
    m_passHook->watchWindow();
}

// ---------------------------------------------------------------- history pages

void LTChartView::checkLoadMore()
{
    // One page at a time, and none while a full history is on its way (it replaces the list).
    if (loadingMore || m_fullLoading) return;
    reqLoadMore();
}

void LTChartView::reqLoadMore()
{
    loadingMore = true;
    NSView_SaveImg::showLoadingView(this);
    if (list.empty() || list.front()->timeSec <= 0 || !mo || mo->code.isEmpty()) return clearMoreFlag();
    const auto& hub = LTPublicData::sharedData();
    QVariantMap dict{{QStringLiteral("count"), kPageSize},
                     {QStringLiteral("type"), RequestCenter::kLinePeriodCode(kLineTypeStr)},
                     {QStringLiteral("code"), mo->code},
                     {QStringLiteral("excode"), mo->excode},
                     {QStringLiteral("ut"), qint64(list.front()->timeSec)}};
    if (hub.buyLineTyp) dict.insert(QStringLiteral("priceType"), true);
    if (const auto& spread = hub.zeroSpread) {
        dict.insert(QStringLiteral("spreadType"), spread->type);
        if (NSString_LTABStr::lt_notemptyString(spread->specialCodes)) dict.insert(QStringLiteral("spreadCodes"), spread->specialCodes);
        else if (NSString_LTABStr::lt_notemptyString(spread->excludeCodes)) dict.insert(QStringLiteral("spreadCodes"), spread->excludeCodes);
    }
    canReceiveData = false;
    const quint64 loadGeneration = m_loadGuard.generation();
    const auto ticket = m_pageGuard.next(this);
    RequestCenter::reqKLineChartMore(dict, ticket.wrap([this, loadGeneration](const LTResponse& r) {
        if (loadGeneration != m_loadGuard.generation()) {
            // A page for a product or period no longer shown: the current request keeps its state.
            loadingMore = false;
            return;
        }
        if (!r.success()) return clearMoreFlag();
        QVariantList page = r.resArr();
        std::reverse(page.begin(), page.end());
        configMoreData(page);
    }));
}

void LTChartView::configMoreData(const QVariantList& page)
{
    if (page.isEmpty() || list.empty()) return clearMoreFlag();
    // Only bars older than the oldest loaded one: a page overlapping the list would repeat bars.
    const qint64 firstTime = list.front()->timeSec;
    QVariantList all;
    all.reserve(page.size() + qsizetype(list.size()));
    for (const QVariant& raw : page) {
        const auto bar = LTStockMO::objWithDict(raw.toMap());
        if (raw.canConvert<QVariantMap>() && bar && bar->timeSec > 0 && bar->timeSec < firstTime) all.append(raw);
    }
    const int n = int(all.size());
    if (n == 0) return clearMoreFlag();
    for (const auto& bar : list) all.append(bar->toRawDict());

    const LTStockParams params = LTStockManager::currentParams();
    const quint64 loadGeneration = m_loadGuard.generation();
    const auto ticket = m_pageGuard.next(this);
    QThreadPool::globalInstance()->start([all = std::move(all), params, ticket, loadGeneration, n, this]() {
        QElapsedTimer timer;
        timer.start();
        auto bars = std::make_shared<LTStockMOList>(LTStockMO::objsWithList(all, params));
        const double seconds = double(timer.nsecsElapsed()) / 1e9;
        QMetaObject::invokeMethod(qApp, [bars, seconds, ticket, loadGeneration, n, this]() {
            if (!ticket.current()) return;
            if (loadGeneration != m_loadGuard.generation()) {
                loadingMore = false;
                return;
            }
            qDebug("------ time1 = %f，%d条", -seconds, int(bars->size()));
            loadMoreDataRefresh(*bars, n);
        }, Qt::QueuedConnection);
    });
}

void LTChartView::loadMoreDataRefresh(const LTStockMOList& bars, int count)
{
    const double before = m_offsetX;
    configDatas(bars, true);
    // The bars that were in view stay in view, now `count` bars further into the list.
    scrollToOffsetX(before + count * m_drawMO->stockW());
    loadingMore = false;
    NSView_SaveImg::hideLoadingView(this);
    qDebug("reqLoadMoreSuccess...");
    replayBufferedTicks();
}

void LTChartView::clearMoreFlag()
{
    loadingMore = false;
    NSView_SaveImg::hideLoadingView(this);
    canReceiveData = mo && lastChartCode == mo->code;
    replayBufferedTicks();
}
