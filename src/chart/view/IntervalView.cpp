/*
 * Keeps a selected range of a bar list and the texts derived from it. Binding, the steppers and a
 * theme change all end in configIdx(int, int), which limits the range, sets the stepper times and
 * buttons and fills m_values and m_colors for painting. Only the steppers report through
 * changeBlock, so an owner can set a range without being called back. The title bar doubles as the
 * drag handle.
 */
#include "chart/view/IntervalView.h"
#include "foundation/Shorthands.h"

#include "chart/view/AddSubView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/WQLanguage.h"
#include "model/LTUtils.h"
#include "net/TrackManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>
#include <limits>

namespace {
constexpr double kW = 248, kH = 285, kBarH = 24;
// A percentage of a base that may be 0: no base, no change.
QString percent(double part, double base)
{
    // The final test turns a negative zero into plain zero, so that no change does not print as
    // "-0.00%".
    const double v = base == 0 || !std::isfinite(part / base) ? 0 : part * 100 / base;
    return QString::asprintf("%.2f%%", v == 0 ? 0.0 : v);
}
double percentValue(double part, double base) { return base == 0 ? 0 : part * 100 / base; }
} // namespace

IntervalView::IntervalView(QWidget* parent) : LTBaseView(QRectF(0, 0, kW, kH), parent)
{
    NSView_SaveImg::setStringTag(this, QStringLiteral("IntervalView"));
    m_start = new AddSubView(QRectF(134, kBarH + 12, 102, 24), this);
    m_end = new AddSubView(QRectF(134, kBarH + 48, 102, 24), this);
    m_start->addSubBlock = [this](bool later) { configIdx(later); };
    m_end->addSubBlock = [this](bool later) { configLen(later); };
    // Both calls need the steppers to exist, as changeThemeColor uses them unchecked.
    changeLanguage();
    changeThemeColor();
    hide();
}

// The title contains the code, and changeLanguage is what rebuilds it.
void IntervalView::setCode(const QString& c)
{
    code = c;
    changeLanguage();
}

// An empty list only zeroes the selection; the figures already computed stay.
void IntervalView::bindDatas(const LTStockMOList& bars, int idx, int length)
{
    if (bars.empty()) {
        curIdx = len = 0;
        return;
    }
    listAll = bars;
    configIdx(idx, length);
}

void IntervalView::configIdx(int idx, int length)
{
    const int count = int(listAll.size());
    if (count == 0) return;
    // The range always holds at least one bar of the list.
    curIdx = std::clamp(idx, 0, count - 1);
    // The start has to be limited first, because the room for the length depends on it. With 100
    // bars, start 95 and length 10 give 5 bars; start 120 becomes 99 with 1 bar.
    len = std::clamp(length, 1, count - curIdx);
    const auto& first = listAll[size_t(curIdx)];
    const auto& last = listAll[size_t(curIdx + len - 1)];
    if (!first || !last) return;
    m_values[LineCount] = QString::number(len);
    m_start->setTime(first->time_fmt_interval());
    m_end->setTime(last->time_fmt_interval());
    checkLen();
    checkIdx();
    // The first bar's sell text serves as the format for all four prices, so they are formatted
    // alike.
    const QString& fmt = first->sell;
    const double open = first->openPrice, close = last->closePrice;
    m_values[StartPrice] = LTUtils::decimalFormat(open, fmt);
    m_values[EndPrice] = LTUtils::decimalFormat(close, fmt);
    m_values[Increase] = percent(close - open, open);
    m_colors[Increase] = signColor(percentValue(close - open, open));
    // The extremes start at the opposite ends of the range, so the first bar read replaces both.
    // Null bars are skipped, but the first one was checked above, so at least one bar counts.
    double high = -std::numeric_limits<double>::max(), low = std::numeric_limits<double>::max();
    for (int i = curIdx; i < curIdx + len; ++i) {
        const auto& b = listAll[size_t(i)];
        if (!b) continue;
        high = std::max(high, b->highestPrice);
        low = std::min(low, b->lowestPrice);
    }
    m_values[HighPrice] = LTUtils::decimalFormat(high, fmt);
    m_values[LowPrice] = LTUtils::decimalFormat(low, fmt);
    // The spread is measured against the last close: high 110, low 95 and close 100 give 15.00%.
    // The change above is measured against the first open instead.
    m_values[Amplitude] = percent(high - low, close);
    m_colors[Amplitude] = signColor(percentValue(high - low, close));
    for (int r : {LineCount, StartPrice, EndPrice, HighPrice, LowPrice}) m_colors[r] = theme().Dark_Title();
    update();
}

QColor IntervalView::signColor(double value) const { return value > 0 ? theme().Red_BG() : theme().Green_BG(); }

// The start can go back while a bar lies before it, and forward only while two bars are selected,
// so that one remains.
void IntervalView::checkIdx()
{
    m_start->upBtnEnable(curIdx >= 1);
    m_start->downBtnEnable(len >= 2);
}

// The mirror case for the end: with 100 bars, start 95 and length 5 the sum reaches 100 and the
// down button is off.
void IntervalView::checkLen()
{
    m_end->upBtnEnable(len >= 2);
    m_end->downBtnEnable(curIdx + len < int(listAll.size()));
}

// Moves the start and adjusts the length against it, so the end stays: start 10 with 5 bars ends
// at 14, and one step later start 11 with 4 bars still does. The callback gets the limited values.
// Mind the overload, which takes a direction and not an index.
void IntervalView::configIdx(bool later)
{
    if (later) configIdx(curIdx + 1, len - 1);
    else configIdx(curIdx - 1, len + 1);
    if (changeBlock) changeBlock(curIdx, len);
}

void IntervalView::configLen(bool later)
{
    configIdx(curIdx, later ? len + 1 : len - 1);
    if (changeBlock) changeBlock(curIdx, len);
}

QString IntervalView::startTime() const { return m_start->time(); }
QString IntervalView::endTime() const { return m_end->time(); }

void IntervalView::closeAction()
{
    TrackManager::track(QStringLiteral("1_41_4"));
    show(false);
    if (shutBlock) shutBlock();
}

void IntervalView::configMove_Window(const QPointF& pointer)
{
    QWidget* s = parentWidget();
    if (!s) return;
    double x = pointer.x() - beginPoint.x(), y = pointer.y() - beginPoint.y();
    // Embedded, the panel keeps 42 units free at the left and 36 at the top; with fromWin set it
    // may reach the corner.
    const double minX = fromWin ? 0 : 42, minY = fromWin ? 0 : 36;
    // The lower bound is applied last and wins when the superview is smaller than the panel. In a
    // superview 1000 wide, x runs from 42 to 752.
    x = std::max(std::min(x, s->width() - kW), minX);
    y = std::max(std::min(y, s->height() - kH), minY);
    move(int(x), int(y));
}

void IntervalView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const QPointF at = event->position();
    // The close area is the 24-unit square at the right end of the title bar and is excluded from
    // dragging. Closing needs press and release both inside it.
    m_pressOnClose = QRectF(kW - 24, 0, 24, kBarH).contains(at);
    m_dragging = !m_pressOnClose && at.y() < kBarH;
    beginPoint = at;
}

void IntervalView::mouseMoveEvent(QMouseEvent* event)
{
    // Parent coordinates are needed because the panel moves under the pointer, which shifts its
    // own coordinates with every step.
    if (m_dragging && parentWidget()) configMove_Window(mapToParent(event->position()));
}

void IntervalView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressOnClose && QRectF(kW - 24, 0, 24, kBarH).contains(event->position())) closeAction();
    m_pressOnClose = m_dragging = false;
}

void IntervalView::changeLanguage()
{
    m_title = QStringLiteral("%1 %2").arg(code, WQLanguage::ltLocalizedStr(QStringLiteral("LSK_2_157")));
    // The first two captions belong to the steppers and the rest follow the Row order, so row r
    // has caption r + 2. A new row needs a key at the matching place.
    static const char* const keys[] = {"LSK_2_159", "LSK_2_160", "LSK_2_161", "LSK_2_162", "LSK_2_163",
                                       "LSK_2_16",  "LSK_2_17",  "LSK_2_164", "LSK_2_165"};
    for (int i = 0; i < RowCount + 2; ++i) m_captions[i] = WQLanguage::ltLocalizedStr(QString::fromLatin1(keys[i]));
    update();
}

void IntervalView::changeThemeColor()
{
    NSView_SaveImg::lt_defaultShadow(this, theme().isDay() ? QColor(0x0C, 0x14, 0x2C, 77) : QColor(0, 0, 0, 204));
    m_start->changeThemeColor();
    m_end->changeThemeColor();
    // Row colours were taken from the previous theme, so they are computed again. The length test
    // matters after reset(): configIdx would raise 0 to 1 and select a bar.
    if (!listAll.empty() && len > 0) configIdx(curIdx, len);
    update();
}

void IntervalView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool day = theme().isDay();
    p.fillRect(QRectF(0, 0, kW, kBarH), day ? QColor(0xF3, 0xF4, 0xF9) : QColor(0x42, 0x48, 0x55));
    p.fillRect(QRectF(0, kBarH, kW, kH - kBarH), day ? QColor(255, 255, 255) : QColor(0x31, 0x37, 0x42));
    p.setPen(QPen(day ? QColor(0xD5, 0xDA, 0xE4) : QColor(0x2E, 0x33, 0x3D), 1));
    p.drawRect(QRectF(0.5, 0.5, kW - 1, kH - 1));
    p.setFont(NSFont_LT::lt_autoFont(14));
    p.setPen(theme().Dark_Title());
    p.drawText(QRectF(12, 0, 210, kBarH), Qt::AlignLeft | Qt::AlignVCenter, m_title);
    // The close cross.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(theme().Medium_Title(), 1.3, Qt::SolidLine, Qt::RoundCap));
    const QRectF x(kW - 24 + 8, 8, 8, 8);
    p.drawLine(x.topLeft(), x.bottomRight());
    p.drawLine(x.topRight(), x.bottomLeft());
    p.setRenderHint(QPainter::Antialiasing, false);
    const double rowY[] = {12, 48};
    for (int i = 0; i < 2; ++i) {
        p.setPen(theme().Medium_Title());
        p.drawText(QRectF(12, kBarH + rowY[i], 116, 24), Qt::AlignLeft | Qt::AlignVCenter, m_captions[i]);
    }
    for (int r = 0; r < RowCount; ++r) {
        // Rows begin below the two steppers, at y 108, and the last of the seven ends at 276,
        // inside the height of 285.
        const double y = kBarH + 84 + r * 24;
        p.setPen(theme().Medium_Title());
        p.drawText(QRectF(12, y, 116, 24), Qt::AlignLeft | Qt::AlignVCenter, m_captions[r + 2]);
        p.setPen(m_colors[r].isValid() ? m_colors[r] : theme().Dark_Title());
        p.drawText(QRectF(134, y, 102, 24), Qt::AlignRight | Qt::AlignVCenter, m_values[r]);
    }
}
