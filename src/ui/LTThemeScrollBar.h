#pragma once
#include <QScrollBar>

class QAbstractScrollArea;

// A plain scroll bar in the theme's colours, for views that have no fading scroller: its track in
// the view's own background (or none, where the view paints none), a rounded knob in the theme's
// line colour. It keeps the style's width, so views lay out as with Qt's bar.
class LTThemeScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    explicit LTThemeScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Gives a plain scroll area (QScrollArea, a text view) these bars in both directions, keeping a
    // bar the area already has from the theme (this one or the fading scroller). Call it before
    // connecting to the area's bars: the old bars go.
    static void install(QAbstractScrollArea* area);

    // The knob's colour now (the theme's, stronger while pressed or under the pointer).
    QColor knobColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
