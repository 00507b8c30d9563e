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
        if (v.isValid()) out.insert(out.cend(), f.key, std::move(v));
    }
    return out;
}

void LTBaseMO::setValuesWithDict(const QVariantMap& dict)
{
    const LTModelFields& fields = modelFields();
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        const LTModelField* f = fields.find(it.key());
        if (f && f->read) f->read(*this, it.value());
    }
}
