/*
 * Resizes, crops, stretches, tints, joins, encodes and saves QImages. Geometry is worked out in
 * points; blankLike turns a size into a transparent pixel buffer, and inPixels turns a source
 * rectangle into pixels just before drawing. Most resizers only choose a source rectangle and
 * leave the painting to drawPart. The encoders write to memory and report failure as empty bytes,
 * which lt_saveImageWithFileName checks before it touches the disk. No state is shared between
 * calls.
 */
#include "foundation/NSImage_LT.h"

#include "platform/AppPaths.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {
QImage blankLike(const QImage& source, const QSizeF& points)
{
    // A ratio of 2 makes 100 × 50 points a buffer of 200 × 100 pixels. Negative sizes become 0,
    // and a zero side makes a null image, so callers test the result before they open a painter on
    // it.
    const qreal dpr = source.devicePixelRatio() > 0 ? source.devicePixelRatio() : 1.0;
    const QSize px(std::max(0, int(std::lround(points.width() * dpr))), std::max(0, int(std::lround(points.height() * dpr))));
    QImage out(px, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    out.fill(Qt::transparent);
    return out;
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // On failure the bytes already written are dropped, so a caller never gets a partial file. A
    // quality of -1 means the codec's default.
    if (!image.save(&buffer, format, quality)) return {};
    return bytes;
}
// A rectangle in points of an image (y down) as its pixels.
QRectF inPixels(const QImage& image, const QRectF& points)
{
    // QPainter::drawImage takes its target rectangle in points but its source rectangle in pixels,
    // so only the source goes through here.
    const qreal dpr = image.devicePixelRatio();
    return QRectF(points.x() * dpr, points.y() * dpr, points.width() * dpr, points.height() * dpr);
}

// Draws the part of the image (points, y down) into the whole of a new image of the size.
QImage drawPart(const QImage& image, const QRectF& part, const QSizeF& size, bool smooth)
{
    QImage out = blankLike(image, size);
    if (image.isNull() || out.isNull() || part.width() <= 0 || part.height() <= 0) return out;
    QPainter p(&out);
    // Source mode copies colour and alpha as they are instead of blending them with the target.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(QRectF(QPointF(0, 0), size), image, inPixels(image, part));
    return out;
}
} // namespace

namespace NSImage_LT {

QByteArray lt_toData(const QImage& image)
{
    if (image.isNull()) return {};
    return encode(image, "TIFF", -1);
}

QImage lt_resize(const QImage& image, const QSizeF& size)
{
    const QSizeF src = image.deviceIndependentSize();
    // An empty source would make the ratios below divide by zero.
    if (src.isEmpty()) return blankLike(image, size);
    const double W = size.width(), H = size.height(), w = src.width(), h = src.height();
    const float rw = float(W / w), rh = float(H / h);
    // The axis with the larger ratio keeps its full length and the other is cropped. For 200 × 100
    // to 50 × 50, rw is 0.25 and rh is 0.5, so cropW is 50 / 0.5 = 100 and cropH stays 100; the
    // part drawn starts at x = 50, y = 0.
    const double cropW = rh >= rw ? std::floor(W / double(rh)) : w;
    const double cropH = rh >= rw ? h : std::floor(H / double(rw));
    // The centre in y-up points: its bottom at floor((h - cropH) / 2).
    const double x = std::floor((w - cropW) * 0.5);
    // Flooring from the bottom decides which side loses an odd point: with h = 101 and cropH =
    // 100, bottom is 0 and the drawn part starts at y = 1, so the top row goes.
    const double bottom = std::floor((h - cropH) * 0.5);
    return drawPart(image, QRectF(x, h - bottom - cropH, cropW, cropH), size, false);
}

QImage lt_zoom(const QImage& image, double factor)
{
    const QSizeF s = image.deviceIndependentSize();
    // Both axes get the same factor, so the aspect-fill has nothing to crop beyond rounding.
    return lt_resize(image, QSizeF(s.width() * factor, s.height() * factor));
}

QImage stretchableImageWithLeftCapWidth(const QImage& image, float leftCap, float middleWidth, float rightCap)
{
    const float h = float(image.deviceIndependentSize().height());
    const double w = image.deviceIndependentSize().width();
    const float total = leftCap + middleWidth + rightCap;
    QImage out = blankLike(image, QSizeF(std::max(0.0f, total), h));
    if (image.isNull() || out.isNull()) return out;
    struct Piece { double from, fromW, to, toW; };
    // Each piece maps a source span to a target span. With w = 30, caps of 10 and a middle of 20,
    // the source spans 0-10, 10-20 and 20-30 land on 0-10, 10-30 and 30-40.
    const Piece pieces[] = {{0, leftCap, 0, leftCap},
                            {leftCap, w - rightCap - leftCap, leftCap, middleWidth},
                            {w - rightCap, rightCap, double(leftCap) + middleWidth, rightCap}};
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Piece& piece : pieces) {
        // Caps that use up the image's width leave no source for the middle, and its target span
        // then stays transparent.
        if (piece.fromW <= 0 || piece.toW <= 0) continue;
        p.drawImage(QRectF(piece.to, 0, piece.toW, h), image, inPixels(image, QRectF(piece.from, 0, piece.fromW, h)));
    }
    return out;
}

QImage lt_toImageFromView(QWidget* view)
{
    if (!view) return {};
    const QRect visible = view->visibleRegion().boundingRect();
    // A hidden view has an empty visible region; its whole rectangle is grabbed instead.
    const QPixmap shot = view->grab(visible.isEmpty() ? view->rect() : visible);
    QImage image = shot.toImage();
    const qreal dpr = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    // Both sides of the comparison below are in pixels, so the view's size in points is multiplied
    // by the ratio first.
    const QSize frame = view->size() * dpr;
    if (!image.isNull() && image.size() != frame) {
        image = image.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The image now has the frame's pixel count, and this ratio brings its size in points back
        // to the view's.
        image.setDevicePixelRatio(dpr);
    }
    return image;
}

QImage resizeImage(const QImage& image, const QSizeF& size)
{
    return drawPart(image, QRectF(QPointF(0, 0), image.deviceIndependentSize()), size, true);
}

QImage resizeImage1(const QImage& image, const QSizeF& size)
{
    const QSizeF src = image.deviceIndependentSize();
    if (src.isEmpty()) return blankLike(image, size);
    // For 200 × 100 to 50 × 50, s is 0.5 and the crop is 100 × 100 at (50, 0). A 0 × 0 target
    // gives s = 0 and a meaningless crop, but drawPart returns at the null target before using it.
    const double s = std::max(size.width() / src.width(), size.height() / src.height());
    const double cropW = size.width() / s, cropH = size.height() / s;
    return drawPart(image, QRectF((src.width() - cropW) / 2, (src.height() - cropH) / 2, cropW, cropH), size, true);
}

QImage resizeImage2(const QImage& image, const QSizeF& size)
{
    const QSizeF src = image.deviceIndependentSize();
    if (src == size || src.isEmpty()) return drawPart(image, QRectF(QPointF(0, 0), src), size, true);
    const double W = size.width(), H = size.height();
    const double rw = W / src.width(), rh = H / src.height();
    const double s = std::max(rw, rh);
    // Rounding up keeps the scaled image from falling short of the target. For 40 × 31 to 100 ×
    // 50, s is 2.5 and 77.5 becomes 78, so at.y is (50 - 78) / 2 = -14 and the painter clips both
    // overhangs.
    const QSizeF scaled(std::ceil(src.width() * s), std::ceil(src.height() * s));
    QPointF at(0, 0);
    if (rw > rh) at.setY((H - scaled.height()) / 2);
    else if (rh > rw) at.setX((W - scaled.width()) / 2);
    QImage out = blankLike(image, size);
    if (image.isNull() || out.isNull()) return out;
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(at, scaled), image, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return out;
}

QByteArray compressImgData(const QByteArray& data, int aimKB)
{
    if (data.isEmpty()) return {};
    // The share of the present length that the aim allows, used directly as quality: 500000 bytes
    // with an aim of 100 give 0.2, hence quality 20. The empty check above also prevents a
    // division by zero.
    const double factor = double(aimKB) * 1000 / double(data.size());
    QImage decoded = QImage::fromData(data);
    if (decoded.isNull()) return {};
    // Factors above 1 give the codec's best quality.
    const int q = int(std::lround(std::clamp(float(factor), 0.0f, 1.0f) * 100.0f));
    // JPEG stores no alpha, so the image is brought to an opaque format first.
    const QByteArray out = encode(decoded.convertToFormat(QImage::Format_RGB32), "JPEG", q);
    qInfo().noquote() << QStringLiteral("数据最终大小：%1， 压缩比率：%2").arg(out.size() / 1000.0).arg(double(out.size()) / double(data.size()));
    return out;
}

QImage jointedImageWithImages(const QList<QImage>& images)
{
    double width = 0, height = 0;
    for (const QImage& image : images) {
        width += image.deviceIndependentSize().width();
        height = std::max(height, image.deviceIndependentSize().height());
    }
    qInfo().noquote() << QStringLiteral("size : {%1, %2}").arg(width).arg(height);
    // The result has a ratio of 1, so one point becomes one pixel: an image of 200 pixels at ratio
    // 2 takes up 100 here.
    QImage out(QSize(int(std::lround(width)), int(std::lround(height))), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    // An empty list gives a 0 × 0 image, which is null and cannot be painted on.
    if (out.isNull()) return out;
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    double x = 0;
    for (const QImage& image : images) {
        const QSizeF s = image.deviceIndependentSize();
        // y grows downward, so a shorter image is moved down to reach the bottom: heights of 30
        // and 50 put the first at y = 20.
        if (!image.isNull()) p.drawImage(QRectF(x, height - s.height(), s.width(), s.height()), image);
        x += s.width();
    }
    return out;
}

QImage getCGImageRefFromNSImage(const QImage& image)
{
    // Going through encoded bytes gives a newly decoded bitmap that shares no pixels with the
    // argument.
    const QByteArray tiff = lt_toData(image);
    if (tiff.isEmpty()) return {};
    return QImage::fromData(tiff, "TIFF");
}

QImage getNSImageWithCGImageRef(const QImage& cgImage)
{
    QImage out = cgImage.copy();
    // A 200 × 100 bitmap at ratio 2 measured 100 × 50 points; from here it measures 200 × 100.
    out.setDevicePixelRatio(1.0);
    return out;
}

LTTransformedImage getCIImageWithNSImage(const QImage& image)
{
    // The platform's affine filter: translate (0, 128), then scale (1, -1).
    QTransform t;
    // QTransform applies the call made last to the point first: y = 10 is flipped to -10, then
    // moved to 118. With the two calls swapped it would end at -138.
    t.translate(0, 128);
    t.scale(1, -1);
    return LTTransformedImage{getCGImageRefFromNSImage(image), t};
}

QByteArray lt_toJPEGData(const QImage& image, double quality)
{
    if (image.isNull()) return {};
    // The factor is limited to 0 to 1 and becomes a whole codec quality, so 0.85 gives 85.
    const int q = int(std::lround(std::clamp(float(quality), 0.0f, 1.0f) * 100.0f));
    return encode(image.convertToFormat(QImage::Format_RGB32), "JPEG", q);
}

QImage lt_changeColor(const QImage& image, const QColor& color)
{
    if (image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    // The painter works in points, so the rectangle is the image's size in points and still covers
    // every pixel.
    p.fillRect(QRectF(QPointF(0, 0), out.deviceIndependentSize()), color);
    return out;
}

QImage stretchableImageWithSize(const QImage& image, const QSizeF& size, const QMarginsF& in)
{
    QImage out = blankLike(image, size);
    if (image.isNull() || out.isNull()) return out;
    const qreal dpr = image.devicePixelRatio();
    const QSizeF src = image.deviceIndependentSize();
    const double l = in.left(), t = in.top(), r = in.right(), b = in.bottom();
    // Columns and rows of the source and of the target, y down: top, middle, bottom.
    const double sx[4] = {0, l, src.width() - r, src.width()};
    const double sy[4] = {0, t, src.height() - b, src.height()};
    // Only the middle span differs between source and target: with side insets of 10, a 30-point
    // source is cut at 0, 10, 20, 30 and a 50-point target at 0, 10, 40, 50, so the middle grows
    // from 10 to 30.
    const double dx[4] = {0, l, size.width() - r, size.width()};
    const double dy[4] = {0, t, size.height() - b, size.height()};
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF from(sx[col] * dpr, sy[row] * dpr, (sx[col + 1] - sx[col]) * dpr, (sy[row + 1] - sy[row]) * dpr);
            const QRectF to(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            // Slices that are empty or turned inside out, as when the insets take up the whole
            // width, are left out.
            if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0) continue;
            p.drawImage(to, image, from);
        }
    }
    return out;
}

QImage stretchMiddle(const QImage& image)
{
    const QSizeF s = image.deviceIndependentSize();
    // The insets leave a middle of 6 points in the source: a 12 × 10 image gets 3 on the left and
    // right and 2 at the top and bottom.
    const double v = (s.height() - 6) / 2, h = (s.width() - 6) / 2;
    return stretchableImageWithSize(image, QSizeF(6, 6), QMarginsF(h, v, h, v));
}

QString safeDownloadName(const QString& fileName)
{
    QString kept;
    for (QChar c : fileName)
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'.' || c == u'-')
            kept += c;
    const qsizetype dot = kept.lastIndexOf(u'.');
    const QString ext = dot >= 0 ? kept.mid(dot + 1) : QString();
    // The last dot splits the name, so "a.tar.gz" gives the base "a.tar" and the extension "gz". A
    // name ending in a dot has no extension and stays whole.
    QString base = dot >= 0 && !ext.isEmpty() ? kept.left(dot) : kept;
    // No hidden files and no "." or "..": leading dots go.
    while (base.startsWith(u'.')) base.remove(0, 1);
    // Names with nothing left before the extension end up here: ".png" becomes "image.png" and
    // "..." becomes "image".
    if (base.isEmpty()) base = QStringLiteral("image");
    return (ext.isEmpty() ? base : base + u'.' + ext).left(200);
}

QString lt_saveImageWithFileName(const QImage& image, const QString& fileName)
{
    const QString name = safeDownloadName(fileName);
    const QString suffix = QFileInfo(name).suffix();
    const bool jpeg = suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
    const QByteArray data = jpeg ? lt_toJPEGData(image, 0.85) : encode(image, "PNG", -1);
    const QDir dir(AppPaths::downloadsDir());
    // The data is tested first, so an image that cannot be encoded creates no folder.
    if (data.isEmpty() || !QDir().mkpath(dir.path())) {
        qInfo() << "save fails";
        return {};
    }
    // Writing in the target folder keeps the later rename on one file system, and the final name
    // appears only once the file is complete. On every failing return the destructor removes the
    // temporary file.
    QTemporaryFile temp(dir.filePath(QStringLiteral(".save-XXXXXX")));
    // flush pushes out buffered bytes, so a write error such as a full disk shows up before the
    // file gets its final name.
    if (!temp.open() || temp.write(data) != data.size() || !temp.flush()) {
        qInfo() << "save fails";
        return {};
    }
    const QString base = QFileInfo(name).completeBaseName();
    const QString ext = suffix.isEmpty() ? QString() : u'.' + suffix;
    for (int n = 0; n < 1000; ++n) {
        // Tries "a.png", then "a-1.png" up to "a-999.png". The chained arg calls rely on
        // safeDownloadName having dropped "%", since a "%2" inside base would be replaced as well.
        const QString candidate = dir.filePath(n == 0 ? name : QStringLiteral("%1-%2%3").arg(base).arg(n).arg(ext));
        if (QFileInfo::exists(candidate)) continue;
        // rename never replaces an existing file, so a name taken meanwhile moves on to the next number.
        if (temp.rename(candidate)) {
            // After the rename the object refers to the saved file, and its destructor would
            // delete that file on return.
            temp.setAutoRemove(false);
            qInfo() << "save success";
            return candidate;
        }
    }
    qInfo() << "save fails";
    return {};
}

} // namespace NSImage_LT
