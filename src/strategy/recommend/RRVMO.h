#pragma once
#include "model/LTBaseMO.h"

// One entry of an AI list, with the prices and values as the server sent them.
class RRVMO final : public LTModel<RRVMO> {
public:
    static const LTModelFields& fields();

    QString contract;
    QString name;
    QString sell;
    QString buy;
    QString mp;
    QString tradingVolume;
    QString upsDownsDay;  // signed days in a row: up above 0, down otherwise
    QString excode;
    QString typeId;
    QString holdCount;
    qint64 isOptional = 0;

    bool rising() const;
    qint64 days() const { return upsDownsDay.trimmed().toLongLong(); }
};
