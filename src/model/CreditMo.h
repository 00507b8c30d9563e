#pragma once
#include "model/LTBaseMO.h"

// A credit of the wallet: the normal credit or one limited credit. Amounts stay the texts received.
class CreditMo final : public LTModel<CreditMo> {
public:
    static const LTModelFields& fields();

    QString voucherId;
    QString amount;
    QString normalAmount;        // normal credit: what orders can use
    QString waitReceiveAmount;
    QString recentExpireAmount;
    QString recentExpire;
    QString expireDate;
    QString beginDate;
    qint64 inUseTime = 0;        // non-zero inside the validity period
    QString contracts;           // product codes joined by ","; empty: every product
    QString title;
    QString remark;
    // Set by the client.
    bool isNormal = false;
    bool canUse = true;
    bool isCheck = false;

    // The amount a credit pays with: the normal credit's usable amount, else its amount.
    const QString& payAmount() const { return isNormal ? normalAmount : amount; }
};
