#pragma once
#include "model/LTBaseMO.h"

// The wallet balances: credits and vouchers of every group, as the wallet screens read them.
// The credit and voucher groups keep the server's dictionaries; the wallet screens build their rows.
class WalletMo final : public LTModel<WalletMo> {
public:
    static const LTModelFields& fields();

    QVariantMap normalCredit;
    QVariantList regVouchers;
    QVariantList limitCredits;
    QVariantList activityCredits;
    QVariantList moreCredits;
    QString useCreditLink;  // rules page of credits
    QVariantMap regVoucher;
    bool isNewbie = false;
    bool isCheck = false;
};
