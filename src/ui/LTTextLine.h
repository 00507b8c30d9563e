#pragma once
#include <QFont>
#include <QString>

#include <memory>

class QPainter;
class QRectF;
class QTextLayout;

// One line of text shaped once and drawn, pixel for pixel, as QPainter::drawText(rect, flags, text)
// draws it: for text painted again and again (labels and tabs under an animation, rows that repaint
// with each quote) without laying it out at every paint. Shaped again when the text, the font or
// the layout direction changes. Flags: alignments, Qt::TextSingleLine, Qt::TextDontClip; texts with
// line breaks or tabs, mnemonics and right-to-left layouts go to drawText itself.
class LTTextLine final {
public:
    LTTextLine();
    ~LTTextLine();
    LTTextLine(const LTTextLine&) = delete;
    LTTextLine& operator=(const LTTextLine&) = delete;

    void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    // The width drawText gives the line in the painter's font (its natural width).
    double width(QPainter& painter, const QString& text);

private:
    void prepare(QPainter& painter, const QString& text, int flags);

    std::unique_ptr<QTextLayout> m_layout;
    QString m_text;
    QFont m_font;
    int m_direction = -1;
    bool m_justify = false;
};

// A text cut with "…" to a width, as QFontMetrics::elidedText cuts it, kept with its shaped line
// while the text, the width and the painter's font stay: a tab title or a row's price, cut and
// shaped when it changes rather than at every paint.
class LTElidedLine final {
public:
    // The text as it fits `room` pixels in the painter's font.
    const QString& fit(QPainter& painter, const QString& text, int room);
    // The fitted text's advance in whole pixels, as QFontMetrics gives it.
    int fittedWidth(QPainter& painter);
    // The fitted text drawn as drawText draws it.
    void draw(QPainter& painter, const QRectF& rect, int flags) { m_line.draw(painter, rect, flags, m_shown); }

private:
    QString m_text, m_shown;
    QFont m_font;
    int m_room = -1;
    int m_width = -1;  // of m_shown; -1 until asked for
    bool m_ready = false;
    LTTextLine m_line;
};
