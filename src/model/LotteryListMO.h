#pragma once
#include "model/LTBaseMO.h"

class RDNCellMO;

// One draw period of a task reward.
class LotteryMO final : public LTModel<LotteryMO> {
public:
    static const LTModelFields& fields();

    QString periodImage;
    QString name;
    QString drawTime;  // seconds or milliseconds since 1970
    QString periodId;

    std::shared_ptr<RDNCellMO> toRDNCellMO() const;
};

// The result of claiming a task reward: 0 a tip, 1 the questionnaire first, 2 dream numbers, 3 a
// deposit-limit notice.
class LotteryListMO final : public LTModel<LotteryListMO> {
public:
    static const LTModelFields& fields();

    qint64 type = 0;
    QString totalNumber;
    QString message;
    QString limitAmount;
    QStringList numberList;
    QList<std::shared_ptr<LotteryMO>> lotteryTicketList;

    bool numLimit_fmt() const;
};
