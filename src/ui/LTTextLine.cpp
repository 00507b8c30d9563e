/*
 * Keeps a shaped line of text between paints and works out by hand where drawText would place it.
 * draw and width both go through prepare, which shapes again only when something that affects the
 * shaping differs from the last call. LTElidedLine puts a second cache on top: fit decides what
 * text is shown, and fittedWidth and its draw then work on that result, so fit has to come first.
 */
#include "ui/LTTextLine.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Texts drawText treats in ways of its own: tab stops, length variants, line breaks.
bool plain(const QString& text)
{
    for (QChar c : text)
        if (c == u'\t' || c == QChar(0x9c) || c == u'\n' || c == u'\r' || c == QChar::LineSeparator) return false;
    return true;
}

// Left and right as drawText reads them for a direction.
Qt::Alignment visual(Qt::LayoutDirection direction, Qt::Alignment a)
{
    if (!(a & Qt::AlignHorizontal_Mask)) a |= Qt::AlignLeft;
    if (!(a & Qt::AlignAbsolute) && (a & (Qt::AlignLeft | Qt::AlignRight))) {
        // With just one of the two bits set, the exclusive or swaps left for right.
        if (direction == Qt::RightToLeft) a ^= (Qt::AlignLeft | Qt::AlignRight);
        a |= Qt::AlignAbsolute;
    }
    return a;
}

} // namespace

LTTextLine::LTTextLine() = default;
LTTextLine::~LTTextLine() = default;

void LTTextLine::prepare(QPainter& painter, const QString& text, int flags)
{
    // Justification is the only flag that changes the shaping; the other alignments merely move
    // the finished line. Asking for the width passes no flags, so a justified draw after it shapes
    // the text again.
    const bool justify = flags & Qt::AlignJustify;
    if (m_layout && text == m_text && painter.font() == m_font && int(painter.layoutDirection()) == m_direction && justify == m_justify)
        return;
    m_text = text;
    m_font = painter.font();
    m_direction = int(painter.layoutDirection());
    m_justify = justify;
    m_layout = std::make_unique<QTextLayout>(text, m_font, painter.device());
    QTextOption option(justify ? Qt::AlignJustify : Qt::AlignLeft);
    option.setTextDirection(painter.layoutDirection());
    // Trailing spaces count in the natural width, and so in right and centre alignment.
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    m_layout->beginLayout();
    QTextLine line = m_layout->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    m_layout->endLayout();
}

double LTTextLine::width(QPainter& painter, const QString& text)
{
    // Nothing is shaped for an empty text, and the line kept from before stays valid.
    if (text.isEmpty()) return 0;
    prepare(painter, text, 0);
    return m_layout->lineAt(0).naturalTextWidth();
}

void LTTextLine::draw(QPainter& painter, const QRectF& r, int flags, const QString& text)
{
    if (text.isEmpty()) return;
    // Right-to-left layouts place leading spaces in ways of their own: drawText draws those.
    if (!plain(text) || painter.layoutDirection() == Qt::RightToLeft || (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))) {
        painter.drawText(r, flags, text);
        return;
    }
    prepare(painter, text, flags);
    const QTextLine line = m_layout->lineAt(0);
    const Qt::Alignment align = visual(painter.layoutDirection(), Qt::Alignment(flags));
    // drawText's height of the line: not rounded up as QTextLine::height() is.
    const double width = line.naturalTextWidth();
    const double height = line.ascent() + line.descent() + (line.leadingIncluded() ? std::max(0.0, line.leading()) : 0.0);
    const QTransform world = painter.transform();
    const bool scaled = world.type() <= QTransform::TxScale;
    double yoff = 0;
    if (align & Qt::AlignBottom) yoff = r.height() - height;
    else if (align & Qt::AlignVCenter) yoff = (r.height() - height) / 2;
    // boundsX serves only the clipping test below, while x is where the line is drawn.
    double boundsX = 0, x = 0;
    if (align & Qt::AlignRight) {
        boundsX = r.width() - width;
        x = r.width() - line.horizontalAdvance();
    } else if (align & Qt::AlignHCenter) {
        boundsX = (r.width() - width) / 2;
        // Rounds to whole device pixels: at a scale of 2, 10.3 becomes 20.6, then 21, and comes
        // back as 10.5.
        if (scaled && world.m11() != 0) boundsX = std::round(boundsX * world.m11()) / world.m11();
        x = (r.width() - line.horizontalAdvance()) / 2;
    }
    // The painter's state is saved and clipped only when the line sticks out of the rectangle,
    // which spares that cost for texts that fit.
    const bool clip = !(flags & Qt::TextDontClip) && !r.contains(QRectF(r.x() + boundsX, r.y() + yoff, width, height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(r.x() + x, r.y() + yoff));
    if (clip) painter.restore();
}

// The returned reference is to the kept text, so its content changes with the next fit for other
// input.
const QString& LTElidedLine::fit(QPainter& painter, const QString& text, int room)
{
    if (m_ready && text == m_text && room == m_room && painter.font() == m_font) return m_shown;
    m_ready = true;
    m_text = text;
    m_room = room;
    m_font = painter.font();
    // Marks the advance as unknown; fittedWidth measures it at the first request.
    m_width = -1;
    // A text that fits (a price, most titles) is shaped once, for the measure and the drawing.
    m_shown = m_line.width(painter, text) <= room ? text : painter.fontMetrics().elidedText(text, Qt::ElideRight, room);
    return m_shown;
}

int LTElidedLine::fittedWidth(QPainter& painter)
{
    // Measured in the painter's font at the first request and kept until fit works out a new text,
    // so the painter needs the same font as in fit.
    if (m_width < 0) m_width = painter.fontMetrics().horizontalAdvance(m_shown);
    return m_width;
}
