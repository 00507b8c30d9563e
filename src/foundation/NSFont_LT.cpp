#include "foundation/NSFont_LT.h"

#include "platform/Scheduler.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

#include <cmath>

namespace {
const QString& systemFamily()
{
    static const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QFont makeSystemFont(int pixelSize, QFont::Weight weight)
{
    QFont font(systemFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The fonts of the sizes and weights asked for, made once: a copy shares the font's data, and with
// it the font engine the font found, where a font made anew looks its engine up again.
QFont systemFont(int pixelSize, QFont::Weight weight)
{
    pixelSize = qMax(1, pixelSize);  // Qt refuses a pixel size below 1
    if (pixelSize > 0xffff || !MainQueue::isMainThread()) return makeSystemFont(pixelSize, weight);
    // Kept for the life of the process: fonts must not outlive the font system at exit.
    static auto* made = new QHash<quint32, QFont>;
    const quint32 key = (quint32(weight) << 16) | quint32(pixelSize);
    if (const auto it = made->constFind(key); it != made->cend()) return it.value();
    return made->insert(key, makeSystemFont(pixelSize, weight)).value();
}

int floorSize(double size) { return int(std::floor(size)); }
} // namespace

namespace NSFont_LT {

int autoSize(double size) { return int(std::ceil(size * 0.5 * 1.5)); }

QFont lt_fontSize(double size) { return systemFont(floorSize(size), QFont::Normal); }
QFont lt_boldFontSize(double size) { return systemFont(floorSize(size), QFont::Bold); }

QFont lt_autoFont(double size) { return systemFont(autoSize(size), QFont::Normal); }
QFont lt_autoBoldFontSize(double size) { return systemFont(autoSize(size), QFont::Bold); }
QFont lt_autoMediumFontSize(double size) { return systemFont(autoSize(size), QFont::Medium); }
QFont lt_autoSFontSize(double size) { return lt_autoFont(size); }
QFont lt_autoSBoldFontSize(double size) { return lt_autoBoldFontSize(size); }

// The size goes to the font as given; pixel sizes are whole, so a fraction is rounded.
QFont baseFont(double size, QFont::Weight weight) { return systemFont(int(std::lround(size)), weight); }
QFont baseFontAuto(double size, QFont::Weight weight) { return baseFont(autoSize(size), weight); }

double lineHeight(const QFont& font) { return QFontMetricsF(font).tightBoundingRect(QStringLiteral("你")).height(); }

QFont steppedToFit(QFont font, const QString& text, double room)
{
    const int size = font.pixelSize();
    if (size <= 0) return font;
    for (int px = size; px >= (size * 3 + 3) / 4; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(text) <= room) break;
    }
    return font;
}

} // namespace NSFont_LT
