#include "order/components/PrintfText.h"

#include <cstdio>

namespace PrintfText {

QString number(const char* format, double value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return QString::fromLatin1(buf);
}

} // namespace PrintfText
