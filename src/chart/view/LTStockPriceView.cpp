/*
 * Holds label texts and colours in two parallel lists of equal length and paints them evenly down
 * the view. The high, center, perCenter and unusualPrice methods each rewrite all the texts, so
 * the last call decides what shows. The format set by setFmtString applies from the next price
 * fill on; labels already made keep their text.
 */
#include "chart/view/LTStockPriceView.h"

#include "chart/kline/LTStockManager.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTUtils.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

LTStockPriceView::LTStockPriceView(const QRectF& frame, bool showRight, QWidget* parent)
    : LTStockPriceView(frame, kLabelCount, showRight, parent)
{
}

LTStockPriceView::LTStockPriceView(const QRectF& frame, int count, bool showRight, QWidget* parent)
    : LTChartBaseView(frame, parent), m_showRight(showRight)
{
    NSView_SaveImg::setFrame(this, frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // At least two labels: the top and the bottom of the range.
    for (int i = 0; i < std::max(2, count); ++i) {
        m_labels << QString();
        m_colors << QColor();
    }
    const auto& theme = DayNightThemeManager::sharedData();
    configCenterLabColor(LTStockManager::StockColor_Flat(), theme.Green_Title(), theme.Red_Title());
}

LTStockPriceView* LTStockPriceView::priceView_Mu(const QRectF& frame, bool showRight, QWidget* parent)
{
    return new LTStockPriceView(frame, kMuLabelCount, showRight, parent);
}

void LTStockPriceView::configAllLabColor(const QColor& color)
{
    for (QColor& c : m_colors) c = color;
    update();
}

void LTStockPriceView::configCenterLabColor(const QColor& center, const QColor& up, const QColor& down)
{
    const int middle = count() / 2;
    // With seven labels the middle is index 3, so 0 to 2 take the upper colour and 4 to 6 the
    // lower one.
    for (int i = 0; i < count(); ++i) m_colors[i] = i == middle ? center : i < middle ? up : down;
    update();
}

void LTStockPriceView::configIsLeft(bool isLeft, double svw)
{
    m_showRight = !isLeft;
    QRectF f = NSView_SaveImg::frame(this);
    f.moveLeft(isLeft ? 0 : svw - 30);
    NSView_SaveImg::setFrame(this, f);
    configLabs();
}

void LTStockPriceView::swichLandscape(bool landscape, const QRectF& rect)
{
    m_landscape = landscape;
    NSView_SaveImg::setFrame(this, rect);
    configLabs();
}

void LTStockPriceView::configLabs() { update(); }

void LTStockPriceView::keepClearOf(const QList<QRectF>& covered)
{
    if (covered == m_covered) return;
    m_covered = covered;
    update();
}

void LTStockPriceView::setFmtString(const QString& fmt)
{
    const qsizetype dot = fmt.indexOf(u'.');
    // For "1.08543" the dot is at 1 and the size is 7, so 7 - 1 - 1 gives 5 decimals. A text
    // without a dot gives 0, and 10 is the most.
    m_decimals = dot < 0 ? 0 : int(std::min<qsizetype>(fmt.size() - dot - 1, 10));
    m_fmt = fmt;
}

QString LTStockPriceView::priceText(double v) const
{
    // NaN or infinity becomes an empty text, which paintEvent skips.
    if (!std::isfinite(v)) return QString();
    return m_fmt.isEmpty() ? QString::number(v, 'f', m_decimals) : LTUtils::decimalFormat(v, m_fmt);
}

void LTStockPriceView::high(double high, double low)
{
    bool changed = false;
    for (int i = 0; i < count(); ++i) {
        // The constructor makes at least two labels, so the divisor is never 0. With seven labels,
        // a high of 10 and a low of 4 give 10, 9, 8 and so on down to 4.
        QString text = priceText(high - (high - low) * i / (count() - 1));
        // Texts are compared, not prices, so a move too small to show in the decimals counts as no
        // change.
        if (text == m_labels[i]) continue;
        m_labels[i] = std::move(text);
        changed = true;
    }
    // A live tick that leaves the range as it was repaints nothing here.
    if (changed) update();
}

void LTStockPriceView::center(double c, double h, double)
{
    // The low plays no part: the lower half mirrors the upper. A centre of 100 and a high of 103
    // with seven labels give a step of 1, running from 103 down to 97.
    const double step = (h - c) / (count() / 2);
    for (int i = 0; i < count(); ++i) m_labels[i] = priceText(h - i * step);
    update();
}

QString LTStockPriceView::perFmt(double value) { return LTUtils::decimal2PWithFormat(value) + u'%'; }

void LTStockPriceView::perCenter(double c, double h, double)
{
    // A centre of 100 and a high of 103 give distances of 3, 2 and 1 above the middle and -1, -2
    // and -3 below it. The middle is a fixed text, so rounding cannot turn it into something else.
    const double step = (h - c) / (count() / 2);
    for (int i = 0; i < count(); ++i) {
        // A centre of 0 has no percentage distance: the labels stay empty rather than infinite.
        if (i == count() / 2) m_labels[i] = QStringLiteral("0.00%");
        else m_labels[i] = c == 0 || !std::isfinite(step) ? QString() : perFmt((h - i * step) / c * 100 - 100);
    }
    update();
}

void LTStockPriceView::unusualPrice(double)
{
    for (auto& l : m_labels) l.clear();
    update();
}

double LTStockPriceView::labelY(int i) const { return height() * i / double(count() - 1); }

double LTStockPriceView::labelTop(int i, int count, double height)
{
    const double centre = count > 1 ? height * i / double(count - 1) : 0;
    // In an axis 120 high, the first label's top would be -6 and is held at 0, and the last one's
    // would be 114 and is held at 108. An axis lower than one label gives 0 for each.
    return std::min(std::max(0.0, height - kLabelH), std::max(0.0, centre - kLabelH / 2));
}

QRectF LTStockPriceView::labelRect(int i) const
{
    // The rectangle keeps the full width and is shifted instead, so at -3 its right edge, where
    // right-aligned text ends, lies 3 points inside the view.
    return QRectF(m_showRight ? -3 : 3, labelTop(i, count(), height()), width(), kLabelH);
}

void LTStockPriceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& theme = DayNightThemeManager::sharedData();
    p.fillRect(rect(), theme.White_MainBG());
    p.fillRect(QRectF(0, 0, 1, height()), theme.Line_BG());
    p.setFont(NSFont_LT::lt_autoFont(12));
    const int align = (m_showRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine;
    for (int i = 0; i < count(); ++i) {
        if (m_labels.at(i).isEmpty()) continue;
        const QRectF at = labelRect(i);
        // A covered label is only left out of this paint; its text stays and shows again once the
        // tag has moved. Rectangles that merely touch at an edge do not count as meeting.
        if (std::any_of(m_covered.begin(), m_covered.end(), [&](const QRectF& c) { return c.intersects(at); })) continue;
        p.setPen(m_colors.at(i));
        p.drawText(at, align, m_labels.at(i));
    }
}
