#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QTransform>

class QWidget;

// Image operations. Each draws into a new image and leaves the one it is called on unchanged.
// Sizes are in points; a result keeps the device-pixel ratio of its source.
namespace NSImage_LT {

// A bitmap placed by a transform, in the platform's y-up points: what a filtered image is here.
struct LTTransformedImage {
    QImage image;
    QTransform transform;
    // Where the bitmap's rectangle lands.
    QRectF extent() const { return transform.mapRect(QRectF(QPointF(0, 0), image.deviceIndependentSize())); }
};

// The image's own TIFF bytes; empty for a null image.
QByteArray lt_toData(const QImage& image);
// Aspect-fill to the size: the ratios in single precision, the centred crop in whole points.
QImage lt_resize(const QImage& image, const QSizeF& size);
// lt_resize to the size times the factor: a plain scale.
QImage lt_zoom(const QImage& image, double factor);
// Horizontal three-part stretch to leftCap + middleWidth + rightCap: the caps as they are, the
// image's middle (between the caps) squeezed or stretched to middleWidth.
QImage stretchableImageWithLeftCapWidth(const QImage& image, float leftCap, float middleWidth, float rightCap);
// A snapshot of the view at its frame size (its visible part scaled to the frame).
QImage lt_toImageFromView(QWidget* view);
// The whole image stretched to the size, the aspect not kept.
QImage resizeImage(const QImage& image, const QSizeF& size);
// Aspect-fill with a centred crop, in double precision.
QImage resizeImage1(const QImage& image, const QSizeF& size);
// Aspect-fill: the whole image scaled to whole points and centred, what falls outside cut; an
// image of the size itself is drawn unchanged.
QImage resizeImage2(const QImage& image, const QSizeF& size);
// JPEG of the decoded data at the factor aimKB * 1000 / its length (one pass, no check that it
// meets the aim); empty for no data.
QByteArray compressImgData(const QByteArray& data, int aimKB);
// The images side by side in list order, each standing on the bottom edge.
QImage jointedImageWithImages(const QList<QImage>& images);
// The first image decoded from the image's TIFF bytes, in pixels; null without TIFF bytes.
QImage getCGImageRefFromNSImage(const QImage& image);
// An image whose size in points is the bitmap's size in pixels.
QImage getNSImageWithCGImageRef(const QImage& cgImage);
// The bitmap of the image's TIFF bytes placed by translate (0, 128) then scale (1, -1): every
// point (x, y) goes to (x, 128 - y), whatever the image's height.
LTTransformedImage getCIImageWithNSImage(const QImage& image);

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
