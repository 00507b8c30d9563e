#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QList>
#include <QStringList>

#include "foundation/NSFont_LT.h"
#include "foundation/WQLanguage.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

// The painted columns of a records row: the trade mode's order of column keys, each key's width and
// its text kept at the key's index. A column shows its text whole when it fits, else cut with an
// ellipsis; the row's tooltip over such a column holds the whole text.
namespace RecordColumns {

// Room kept free at the right end of every column, so that a text never runs into the next one.
inline constexpr double kGap = 6;

// Each column's width in the language shown: its own, or, where that language's title (the longest
// of the column's title keys) does not hold whole in it in the row's font, the room the title needs.
// So no title is set smaller or cut for the length of its language's words. Measured again only
// when the language or the font size changes.
class TitleRoom {
public:
    struct Column {
        double width;
        std::initializer_list<const char*> titleKeys;
    };
    explicit TitleRoom(std::initializer_list<Column> columns)
    {
        for (const Column& c : columns) {
            m_base.push_back(c.width);
            QStringList keys;
            for (const char* k : c.titleKeys) keys << QString::fromLatin1(k);
            m_keys.push_back(keys);
        }
        m_widths = m_base;
    }
    double width(int column)
    {
        measure();
        return column >= 0 && column < int(m_widths.size()) ? m_widths[size_t(column)] : 0;
    }
    // The columns' own widths, before any title asked for more.
    double baseWidth(int column) const { return column >= 0 && column < int(m_base.size()) ? m_base[size_t(column)] : 0; }

private:
    void measure()
    {
        const QFont font = NSFont_LT::lt_autoFont(16);
        const QString key = WQLanguage::currentTableFolder() + u'/' + QString::number(font.pixelSize());
        if (key == m_measuredFor) return;
        m_measuredFor = key;
        const QFontMetricsF fm(font);
        for (size_t i = 0; i < m_base.size(); ++i) {
            double need = 0;
            for (const QString& k : m_keys[i]) need = std::max(need, fm.horizontalAdvance(WQLanguage::ltLocalizedStr(k)));
            m_widths[i] = need > 0 ? std::max(m_base[i], std::ceil(need + kGap)) : m_base[i];
        }
    }
    std::vector<double> m_base, m_widths;
    std::vector<QStringList> m_keys;
    QString m_measuredFor;
};

// Whether a column `width` wide holds `text` whole, `reserved` points at its end being kept for an
// icon after the text (trailing blanks may run into the gap).
inline bool holdsWhole(const QFontMetricsF& fm, const QString& text, double width, double reserved = 0)
{
    const double room = std::max(0.0, width - kGap - reserved);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    return fm.horizontalAdvance(text.left(end)) <= room;
}

// What a column `width` wide shows of `text`, `reserved` points at its end being kept for an icon
// after the text: the whole text when it fits (trailing blanks may run into the gap), else its start
// cut with "…".
inline QString fitted(const QFontMetricsF& fm, const QString& text, double width, double reserved = 0)
{
    if (holdsWhole(fm, text, width, reserved)) return text;
    return fm.elidedText(text, Qt::ElideRight, std::max(0.0, width - kGap - reserved));
}

// Whether a column `full` wide of which the action column leaves `seen` points shows anything
// there: all of it shows, or at least "…" fits before the cover.
inline bool roomBeforeCover(const QFontMetricsF& fm, double seen, double full, double reserved = 0)
{
    return seen >= full || seen - kGap - reserved >= fm.horizontalAdvance(QStringLiteral("\u2026"));
}

// Whether a column of `full` width of which only `seen` shows before the view's edge is cut by it.
inline bool cutByEdge(double seen, double full) { return seen < full - 0.5; }

// What a column the action column covers in part shows of `text`: whole where the `seen` part of
// its `full` width holds it, else cut before the cover, so no text runs on under the icons; nothing
// where not even "…" fits there.
inline QString fittedBeforeCover(const QFontMetricsF& fm, const QString& text, double seen, double full, double reserved = 0)
{
    if (holdsWhole(fm, text, seen, reserved)) return text;
    return roomBeforeCover(fm, seen, full, reserved) ? fitted(fm, text, seen, reserved) : QString();
}

// The font a cell's text is drawn in where the action column covers its column in part: `font` when
// the `seen` part holds the text whole, else the largest size down to three quarters of it in which
// that part holds it; `font` again where none does, the text then being cut.
inline QFont fontBeforeCover(QFont font, const QString& text, double seen, double full, double reserved = 0)
{
    const int size = font.pixelSize();
    if (seen >= full || size <= 0) return font;
    for (int s = size; s >= (size * 3 + 3) / 4; --s) {
        font.setPixelSize(s);
        if (holdsWhole(QFontMetricsF(font), text, seen, reserved)) return font;
    }
    font.setPixelSize(size);
    return font;
}

// How a header title is drawn in its column: in `font`, on one line or wrapped onto two.
struct TitleLook {
    QFont font;
    bool twoLines = false;
};

// A header title too wide for its column `width` wide at the row's size steps its font down a pixel
// at a time, to three quarters of the size at the least; a title that one line does not hold even
// then goes onto two lines within `height`, in the largest of those sizes that holds it whole. One
// that two lines do not hold either stays on one line in the smallest size, cut. `floor`, when
// given, is the smallest size instead.
inline TitleLook titleLook(QFont font, const QString& title, double width, double height, int floor = 0)
{
    const int full = font.pixelSize();
    const int smallest = floor > 0 ? std::min(full, floor) : (full * 3 + 3) / 4;
    for (int size = full; size >= smallest; --size) {
        font.setPixelSize(size);
        if (holdsWhole(QFontMetricsF(font), title, width)) return {font, false};
    }
    const double room = std::max(0.0, width - kGap);
    for (int size = full; size >= smallest; --size) {
        font.setPixelSize(size);
        const QFontMetricsF fm(font);
        const QRectF box = fm.boundingRect(QRectF(0, 0, room, 1e6), Qt::TextWordWrap, title);
        if (box.width() <= room && box.height() <= std::min(height, 2 * fm.lineSpacing() + 1)) return {font, true};
    }
    font.setPixelSize(smallest);
    return {font, false};
}

// The one font of a header row: the largest size at which every title of the row shows as
// titleLook shows it, so that no title is drawn smaller than its neighbours. `forEachTitle` hands
// each column's title and width to the callback it is given.
template <class Each>
inline QFont rowTitleFont(QFont font, double rowH, Each forEachTitle)
{
    int size = font.pixelSize();
    if (size <= 0) return font;
    forEachTitle([&](const QString& title, double width) {
        if (!title.isEmpty()) size = std::min(size, titleLook(font, title, width, rowH).font.pixelSize());
    });
    font.setPixelSize(size);
    return font;
}

// A header title as its column `width` wide in a row `rowH` high shows it, `font` being the row's:
// whole, in a smaller font or on two lines where the row's size is too wide, else cut with "…".
inline QString titleShown(const QFont& font, const QString& title, double width, double rowH)
{
    const TitleLook look = titleLook(font, title, width, rowH);
    return look.twoLines ? title : fitted(QFontMetricsF(look.font), title, width);
}

// Draws a header title in its column, whose left edge is at x; a one-line title sits in the middle
// `labH` points of the row.
inline void drawTitle(QPainter& p, const QFont font, const QString& title, double x, double width, double rowH, double labH = 18,
                      int floor = 0)
{
    const TitleLook look = titleLook(font, title, width, rowH, floor);
    p.setFont(look.font);
    if (look.twoLines)
        p.drawText(QRectF(x, 0, width - kGap, rowH), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, title);
    else
        p.drawText(QRectF(x, (rowH - labH) / 2, width, labH), Qt::AlignLeft | Qt::AlignVCenter, fitted(QFontMetricsF(look.font), title, width));
    p.setFont(font);
}

// The whole text of the column under x when the column shows it cut (`shown` gives what a column
// shows), empty otherwise; the row's columns start at `start` and are seen up to `clipW`.
template <class Column, class WidthOf, class Shown>
QString cutTextAt(const QList<Column>& order, WidthOf widthOf, const QStringList& byKey, Shown shown, double start,
                  double x, double clipW)
{
    if (x < 0 || x >= clipW) return QString();
    double left = start;
    for (Column c : order) {
        const double w = widthOf(c);
        if (x >= left && x < left + w) {
            const QString& full = byKey[c];
            return shown(c) == full ? QString() : full;
        }
        left += w;
    }
    return QString();
}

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
