/*
 * Words a voucher's validity period for display and recasts the voucher as a gift-card record.
 * Both time texts go through moment, so they share one pattern and time zone.
 */
#include "model/CouponListMo.h"

#include "model/CouponListBannerMo.h"

#include "foundation/WQLanguage.h"

#include <QDateTime>

namespace {
// The cast drops the fraction, so 1999 ms counts as second 1. The text is in local time, and 0
// gives the start of the epoch, not an empty text.
QString moment(double ms) { return QDateTime::fromSecsSinceEpoch(qint64(ms / 1000)).toString(QStringLiteral("dd/MM HH:mm:ss")); }
} // namespace

const LTModelFields& CouponListMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(CouponListMo, amount),         LT_FIELD(CouponListMo, voucherId),      LT_FIELD(CouponListMo, voucherType),
        LT_FIELD(CouponListMo, status),         LT_FIELD(CouponListMo, link),           LT_FIELD(CouponListMo, isNewIcon),
        LT_FIELD(CouponListMo, remark),         LT_FIELD(CouponListMo, title),          LT_FIELD(CouponListMo, startTime),
        LT_FIELD(CouponListMo, endTime),        LT_FIELD(CouponListMo, type),           LT_FIELD(CouponListMo, rechargeAmount),
        LT_FIELD(CouponListMo, currencySymbol), LT_FIELD(CouponListMo, rechargeSource), LT_FIELD(CouponListMo, packageId),
    };
    return table;
}

QString CouponListMo::expired_ftm() const { return WQLanguage::localizedStr(QStringLiteral("LSK_7_7"), {moment(endTime)}); }

QString CouponListMo::tip_ftm() const
{
    if (status == 3 || status == 5 || status == 6)
        return WQLanguage::localizedStr(QStringLiteral("LSK_3_27"), {moment(startTime), moment(endTime)});
    if (status == 100) return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_7_8"));
    return QString();
}

std::shared_ptr<CouponListBannerMo> CouponListMo::bannerMo() const
{
    // Each call makes a new record, so changing it leaves the voucher alone. Fields not set here
    // keep their defaults; type stays 0 unless the voucher is a deposit gift, and the link is not
    // carried over.
    auto b = std::make_shared<CouponListBannerMo>();
    b->remark = remark;
    b->title = title;
    b->amount = amount;
    b->currencySymbol = QStringLiteral("$");
    if (voucherType == 3) b->type = 2;
    return b;
}
