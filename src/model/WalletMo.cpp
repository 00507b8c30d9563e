/*
 * Lists the fields of the wallet's models and keeps the normal credit together with a list made
 * from it. The credit enters through setNormalCredit, which marks it and drops the old list;
 * normalCredits then builds the list when it is next asked for. The other credit groups are plain
 * fields with no such link.
 */
#include "model/WalletMo.h"

#include "foundation/WQLanguage.h"
#include "model/LTDecimalText.h"

const LTModelFields& ActivityCreditsMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(ActivityCreditsMo, title),      LT_FIELD(ActivityCreditsMo, remark),
        LT_FIELD(ActivityCreditsMo, amount),     LT_FIELD(ActivityCreditsMo, expireDate),
        LT_FIELD(ActivityCreditsMo, link),       LT_FIELD(ActivityCreditsMo, rechargeVoucherId),
        LT_FIELD(ActivityCreditsMo, currency),   LT_FIELD(ActivityCreditsMo, isCheck),
    };
    return table;
}

QString ActivityCreditsMo::timeStr() const
{
    // Only the start of the language code is tested, so each code beginning with "zh" gets the
    // month first. 5 March at 14:30 reads "03-05 14:30" there and "05/03 14:30" elsewhere.
    const QString pattern = WQLanguage::curLanguage().startsWith(QLatin1String("zh")) ? QStringLiteral("MM-dd HH:mm")
                                                                                       : QStringLiteral("dd/MM HH:mm");
    return WQLanguage::localizedStr(QStringLiteral("LSK_7_7"), {CreditMo::momentText(expireDate, pattern)});
}

const LTModelFields& MoreCreditsMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(MoreCreditsMo, activityName),    LT_FIELD(MoreCreditsMo, link),
        LT_FIELD(MoreCreditsMo, backgroundImage), LT_FIELD(MoreCreditsMo, backgroundColor),
    };
    return table;
}

const LTModelFields& WalletMo::fields()
{
    // This entry names a getter and a setter because the member is private and storing it has side
    // effects; the entries below name their members directly.
    static const LTModelFields table{
        LT_ACCESSOR(WalletMo, normalCredit, setNormalCredit),
        LT_FIELD(WalletMo, regVouchers),
        LT_FIELD(WalletMo, limitCredits),
        LT_FIELD(WalletMo, activityCredits),
        LT_FIELD(WalletMo, moreCredits),
        LT_FIELD(WalletMo, useCreditLink),
        LT_FIELD(WalletMo, regVoucher),
        LT_FIELD(WalletMo, isNewbie),
        LT_FIELD(WalletMo, isCheck),
    };
    return table;
}

void WalletMo::setNormalCredit(CreditMo::Ptr credit)
{
    m_normalCredit = std::move(credit);
    // The mark is set on the shared credit object itself, so other holders of the same pointer see
    // it too. A null credit is accepted and leaves the wallet without a normal one.
    if (m_normalCredit) m_normalCredit->isNormal = true;
    // Without this, normalCredits would go on returning the previous credit, since it does not
    // rebuild a list that is already filled.
    m_normalCredits.clear();
}

CreditMo::List WalletMo::normalCredits() const
{
    // The list is a cache, mutable so that this const method can fill it. Once filled, it stays
    // until the setter runs, even if the credit's normalAmount changes. While the amount is not
    // above 0 the list stays empty, so the amount is parsed again at each call.
    if (m_normalCredits.isEmpty() && m_normalCredit) {
        const Decimal usable = LTDecimalText::value(m_normalCredit->normalAmount);
        if (!usable.isZero() && !usable.isNegative()) m_normalCredits.append(m_normalCredit);
    }
    return m_normalCredits;
}

const LTModelFields& WalletAmountInfoMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(WalletAmountInfoMo, active), LT_FIELD(WalletAmountInfoMo, used), LT_FIELD(WalletAmountInfoMo, expire),
    };
    return table;
}
