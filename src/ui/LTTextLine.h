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
