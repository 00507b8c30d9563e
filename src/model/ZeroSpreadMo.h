#pragma once
#include "model/LTBaseMO.h"

#include <QStringList>

// The account's zero-spread offer and the rule that turns a quote key into its spread-specific key.
class ZeroSpreadMo final : public LTModel<ZeroSpreadMo> {
public:
    static const LTModelFields& fields();

    bool tradeSpreadStatus = false;
    qint64 type = 0;               // 0: keys are not rewritten
    QStringList codes;
    QString specialCodes;          // comma-separated special stream codes
    QString excludeCodes;          // comma-separated quote keys that keep their plain form

    bool needSpreadCodes() const { return type != 0; }
    // The key to subscribe in place of "QORVEX|EURUSD".
    QString newOnlyKey(const QString& key) const;
};
