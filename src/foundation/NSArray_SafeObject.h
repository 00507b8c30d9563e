#pragma once
#include "foundation/LTValueKind.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

// Reading decoded server arrays without ever failing, and edited copies of arrays.
// The index is unsigned: -1 passed by mistake is a huge index and finds nothing.
// "Nothing" is an invalid QVariant, a null QString, an empty list or map, or an invalid date.
// Elements are never converted between texts and numbers.
namespace NSArray_SafeObject {

QVariant objectAtIdx(const QVariantList& list, quint64 index);
QVariant objectAtIdx(const QVariantList& list, quint64 index, LTValueKind kind);
QVariantList arrayAtIdx(const QVariantList& list, quint64 index);
QVariantList mutableArrayAtIdx(const QVariantList& list, quint64 index);
QVariantMap dictionaryAtIdx(const QVariantList& list, quint64 index);
QVariantMap mutableDictionaryAtIdx(const QVariantList& list, quint64 index);
QString stringAtIdx(const QVariantList& list, quint64 index);
QDateTime dateAtIdx(const QVariantList& list, quint64 index);
QVariant numberAtIdx(const QVariantList& list, quint64 index);
bool boolAtIdx(const QVariantList& list, quint64 index);
qint8 charAtIdx(const QVariantList& list, quint64 index);
double doubleAtIdx(const QVariantList& list, quint64 index);
float floatAtIdx(const QVariantList& list, quint64 index);
qint32 intAtIdx(const QVariantList& list, quint64 index);
qint64 integerAtIdx(const QVariantList& list, quint64 index);
quint64 uIntegerAtIdx(const QVariantList& list, quint64 index);

QVariant lastObjectwithClass(const QVariantList& list, LTValueKind kind);
QString lastString(const QVariantList& list);
QDateTime lastDate(const QVariantList& list);
QVariant lastNumber(const QVariantList& list);
bool lastBool(const QVariantList& list);
qint8 lastChar(const QVariantList& list);
double lastDouble(const QVariantList& list);
float lastFloat(const QVariantList& list);
qint32 lastInt(const QVariantList& list);
qint64 lastInteger(const QVariantList& list);
quint64 lastUInteger(const QVariantList& list);

// Copies; the receiver is never changed. An invalid object or an index past the end gives an
// unchanged copy (inserting at index == count appends).
QVariantList lt_addObject(const QVariantList& list, const QVariant& object);
QVariantList lt_insertObject(const QVariantList& list, const QVariant& object, quint64 index);
QVariantList lt_removeLastObject(const QVariantList& list);
// Without every element equal to the object (a number never equals a text).
QVariantList removeObject(const QVariantList& list, const QVariant& object);
QVariantList lt_removeObjectAtIndex(const QVariantList& list, quint64 index);
QVariantList lt_replaceObjectAtIndex(const QVariantList& list, quint64 index, const QVariant& object);
QVariantList lt_reversed(const QVariantList& list);
// order -1 ascending, 1 descending: numbers by value, texts by code units; numbers sort before
// texts and other kinds keep their place after both.
QVariantList lt_sorted(const QVariantList& list, int order);
QVariantList lt_sortedAscending(const QVariantList& list);
QVariantList lt_sortedDescending(const QVariantList& list);
// Later duplicates removed, first occurrences kept in order.
QVariantList lt_removeDuplicate(const QVariantList& list);
std::function<QVariantList()> drawColor(const QVariantList& list);

// The platform's value equality: numbers by value, texts by characters, a number never equals a text.
bool lt_isEqualValue(const QVariant& a, const QVariant& b);

} // namespace NSArray_SafeObject
