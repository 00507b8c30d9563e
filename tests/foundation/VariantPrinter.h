#pragma once
// Readable QVariant values in test failure messages.
#include "QtPrinters.h"

#include <QVariant>

inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isValid() ? v.typeName() : "invalid") << '(' << v.toString().toStdString() << ')';
}
