/*
 * Draws a coupon card in one pass from a colour set and four strings. A caller takes the colours
 * from themeColors, which reads the current theme, or from fixedColors, and hands them to paint.
 * buttonRect is the single source of the button's place, so paint and a caller's hit test can
 * agree.
 */
#include "wallet/CouponCardPaint.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSFont_LT.h"

#include <QFontMetricsF>
#include <QPainter>

namespace CouponCardPaint {

Colors themeColors()
{
    const auto& t = DayNightThemeManager::sharedData();
    // The values fill Colors by position, so their order has to match the struct's fields.
    return {t.White_MainBG2(), t.Orange_Title(), t.Dark_Title(), t.Light_Title(), t.aBlue_BG(), QColor(Qt::white)};
}

Colors fixedColors()
{
    return {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x6A, 0x00), QColor(0x0C, 0x14, 0x2C), QColor(0x7E, 0x82, 0xA3),
            QColor(0x2E, 0x62, 0xFF), QColor(Qt::white)};
}

QRectF buttonRect(const QRectF& b) { return QRectF(b.right() - 12 - 64, b.center().y() - 12, 64, 24); }

void paint(QPainter& p, const QRectF& bounds, const Colors& c, const QString& amount, const QString& title,
           const QString& remark, const QString& button)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c.card);
    p.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QRectF btn = buttonRect(bounds);
    // Card and button follow bounds, but the text starts at x 12 and y 0, so bounds is expected to
    // begin at the origin. With a width of 300 the button starts at 224, w is 204 and the amount
    // gets at most 91.8.
    const double x = 12, w = btn.left() - 8 - x;
    QFont big = NSFont_LT::lt_autoBoldFontSize(24);
    p.setFont(big);
    p.setPen(c.amount);
    const double amountW = std::min(w * 0.45, QFontMetricsF(big).horizontalAdvance(amount) + 2);
    p.drawText(QRectF(x, 0, amountW, bounds.height()), Qt::AlignLeft | Qt::AlignVCenter, amount);
    const double tx = x + amountW + 8, tw = btn.left() - 8 - tx;
    QFont f = NSFont_LT::lt_autoMediumFontSize(16);
    p.setFont(f);
    p.setPen(c.title);
    p.drawText(QRectF(tx, bounds.height() / 2 - 19, tw, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(f).elidedText(title, Qt::ElideRight, tw));
    QFont s = NSFont_LT::lt_autoFont(13);
    p.setFont(s);
    p.setPen(c.remark);
    p.drawText(QRectF(tx, bounds.height() / 2 + 1, tw, 16), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(s).elidedText(remark, Qt::ElideRight, tw));
    // The pen still holds the remark's colour and would outline the button.
    p.setPen(Qt::NoPen);
    p.setBrush(c.button);
    p.drawRoundedRect(btn, 12, 12);
    p.setPen(c.buttonText);
    p.drawText(btn, Qt::AlignCenter, QFontMetricsF(s).elidedText(button, Qt::ElideRight, btn.width() - 8));
}

} // namespace CouponCardPaint
