#pragma once
#include <QColor>

// Text colours that stay readable on the background they are drawn over: the contrast of two
// colours as the web's accessibility guidelines measure it, and a text colour moved just far
// enough towards black or white for its drawn glyphs to reach a wanted contrast.
namespace ReadableText {

// What small text needs to be read with ease.
constexpr double kMinimumContrast = 4.5;
// Small text is drawn anti-aliased: the strokes of a 12-pixel glyph cover at best about this much
// of a pixel, so their strongest pixels are a mix of the text colour with the background.
constexpr double kGlyphCoverage = 0.8;

// The relative luminance of an opaque sRGB colour, 0 (black) to 1 (white).
double luminance(const QColor& color);
// (lighter + 0.05) / (darker + 0.05), from 1 (the same) to 21 (black on white).
double contrast(const QColor& a, const QColor& b);
// The text colour itself when its glyphs read on that background; else the nearest mix of it with
// black (on a light background) or white (on a dark one) whose glyphs do. Its alpha is kept.
QColor on(const QColor& text, const QColor& background, double minimum = kMinimumContrast);

} // namespace ReadableText
