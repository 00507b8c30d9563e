#pragma once
#include <QtGlobal>

#include <limits>

// A range of UTF-16 code units in a text; a search that finds nothing gives kNotFound with length 0.
struct LTRange {
    static constexpr qint64 kNotFound = std::numeric_limits<qint64>::max();
    qint64 location = 0;
    qint64 length = 0;
    bool found() const { return location != kNotFound; }
    bool operator==(const LTRange&) const = default;
};
