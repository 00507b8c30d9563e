#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

// Image operations. Each draws into a new image and leaves the one it is called on unchanged.
// Sizes are in points; a result keeps the device-pixel ratio of its source.
namespace NSImage_LT {

// JPEG bytes at the compression factor (0 to 1); empty for a null image.
QByteArray lt_toJPEGData(const QImage& image, double quality);
// The image filled with the colour over its own pixels: every pixel keeps its alpha and takes the
// colour laid over it (exactly the colour when it is opaque); transparent pixels stay transparent.
QImage lt_changeColor(const QImage& image, const QColor& color);
// Nine-slice stretch to the size: corners keep the insets' sizes, edges stretch along, the centre both ways.
// Insets as top, left, bottom, right (QMarginsF(left, top, right, bottom)).
QImage stretchableImageWithSize(const QImage& image, const QSizeF& size, const QMarginsF& edgeInsets);
// The image shrunk to 6 × 6 points around its middle, corners kept.
QImage stretchMiddle(const QImage& image);

// Saves the image in the Downloads folder as JPEG (factor 0.85) when the name ends in ".jpg" or
// ".jpeg", else as PNG. The name comes from web pages: only [A-Za-z0-9_.-] are kept and leading
// dots dropped, the file stays in the folder, and an existing file is never replaced (a number is
// added). Returns the path written, empty on failure.
QString lt_saveImageWithFileName(const QImage& image, const QString& fileName);
// The file name lt_saveImageWithFileName starts from.
QString safeDownloadName(const QString& fileName);

} // namespace NSImage_LT
