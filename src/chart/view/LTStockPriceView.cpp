#include "chart/view/LTStockPriceView.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "model/LTUtils.h"

#include <QPainter>

#include <cmath>

LTStockPriceView::LTStockPriceView(const QRectF& frame, bool, QWidget* parent) : LTChartBaseView(frame, parent)
{
    NSView_SaveImg::setFrame(this, frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_color = DayNightThemeManager::sharedData().Medium_Title6();
    for (int i = 0; i < kLabelCount; ++i) m_labels << QString();
}

void LTStockPriceView::configAllLabColor(const QColor& color)
{
    m_color = color;
    update();
}

void LTStockPriceView::configLabs() { update(); }

void LTStockPriceView::setFmtString(const QString& fmt)
{
    const qsizetype dot = fmt.indexOf(u'.');
    m_decimals = dot < 0 ? 0 : int(std::min<qsizetype>(fmt.size() - dot - 1, 10));
    m_fmt = fmt;
}

void LTStockPriceView::high(double high, double low)
{
    for (int i = 0; i < kLabelCount; ++i) {
        const double v = high - (high - low) * i / (kLabelCount - 1);
        m_labels[i] = !std::isfinite(v) ? QString() : m_fmt.isEmpty() ? QString::number(v, 'f', m_decimals) : LTUtils::decimalFormat(v, m_fmt);
    }
    update();
}

void LTStockPriceView::center(double c, double h, double)
{
    const double step = (h - c) / (kLabelCount / 2);
    for (int i = 0; i < kLabelCount; ++i) {
        const double v = h - i * step;
        m_labels[i] = !std::isfinite(v) ? QString() : m_fmt.isEmpty() ? QString::number(v, 'f', m_decimals) : LTUtils::decimalFormat(v, m_fmt);
    }
    update();
}

QString LTStockPriceView::perFmt(double value) { return LTUtils::decimal2PWithFormat(value) + u'%'; }

void LTStockPriceView::perCenter(double c, double h, double)
{
    const double step = (h - c) / (kLabelCount / 2);
    for (int i = 0; i < kLabelCount; ++i) {
        // A centre of 0 has no percentage distance: the labels stay empty rather than infinite.
        if (i == kLabelCount / 2) m_labels[i] = QStringLiteral("0.00%");
        else m_labels[i] = c == 0 || !std::isfinite(step) ? QString() : perFmt((h - i * step) / c * 100 - 100);
    }
    update();
}

void LTStockPriceView::unusualPrice(double)
{
    for (auto& l : m_labels) l.clear();
    update();
}

double LTStockPriceView::labelY(int i) const { return height() * i / double(kLabelCount - 1); }

void LTStockPriceView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const auto& theme = DayNightThemeManager::sharedData();
    p.fillRect(rect(), theme.White_MainBG());
    p.fillRect(QRectF(0, 0, 1, height()), theme.Line_BG());
    p.setFont(NSFont_LT::lt_autoFont(12));
    p.setPen(m_color);
    const double lh = 12;
    for (int i = 0; i < kLabelCount; ++i) {
        if (m_labels.at(i).isEmpty()) continue;
        // The end labels stay inside the axis instead of being cut at its edges.
        const double y = std::clamp(labelY(i) - lh / 2, 0.0, std::max(0.0, height() - lh));
        p.drawText(QRectF(4, y, width() - 6, lh), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, m_labels.at(i));
    }
}
