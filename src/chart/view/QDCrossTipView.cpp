/*
 * Turns one bar into six coloured texts and paints them as captioned rows under the time.
 * barValues does all the computing and keeps no state, so configMO and changeThemeColor both go
 * through it. The last bar is held because the colours are stored with the texts and must be
 * rebuilt when the theme changes. The font of the change row is fitted during painting, when the
 * width is known.
 */
#include "chart/view/QDCrossTipView.h"
#include "foundation/Shorthands.h"

#include "chart/kline/LTStockMO.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSView_SaveImg.h"
#include "foundation/ReadableText.h"
#include "foundation/WQLanguage.h"
#include "model/LTUtils.h"

#include <QPainter>

namespace {
const QColor kFlat(0x88, 0xA0, 0xC2);
constexpr double kRowH = 14;
constexpr double kChangeMaxFS = 9;
} // namespace

QDCrossTipView::QDCrossTipView(const QRectF& frame, QWidget* parent) : LTChartBaseView(frame, parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Until the first bar arrives the texts are empty and only the captions show beside them.
    for (Value& v : m_values) {
        v.text = QString();
        v.color = QColor::fromRgbF(0.4f, 0.4f, 0.4f);
    }
    m_values[High].color = theme().Green_Title();
    m_values[Low].color = theme().Red_Title();
    m_captionColor = captionColor();
    m_changeFit.maxFS = kChangeMaxFS;
    changeLanguage();
}

// The theme's caption colour is faint on the day box: it is darkened as far as it takes to be read.
QColor QDCrossTipView::captionColor() { return ReadableText::on(theme().Light_Title2(), theme().Light_BG()); }

std::array<QDCrossTipView::Value, QDCrossTipView::RowCount> QDCrossTipView::barValues(const LTStockMO& b)
{
    std::array<Value, RowCount> out;
    const QString& fmt = b.sell;
    const double c = b.closePrice;
    const double pc = b.closePricePre;
    const QColor rise = theme().Green_Title(), fall = theme().Red_Title();
    out[High] = {LTUtils::decimalFormat(b.highestPrice, fmt), rise};
    out[Low] = {LTUtils::decimalFormat(b.lowestPrice, fmt), fall};
    // The close is shown exactly as its text came, and that same text sets the decimals of the
    // other prices.
    out[Close] = {b.sell, c > pc ? rise : fall};
    // A previous close of 100 and a close of 102 give a change of 2 and 2 percent. Without a
    // previous close the base is the close itself, so the change is 0 and both change rows take
    // the flat colour.
    const double base = pc == 0 ? c : pc;
    const double d = c - base;
    // Both closes 0 leave no base to divide by: the change is nothing, not NaN.
    const double p = base == 0 ? 0 : d * 100 / base;
    QString dText = LTUtils::floatFormat(d, fmt);
    QString pText = LTUtils::decimal2PWithFormat(p) + u'%';
    QColor color = kFlat;
    // Only a rise has its sign added here, to both texts; a zero change gets neither a sign nor a
    // direction colour.
    if (d > 0) {
        dText.prepend(u'+');
        pText.prepend(u'+');
        color = rise;
    } else if (d < 0) {
        color = fall;
    }
    out[Change] = {dText, color};
    out[Percent] = {pText, color};
    out[Open] = {LTUtils::decimalFormat(b.openPrice, fmt), b.openPrice >= c ? rise : fall};
    return out;
}

void QDCrossTipView::configMO(const std::shared_ptr<LTStockMO>& bar)
{
    if (!bar) return;
    m_mo = bar;
    m_values = barValues(*bar);
    update();
}

void QDCrossTipView::setTimeText(const QString& text)
{
    m_time = text;
    update();
}

void QDCrossTipView::swichLandscape(bool isLandscape, const QRectF& rect)
{
    landscape = isLandscape;
    NSView_SaveImg::setFrame(this, rect);
}

void QDCrossTipView::changeLanguage()
{
    // The keys stand in the order of the Row enum, because the loop stores each caption under its
    // row number. A new row needs its key at the same place.
    static const char* const keys[RowCount] = {"LSK_2_12", "LSK_2_16", "LSK_2_17", "LSK_2_13", "LSK_2_14", "LSK_2_154"};
    for (int i = 0; i < RowCount; ++i) m_captions[size_t(i)] = WQLanguage::ltLocalizedStr(QString::fromLatin1(keys[i]));
    update();
}

void QDCrossTipView::changeThemeColor()
{
    m_captionColor = captionColor();
    m_values[High].color = theme().Green_Title();
    m_values[Low].color = theme().Red_Title();
    if (m_mo) m_values = barValues(*m_mo);
    update();
}

const QFont& QDCrossTipView::changeFont()
{
    const QString& text = m_values[Change].text;
    // These 72 points are the 66 before the value box and the 6 after it in paintEvent; the two
    // must change together, or the text is fitted to a width it does not have.
    const double maxW = width() - 72;
    // Fitting is repeated only while no font has been made yet or when the text or the width
    // differs from the last fit, so an ordinary repaint reuses the font.
    if (m_changeFont == QFont() || text != m_changeFit.lastStr || maxW != m_changeFit.maxW) {
        // The width has to be set before resetFont, which is not given it as an argument.
        m_changeFit.maxW = maxW;
        m_changeFont = m_changeFit.resetFont(text, kRowH, false);
    }
    return m_changeFont;
}

void QDCrossTipView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(theme().Line_BG(), 1));
    p.setBrush(theme().Light_BG());
    p.drawRoundedRect(box, 2, 2);
    const double w = width();
    p.setFont(NSFont_LT::lt_autoFont(12));
    p.setPen(m_captionColor);
    p.drawText(QRectF(6, 6, w - 12, kRowH), Qt::AlignLeft | Qt::AlignVCenter, m_time);
    const QFont rowFont = p.font();
    for (int i = 0; i < RowCount; ++i) {
        // The percentage row hangs 1 point under the change value, its caption 8 from the edge.
        const bool percent = i == Percent;
        // The time takes the first 14 points from 6, so the rows start at 20, 34, 48, 62, 76 and
        // 91. The percentage row ends at 105, and a box lower than that leaves it out.
        const double y = 6 + kRowH * (i + 1) + (percent ? 1 : 0);
        // A box cut to a low plot shows the rows that fit whole.
        if (y + kRowH > height()) break;
        const double captionX = percent ? 8 : 6;
        // The font is set again for each row, since the change row leaves its fitted font on the
        // painter and the percentage row would inherit it.
        p.setFont(rowFont);
        p.setPen(m_captionColor);
        p.drawText(QRectF(captionX, y, 60, kRowH), Qt::AlignLeft | Qt::AlignVCenter, m_captions[size_t(i)]);
        if (i == Change) p.setFont(changeFont());
        p.setPen(m_values[size_t(i)].color);
        // Both forms end 6 points from the right edge, so the values line up although the
        // percentage row starts 2 points further in.
        const QRectF valueBox = percent ? QRectF(captionX + 60, y, w - 6 - (captionX + 60), kRowH) : QRectF(66, y, w - 72, kRowH);
        p.drawText(valueBox, Qt::AlignRight | Qt::AlignVCenter, m_values[size_t(i)].text);
    }
}
