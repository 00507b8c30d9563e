#pragma once
#include "model/LTBaseMO.h"

#include <QStringList>

class QuotationMO;

// A product of the quick-trading tab (fixed-amount up/down trades on option products).
class ProductMO final : public LTModel<ProductMO> {
public:
    static const LTModelFields& fields();

    QString calculatePoint;
    QString contract;        // product code
    QString defaultAmount;
    QString endTime;
    QString excode;
    QString icon;
    QString isClosed;        // "2": closed
    QString margin;
    QString mp;
    QString maxAmount;
    QString minAmount;
    QString name;
    QString orderCount;
    QString pointStep;
    QString profitRate;      // a winning trade pays stake × rate
    QString sell;
    QString startTime;
    QString stopLossPoint;
    QString stopProfitPoint;
    QStringList amounts;
    QString fullName;
    qint64 holdNum_fmt = 0;

    QString onlykey() const { return excode + u'|' + contract; }
    bool isClosed_fmt() const { return isClosed == u"2"; }
    QString change_fmt() const;
    // "+$85.00" for a stake of 100 at a rate of 0.85.
    QString profit_fmt(const QString& stake) const;

    static Ptr objWithQuotation(const QuotationMO& quote);
    static Ptr objWithSockeDict(const QVariantMap& dict);
    // The products the hub does not report closed first, each group in input order.
    static List objsWithList_xsSort(const QVariantList& list);
};
