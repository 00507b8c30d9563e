#pragma once
#include "model/LTBaseMO.h"

// A rebate line of one lot type, as the server sends it: the lot type's price, the rebate the order
// carries and the ready-made badge text (empty: no badge).
class RebateMo final : public LTModel<RebateMo> {
public:
    static const LTModelFields& fields();

    QString code;
    QString price;
    QString rebate;
    QString text;
};
