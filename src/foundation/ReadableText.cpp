#include "foundation/ReadableText.h"

#include <algorithm>
#include <cmath>

namespace ReadableText {

namespace {
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t), float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t), from.alphaF());
}
} // namespace

double luminance(const QColor& color)
{
    const QColor c = color.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor on(const QColor& text, const QColor& background, double minimum)
{
    if (!text.isValid() || !background.isValid()) return text;
    const QColor bg = background.toRgb();
    auto reads = [&](const QColor& c) { return contrast(mixed(bg, c, kGlyphCoverage), bg) >= minimum; };
    const QColor from = text.toRgb();
    if (reads(from)) return text;
    // The darker background goes to white, the lighter to black; the end itself is the most there is.
    const QColor end = contrast(Qt::white, bg) >= contrast(Qt::black, bg) ? QColor(Qt::white) : QColor(Qt::black);
    // The least mix that reads, to a few thousandths: from the mix that first reads on, every mix
    // further towards that end reads too.
    double low = 0, high = 1;
    for (int i = 0; i < 12; ++i) {
        const double mid = (low + high) / 2;
        (reads(mixed(from, end, mid)) ? high : low) = mid;
    }
    return mixed(from, end, high);
}

} // namespace ReadableText
