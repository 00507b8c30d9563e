#pragma once
#include "foundation/LTAttributedString.h"
#include "model/LTBaseMO.h"

// A credit of the wallet: the normal credit or one limited credit. Amounts stay the texts received;
// dates are epoch milliseconds as texts.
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
    // Whether the credit may pay for that product: every product when `contracts` is empty, else the
    // code must be one of its comma-separated entries (whole entries, not a part of one).
    bool coversProduct(const QString& code) const;

    // Rounded up to two decimals and padded ("" gives "0.00", "0.001" gives "0.01").
    QString amount_fmt() const;
    QString waitReceiveAmount_fmt() const;
    QString normalAmount_fmt() const;
    // The quick tab's two lines: the normal amount in dollars ("-$" before a negative one) in the
    // caller's font, then "LSK_3_248" in the 12-point interface font.
    LTAttributedString normalAmount_abs() const;
    // "LSK_3_26" with the amount that expires next and its moment, or empty when nothing expires.
    QString expiredTimeStr() const;
    // The expiry notice of the wallet list: the first "$" and the expiring amount in red, centred.
    LTAttributedString timeAbs_wallet() const;
    // "LSK_3_27" with the validity period of a credit that is not usable yet; empty for amount "0".
    QString timeStr() const;
    // The chooser row height: 66, or taller for an unusable credit with a reason to show.
    double cellH() const;

    // Two decimals rounded up in decimal arithmetic; an empty or unreadable text gives "0.00".
    static QString twoDecimalsUp(const QString& amount);
    // Epoch milliseconds as text in the system zone; an empty text stays empty.
    static QString momentText(const QString& epochMs, const QString& pattern);
};
