#pragma once
#include "model/LTBaseMO.h"

// One master trader found by the master-trader search.
class CowUserSearchMo final : public LTModel<CowUserSearchMo> {
public:
    static const LTModelFields& fields();

    QString nick;       // the master trader's nickname
    QString cowUserId;  // the master trader's user id
};
