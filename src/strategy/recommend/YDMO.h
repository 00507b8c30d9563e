#pragma once
#include "model/LTBaseMO.h"

// One market movement: when, which product, how much and what kind.
class YDMO final : public LTModel<YDMO> {
public:
    static const LTModelFields& fields();

    QString productName;
    QString productCode;
    QString changeTime;   // seconds since 1970, or milliseconds when above 10,000,000,000
    QString changeValue;  // a "-" anywhere marks a fall
    QString changeName;
    QString direction;

    QString changeTime_fmt() const;
};
