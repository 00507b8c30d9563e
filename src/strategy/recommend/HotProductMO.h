#pragma once
#include "model/LTBaseMO.h"

// One product of a hot category, with the prices the server sent with the list.
class HotProductMO final : public LTModel<HotProductMO> {
public:
    static const LTModelFields& fields();

    QString contract;
    QString buy;
    QString excode;
    QString sell;
    qint64 typeId = 0;
    QString startTime;
    QString endTime;
    QString name;
    qint64 isClosed = 0;
    QString mp;
    QString margin;
    qint64 isOptional = 0;
    QString holdCount;

    // The change is positive ("+" in front, rising colour); empty and non-numbers count as 0.
    bool rising() const;
};
