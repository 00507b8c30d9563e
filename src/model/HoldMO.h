#pragma once
#include "foundation/Decimal.h"
#include "model/LTBaseMO.h"
#include "model/ProductCodeMO.h"

#include <optional>

class QuotationMO;

// One open position. Prices, lots and money are texts as received; each quote of the product
// recomputes the prices, the profit in pips and in money (gross and net) and the stop prices.
// The same record serves the quick tab's fixed-amount trades (amount, buyType, contract, isTest).
//
// A live pass over many positions reads and writes a few fields of each: they come first, the
// account's fold's among them, with the pass's own numbers after them, so that a pass touches the
// first lines of each record (some sixteen of its thirty-six); the other fields follow.
class HoldMO final : public LTModel<HoldMO> {
public:
    static const LTModelFields& fields();

    // What a quote's pass reads and writes.
    QString code;
    QString type;                // "1": sell
    QString buy;
    QString sell;
    QString margin;              // change amount of the product (not the margin used)
    QString mp;
    QString currentPrice;        // the closing price now: ask for sells, bid for buys
    QString createPrice;
    QString yk;                  // money per pip for one lot
    QString orderNumber;         // lots
    QString stopProfitPoint;     // pips from the open price; empty: not set
    QString stopLossPoint;
    QString stopProfitPrice;
    QString stopLossPrice;
    QString changePoint;         // "+12.3" (recomputed)
    double calculatePoint = 0;
    double pointStep = 0;
    qint64 slType = 0;           // 1 from the open price, 2 and 3 from a given current price
    // What the pass and then the account's fold read (with the numbers of the profit texts below).
    QString orderId;
    QString realTimeProfitLoss;  // gross, two decimals (recomputed)
    QString plFeeAmount;         // net: gross − fee + deferred (recomputed)
    QString fee;
    QString deferred;            // accumulated overnight charge, signed
    QString buyMoney;            // margin used
    bool isJuan = false;         // paid with a voucher

private:
    // The record the account's last fold took after this one (an address only, never read through).
    mutable quintptr m_nextInPass = 0;
    // The pass's own state (m_written, m_live, m_liveTexts) moves by copying: a record moved from
    // keeps the texts its numbers and tokens stand for, whatever the move left in its fields (a
    // moved QString is null or holds the other record's characters).
    //
    // The texts a quote's recomputation wrote into realTimeProfitLoss and plFeeAmount, and their
    // numbers.
    enum Which { kGross, kNet, kWrittenCount };
    struct Written {
        Written() = default;
        Written(const Written&) = default;
        Written& operator=(const Written&) = default;
        QString text[kWrittenCount];
        Decimal value[kWrittenCount];
    };
    Written m_written;

    // What a quote's pass works from, read once per change of the position's fixed inputs: each
    // input text by its characters' address and length (the text itself is kept in m_liveTexts,
    // so no other text takes that address meanwhile), the numbers read from them, the pip value of
    // the whole position with the stamp of the product lookup it came from, and the stop prices'
    // kept texts by address and length.
    struct Live {
        Live() = default;
        Live(const Live&) = default;
        Live& operator=(const Live&) = default;
        enum Text { kType, kCreatePrice, kYk, kLots, kFee, kDeferred, kStopProfit, kStopLoss, kTextCount };
        quint64 tokens[kTextCount] = {};
        double calculatePoint = 0, pointStep = 0;
        qint64 slType = 0;
        Decimal open, fee, deferred;
        Decimal pipFactor;          // 1/pip size when exact (pips = move × it), else the pip size (move ÷ it)
        Decimal take;               // the pip value of the position (money per pip)
        quint64 takeStamp = 0;      // the product lookup's stamp the pip value was worked out at
        quint64 stopTokens[2] = {}; // the kept stop price texts (take profit, stop loss)
        int stopDecimals = 0;       // the bid's decimals the kept stop prices were written with
        bool known = false, selling = false, pipExact = false, takeKnown = false, takeSell = false,
             stopsKnown = false;
    };
    Live m_live;

public:
    qint64 exchangeId = 0;
    QString exchangeName;
    QString productName;
    QString createTime;          // epoch milliseconds
    QString realTimePrice;
    QString typeName;
    QString stopProfit;
    QString stopLoss;
    QString unitPrice;
    QString unit;
    QString weight;
    QString minStopLoss;
    double minStopLossRate = 0;
    QString minStopProfit;
    double minStopProfitRate = 0;
    double maxStopLoss = 0;
    double maxStopLossRate = 0;
    double maxStopProfit = 0;
    double maxStopProfitRate = 0;
    QString couponMoney;
    QString excode;
    bool isDeferred = false;
    QString dayDeferred;
    QString days;
    QString productId;
    QString isClosed;            // "2": market closed
    double minMovePoint = 0;
    QString regVoucher;          // "1" registration voucher, "0" credit
    qint64 isRegisterGive = 0;
    qint64 regVoucherCloseTime = 0;
    QString regVoucherLiveMin;
    qint64 isEntrust = 0;
    QString orderNum;
    QString ykUnit;
    qint64 isVip = 0;
    QString regFreebie;
    bool aboutClose = false;
    QString amount;
    qint64 buyType = 0;          // quick tab: 1 down, 2 up
    QString contractName;
    QString ID;
    qint64 isTest = 0;
    QString stopLossAmount;
    QString stopProfitAmount;
    bool isSelf = false;
    qint64 copyId = 0;
    bool copyIsClose = false;
    bool showInWindow = false;
    bool isReq = false;
    QString lever;
    QString contract;

    bool isSell() const { return type == u"1"; }
    bool isCouponClose() const { return orderId == u"0"; }
    bool isFollow() const { return copyId > 0; }

    QString onlykey() const { return excode + u'|' + code; }
    QString onlykey_Q() const { return excode + u'|' + contract; }
    QString oid_fmt() const { return QStringLiteral("Hold_") + orderId; }
    QString oid_fmt_cz() const { return QStringLiteral("Hold_cz_") + ID; }
    QString oid_fmt_zy() const { return QStringLiteral("Hold_zy_") + ID; }
    QString oid_fmt_zs() const { return QStringLiteral("Hold_zs_") + ID; }
    QString price_fmt() const { return isSell() ? sell : buy; }
    QString showPrice() const;
    bool isClosed_fmt() const { return isClosed == u"2"; }
    bool isRegHold() const { return isRegisterGive == 1; }
    bool useJuan() const { return isJuan && regVoucher == u"1"; }
    bool isCredit() const { return isJuan && regVoucher == u"0"; }
    bool showTimerClock() const { return useJuan() && regVoucherCloseTime > 0; }
    bool accountDemo() const { return isTest != 0; }
    bool isBuy_fmt_Q() const { return buyType == 2; }
    bool isHoldVip() const { return (isVip == 1 || isVip == 2) && !isJuan; }
    QString vipImgName() const { return isVip == 2 ? QStringLiteral("expCard") : QStringLiteral("ic_mine_vip"); }
    QString copyIconStr() const;
    QString copyIconTip() const;
    QString createTime_fmt() const;
    QString deferred_ftm() const;
    QString buyMoney_ftm() const;
    // Net or gross profit, as the user chose to see it.
    Decimal profitLossValue() const;
    // "+$12.30", "-$4.00", "$0.00"; a voucher position never shows a loss.
    QString profitLossStr() const;
    // One pip in price units.
    Decimal onePriceStep() const;
    // Money value of one pip for the whole position, converted into the account currency.
    Decimal oneTakeStep() const;
    qint64 slTypeUIIdx() const;
    static qint64 slTypeWithIdx(qint64 idx);

    // Applies a quote of the position's product; a quote of another product changes nothing.
    void reloadHoldMoWithMo(const QuotationMO& quote);
    // The numbers in realTimeProfitLoss and plFeeAmount as LTDecimalText::valueWithoutGrouping
    // reads them; the value a quote's recomputation wrote stands while the text is still that one.
    Decimal realTimeProfitLossValue() const;
    Decimal plFeeAmountValue() const;
    // Asks the processor for what the account's fold reads of this record (its order id, its
    // profit, margin and overnight texts and their numbers). A hint only; nothing changes.
    void prefetchFigures() const
    {
        const char* first = reinterpret_cast<const char*>(&orderId);
        const char* last = reinterpret_cast<const char*>(&m_written + 1);
        for (const char* p = first; p < last; p += 64) __builtin_prefetch(p);
        __builtin_prefetch(last - 1);
    }
    // The record a live pass over several positions is likely to recompute after this one, as
    // the account's fold of that pass met them: this record's next pass asks for that record's
    // lines while it works on its own. An address only, never read through.
    void setNextInPass(const HoldMO* next) const { m_nextInPass = reinterpret_cast<quintptr>(next); }
    // Pips of the stop price `curPrice` from the reference `price`, positive on its proper side;
    // "" when the stop is empty or no pip size is known.
    QString stopPipWithPrice_isLoss(const QString& price, const QString& curPrice, bool isLoss) const;
    // Profit in pips from the open price to the current price; "" when the current price is empty.
    QString stopPipWithPrice_isBuy(const QString& price, const QString& curPrice, bool isBuy) const;
    // The stop price `pip` pips from its base; "" for an unknown stop type or a base that is no number.
    QString stopPriceWithStopType(qint64 stopType, const QString& curPrice, const QString& pip, bool isLoss) const;
    // Money at the stop: oneTakeStep × pips, rounded down to two decimals.
    QString stopTakeMoneyWithStopType(qint64 stopType, const QString& pip, bool isLoss) const;

    // Whether the price has covered more than 80% of the way from the open price to the stop it
    // is heading for.
    bool willClose(const QString& price) const { return willClose(price, *this); }
    static bool willClose(const QString& price, const HoldMO& mo);

    // The positions grouped by code, groups in order of first appearance.
    static QList<List> configHoldList(const List& list);

private:
    // A price move in pips: the move times the inverse of the pip size, kept while the pip size
    // stays the same; nothing when the pip size is 0.
    std::optional<Decimal> pipsOfMove(const Decimal& move) const;
    // Pips of the stop price `curPrice` from `price`, positive on its proper side.
    std::optional<Decimal> stopPips(const QString& price, const QString& curPrice, bool isLoss) const;
    void refreshPipStep() const;

    // Reads the fixed inputs again where their texts or numbers changed since the last pass.
    void refreshLive();
    // The pip value of the whole position for the product `source` describes.
    const Decimal& liveTake(const ProductCodeMO::PipTakeSource& source, bool selling);
    // The stop prices as the pass writes them, for a bid of `decimals` decimals.
    void refreshLiveStops(int decimals);
    // Asks the processor for the lines a pass reads and writes of the record at `address`.
    void prefetchPass(const char* address) const;
    Decimal writtenValue(Which which, const QString& now) const;

    // The texts the live tokens stand for, kept so that no other text takes their addresses, and
    // what only a change of them needs again.
    struct LiveTexts {
        LiveTexts() = default;
        LiveTexts(const LiveTexts&) = default;
        LiveTexts& operator=(const LiveTexts&) = default;
        QString texts[Live::kTextCount];
        QString stops[2];
        Decimal yk, lots;
    };
    LiveTexts m_liveTexts;
    mutable double m_stepCalculatePoint = 0;
    mutable double m_stepPointStep = 0;
    mutable bool m_stepKnown = false;
    mutable Decimal m_step;
    // 1/step when it is exact (a pip of a power of ten), so a move becomes pips by one product.
    mutable std::optional<Decimal> m_exactInverse;
};
