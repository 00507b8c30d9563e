#pragma once
#include <QPainterPath>

// Path conversion for layer drawing.
namespace NSBezierPath_WQPath {

// The path rebuilt element by element (move, line, cubic curve); a malformed element is skipped
// and logged. An empty path gives an empty path.
QPainterPath toCGPath(const QPainterPath& path);

} // namespace NSBezierPath_WQPath
