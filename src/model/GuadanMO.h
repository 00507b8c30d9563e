#pragma once
#include "model/LTBaseMO.h"

class QuotationMO;

// One pending (limit) order: keeps the latest prices of its product and the margin it would tie up.
class GuadanMO final : public LTModel<GuadanMO> {
public:
    static const LTModelFields& fields();

    QString orderId;
    QString productId;
    QString productName;
    QString buyMoney;        // margin the order ties up (recomputed)
    QString unitPrice;
    QString fee;
    QString type;            // "1": sell
    QString orderNumber;     // lots
    QString excode;
    QString code;
    QString unit;
    QString weight;
    QString entrustPrice;    // the limit price
    QString stopLoss;
    QString stopProfit;
    int stopProfitPoint = 0;
    int stopLossPoint = 0;
    int minStopLoss = 0;
    int minStopLossRate = 0;
    int minStopProfit = 0;
    int minStopProfitRate = 0;
    int maxStopLoss = 0;
    int maxStopLossRate = 0;
    int maxStopProfit = 0;
    int maxStopProfitRate = 0;
    QString deferred;
    int isJuan = 0;
    int offset = 0;
    QString entrustTime;     // epoch seconds or milliseconds
    QString expireTime;
    int combineId = 0;
    int isBuyinsurance = 0;
    int insuranceType = 0;
    QString realTimePrice;
    QString margin;          // change amount of the product (copied from quotes)
    QString mp;
    QString gdResult;
    QString buy;
    QString sell;
    QString orderNum;
    QString typeName;
    QString ykUnit;
    qint64 orderType = 0;
    qint64 copyId = 0;
    bool isSelf = false;
    QString undoReson;
    bool showInWindow = false;
    QString lever;

    bool isSell() const { return type == u"1"; }
    QString onlykey() const { return excode + u'|' + code; }
    QString onlyKey() const { return QStringLiteral("QORVEX|") + code; }
    QString showPrice() const;
    // A pending order has no computed stop prices.
    QString stopLossPrice() const { return QString(QLatin1String("")); }
    QString stopProfitPrice() const { return QString(QLatin1String("")); }
    QString buyMoney_ftm() const;
    QString entrustTime_ftm() const;
    QString expireTime_ftm() const;

    // Fetches the trading parameters of the order's product into the hub's cache when it lacks them;
    // one such request of any pending order runs at a time, a call meanwhile does nothing.
    void reqProductInfoMO() const;

    // Applies a quote of the order's product and recomputes the margin at the limit price.
    void reloadGuadanMoWithMo(const QuotationMO& quote);

    static QList<List> sortByProductName(const List& list);
    static List sortByProductName1D(const List& list);
};
