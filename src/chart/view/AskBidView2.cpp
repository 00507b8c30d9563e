/*
 * Shows sell and buy titles, each a caption followed by a price, on one line and shrinks them to
 * the width at hand. New prices, a language or theme change and a change of width all end in
 * layoutTitles(), which picks the font sizes and sets m_sellRect and m_buyRect. Painting and mouse
 * presses only read those rectangles, so a title that was left out is neither drawn nor clickable.
 * Colours come from AskBidView::priceColor(), except after resetSell().
 */
#include "chart/view/AskBidView2.h"
#include "foundation/Shorthands.h"

#include "chart/view/AskBidView.h"
#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"
#include "model/QuotationMO.h"
#include "shell/WindowCenter.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>
#include <iterator>

namespace {
const QString kGap = QStringLiteral("  ");
// The pixel sizes of the caption and price fonts and the room a title keeps around its text, largest
// first; a narrow view takes the first step whose titles fit it. The last steps keep the captions in
// the narrowest rows the header gives the prices: the titles closer together, then the prices a pixel
// smaller.
struct Step {
    int caption, price;
    double padding;
};
constexpr Step kSteps[] = {{12, 15, 9}, {11, 14, 9}, {11, 13, 9}, {10, 12, 9}, {9, 11, 9}, {9, 11, 5}, {9, 10, 5}};
} // namespace

AskBidView2::AskBidView2(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setGeometry(frame.toRect());
    // These sizes hold only until the first layoutTitles(), which overwrites them with those of a
    // step.
    m_font = NSFont_LT::lt_autoFont(15);
    m_fontBig = NSFont_LT::lt_autoFont(20);
    m_sellColor = m_buyColor = theme().Dark_Title();
    setMouseTracking(true);
}

void AskBidView2::setMo(const std::shared_ptr<QuotationMO>& mo)
{
    m_mo = mo;
    updateSell(mo ? mo->sell : QString(), mo ? mo->buy : QString());
}

double AskBidView2::titleWidth(const QString& caption, const QString& price) const
{
    // Measures with the pixel sizes the two fonts have at this moment, so a step's sizes must be
    // set before it is called. The gap is counted even for an empty caption.
    const double w = NSString_LTABStr::lt_advance(caption + kGap, m_font) + NSString_LTABStr::lt_advance(price, m_fontBig);
    return std::ceil(w);
}

// Gives the right edge layoutTitles() would reach at the last step, so at this width or more both
// captions stay. It works on font copies to leave the current layout alone, and looks the captions
// up itself because the members are empty before the first layout. Texts 70 and 68 wide need 5 +
// 75 + 73 = 153.
double AskBidView2::leastWidthForBoth() const
{
    const Step& least = kSteps[std::size(kSteps) - 1];
    QFont small = m_font, big = m_fontBig;
    small.setPixelSize(least.caption);
    big.setPixelSize(least.price);
    const auto title = [&](const QString& caption, const QString& price) {
        return std::ceil(NSString_LTABStr::lt_advance(caption + kGap, small) + NSString_LTABStr::lt_advance(price, big)) + least.padding;
    };
    return 5 + title(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_5")), m_sell) + title(WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_4")), m_buy);
}

void AskBidView2::updateSell(const QString& sell, const QString& buy)
{
    m_sell = sell;
    m_buy = buy;
    m_sellColor = m_buyColor = AskBidView::priceColor(m_mo.get());
    layoutTitles();
}

void AskBidView2::resetSell(const QString& sell, const QString& buy)
{
    // Only a side that brings a price changes its text and colour; the other keeps both.
    if (!sell.isEmpty()) {
        m_sell = sell;
        m_sellColor = theme().Red_Title();
    }
    if (!buy.isEmpty()) {
        m_buy = buy;
        m_buyColor = theme().Green_Title();
    }
    layoutTitles();
}

void AskBidView2::placeTitles(bool captions)
{
    m_showCaptions = captions;
    const QString sellTip = captions ? m_sellTip : QString(), buyTip = captions ? m_buyTip : QString();
    m_sellRect = QRectF(5, 0, titleWidth(sellTip, m_sell) + m_padding, 17);
    // The buy title starts where the sell title ends, so its right edge is the width the pair
    // needs.
    m_buyRect = QRectF(m_sellRect.right(), m_sellRect.y(), titleWidth(buyTip, m_buy) + m_padding, m_sellRect.height());
}

void AskBidView2::layoutTitles()
{
    // Captions are fetched on each layout, before measuring, since their length helps decide which
    // step fits.
    m_sellTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_5"));
    m_buyTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_4"));
    const double room = width();
    for (const Step& step : kSteps) {
        m_font.setPixelSize(step.caption);
        m_fontBig.setPixelSize(step.price);
        m_padding = step.padding;
        placeTitles(true);
        // With a room of 160, titles 80 and 76 wide end at 5 + 80 + 76 = 161, so the next step is
        // tried. If none fits, the fonts stay at the smallest step, and the lines below drop first
        // the captions, then the buy price, and last the sell price.
        if (m_buyRect.right() <= room) break;
    }
    if (m_buyRect.right() > room) placeTitles(false);
    // A price that does not fit whole even so is left out rather than drawn cut.
    if (m_buyRect.right() > room) m_buyRect = QRectF();
    if (m_sellRect.right() > room) m_sellRect = QRectF();
    update();
}

void AskBidView2::resizeEvent(QResizeEvent* event)
{
    LTBaseView::resizeEvent(event);
    // The title height is fixed, so a change of height alone needs no new layout.
    if (event->size().width() != event->oldSize().width()) layoutTitles();
}

void AskBidView2::setCanClick(bool canClick)
{
    m_canClick = canClick;
    setCursor(canClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AskBidView2::sellBuyAction(int tag)
{
    if (!m_canClick) return;
    WindowCenter::showCreateOrderWindow(m_mo ? m_mo->code : QString(), tag == AskBidView::kSellTag);
}

// Passing through updateSell() repeats the layout, as a longer caption may need a smaller step. It
// also puts the quote's colour back after a resetSell().
void AskBidView2::changeLanguage() { updateSell(m_sell, m_buy); }
void AskBidView2::changeThemeColor() { updateSell(m_sell, m_buy); }

void AskBidView2::paintTitle(QPainter& p, const QRectF& r, const QString& caption, const QString& price, const QColor& color)
{
    if (r.isEmpty()) return;
    const QFontMetricsF small(m_font), big(m_fontBig);
    // Centres the price font's ascent and descent in the row: height 17, ascent 14 and descent 4
    // put the baseline 13.5 below the top. The caption shares this baseline, raised by one pixel.
    const double baseline = r.y() + (r.height() + big.ascent() - big.descent()) / 2;
    double x = r.x() + m_padding / 2;
    p.setFont(m_font);
    p.setPen(theme().Medium_Title());
    if (m_showCaptions) {
        p.drawText(QPointF(x, baseline - 1), caption + kGap);
        // Moves past the caption and its gap with the same font that drew them, so the price
        // follows directly; without captions it starts at the half padding.
        x += small.horizontalAdvance(caption + kGap);
    }
    p.setFont(m_fontBig);
    p.setPen(color);
    p.drawText(QPointF(x, baseline), price);
}

void AskBidView2::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), theme().White_MainBG());
    p.setRenderHint(QPainter::TextAntialiasing);
    paintTitle(p, m_sellRect, m_sellTip, m_sell, m_sellColor);
    paintTitle(p, m_buyRect, m_buyTip, m_buy, m_buyColor);
}

void AskBidView2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Presses beside the titles do nothing. The rectangles share an edge, and a press right on it
    // counts as sell because that one is tested first.
    if (m_sellRect.contains(event->position())) sellBuyAction(AskBidView::kSellTag);
    else if (m_buyRect.contains(event->position())) sellBuyAction(AskBidView::kBuyTag);
}
