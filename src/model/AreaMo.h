#pragma once
#include "model/LTBaseMO.h"

// One entry of the telephone country-code list.
class AreaMo final : public LTModel<AreaMo> {
public:
    static const LTModelFields& fields();

    QString areaCode;
    QString countryId;
    QString countryName;
    QString telCode;  // without "+"
};
