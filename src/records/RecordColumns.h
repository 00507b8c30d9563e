#pragma once
#include <QList>
#include <QStringList>

// The painted columns of a records row: the trade mode's order of column keys, each key's width and
// its text kept at the key's index.
namespace RecordColumns {

template <class Column>
double rowWidth(const QList<Column>& order, double (*widthOf)(Column))
{
    double w = 0;
    for (Column c : order) w += widthOf(c);
    return w;
}

// The left edge of `column`, the row's columns starting at `start`.
template <class Column>
double left(const QList<Column>& order, double (*widthOf)(Column), Column column, double start)
{
    double x = start;
    for (Column c : order) {
        if (c == column) return x;
        x += widthOf(c);
    }
    return x;
}

// The texts kept by key, in the order's sequence.
template <class Column>
QStringList texts(const QList<Column>& order, const QStringList& byKey)
{
    QStringList out;
    for (Column c : order) out.append(byKey[c]);
    return out;
}

} // namespace RecordColumns
