/*
 * Reads variant lists with checks on index and kind, and edits, sorts and deduplicates them by
 * returning new lists, leaving the input untouched. A read first picks the element, or an invalid
 * variant when there is none, then swaps an element of the wrong kind for an invalid variant; the
 * typed getters convert what is left. An index past the end and a wrong kind therefore end the
 * same way. Sorting, removal and deduplication share one numeric comparison, which looks at the
 * value and not at how it is stored.
 */
#include "foundation/NSArray_SafeObject.h"

#include "foundation/NSNumber_LTConvert.h"

#include <algorithm>
#include <cmath>

namespace {
// The index is compared as unsigned before it is narrowed, so a negative number passed by a caller
// arrives as a huge index and gives an invalid variant.
QVariant at(const QVariantList& list, quint64 index)
{
    return index < quint64(list.size()) ? list.at(qsizetype(index)) : QVariant();
}

QVariant ofKind(const QVariant& v, LTValueKind kind) { return lt_isValueOfKind(v, kind) ? v : QVariant(); }

QVariant lastOf(const QVariantList& list) { return list.isEmpty() ? QVariant() : list.last(); }

// A number as long double: exact for every 64-bit integer of either sign and for every double.
long double widened(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Double: return v.toDouble();
    case QMetaType::Float: return v.value<float>();
    // Unsigned values have their own branch because those above the signed 64-bit maximum would
    // not survive toLongLong.
    case QMetaType::ULongLong:
    case QMetaType::ULong: return static_cast<long double>(v.toULongLong());
    default: return static_cast<long double>(v.toLongLong());
    }
}

// -1, 0, 1 for two numbers; NaN sorts after every other number.
int compareNumbers(const QVariant& a, const QVariant& b)
{
    const long double x = widened(a), y = widened(b);
    const bool nx = std::isnan(x), ny = std::isnan(y);
    // Two NaNs compare as equal here, which keeps the ordering consistent for the sort;
    // lt_isEqualValue excludes NaN itself.
    if (nx || ny) return nx == ny ? 0 : (nx ? 1 : -1);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Sort group of a value: numbers come first, then texts, then everything else.
int rankOf(const QVariant& v)
{
    if (lt_isValueOfKind(v, LTValueKind::Number)) return 0;
    if (lt_isValueOfKind(v, LTValueKind::Text)) return 1;
    return 2;
}
} // namespace

namespace NSArray_SafeObject {

// Without a kind the element comes back as stored, null included; the overload below turns null
// into an invalid variant even for Any.
QVariant objectAtIdx(const QVariantList& list, quint64 index) { return at(list, index); }
QVariant objectAtIdx(const QVariantList& list, quint64 index, LTValueKind kind) { return ofKind(at(list, index), kind); }
// An invalid variant converts to an empty list, so a missing element and an empty array look alike
// to the caller.
QVariantList arrayAtIdx(const QVariantList& list, quint64 index) { return ofKind(at(list, index), LTValueKind::Array).toList(); }
QVariantList mutableArrayAtIdx(const QVariantList& list, quint64 index) { return arrayAtIdx(list, index); }
QVariantMap dictionaryAtIdx(const QVariantList& list, quint64 index) { return ofKind(at(list, index), LTValueKind::Dictionary).toMap(); }
QVariantMap mutableDictionaryAtIdx(const QVariantList& list, quint64 index) { return dictionaryAtIdx(list, index); }

QString stringAtIdx(const QVariantList& list, quint64 index)
{
    const QVariant v = ofKind(at(list, index), LTValueKind::Text);
    return v.isValid() ? v.toString() : QString();
}

QDateTime dateAtIdx(const QVariantList& list, quint64 index) { return ofKind(at(list, index), LTValueKind::Date).toDateTime(); }
QVariant numberAtIdx(const QVariantList& list, quint64 index) { return ofKind(at(list, index), LTValueKind::Number); }
// The numeric getters go through numberAtIdx, so the conversion receives either a number, booleans
// included, or an invalid variant.
bool boolAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<bool>(numberAtIdx(l, i)); }
qint8 charAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<qint8>(numberAtIdx(l, i)); }
double doubleAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<double>(numberAtIdx(l, i)); }
float floatAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<float>(numberAtIdx(l, i)); }
qint32 intAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<qint32>(numberAtIdx(l, i)); }
qint64 integerAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<qint64>(numberAtIdx(l, i)); }
quint64 uIntegerAtIdx(const QVariantList& l, quint64 i) { return NSNumber_LT::lt_convert<quint64>(numberAtIdx(l, i)); }

// The last-element getters mirror the indexed ones; an empty list gives an invalid variant.
QVariant lastObjectwithClass(const QVariantList& list, LTValueKind kind) { return ofKind(lastOf(list), kind); }

QString lastString(const QVariantList& list)
{
    const QVariant v = lastObjectwithClass(list, LTValueKind::Text);
    return v.isValid() ? v.toString() : QString();
}

QDateTime lastDate(const QVariantList& list) { return lastObjectwithClass(list, LTValueKind::Date).toDateTime(); }
QVariant lastNumber(const QVariantList& list) { return lastObjectwithClass(list, LTValueKind::Number); }
bool lastBool(const QVariantList& l) { return NSNumber_LT::lt_convert<bool>(lastNumber(l)); }
qint8 lastChar(const QVariantList& l) { return NSNumber_LT::lt_convert<qint8>(lastNumber(l)); }
double lastDouble(const QVariantList& l) { return NSNumber_LT::lt_convert<double>(lastNumber(l)); }
float lastFloat(const QVariantList& l) { return NSNumber_LT::lt_convert<float>(lastNumber(l)); }
qint32 lastInt(const QVariantList& l) { return NSNumber_LT::lt_convert<qint32>(lastNumber(l)); }
qint64 lastInteger(const QVariantList& l) { return NSNumber_LT::lt_convert<qint64>(lastNumber(l)); }
quint64 lastUInteger(const QVariantList& l) { return NSNumber_LT::lt_convert<quint64>(lastNumber(l)); }

QVariantList lt_addObject(const QVariantList& list, const QVariant& object)
{
    QVariantList out = list;
    // Only an invalid variant is refused; a variant of Qt's null type is valid and is appended.
    if (object.isValid()) out.append(object);
    return out;
}

QVariantList lt_insertObject(const QVariantList& list, const QVariant& object, quint64 index)
{
    QVariantList out = list;
    // An index equal to the size is allowed and appends: with 3 elements, 3 inserts at the end and
    // 4 leaves the copy unchanged.
    if (object.isValid() && index <= quint64(list.size())) out.insert(qsizetype(index), object);
    return out;
}

QVariantList lt_removeLastObject(const QVariantList& list)
{
    QVariantList out = list;
    if (!out.isEmpty()) out.removeLast();
    return out;
}

// Drops every element equal to the object, not just the first; by lt_isEqualValue, removing 1 also
// removes 1.0.
QVariantList removeObject(const QVariantList& list, const QVariant& object)
{
    QVariantList out;
    out.reserve(list.size());
    for (const QVariant& v : list)
        if (!lt_isEqualValue(v, object)) out.append(v);
    return out;
}

QVariantList lt_removeObjectAtIndex(const QVariantList& list, quint64 index)
{
    QVariantList out = list;
    if (index < quint64(list.size())) out.removeAt(qsizetype(index));
    return out;
}

QVariantList lt_replaceObjectAtIndex(const QVariantList& list, quint64 index, const QVariant& object)
{
    QVariantList out = list;
    // Unlike insertion, an index equal to the size is refused, since there is no element there to
    // replace.
    if (object.isValid() && index < quint64(list.size())) out[qsizetype(index)] = object;
    return out;
}

QVariantList lt_reversed(const QVariantList& list)
{
    QVariantList out(list.rbegin(), list.rend());
    return out;
}

// An order of 1 sorts descending, any other value ascending. The direction applies within a group
// and never to the order of groups: descending, ["a", 1, "b", 3] becomes [3, 1, "b", "a"].
QVariantList lt_sorted(const QVariantList& list, int order)
{
    QVariantList out = list;
    const bool descending = order == 1;
    // The sort is stable, so equal elements keep their input order in both directions, as do
    // values that are neither number nor text, for which the comparison returns false.
    std::stable_sort(out.begin(), out.end(), [descending](const QVariant& a, const QVariant& b) {
        const int ra = rankOf(a), rb = rankOf(b);
        if (ra != rb) return ra < rb;
        int c = 0;
        if (ra == 0) c = compareNumbers(a, b);
        else if (ra == 1) c = QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
        else return false;
        return descending ? c > 0 : c < 0;
    });
    return out;
}

QVariantList lt_sortedAscending(const QVariantList& list) { return lt_sorted(list, -1); }
QVariantList lt_sortedDescending(const QVariantList& list) { return lt_sorted(list, 1); }

// Keeps the first of equal elements in input order: [2, 2.0, 3] becomes [2, 3]. Each element is
// checked against all those kept so far, so the cost grows with the square of the length. NaN
// equals nothing, so every NaN stays.
QVariantList lt_removeDuplicate(const QVariantList& list)
{
    QVariantList out;
    for (const QVariant& v : list) {
        const bool seen = std::any_of(out.cbegin(), out.cend(), [&v](const QVariant& o) { return lt_isEqualValue(o, v); });
        if (!seen) out.append(v);
    }
    return out;
}

std::function<QVariantList()> drawColor(const QVariantList& list)
{
    // The callable holds its own copy of the list, so it stays usable after the argument is gone.
    return [list] { return list; };
}

// Numbers are equal by value whatever their storage type, and a number never equals a non-number.
bool lt_isEqualValue(const QVariant& a, const QVariant& b)
{
    const bool na = lt_isValueOfKind(a, LTValueKind::Number), nb = lt_isValueOfKind(b, LTValueKind::Number);
    // Testing `a` alone for NaN is enough: if only `b` is NaN, compareNumbers returns -1.
    if (na || nb) return na && nb && !std::isnan(widened(a)) && compareNumbers(a, b) == 0;
    const bool ta = a.typeId() == QMetaType::QString, tb = b.typeId() == QMetaType::QString;
    if (ta || tb) return ta && tb && a.toString() == b.toString();
    // The types must match first, as QVariant's own comparison can find values of different types
    // equal. Nested lists and maps are compared by that operator, not by the rules above.
    return a.typeId() == b.typeId() && a == b;
}

} // namespace NSArray_SafeObject
