#include "chart/windows/LTChartViewVS.h"

#include "chart/kline/KLinePainter.h"
#include "chart/kline/LTBarLineLayer.h"
#include "chart/kline/LTKLineLayer.h"
#include "chart/kline/LTStockDrawMO.h"
#include "chart/kline/LTStockManager.h"
#include "chart/view/LTChartView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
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
#include "ui/NSView_SaveImg_Overlays.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }

constexpr const char* kLabels[] = {"M1", "M5", "M15", "M30", "H1", "H4", "D1", "W1"};
constexpr double kLabelW = 141;
constexpr double kMinRate = 0.3;

} // namespace

QString LTChartViewVS::periodLabel(int idx) { return idx >= 0 && idx < 8 ? QString::fromLatin1(kLabels[idx]) : QString(); }

LTChartViewVS::LTChartViewVS(QWidget* parent) : LTChartBaseView(parent), m_drawMO(std::make_shared<LTStockDrawMO>())
{
    setMouseTracking(true);
    m_drawMO->noScale = true;
    const double shared = LTPublicData::sharedData().kline_scale;
    rate = shared > 0 ? shared : 1.0;
    m_menuBtn = new LTPushButton(this);
    m_menuBtn->setImagePosition(LTPushButton::ImageRight);
    m_menuBtn->setFont(NSFont_LT::lt_autoFont(16));
    m_menuBtn->setTarget(this);
    m_menuBtn->setAction([this](QWidget*) { showMenu(); });
    NSView_SaveImg::setFrame(m_menuBtn, QRectF(12, 6, 75, 24));
    m_menuBtn->hide();
    observeNotifications();
    qApp->installEventFilter(this);
    changeThemeColor();
}

LTChartViewVS::~LTChartViewVS()
{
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
}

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
    if (m_vh > 0) {
        m_mainH = m_vh - timeH;
        m_mainRect = QRectF(0, 0, m_vw, m_mainH);
    }
    m_drawMO->setViewWidth(m_vw);
    m_drawMO->setViewHeight(m_mainH);
    m_drawMO->setDynamicMaxStockW(std::max(1.0, (m_vw - priceW) * 0.5));
    needScrollToEnd = true;
    reloadKLine();
}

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
    canReceiveData = false;
    showFlag_CL = false;
    configMenu(6);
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
    showFlag_CL = false;
    QMenu menu(this);
    for (int i = 0; i < 8; ++i) menu.addAction(periodLabel(i), this, [this, i] { configMenu(i); });
    menu.exec(mapToGlobal(m_menuBtn->geometry().bottomLeft() + QPoint(0, 5)));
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
        configDatas(r.success() ? LTStockMO::objsWithList(r.resArr(), LTStockManager::currentParams()) : LTStockMOList());
    }));
}

void LTChartViewVS::reloadChart()
{
    if (mo) reqKLineCharts(kLineTypeStr);
}

void LTChartViewVS::configDatas(LTStockMOList bars)
{
    needScrollToEnd = true;
    resetValue();
    list = std::move(bars);
    noDataHideSubView = list.empty();
    canReceiveData = true;
    reloadKLine();
}

void LTChartViewVS::socketReceiveData(const std::shared_ptr<QuotationMO>& quote)
{
    if (!quote || !mo || quote->code != mo->code) return;
    if (!showing || !canReceiveData || list.empty() || quote->onlyKey() != onlyKey) return;
    bool okPrice = false, okTime = false;
    const double price = quote->sell.toDouble(&okPrice);
    const double ms = quote->updatetime.toDouble(&okTime);
    if (!okPrice || !okTime || !std::isfinite(price) || price <= 0 || !std::isfinite(ms) || ms <= 0) return;
    const qint64 t = qint64(std::trunc(ms / 1000.0));
    const qint64 length = LTChartView::periodSeconds(kLineTypeIdx);
    const auto last = list.back();
    const bool newBar = t >= LTChartView::usableEnd(*last, length);
    auto b = std::make_shared<LTStockMO>();
    b->sell = quote->sell;
    b->closePrice = price;
    if (newBar) {
        b->openPrice = b->highestPrice = b->lowestPrice = price;
        // The bar of the server's grid that holds the tick, also after a gap.
        const auto [open, end] = LTChartView::nextBarTimes(*last, t, length);
        b->timeSec = open;
        b->entimeSec = end;
        list.push_back(b);
    } else {
        b->openPrice = last->openPrice;
        b->highestPrice = std::max(last->highestPrice, price);
        b->lowestPrice = std::min(last->lowestPrice, price);
        b->timeSec = last->timeSec;
        b->entimeSec = last->entimeSec;
        list.back() = b;
    }
    LTStockMO::calculateLastObjValue(b, list, LTStockManager::currentParams());
    addOneLine = addOneLine || newBar;
    if (lastLineMOBlock) lastLineMOBlock(list.back());
    reloadKLine();
}

// ---------------------------------------------------------------- viewport

void LTChartViewVS::reloadKLine()
{
    const int n = int(list.size());
    const double w = m_drawMO->stockW();
    const double realw = m_drawMO->realw();
    m_documentW = std::max(m_vw, n * w + srm);
    const double maxOffset = std::max(0.0, m_documentW - realw);
    if (n <= m_drawMO->maxCount()) {
        m_offsetX = 0;
        needScrollToEnd = false;
        autoForwardMoveAUnit = false;
    } else if (needScrollToEnd) {
        m_offsetX = maxOffset;
        needScrollToEnd = false;
    } else if (m_following && addOneLine) {
        // Showing the newest bars and a bar opened: move on one pitch so the newest stays in view.
        autoForwardMoveAUnit = true;
        m_offsetX = std::min(maxOffset, m_offsetX + w);
    } else {
        autoForwardMoveAUnit = false;
    }
    addOneLine = false;
    m_offsetX = std::clamp(m_offsetX, 0.0, maxOffset);
    m_following = m_offsetX >= maxOffset - 0.5;
    showCurrentDisplayList();
}

void LTChartViewVS::showCurrentDisplayList()
{
    const int n = int(list.size());
    const double w = m_drawMO->stockW();
    int first = w > 0 ? int(std::trunc(m_offsetX / w)) : 0;
    if (first < 0 || first >= n) first = 0;
    m_drawMO->idx = first;
    m_drawMO->ol_ofx = m_offsetX - first * w;
    const int count = std::min(m_drawMO->maxCount(), n - first);
    if (n > 0 && count >= 1) m_drawMO->calculateMaxAndMin(LTStockMOSpan(list).subspan(size_t(first), size_t(count)));
    else m_drawMO->currentDisplayList.clear();
    addKLineLayer();
    update();
}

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
    if (autoForwardMoveAUnit && w > 0) x = w * std::trunc(std::max(0.0, x) / w);
    m_offsetX = std::clamp(x, 0.0, std::max(0.0, m_documentW - m_drawMO->realw()));
    m_following = m_offsetX >= m_documentW - m_drawMO->realw() - 0.5;
    showCurrentDisplayList();
}

void LTChartViewVS::zoomAction(bool zoomIn)
{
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
    if (oldW <= 0 || visible < int(std::trunc(m_vw / oldW + 1))) {
        m_drawMO->changeScale(r);
        needScrollToEnd = true;
        reloadKLine();
        return;
    }
    // The bar at the centre stays where it is.
    const double realw = m_drawMO->realw();
    const int centre = int(std::trunc((m_offsetX + realw / 2) / oldW));
    m_drawMO->changeScale(r);
    const double w = m_drawMO->stockW();
    const int first = std::max(0, centre - int(std::trunc(realw / 2 / w)));
    m_documentW = std::max(m_vw, double(list.size()) * w + srm);
    scrollToOffsetX(first * w);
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
    p.translate(-m_offsetX, 0);
    p.setPen(QPen(line, 0));
    if (m_documentW >= 100)
        for (int i = 0; i <= 4; ++i) {
            const double y = std::floor(i * m_mainH / 4) + 0.5;
            p.drawLine(QPointF(x0, y), QPointF(x1, y));
        }
    // Grid lines and time labels of the visible bars only.
    m_visibleTimeLabels = 0;
    const int n = int(list.size());
    p.fillRect(QRectF(x0, m_mainH, m_vw, 1), line);
    if (n >= 5 && w > 0) {
        const double k = std::max(1.0, std::trunc((m_vw - priceW) / kLabelW));
        int step = int(std::trunc(m_drawMO->realw() / k / w));
        if (step < 5) step = 4;
        const int firstInView = int(std::floor((x0 - kLabelW) / w));
        const int skip = std::max(0, (firstInView - 4) / step);
        p.setFont(NSFont_LT::lt_autoFont(10));
        for (int i = 4 + skip * step; i < n; i += step) {
            const double cx = i * w + w / 2;
            double left = cx - kLabelW / 2;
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
    p.restore();

    // The price axis over the right end of the plot.
    if (!noDataHideSubView && !list.empty()) {
        const QRectF axis(m_vw - priceW, 0, priceW, m_mainH);
        p.fillRect(axis, th.White_MainBG());
        p.setFont(NSFont_LT::lt_autoFont(10));
        p.setPen(th.Medium_Title6());
        const QString fmt = mo ? mo->sell : QString();
        if (!m_drawMO->unusualData)
            for (int i = 0; i < 7; ++i) {
                const double price = m_drawMO->highest - (m_drawMO->highest - m_drawMO->lowest) * i / 6.0;
                const double y = std::clamp(i * m_mainH / 6.0, 7.0, m_mainH - 7.0);
                p.drawText(QRectF(axis.x() + 4, y - 7, priceW - 6, 14), Qt::AlignLeft | Qt::AlignVCenter, LTUtils::decimalFormat(price, fmt));
            }
    }
    // Crosshair.
    if (showFlag_CL && mo && !list.empty()) {
        QPen dotted(th.Medium_Title6(), 1, Qt::DotLine);
        p.setPen(dotted);
        const double y = std::clamp(m_cross.y(), 0.0, m_mainH);
        p.drawLine(QPointF(0, y), QPointF(m_vw, y));
        const double visibleW = w * double(m_drawMO->currentDisplayList.size()) - m_drawMO->ol_ofx;
        const double x = std::min(m_cross.x(), visibleW);
        const int i = std::min(int(m_drawMO->currentDisplayList.size()) - 1, int(std::trunc((x + m_drawMO->ol_ofx) / w)));
        const double cx = w * (i + 1) - w / 2 - m_drawMO->ol_ofx;
        p.drawLine(QPointF(cx, 0), QPointF(cx, m_vh));
        const QRectF label(m_vw - priceW, std::clamp(y - 9, 0.0, m_mainH - 18), priceW, 18);
        p.fillRect(label, th.CrossTime_BG());
        p.setPen(th.Dark_Title());
        p.drawText(label, Qt::AlignCenter, LTUtils::decimalFormat(m_drawMO->priceFormYCoord(y), mo->sell));
        if (i >= 0) {
            const QRectF time(std::clamp(cx - 30, 0.0, m_vw - 60), m_mainH, 60, timeH);
            p.fillRect(time, th.CrossTime_BG());
            p.drawText(time, Qt::AlignCenter, LTStockMO::fmtTime(double(m_drawMO->currentDisplayList[size_t(i)]->timeSec), kLineTypeStr));
        }
    }
}

// ---------------------------------------------------------------- pointer and keys

void LTChartViewVS::mousePressEvent(QMouseEvent* event)
{
    if (showBorderBlock) showBorderBlock(true);
    // The pane's own code: the keys then act on this chart alone.
    LTPublicData::sharedData().mouseLastClick = lastClickTyp;
    NotificationCenter::defaultCenter().post(NFCK_HideChooseAction);
    LTChartBaseView::mousePressEvent(event);
}

void LTChartViewVS::mouseReleaseEvent(QMouseEvent* event)
{
    if (!LTUser::hasLogin() || event->button() != Qt::LeftButton) return;
    if (event->position().y() > m_mainH || event->position().x() > m_vw - priceW) return;
    showFlag_CL = !showFlag_CL;
    placeCross(event->position());
}

void LTChartViewVS::mouseMoveEvent(QMouseEvent* event)
{
    if (showFlag_CL) placeCross(event->position());
}

void LTChartViewVS::placeCross(const QPointF& p)
{
    m_cross = p;
    update();
}

void LTChartViewVS::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const double dx = delta.x() != 0 ? delta.x() : delta.y();
    scrollToOffsetX(m_offsetX - dx / 2);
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
    if (LTPublicData::sharedData().mouseLastClick != lastClickTyp) return;
    switch (key) {
    case Qt::Key_Up:
        TrackManager::track(QStringLiteral("5_12_1"));
        zoomAction(true);
        break;
    case Qt::Key_Down:
        TrackManager::track(QStringLiteral("5_12_2"));
        zoomAction(false);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (showFlag_CL) placeCross(QPointF(m_cross.x() + (key == Qt::Key_Left ? -1 : 1) * m_drawMO->stockW(), m_cross.y()));
        break;
    default: break;
    }
}

void LTChartViewVS::changeThemeColor()
{
    auto& th = theme();
    NSView_SaveImg::lt_layerRadius(m_menuBtn, 3, th.Line_BG());
    m_menuBtn->setContentTintColor(th.Dark_Title());
    m_menuBtn->setImage(Resources::image(th.isDay() ? QStringLiteral("P_ShowMenu") : QStringLiteral("B_P_ShowMenu"), devicePixelRatioF()));
    if (m_layer) addKLineLayer();
    update();
}

void LTChartViewVS::changeLanguage() { update(); }
