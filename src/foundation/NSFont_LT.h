#pragma once
#include <QFont>
#include <QString>

// The one place where design text sizes become fonts: the system font family, sized in pixels.
// The "auto" forms scale the design size by 0.75 and round up (16 gives 12, 14 gives 11).
namespace NSFont_LT {

// The design size scaled for the screen: size × 0.5 × 1.5, raised to the next whole number.
int autoSize(double size);

// Unscaled: the size rounded down.
QFont lt_fontSize(double size);
QFont lt_boldFontSize(double size);

QFont lt_autoFont(double size);
QFont lt_autoBoldFontSize(double size);
QFont lt_autoMediumFontSize(double size);
QFont lt_autoSFontSize(double size);      // same as lt_autoFont
QFont lt_autoSBoldFontSize(double size);  // same as lt_autoBoldFontSize

// The system font of an explicit weight (QFont::Normal, Medium, DemiBold, Bold ...).
QFont baseFont(double size, QFont::Weight weight);
QFont baseFontAuto(double size, QFont::Weight weight);

// `font` stepped down a pixel at a time, to three quarters of its size at the least, until `text`
// is no wider than `room`; the smallest of those sizes when it never is.
QFont steppedToFit(QFont font, const QString& text, double room);

// The tight height of "你" in the font; used to centre a placeholder of one font on a line of another.
double lineHeight(const QFont& font);

} // namespace NSFont_LT
