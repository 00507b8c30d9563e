/*
 * Converts records to and from dictionaries through the field table that modelFields() supplies.
 * Both writers walk it in keyOrder(), which has to ascend by key as QVariantMap does; the reader
 * looks up each incoming key instead.
 */
#include "model/LTBaseMO.h"

const QHash<QString, QString>& LTBaseMO::replacedKeyFromPropertyName()
{
    static const QHash<QString, QString> renames = {
        {QStringLiteral("ID"), QStringLiteral("id")},
        {QStringLiteral("descStr"), QStringLiteral("description")},
        {QStringLiteral("aCopyCount"), QStringLiteral("copyCount")},
        {QStringLiteral("aCopyLimit"), QStringLiteral("copyLimit")},
    };
    return renames;
}

QVariantMap LTBaseMO::objToDict() const
{
    QVariantMap out;
    const LTModelFields& fields = modelFields();
    for (int i : fields.keyOrder()) {
        const LTModelField& f = fields.all()[size_t(i)];
        if (!f.write) continue;
        QVariant v = f.write(*this);
        // Keys arrive in ascending order, so the end is the right insertion hint.
        if (v.isValid()) out.insert(out.cend(), f.key, std::move(v));
    }
    return out;
}

namespace {

// A key written from the field table shares the table's text, so the same data is the same key
// without comparing characters.
bool sameKey(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

} // namespace

void LTBaseMO::writeToDict(QVariantMap& dict) const
{
    const LTModelFields& fields = modelFields();
    auto it = dict.begin();
    for (int i : fields.keyOrder()) {
        const LTModelField& f = fields.all()[size_t(i)];
        if (!f.write) continue;
        // With entries a, c, x and fields b, c: a is erased, b inserted, c stored in place, and
        // the last loop erases x.
        while (it != dict.end() && !sameKey(it.key(), f.key) && it.key() < f.key)
            it = dict.erase(it);  // not a field of this record
        if (it != dict.end() && sameKey(it.key(), f.key)) {
            if (f.store(*this, it.value())) ++it;
            else it = dict.erase(it);
        } else {
            QVariant v = f.write(*this);
            if (v.isValid()) {
                it = dict.insert(it, f.key, std::move(v));
                // Without this step the next field's larger key would erase the entry just
                // inserted.
                ++it;
            }
        }
    }
    while (it != dict.end()) it = dict.erase(it);
}

void LTBaseMO::setValuesWithDict(const QVariantMap& dict)
{
    const LTModelFields& fields = modelFields();
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        const LTModelField* f = fields.find(it.key());
        // Members whose keys are absent from the dictionary keep their values, so a partial
        // dictionary updates a record.
        if (f && f->read) f->read(*this, it.value());
    }
}
