#include "foundation/NSColor_LT.h"

#include "platform/Resources.h"

#include <cmath>

namespace NSColor_LT {

quint32 scanHex(const QString& text)
{
    const int n = text.size();
    int i = 0;
    while (i < n && text.at(i).isSpace()) ++i;
    auto hexDigit = [&](int at) -> int {
        if (at >= n) return -1;
        const char16_t c = text.at(at).unicode();
        if (c >= u'0' && c <= u'9') return c - u'0';
        if (c >= u'a' && c <= u'f') return c - u'a' + 10;
        if (c >= u'A' && c <= u'F') return c - u'A' + 10;
        return -1;
    };
    // "0x" counts as a prefix only when a digit follows it; otherwise the "0" is the number.
    if (hexDigit(i) == 0 && i + 1 < n && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X') && hexDigit(i + 2) >= 0)
        i += 2;
    quint64 value = 0;
    bool overflow = false;
    for (int d = hexDigit(i); d >= 0; d = hexDigit(++i)) {
        value = (value << 4) | quint64(d);
        if (value > 0xFFFFFFFFull) overflow = true;
        if (overflow) value = 0xFFFFFFFFull;
    }
    return overflow ? 0xFFFFFFFFu : quint32(value);
}

QColor colorFromHex(quint32 hex, double alpha)
{
    QColor c(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF));
    c.setAlphaF(float(qBound(0.0, alpha, 1.0)));  // a Qt colour cannot hold alpha outside 0...1
    return c;
}

QColor colorFromHexString(const QString& text, double alpha)
{
    return colorFromHex(scanHex(QString(text).remove(u'#')), alpha);
}

QColor colorFromHexAlphaString(const QString& text)
{
    const QString digits = QString(text).remove(u'#');
    if (digits.size() == 8)
        return colorFromHex(scanHex(digits.mid(2)), double(scanHex(digits.left(2))) / 255.0);
    if (digits.size() == 6) return colorFromHex(scanHex(digits), 1.0);
    return QColor(Qt::transparent);
}

QString hexStringValue(const QColor& color)
{
    if (!color.isValid()) return {};
    const QColor rgb = color.toRgb();
    // Qt keeps 16 bits a channel, rounded to nearest; measuring from the low end of that step keeps
    // an exact half (0.5, stored as 32768) below the boundary it came from, so it still gives 7f.
    auto channel = [](quint16 v16) {
        const double f = qMax(0.0, (double(v16) - 0.5) / 65535.0);
        return qMin(255, int(f * 255.99998474121094));
    };
    const QRgba64 c = rgb.rgba64();
    return QString::asprintf("%02x%02x%02x", channel(c.red()), channel(c.green()), channel(c.blue()));
}

QBrush lt_colorWithImgName(const QString& imageName)
{
    const QPixmap pixmap = Resources::pixmap(imageName);
    return pixmap.isNull() ? QBrush(Qt::transparent) : QBrush(pixmap);
}

} // namespace NSColor_LT
