/*
 * Lists the fields of the received and used voucher records and turns their times and status codes
 * into display text. Both records format times through the same moment helper, so a change to its
 * pattern shows in both histories.
 */
#include "model/WalletHisMo.h"

#include "foundation/WQLanguage.h"

#include <QDateTime>

namespace {
QString moment(double ms)
{
    // Written as a negated comparison so that NaN also ends here, before the cast to an integer
    // below, which is undefined for NaN.
    if (!(ms > 0)) return QString();
    // The part below a second is cut off: 1999 ms becomes second 1.
    return QDateTime::fromSecsSinceEpoch(qint64(ms / 1000)).toString(QStringLiteral("dd/MM HH:mm:ss"));
}
} // namespace

const LTModelFields& WalletReviceHisMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(WalletReviceHisMo, beginTime),       LT_FIELD(WalletReviceHisMo, endTime),
        LT_FIELD(WalletReviceHisMo, availableAmount), LT_FIELD(WalletReviceHisMo, amount),
        LT_FIELD(WalletReviceHisMo, expireAmount),    LT_FIELD(WalletReviceHisMo, type),
        LT_FIELD(WalletReviceHisMo, status),
    };
    return table;
}

QString WalletReviceHisMo::beginTime_Ftm() const { return moment(beginTime); }

QString WalletReviceHisMo::status_Ftm() const
{
    switch (status) {
    // Only status 1 puts an amount into its text; the other known codes use fixed texts, and a
    // code outside 1 to 4 gives an empty string.
    case 1: return WQLanguage::localizedStr(QStringLiteral("LSK_14_30"), {QStringLiteral("$") + availableAmount});
    case 2: return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_39"));
    case 3: return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_40"));
    case 4: return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_14_59"));
    default: return QString();
    }
}

const LTModelFields& WalletUsedHisMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(WalletUsedHisMo, contactCode), LT_FIELD(WalletUsedHisMo, productPrice),
        LT_FIELD(WalletUsedHisMo, usedAmount),  LT_FIELD(WalletUsedHisMo, useTime),
        LT_FIELD(WalletUsedHisMo, pl),          LT_FIELD(WalletUsedHisMo, buyType),
    };
    return table;
}

QString WalletUsedHisMo::useTime_Ftm() const { return moment(useTime); }
