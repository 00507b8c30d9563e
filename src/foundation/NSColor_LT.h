#pragma once
#include <QBrush>
#include <QColor>
#include <QString>

// Colours from hexadecimal numbers and texts, and the six-digit text the client stores for a colour.
namespace NSColor_LT {

// Red from bits 16-23, green 8-15, blue 0-7; bits 24-31 are ignored.
QColor colorFromHex(quint32 hex, double alpha);
// Every "#" removed, the rest read as one hexadecimal number (leading digits only; none reads 0).
QColor colorFromHexString(const QString& text, double alpha);
// Every "#" removed, then RRGGBB (opaque) or AARRGGBB; any other length gives the clear colour.
QColor colorFromHexAlphaString(const QString& text);
// Six lower-case hex digits, no "#" and no alpha; a null text for an invalid colour.
QString hexStringValue(const QColor& color);
// A brush tiling the built-in image of that name (no texture when the image is missing).
QBrush lt_colorWithImgName(const QString& imageName);

// The hexadecimal read of the texts above: blanks skipped, optional 0x, digits up to the first other
// character; a value too large for 32 bits gives 0xFFFFFFFF.
quint32 scanHex(const QString& text);

} // namespace NSColor_LT
