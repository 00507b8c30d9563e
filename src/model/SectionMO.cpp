/*
 * Lists the marker's two fields in a table built once on first use, and makes a filled marker in
 * one call.
 */
#include "model/SectionMO.h"

const LTModelFields& SectionMO::fields()
{
    static const LTModelFields table{LT_FIELD(SectionMO, typ), LT_FIELD(SectionMO, name)};
    return table;
}

SectionMO::Ptr SectionMO::objWith(qint64 typ, const QString& name)
{
    auto mo = std::make_shared<SectionMO>();
    mo->typ = typ;
    mo->name = name;
    return mo;
}
