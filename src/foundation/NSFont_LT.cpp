#include "foundation/NSFont_LT.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>

namespace {
const QString& systemFamily()
{
    static const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QFont systemFont(int pixelSize, QFont::Weight weight)
{
    QFont font(systemFamily());
    font.setPixelSize(qMax(1, pixelSize));  // Qt refuses a pixel size below 1
    font.setWeight(weight);
    return font;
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

} // namespace NSFont_LT
