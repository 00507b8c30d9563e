#pragma once
#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// The look shared by the voucher and gift cards: a rounded card with the amount, the title, a
// remark line and a use button on the right.
namespace CouponCardPaint {

struct Colors {
    QColor card, amount, title, remark, button, buttonText;
};
Colors themeColors();
Colors fixedColors();
QRectF buttonRect(const QRectF& bounds);
void paint(QPainter& p, const QRectF& bounds, const Colors& c, const QString& amount, const QString& title,
           const QString& remark, const QString& button);

} // namespace CouponCardPaint
