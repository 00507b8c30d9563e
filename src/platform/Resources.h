#pragma once
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

// Built-in images and string tables, compiled into the binary from resources/.
namespace Resources {

// An image by bundle name ("icon_close", night names "B_icon_close"): resources/images/<name>.svg or .png.
// SVG images are rendered at their declared size in points times `scale` (device pixels per point).
// A missing name gives a null image, one log line and an entry in missedImages().
QImage image(const QString& name, qreal scale = 1.0);
QPixmap pixmap(const QString& name, qreal scale = 0);  // scale 0: the primary screen's ratio
// The declared size of an image in points; empty when missing.
QSizeF imageSize(const QString& name);
bool hasImage(const QString& name);
QStringList missedImages();
void clearMissedImages();

// The raw bytes of a resource (":/" + path), empty when absent.
QByteArray data(const QString& path);

// Parses a table in the `"key" = "text";` form, with its escapes and comments.
QHash<QString, QString> parseStrings(const QString& text, QStringList* errors = nullptr);
// The table of one language folder ("en", "zh-Hans", ...): resources/i18n/<folder>.lproj/Localizable.strings.
// Empty when the folder has no table.
QHash<QString, QString> stringTable(const QString& folder);

} // namespace Resources
