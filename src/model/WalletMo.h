#pragma once
#include "model/CouponListMo.h"
#include "model/CreditMo.h"
#include "model/LTBaseMO.h"

// A deposit credit of the wallet: a bonus offered for a deposit of `amount`.
class ActivityCreditsMo final : public LTModel<ActivityCreditsMo> {
public:
    static const LTModelFields& fields();

    QString title;
    QString remark;
    QString amount;
    QString expireDate;           // epoch ms
    QString link;                 // in-app link or page address of the offer
    QString rechargeVoucherId;
    QString currency;
    bool isCheck = false;

    // "LSK_7_7" with the end of the offer: "MM-dd HH:mm" in Chinese, "dd/MM HH:mm" otherwise.
    QString timeStr() const;
};

// A campaign entry of the wallet through which more credit can be earned.
class MoreCreditsMo final : public LTModel<MoreCreditsMo> {
public:
    static const LTModelFields& fields();

    QString activityName;
    QString link;
    QString backgroundImage;
    QString backgroundColor;      // hex RRGGBB or AARRGGBB, "#" optional
};

// The user's wallet: the normal credit and the four credit groups, in the server's order.
class WalletMo final : public LTModel<WalletMo> {
public:
    static const LTModelFields& fields();

    QList<std::shared_ptr<CouponListMo>> regVouchers;  // registration (new-user) vouchers
    CreditMo::List limitCredits;
    QList<std::shared_ptr<ActivityCreditsMo>> activityCredits;
    QList<std::shared_ptr<MoreCreditsMo>> moreCredits;
    QString useCreditLink;  // rules page of credits
    QVariantMap regVoucher;
    bool isNewbie = false;
    bool isCheck = false;

    const CreditMo::Ptr& normalCredit() const { return m_normalCredit; }
    // Stores the credit and marks it as the normal one.
    void setNormalCredit(CreditMo::Ptr credit);
    // The normal credit alone when its usable amount is above 0, else nothing; never listed twice.
    CreditMo::List normalCredits() const;
    // The voucher id of the normal credit, or empty.
    QString normalVoucherId() const { return m_normalCredit ? m_normalCredit->voucherId : QString(); }

private:
    CreditMo::Ptr m_normalCredit;
    mutable CreditMo::List m_normalCredits;
};

// The totals of the user's credits: still active, used and expired.
class WalletAmountInfoMo final : public LTModel<WalletAmountInfoMo> {
public:
    static const LTModelFields& fields();

    QString active;
    QString used;
    QString expire;
};
