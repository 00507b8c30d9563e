#pragma once
#include <QScrollArea>

// The client's scroll view: paints no background of its own, so the document view's colours show.
class LTBaseScView : public QScrollArea {
    Q_OBJECT
public:
    explicit LTBaseScView(QWidget* parent = nullptr);
    ~LTBaseScView() override;

    static constexpr bool drawsBackground() { return false; }
    static constexpr bool isFlipped() { return true; }
    // Room kept around the viewport; a negative side lets the content run under a scroller.
    void setContentMargins(int left, int top, int right, int bottom) { setViewportMargins(left, top, right, bottom); }
};
