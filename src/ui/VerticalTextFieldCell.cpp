#include "ui/VerticalTextFieldCell.h"

#include "foundation/DayNightThemeManager.h"
#include "foundation/NSString_LTABStr.h"

#include <QDebug>
#include <QFontMetricsF>

#include <cmath>

QRectF VerticalTextFieldCell::adjustedFrameToVerticallyCenterText(const QRectF& rect) const
{
    const double W = rect.width(), H = rect.height();
    const double h = NSString_LTABStr::lt_boundingH(title, W, font);
    const double y = H < h ? 0 : std::floor((H - std::ceil(h)) / 2);
    return QRectF(leftMar, y, W - leftMar - rightMar, H - 2 * y);
}

QRectF VerticalTextFieldCell::adjustedFrameToVerticallyCenterText(const QRectF& rect, const QSizeF& textFrame) const
{
    const double W = rect.width(), H = rect.height();
    const double y = std::floor((H - std::ceil(textFrame.height())) / 2);
    return QRectF(leftMar, y, W - leftMar - rightMar, H - 2 * y);
}

QSizeF VerticalTextFieldCell::drawingTextSize(const QString& text, const QFont& viewFont, double viewWidth) const
{
    const QSizeF s = NSString_LTABStr::lt_boundingSize(text, QSizeF(viewWidth, 1.0e7), viewFont);
    return QSizeF(std::ceil(s.width()), std::ceil(s.height()) + 2);
}

QRectF VerticalTextFieldCell::drawingRectForBounds(const QRectF& bounds) const
{
    QRectF r = bounds;
    const double natural = QFontMetricsF(font).lineSpacing();
    const double d = r.height() - natural;
    if (d > 0) {
        r.setHeight(natural);
        r.moveTop(r.top() + d / 2);
    }
    return r;
}

QColor VerticalTextFieldCell::controlAccentColor()
{
    return DayNightThemeManager::sharedData().isDay() ? QColor(170, 170, 170) : DayNightThemeManager::sharedData().Blue_Title();
}

QRectF AdjustedVTextFieldCell::adjustedFrameToVerticallyCenterText(const QRectF& rect) const
{
    const QFontMetricsF fm(font);
    const double h = hasFont ? fm.ascent() + fm.descent() : 0;
    const double dy = std::floor((rect.height() - std::ceil(h)) / 2);
    return rect.adjusted(2, dy, -2, -dy);
}

QRectF AdjustedVTextFieldCell::drawingRectForBounds(const QRectF& bounds) const
{
    QRectF r = bounds;
    const double natural = QFontMetricsF(font).lineSpacing();
    const double d = r.height() - natural;
    if (d > 0) {
        r.setHeight(natural);
        r.moveTop(r.top() + d / 2);
    }
    return r;
}

QRectF LTTextFieldCell::adjustedFrameToVerticallyCenterText(const QRectF& rect) const
{
    const QFontMetricsF fm(font);
    const double a = fm.ascent(), d = -fm.descent();
    const double dy = std::floor(rect.height() / 2 - (a + d));
    qDebug().noquote() << QStringLiteral("%1 ,%2 ,%3").arg(rect.height()).arg(a).arg(d);
    return rect.adjusted(0, dy, 0, -dy);
}
