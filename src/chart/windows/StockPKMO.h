#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

// One quote statistic of a share, as the server computes it: a name and a value, both shown as
// received (plain text).
class StockPKMO final {
public:
    using Ptr = std::shared_ptr<StockPKMO>;

    QString lable;
    QString value;

    // A missing or null key reads as "", a number as its text.
    static Ptr objWithDict(const QVariantMap& dict);
    // The entries that are objects, in order.
    static QList<Ptr> objsWithList(const QVariantList& list);
};
