#pragma once
#include <QImage>
#include <QString>

class LTBaseIV;

// Image views that stretch their image to their size in both directions.
namespace NSImageView_Init {
LTBaseIV* lt_IV();
LTBaseIV* lt_IV(const QImage& image);
// A missing image leaves the view empty.
LTBaseIV* lt_IVWithImgName(const QString& imageName);
} // namespace NSImageView_Init
