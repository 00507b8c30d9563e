/*
 * Tests a value's stored type against a requested kind without converting it, after ruling out
 * null even for Any.
 */
#include "foundation/LTValueKind.h"

#include "foundation/NSNumber_LT.h"
#include "foundation/NSObject_LTJson.h"

bool lt_isValueOfKind(const QVariant& value, LTValueKind kind)
{
    if (!NSObject_LTJson::lt_isNotNull(value)) return false;
    switch (kind) {
    case LTValueKind::Any: return true;
    case LTValueKind::Text: return value.typeId() == QMetaType::QString;
    case LTValueKind::Number: return NSNumber_LT::lt_isNumber(value);
    case LTValueKind::Dictionary: return value.typeId() == QMetaType::QVariantMap;
    // A QStringList is a type of its own in QVariant, so it must be named to count as an array.
    case LTValueKind::Array: return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
    case LTValueKind::Date: return value.typeId() == QMetaType::QDateTime;
    case LTValueKind::Data: return value.typeId() == QMetaType::QByteArray;
    }
    return false;
}
