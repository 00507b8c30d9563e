/*
 * Draws a sell and a buy price side by side in one bordered box and opens the order window for the
 * half that is pressed. Quotes enter through setMo(), which passes their prices to updateSell();
 * that stores the texts, derives one colour for both from the held quote and repaints. resetSell()
 * instead shows fixed red and green until updateSell() runs again.
 */
#include "chart/view/AskBidView.h"
#include "foundation/Shorthands.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr_Decimal.h"
#include "foundation/WQLanguage.h"
#include "model/LTPublicData.h"
#include "model/QuotationMO.h"
#include "shell/WindowCenter.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
}

AskBidView::AskBidView(const QRectF& frame, QWidget* parent) : LTBaseView(frame, parent)
{
    setGeometry(frame.toRect());
    setMouseTracking(true);
    m_sellColor = theme().Red_Title();
    m_buyColor = theme().Green_Title();
    changeLanguage();
}

QColor AskBidView::priceColor(const QuotationMO* mo)
{
    // The closed-market check comes second so that its grey replaces the change colour. Without a
    // quote the check is skipped and an empty change is compared with zero.
    QColor color = NSString_LTABStr::priceTxtColorWithLastCloesPrice(mo ? mo->margin : QString(), QStringLiteral("0"));
    if (mo && LTPublicData::sharedData().isClosedWitCode(mo->code)) color = theme().Light_Title();
    return color;
}

void AskBidView::setMo(const std::shared_ptr<QuotationMO>& mo)
{
    // Stored before updateSell(), which takes the colour from m_mo; the other way round, the
    // prices would wear the previous quote's colour.
    m_mo = mo;
    updateSell(mo ? mo->sell : QString(), mo ? mo->buy : QString());
}

void AskBidView::updateSell(const QString& sell, const QString& buy)
{
    m_sell = sell.isNull() ? QString(QLatin1String("")) : sell;
    m_buy = buy.isNull() ? QString(QLatin1String("")) : buy;
    m_sellColor = m_buyColor = priceColor(m_mo.get());
    update();
}

void AskBidView::resetSell(const QString& sell, const QString& buy)
{
    // An empty argument keeps the price already shown on that side, yet both colours are reset.
    if (!sell.isEmpty()) m_sell = sell;
    if (!buy.isEmpty()) m_buy = buy;
    m_sellColor = theme().Red_Title();
    m_buyColor = theme().Green_Title();
    update();
}

void AskBidView::setCanClick(bool canClick)
{
    m_canClick = canClick;
    setCursor(canClick ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void AskBidView::clickAction(int tag)
{
    if (!m_canClick) return;
    // Any tag other than kSellTag opens the buy side; without a quote the code passed is empty.
    WindowCenter::showCreateOrderWindow(m_mo ? m_mo->code : QString(), tag == kSellTag);
}

void AskBidView::changeLanguage()
{
    m_sellTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_5"));
    m_buyTip = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_4"));
    update();
}

// The colours are cached members, so a theme change has to derive them again; a repaint alone
// would keep the old ones.
void AskBidView::changeThemeColor() { updateSell(m_sell, m_buy); }

void AskBidView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-wide pen on pixel centres, so the border is sharp and lies
    // wholly inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(theme().Line_BG(), 1));
    p.setBrush(theme().Light2_BG());
    p.drawRoundedRect(r, 3, 3);
    // Antialiasing goes off for the divider: at width 200 it spans 99.5 to 100.5 and would
    // otherwise be smeared over two columns.
    p.setRenderHint(QPainter::Antialiasing, false);
    const double w = width(), h = height(), half = w / 2;
    p.fillRect(QRectF(half - 0.5, 0, 1, h), theme().Line_BG());
    const QFont captionFont = NSFont_LT::lt_autoFont(12);
    const QFont priceFont = NSFont_LT::lt_autoMediumFontSize(16);
    auto centred = [&](double x, double cy, const QString& text, const QFont& font, const QColor& color) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(QRectF(x, cy - 10, half, 20), Qt::AlignCenter | Qt::TextSingleLine, text);
    };
    // Captions 8 points above the centre, prices 6 below it.
    centred(0, h / 2 - 8, m_sellTip, captionFont, theme().Light_Title());
    centred(half, h / 2 - 8, m_buyTip, captionFont, theme().Light_Title());
    centred(0, h / 2 + 6, m_sell, priceFont, m_sellColor);
    centred(half, h / 2 + 6, m_buy, priceFont, m_buyColor);
}

void AskBidView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Each press belongs to a half; one exactly on the middle counts as buy.
    clickAction(event->position().x() < width() / 2.0 ? kSellTag : kBuyTag);
}
