#pragma once
#include "model/LTBaseMO.h"

class LTAttributedString;

// One order that a master trader published for copying, with the texts every copy screen shows.
// Amounts stay the texts received; the display operations compute on each read from the fields,
// the logged-in user, the product tables and the interface language.
class CopyMo final : public LTModel<CopyMo> {
public:
    static const LTModelFields& fields();

    QString fee;
    QString reason;
    qint64 isCopy = 0;          // 1: the current user has copied it
    QString avatarPic;
    QString sell;
    QString buy;
    QString code;
    QString aCopyCount;         // JSON "copyCount"
    QString createTime;         // epoch milliseconds (seconds accepted)
    QString currentPrice;
    QString margin;
    QString nickName;
    QString number;
    QString orderId;
    QString point;
    QString price;
    QString productId;
    QString productName;
    QString realTimeProfitLoss; // gross profit in dollars
    QString unitPrice;
    QString unit;
    QString weight;
    QString uuid;               // the publishing master trader's user id
    double weekProfit = 0;      // percent
    qint64 totalResults = 0;
    qint64 feeBackRate = 0;
    qint64 levelNum = 0;
    qint64 vipType = 0;
    qint64 copyEntrustId = 0;
    qint64 isFollow = 0;
    QString tradeWeek;
    QString deferredFee;
    QString orderProfitNoFee;   // net profit in dollars
    QString orderNetProfit;     // net profit rate in percent
    bool isTrans = false;
    QString dealCount;
    QString createReason;
    QString cancelReason;
    QString historyTime;
    qint64 status = 0;          // 3: cancelled
    QString closePrice;
    QString closeTime;
    QString createPrice;
    QString dayDeferred;
    QString days;
    QString stopProfit;
    QString stopLoss;
    QString lever;
    QString orderNumber;
    QString orderProfitRate;

    // Direction: 1 is sell, any other value buy; setting it also sets buyDown.
    qint64 buyType() const { return m_buyType; }
    void setBuyType(qint64 type);
    bool buyDown() const { return m_buyDown; }
    bool isSell() const { return m_buyType == 1; }
    bool isSellType() const { return isSell(); }

    QString createTime_fmt() const;
    QString createTime_fmt1() const;
    QString date_fmt() const;
    QString nickName_fmt() const;
    QString weekProfit_Fmt() const;
    QString fee_Fmt() const;
    QString deferred_ftm() const;
    QString buyTypeStr() const;
    QString profit_Fmt() const;
    QString profitNet_Fmt() const;
    QString profitAndRate_Fmt() const;
    QString netProfitAndRate_Fmt() const;
    bool isClosed() const;
    bool isSelfPub() const;
    bool canCopy() const;
    double contentHeight() const;
    double transHeight() const;
    LTAttributedString reasonAbs() const;
    QString levelsImgStr() const;
    bool showVipIcon() const { return vipType > 0; }
    QString status_String() const;
    QString option_String() const;
    QString historyReason() const;

    // The profit text the card and the detail window show for the profit display setting.
    QString shownProfitAndRate() const;
    // After a successful copy: marks the order copied and counts the user once.
    void markCopied();

private:
    qint64 m_buyType = 0;
    bool m_buyDown = false;
};
