/*
 * Pairs a list of YDMO entries with two integers that start at zero.
 */
#pragma once
#include "model/LTBaseMO.h"
#include "strategy/recommend/YDMO.h"

// A page of market movements.
class YDListMO final : public LTModel<YDListMO> {
public:
    static const LTModelFields& fields();

    qint64 isOptional = 0;
    qint64 updateType = 0;
    YDMO::List marketChanges;
};
