#pragma once
#include "model/LTBaseMO.h"

#include <QStringList>

class QuotationSimpleMO;

// One product's live quote and its identity in every list, chart, subscription and cache.
// Prices are kept as the texts received.
class QuotationMO final : public LTModel<QuotationMO> {
public:
    // Spelled out so that making a record runs the members' own initialisers only, without first
    // zeroing the whole object (every scalar member below has its initialiser).
    QuotationMO() {}

    static const LTModelFields& fields();

    QString ID;
    QString excode;        // quote source; feed lines carry "QORVEX"
    QString code;
    QString name;
    QString webName;
    QString buy;           // ask
    QString sell;          // bid
    QString last_close;
    QString margin;        // change against the previous close, as an amount
    QString mp;            // change in per cent
    qint8 tradeFlag = 0;   // 1: can be traded now
    double startTime = 0;  // epoch milliseconds
    double endTime = 0;
    qint64 tradeLimitStatus = 0;  // 1: close-only
    qint64 subType = 0;
    QString open;
    QString low;
    QString high;
    QString lastclose;
    QString updatetime;    // epoch milliseconds
    QString time;
    QString isClosed;      // "2": market closed
    QString origBuy;
    qint64 multiply = 0;
    QStringList lastPrices;
    qint64 holdNum_fmt = 0;  // open positions, copied in by the rows that show the product

    // A record from a feed dictionary: only the quote keys are read, each as text.
    static Ptr objWithSockeDict(const QVariantMap& dict);
    // Also tells the hub which listed products are close-only.
    static List objsWithList(const QVariantList& list);
    static List objsWithList(const QVariant& list) { return objsWithList(LTModelValue::listValue(list)); }
    // As objsWithList, the products whose market is closed now last, each group in input order.
    static List objsWithList_xsSort(const QVariantList& list);

    // "excode|code", the key subscriptions and quote consumers compare.
    QString onlyKey() const;
    bool canDeal() const { return tradeFlag == 1; }
    bool isClosed_fmt() const { return isClosed == u"2"; }
    bool closeOnly_fmt() const;
    bool isStock() const;
    QString subStockTypeName() const;
    QString time_fmt() const;
    // "+0.0013(+0.12%)"
    QString change_fmt() const;
    // "1.0851 (+0.0013 +0.12%)"
    QString change_fmt2() const;
    QString priceDesc_fmt() const;
    QString showPrice() const;
    QString startEndTime_fmt() const;
    QString tradingTime_fmt() const;
    // Spread in points: multiply × (buy − sell), one decimal, without trailing zeros.
    QString multiply_fmt() const;

    // Copies the quote values of another record of the same code.
    void configWithMo(const QuotationMO& other);
    std::shared_ptr<QuotationSimpleMO> toSimpleMO() const;
};
