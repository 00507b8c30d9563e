#pragma once
#include <QVariant>

// The kinds a decoded server value can be asked for. The JSON null is never of any kind.
// Qt has one list and one map type, so the mutable and fixed kinds of the safe getters coincide.
enum class LTValueKind { Any, Text, Number, Dictionary, Array, Date, Data };

// True when the value is of the kind (JSON booleans count as numbers).
bool lt_isValueOfKind(const QVariant& value, LTValueKind kind);
