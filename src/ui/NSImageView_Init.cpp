#include "ui/NSImageView_Init.h"

#include "foundation/NSView_SaveImg.h"
#include "platform/Resources.h"
#include "ui/LTBaseIV.h"

namespace NSImageView_Init {

LTBaseIV* lt_IV()
{
    auto* iv = new LTBaseIV;
    NSView_SaveImg::lt_makeLayer(iv);
    iv->setImageScaling(LTBaseIV::ScaleAxesIndependently);
    return iv;
}

LTBaseIV* lt_IV(const QImage& image)
{
    LTBaseIV* iv = lt_IV();
    iv->setImage(image);
    return iv;
}

LTBaseIV* lt_IVWithImgName(const QString& imageName) { return lt_IV(Resources::image(imageName, 2.0)); }

} // namespace NSImageView_Init
