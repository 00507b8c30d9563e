#pragma once
#include <QApplication>
#include <QWheelEvent>

#include <cmath>
#include <cstdlib>

// How far a wheel turn moves columns that scroll sideways, in points (positive to the left, as the
// wheel's deltas): a wheel turned mostly sideways moves them, and Shift turns an upright wheel
// sideways; 0 for a wheel turned upright without Shift.
namespace SidewaysWheel {

// Points the columns move per notch, per line the desktop scrolls.
inline constexpr double kPointsPerLine = 20;

inline int points(const QWheelEvent& wheel)
{
    const bool shifted = wheel.modifiers() & Qt::ShiftModifier;
    auto sideways = [shifted](QPoint d) {
        if (shifted && d.x() == 0) return d.y();
        return std::abs(d.x()) > std::abs(d.y()) ? d.x() : 0;
    };
    double dx = sideways(wheel.pixelDelta());
    if (dx == 0) dx = sideways(wheel.angleDelta()) / 120.0 * QApplication::wheelScrollLines() * kPointsPerLine;
    return int(std::lround(dx));
}

} // namespace SidewaysWheel
