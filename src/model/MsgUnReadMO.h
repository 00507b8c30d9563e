#pragma once
#include "model/LTBaseMO.h"

// Unread message counts, texts of non-negative integers.
class MsgUnReadMO final : public LTModel<MsgUnReadMO> {
public:
    static const LTModelFields& fields();

    QString totalCount;  // the server's total
    QString quotationCount;
    QString tradeCount;
    QString ggCount;
    QString emailCount;
    QString systemCount;
};
