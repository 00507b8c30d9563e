#pragma once
#include <QString>
#include <QVariantMap>

#include <memory>

// A product's identity alone: name, quote source and code.
class QuotationSimpleMO {
public:
    QString name;
    QString excode;
    QString code;

    QuotationSimpleMO() = default;
    explicit QuotationSimpleMO(const QVariantMap& dic) { initWithDic(dic); }
    void initWithDic(const QVariantMap& dic);
    static std::shared_ptr<QuotationSimpleMO> objWithDic(const QVariantMap& dic);
    template <class Other>
    static std::shared_ptr<QuotationSimpleMO> objFromOtherMO(const Other& other)
    {
        auto mo = std::make_shared<QuotationSimpleMO>();
        mo->name = other.name;
        mo->excode = other.excode;
        mo->code = other.code;
        return mo;
    }
    QString onlyKey() const { return excode + u'|' + code; }
};
