#include "foundation/NSImage_LT.h"

#include "platform/AppPaths.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryFile>

#include <cmath>

namespace {
QImage blankLike(const QImage& source, const QSizeF& points)
{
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
    if (!image.save(&buffer, format, quality)) return {};
    return bytes;
}
} // namespace

namespace NSImage_LT {

QByteArray lt_toJPEGData(const QImage& image, double quality)
{
    if (image.isNull()) return {};
    const int q = int(std::lround(std::clamp(float(quality), 0.0f, 1.0f) * 100.0f));
    return encode(image.convertToFormat(QImage::Format_RGB32), "JPEG", q);
}

QImage lt_changeColor(const QImage& image, const QColor& color)
{
    if (image.isNull()) return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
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
    const double dx[4] = {0, l, size.width() - r, size.width()};
    const double dy[4] = {0, t, size.height() - b, size.height()};
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRectF from(sx[col] * dpr, sy[row] * dpr, (sx[col + 1] - sx[col]) * dpr, (sy[row + 1] - sy[row]) * dpr);
            const QRectF to(dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]);
            if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0) continue;
            p.drawImage(to, image, from);
        }
    }
    return out;
}

QImage stretchMiddle(const QImage& image)
{
    const QSizeF s = image.deviceIndependentSize();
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
    QString base = dot >= 0 && !ext.isEmpty() ? kept.left(dot) : kept;
    // No hidden files and no "." or "..": leading dots go.
    while (base.startsWith(u'.')) base.remove(0, 1);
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
    if (data.isEmpty() || !QDir().mkpath(dir.path())) {
        qInfo() << "save fails";
        return {};
    }
    QTemporaryFile temp(dir.filePath(QStringLiteral(".save-XXXXXX")));
    if (!temp.open() || temp.write(data) != data.size() || !temp.flush()) {
        qInfo() << "save fails";
        return {};
    }
    const QString base = QFileInfo(name).completeBaseName();
    const QString ext = suffix.isEmpty() ? QString() : u'.' + suffix;
    for (int n = 0; n < 1000; ++n) {
        const QString candidate = dir.filePath(n == 0 ? name : QStringLiteral("%1-%2%3").arg(base).arg(n).arg(ext));
        if (QFileInfo::exists(candidate)) continue;
        // rename never replaces an existing file, so a name taken meanwhile moves on to the next number.
        if (temp.rename(candidate)) {
            temp.setAutoRemove(false);
            qInfo() << "save success";
            return candidate;
        }
    }
    qInfo() << "save fails";
    return {};
}

} // namespace NSImage_LT
