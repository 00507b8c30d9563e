/*
 * Maps the account record's fields, formats its profit and used margin, and takes in the
 * zero-spread record. Both setZeroSpread() overloads end in the one taking a pointer, which also
 * hands a non-null record to LTPublicData, so filling an account through the field table can
 * change shared data too.
 */
#include "model/HoldAccountMO.h"

#include "model/LTDecimalText.h"
#include "model/LTPublicData.h"
#include "model/ZeroSpreadMo.h"
#include "platform/DisplaySettings.h"

const LTModelFields& HoldAccountMO::fields()
{
    using SetZeroSpread = void (HoldAccountMO::*)(const QVariant&);
    // setZeroSpread is overloaded, so the cast names the QVariant form as the setter for the
    // table.
    static const LTModelFields table{
        LT_FIELD(HoldAccountMO, freeMargin),  LT_FIELD(HoldAccountMO, equity),
        LT_FIELD(HoldAccountMO, holdFlAmount), LT_FIELD(HoldAccountMO, profileStatus),
        LT_FIELD(HoldAccountMO, voucherNum),  LT_FIELD(HoldAccountMO, plAmount),
        LT_FIELD(HoldAccountMO, plFeeAmount), LT_FIELD(HoldAccountMO, useMargin),
        LT_FIELD(HoldAccountMO, marginRatio), LT_FIELD(HoldAccountMO, marginRatioWarn),
        LT_FIELD(HoldAccountMO, holdList),
        LTFieldMaker::accessor<&HoldAccountMO::zeroSpread,
                               static_cast<SetZeroSpread>(&HoldAccountMO::setZeroSpread)>("zeroSpread"),
        LT_FIELD(HoldAccountMO, showPrice),
    };
    return table;
}

void HoldAccountMO::setZeroSpread(std::shared_ptr<ZeroSpreadMo> mo)
{
    m_zeroSpread = std::move(mo);
    // Null clears this account's record but leaves the shared one as it was.
    if (m_zeroSpread) LTPublicData::sharedData().setZeroSpread(m_zeroSpread);
}

void HoldAccountMO::setZeroSpread(const QVariant& dictOrNothing)
{
    const int t = dictOrNothing.typeId();
    const bool isDict = t == QMetaType::QVariantMap || t == QMetaType::QVariantHash;
    // A value that is neither a map nor a hash, such as a text, clears the record.
    setZeroSpread(isDict ? ZeroSpreadMo::objWithDict(dictOrNothing) : nullptr);
}

QString HoldAccountMO::plAmount_Str() const
{
    const QString& amount = DisplaySettings::isNetValue() ? plFeeAmount : plAmount;
    // The profit is rounded to the nearest cent, unlike the margin below, which is cut: a used
    // margin of "10.999" gives 10.99.
    return LTDecimalText::twoPlaces(LTDecimalText::valueWithoutGrouping(amount), Decimal::RoundingMode::Plain);
}

QString HoldAccountMO::useMargin_ftm() const
{
    return LTDecimalText::twoPlaces(LTDecimalText::valueWithoutGrouping(useMargin), Decimal::RoundingMode::Down);
}
