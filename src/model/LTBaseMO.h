#pragma once
#include "model/LTModelFields.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// The base of every data record. A record declares one public member per JSON key of the server's
// object, named as the key except for the four renames below, and lists them in its field table;
// building from a dictionary and writing back to one both go through that table.
class LTBaseMO {
public:
    virtual ~LTBaseMO() = default;

    // The record's fields keyed by JSON key; empty texts and absent nested records are left out.
    QVariantMap objToDict() const;
    // Makes `dict` equal to objToDict(), reusing its entries; cheap when the dictionary already
    // describes this record and is not shared.
    void writeToDict(QVariantMap& dict) const;
    // Applies every known key of the dictionary; unknown keys are ignored.
    void setValuesWithDict(const QVariantMap& dict);

    // Property name to JSON key: ID "id", descStr "description", aCopyCount "copyCount",
    // aCopyLimit "copyLimit".
    static const QHash<QString, QString>& replacedKeyFromPropertyName();

protected:
    LTBaseMO() = default;
    LTBaseMO(const LTBaseMO&) = default;
    LTBaseMO& operator=(const LTBaseMO&) = default;

    virtual const LTModelFields& modelFields() const = 0;
};

// The class-level builders, for a record class T that provides `static const LTModelFields& fields()`.
template <class T>
class LTModel : public LTBaseMO {
public:
    using Ptr = std::shared_ptr<T>;
    using List = QList<std::shared_ptr<T>>;

    static Ptr objWithDict(const QVariantMap& dict)
    {
        auto obj = std::make_shared<T>();
        obj->setValuesWithDict(dict);
        return obj;
    }
    // A value that is not a dictionary gives a record with empty fields.
    static Ptr objWithDict(const QVariant& dict) { return objWithDict(LTModelValue::mapValue(dict)); }

    // One record per dictionary, in input order; elements that are not dictionaries are skipped.
    static List objsWithList(const QVariantList& list)
    {
        List out;
        out.reserve(list.size());
        for (const QVariant& v : list) {
            const int t = v.typeId();
            if (t == QMetaType::QVariantMap || t == QMetaType::QVariantHash)
                out.append(T::objWithDict(LTModelValue::mapValue(v)));
        }
        return out;
    }
    static List objsWithList(const QVariant& list) { return objsWithList(LTModelValue::listValue(list)); }

protected:
    const LTModelFields& modelFields() const override { return T::fields(); }
};
