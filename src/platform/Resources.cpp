#include "platform/Resources.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>
#include <QThread>

namespace {
QStringList g_missed;

// The images are compiled in and never change, so each is looked up, parsed and rendered once per
// name and device pixel ratio and then shared (QImage and QPixmap share their pixels implicitly).
// Night pictures have names of their own ("B_..."), so a theme change needs nothing dropped.
// A picture's name at one device pixel ratio.
struct ScaledKey {
    QString name;
    qreal scale;
    bool operator==(const ScaledKey&) const = default;
};
size_t qHash(const ScaledKey& k, size_t seed = 0) { return qHashMulti(seed, k.name, k.scale); }

struct ImageCache {
    QMutex mutex;
    QHash<QString, QString> paths;   // name -> resource path of the names that exist
    QHash<QString, QSizeF> sizes;
    QHash<ScaledKey, QImage> images;
    QHash<ScaledKey, QPixmap> pixmaps; // made on the GUI thread only
};

ImageCache& cache()
{
    static ImageCache c;
    return c;
}

QString findImagePath(const QString& name)
{
    for (const char* ext : {".svg", ".png", ".jpg", ".gif"}) {
        const QString p = QStringLiteral(":/images/") + name + QLatin1String(ext);
        if (QFile::exists(p)) return p;
    }
    return {};
}

QString imagePath(const QString& name)
{
    // Names from outside never reach the resource tree with separators in them.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u".."))
        return {};
    ImageCache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto it = c.paths.constFind(name);
        if (it != c.paths.constEnd()) return *it;
    }
    // Only names that exist are kept: a name from outside that names nothing is not remembered.
    const QString path = findImagePath(name);
    if (path.isEmpty()) return {};
    QMutexLocker lock(&c.mutex);
    c.paths.insert(name, path);
    return path;
}

QImage renderImage(const QString& path, qreal scale)
{
    if (!path.endsWith(u".svg")) return QImage(path);
    QSvgRenderer r(path);
    const QSize px = (QSizeF(r.defaultSize()) * scale).toSize();
    QImage img(px.isEmpty() ? QSize(1, 1) : px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(scale);
    QPainter painter(&img);
    r.render(&painter, QRectF(QPointF(0, 0), QSizeF(r.defaultSize())));
    return img;
}

void recordMiss(const QString& name)
{
    if (!g_missed.contains(name)) {
        g_missed << name;
        qWarning() << "image not found:" << name;
    }
}
} // namespace

namespace Resources {

bool hasImage(const QString& name) { return !imagePath(name).isEmpty(); }

QSizeF imageSize(const QString& name)
{
    const QString p = imagePath(name);
    if (p.isEmpty()) {
        recordMiss(name);
        return {};
    }
    ImageCache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto it = c.sizes.constFind(name);
        if (it != c.sizes.constEnd()) return *it;
    }
    const QSizeF size = p.endsWith(u".svg") ? QSizeF(QSvgRenderer(p).defaultSize()) : QSizeF(QImage(p).size());
    QMutexLocker lock(&c.mutex);
    c.sizes.insert(name, size);
    return size;
}

QImage image(const QString& name, qreal scale)
{
    const QString p = imagePath(name);
    if (p.isEmpty()) {
        recordMiss(name);
        return {};
    }
    const ScaledKey key{name, scale};
    ImageCache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto it = c.images.constFind(key);
        if (it != c.images.constEnd()) return *it;
    }
    // Rendered outside the lock; two threads asking at once both render and keep the same picture.
    const QImage img = renderImage(p, scale);
    QMutexLocker lock(&c.mutex);
    c.images.insert(key, img);
    return img;
}

QPixmap pixmap(const QString& name, qreal scale)
{
    if (scale <= 0) {
        const QScreen* s = QGuiApplication::primaryScreen();
        scale = s ? s->devicePixelRatio() : 1.0;
    }
    // Pixmaps belong to the GUI thread; another thread gets a fresh one of the shared image.
    const bool guiThread = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!guiThread) {
        const QImage img = image(name, scale);
        return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
    }
    // Painting asks for the same pictures many times a second: a kept pixmap is found first.
    const ScaledKey key{name, scale};
    ImageCache& c = cache();
    {
        QMutexLocker lock(&c.mutex);
        const auto it = c.pixmaps.constFind(key);
        if (it != c.pixmaps.constEnd()) return *it;
    }
    const QImage img = image(name, scale);
    if (img.isNull()) return {};
    const QPixmap pm = QPixmap::fromImage(img);
    QMutexLocker lock(&c.mutex);
    c.pixmaps.insert(key, pm);
    return pm;
}

QStringList missedImages() { return g_missed; }
void clearMissedImages() { g_missed.clear(); }

QByteArray data(const QString& path)
{
    QFile f(QStringLiteral(":/") + path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QHash<QString, QString> parseStrings(const QString& text, QStringList* errors)
{
    QHash<QString, QString> table;
    const int n = text.size();
    int i = 0;
    auto skipSpaceAndComments = [&] {
        while (i < n) {
            const QChar c = text.at(i);
            if (c.isSpace()) { ++i; continue; }
            if (c == u'/' && i + 1 < n && text.at(i + 1) == u'/') {
                while (i < n && text.at(i) != u'\n') ++i;
                continue;
            }
            if (c == u'/' && i + 1 < n && text.at(i + 1) == u'*') {
                const int end = text.indexOf(QStringLiteral("*/"), i + 2);
                i = end < 0 ? n : end + 2;
                continue;
            }
            break;
        }
    };
    auto readQuoted = [&](QString* out) -> bool {
        if (i >= n || text.at(i) != u'"') return false;
        ++i;
        QString s;
        while (i < n) {
            const QChar c = text.at(i++);
            if (c == u'"') { *out = s; return true; }
            if (c != u'\\') { s += c; continue; }
            if (i >= n) return false;
            const QChar e = text.at(i++);
            switch (e.unicode()) {
            case 'n': s += u'\n'; break;
            case 't': s += u'\t'; break;
            case 'r': s += u'\r'; break;
            case '0': s += QChar(0); break;
            case 'U': case 'u': {
                const QString hex = text.mid(i, 4);
                bool ok = false;
                const uint code = hex.toUInt(&ok, 16);
                if (!ok || hex.size() != 4) return false;
                s += QChar(char16_t(code));
                i += 4;
                break;
            }
            default: s += e; break;  // \" \\ \' and anything else stand for themselves
            }
        }
        return false;
    };
    while (true) {
        skipSpaceAndComments();
        if (i >= n) break;
        QString key, value;
        const int start = i;
        bool ok = readQuoted(&key);
        if (ok) { skipSpaceAndComments(); ok = i < n && text.at(i) == u'='; ++i; }
        if (ok) { skipSpaceAndComments(); ok = readQuoted(&value); }
        if (ok) { skipSpaceAndComments(); ok = i < n && text.at(i) == u';'; ++i; }
        if (!ok) {
            if (errors) *errors << QStringLiteral("bad entry at offset %1").arg(start);
            // Skip to the end of the line and go on with the next entry.
            const int nl = text.indexOf(u'\n', start);
            i = nl < 0 ? n : nl + 1;
            continue;
        }
        table.insert(key, value);
    }
    return table;
}

QHash<QString, QString> stringTable(const QString& folder)
{
    if (folder.isEmpty() || folder.contains(u'/') || folder.contains(u".."))
        return {};
    const QByteArray bytes = data(QStringLiteral("i18n/") + folder + QStringLiteral(".lproj/Localizable.strings"));
    if (bytes.isEmpty()) return {};
    return parseStrings(QString::fromUtf8(bytes));
}

} // namespace Resources
