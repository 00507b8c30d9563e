/*
 * Turns a bar into coloured texts once and paints the strip from them. configMO fills m_values,
 * and paintEvent reads only those values, the time text and the captions. Colours are fixed when
 * the bar is converted, so a theme change converts the kept bar again.
 */
#include "chart/view/CrossTipView2.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockMO.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

CrossTipView2::CrossTipView2(const QRectF& frame, QWidget* parent) : LTChartBaseView(frame, parent)
{
    // Mouse events pass through to whatever lies beneath the strip.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (auto& v : m_values) v.color = QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    m_values[QDCrossTipView::High].color = theme().Green_Title();
    m_values[QDCrossTipView::Low].color = theme().Red_Title();
    changeLanguage();
}

// A null bar leaves the last one on display. barValues replaces the whole array before the texts
// are joined, so repeated calls for one bar add the percentage just once: "1.20" and "0.50%" give
// "1.20(0.50%)" each time.
void CrossTipView2::configMO(const std::shared_ptr<LTStockMO>& bar)
{
    if (!bar) return;
    m_mo = bar;
    m_values = QDCrossTipView::barValues(*bar);
    auto& change = m_values[QDCrossTipView::Change];
    change.text = QStringLiteral("%1(%2)").arg(change.text, m_values[QDCrossTipView::Percent].text);
    update();
}

void CrossTipView2::setTimeText(const QString& text)
{
    m_time = text;
    update();
}

void CrossTipView2::changeLanguage()
{
    static const char* const keys[4] = {"LSK_2_168", "LSK_2_169", "LSK_2_170", "LSK_2_171"};
    for (int i = 0; i < 4; ++i) m_captions[i] = WQLanguage::ltLocalizedStr(QString::fromLatin1(keys[i]));
    update();
}

void CrossTipView2::changeThemeColor()
{
    if (m_mo) configMO(m_mo);
    update();
}

void CrossTipView2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool day = theme().isDay();
    QColor bg = day ? QColor(255, 255, 255) : QColor(0x1E, 0x1F, 0x23);
    bg.setAlphaF(0.85f);
    p.fillRect(rect(), bg);
    p.setPen(QPen(day ? QColor(0xDE, 0xE2, 0xEB) : QColor(0x33, 0x38, 0x42), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    const QFont font = NSFont_LT::lt_autoFont(15);
    p.setFont(font);
    const QFontMetricsF fm(font);
    double x = std::ceil(12 * 0.75);
    const double h = height();
    // x is the running left edge: each piece starts where the last one ended plus its gap, so gap
    // 0 sets a price right behind its caption. The box is one unit wider than the measured text,
    // so that rounding does not clip the last glyph.
    auto put = [&](const QString& text, const QColor& color, double gap) {
        x += gap;
        p.setPen(color);
        const double w = fm.horizontalAdvance(text);
        p.drawText(QRectF(x, 0, w + 1, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += w;
    };
    put(m_time, theme().Dark_Title(), 0);
    const int rows[4] = {QDCrossTipView::Open, QDCrossTipView::High, QDCrossTipView::Low, QDCrossTipView::Close};
    for (int i = 0; i < 4; ++i) {
        put(m_captions[i], theme().Dark_Title(), 12);
        put(m_values[size_t(rows[i])].text, m_values[size_t(rows[i])].color, 0);
    }
    put(m_values[QDCrossTipView::Change].text, m_values[QDCrossTipView::Change].color, 12);
}
