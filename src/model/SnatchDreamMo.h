#pragma once
#include "model/LTBaseMO.h"

class RDNCellMO;

// One draw period of a sign-in or push result.
class SnatchDreamNumMo final : public LTModel<SnatchDreamNumMo> {
public:
    static const LTModelFields& fields();

    QString periodImage;
    QString name;
    QString periodId;
    double drawTime = 0;  // seconds or milliseconds since 1970

    std::shared_ptr<RDNCellMO> toRDNCellMO() const;
};

// Dream numbers received by the make-up sign-in or a type-87 push.
class SnatchDreamMo final : public LTModel<SnatchDreamMo> {
public:
    static const LTModelFields& fields();

    QString newestPeriod;
    bool exchangeStatus = false;
    QString limitAmount;
    QString message;
    QStringList tickerNos;
    QList<std::shared_ptr<SnatchDreamNumMo>> periodModels;

    bool numLimit_fmt() const;
};
