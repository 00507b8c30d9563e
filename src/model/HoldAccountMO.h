/*
 * Declares an account record that holds its amounts as texts, along with a shared zero-spread
 * record that is reached through accessors.
 */
#pragma once
#include "model/LTBaseMO.h"

// A forward declaration is enough, as this header only holds and passes shared pointers to the
// type.
class ZeroSpreadMo;

// A reduced account record of the same shape as AccountInfoMO.
class HoldAccountMO final : public LTModel<HoldAccountMO> {
public:
    static const LTModelFields& fields();

    QString freeMargin;
    QString equity;
    QString holdFlAmount;
    QString profileStatus;
    QString voucherNum;
    QString plAmount;
    QString plFeeAmount;
    QString useMargin;
    QString marginRatio;
    QString marginRatioWarn;
    QVariantList holdList;
    QString showPrice;

    const std::shared_ptr<ZeroSpreadMo>& zeroSpread() const { return m_zeroSpread; }
    void setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo);
    void setZeroSpread(const QVariant& dictOrNothing);

    QString plAmount_Str() const;
    QString useMargin_ftm() const;

private:
    // Null until a record is set. Assigning it directly would bypass the hand-over to the shared
    // data.
    std::shared_ptr<ZeroSpreadMo> m_zeroSpread;
};
