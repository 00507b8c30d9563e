#pragma once
#include "model/LTBaseMO.h"

#include <QColor>

// A closed position of the records panel's position history (also a closed quick-tab order):
// the server's record with the profit, swap, fee and margin texts the rows show.
class HoldHisMO final : public LTModel<HoldHisMO> {
public:
    static const LTModelFields& fields();

    QString excode;
    QString code;
    QString orderId;
    QString productId;
    qint64 exchangeId = 0;
    QString productName;
    QString createPrice;
    QString createTime;      // milliseconds since 1970
    double closeTime = 0;    // milliseconds since 1970
    QString closePrice;
    QString fee;
    QString amount;
    QString type;            // "1": sell
    QString orderNumber;
    QString stopProfit;
    QString stopLoss;
    QString isJuan;
    QString closeType;
    QString openType;
    QString plFeeAmount;     // net
    QString profitLoss;      // gross
    qint64 isProfit = 0;     // 1 profit, 2 and above loss
    QString unit;
    QString weight;
    QString productPrice;    // old-mode lot type
    QString deferred;
    QString days;
    QString stopLossPoint;
    QString stopProfitPoint;
    QString onePoint;
    QString regVoucher;
    qint64 isEntrust = 0;
    qint64 buyMethod = 0;
    QString orderNum;
    QString typeName;
    qint64 buyType = 0;
    bool compensateStatus = false;
    QString compensateAmount;   // what a compensated quick order was paid back
    QString contract;
    QString contractName;
    QString icon;
    QString ID;              // JSON "id"
    qint64 isTest = 0;
    bool isSelf = false;
    qint64 copyId = 0;
    bool copyIsClose = false;
    QString lever;
    QString stopProfitPrice; // quick orders: the prices they were closed at
    QString stopLossPrice;
    QString realProfitLoss;

    bool isSell() const { return type == u"1"; }
    bool isFollow() const { return copyId > 0; }
    bool useJuan() const { return isJuan.toInt() == 1; }
    bool accountDemo() const { return isTest != 0; }
    // The row's profit: net or gross by the setting, "+$"/"-$"/"$", no loss shown for a voucher position.
    QString profitLossStr() const;
    // The gross profit in the same form, without the voucher rule.
    QString profitLoss_fmt() const;
    QColor profitCor() const;
    QString fee_ftm() const;
    QString amount_ftm() const;
    QString deferred_ftm() const;
    QString closeType_fmt() const;
    QString copyIconStr() const;
    QString copyIconTip() const;
};
