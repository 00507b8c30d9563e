/*
 * Supplies the PrintTo overloads that gtest finds by argument type, so a failed comparison shows
 * quoted text, a colour as #AARRGGBB or a rectangle's origin and size.
 */
#pragma once
// Readable Qt values in test failure messages.
#include <QColor>
#include <QRectF>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << (c.isValid() ? c.name(QColor::HexArgb).toStdString() : std::string("invalid colour"));
}
inline void PrintTo(const QRectF& r, std::ostream* os)
{
    *os << '(' << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ')';
}
