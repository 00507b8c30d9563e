#pragma once
// Pictures a test writes for a person to look at, in the suite's fast PNG form.
class QImage;
class QString;

namespace TestSupport {

// Saves the picture as <build>/screenshots/<name>.png and returns the path.
QString savePicture(const QImage& picture, const QString& name);
// Writes the picture as a PNG file at `path`; whether it could.
bool savePng(const QImage& picture, const QString& path);

} // namespace TestSupport
