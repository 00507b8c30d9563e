#include "platform/Resources.h"

#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

namespace {
QStringList g_missed;

QString imagePath(const QString& name)
{
    // Names from outside never reach the resource tree with separators in them.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.contains(u".."))
        return {};
    for (const char* ext : {".svg", ".png", ".jpg", ".gif"}) {
        const QString p = QStringLiteral(":/images/") + name + QLatin1String(ext);
        if (QFile::exists(p)) return p;
    }
    return {};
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
    if (p.endsWith(u".svg")) {
        QSvgRenderer r(p);
        return r.defaultSize();
    }
    return QImage(p).size();
}

QImage image(const QString& name, qreal scale)
{
    const QString p = imagePath(name);
    if (p.isEmpty()) {
        recordMiss(name);
        return {};
    }
    if (!p.endsWith(u".svg")) return QImage(p);
    QSvgRenderer r(p);
    const QSize px = (QSizeF(r.defaultSize()) * scale).toSize();
    QImage img(px.isEmpty() ? QSize(1, 1) : px, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(scale);
    QPainter painter(&img);
    r.render(&painter, QRectF(QPointF(0, 0), QSizeF(r.defaultSize())));
    return img;
}

QPixmap pixmap(const QString& name, qreal scale)
{
    if (scale <= 0) {
        const QScreen* s = QGuiApplication::primaryScreen();
        scale = s ? s->devicePixelRatio() : 1.0;
    }
    return QPixmap::fromImage(image(name, scale));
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
