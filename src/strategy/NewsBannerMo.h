#pragma once
#include "model/LTBaseMO.h"

// One banner of the expert-analysis page: its image, its link and the title of the window it opens.
class NewsBannerMo final : public LTModel<NewsBannerMo> {
public:
    static const LTModelFields& fields();

    QString title;
    QString imageUrl;
    QString url;
    qint64 jumpType = 0;
};
