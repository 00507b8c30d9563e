#pragma once
#include <QString>

// One number as C's printf prints it with a single-number format of our own ("%g", "%.0f",
// "%.2f"): the forms the order rows show their numbers in.
namespace PrintfText {

QString number(const char* format, double value);

} // namespace PrintfText
