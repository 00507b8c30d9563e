#pragma once
#include <QWidget>

class LTChartView;

// The viewport of the chart's scroll view: the window onto the virtual document. It shows the
// image its chart painted for the current scroll offset, only over the rectangles each paint
// event asks for (a live tick's strip), and keeps nothing of its own.
class LTKLineDocumentView final : public QWidget {
    Q_OBJECT
public:
    explicit LTKLineDocumentView(LTChartView* chart, QWidget* parent = nullptr);

    // Paints the chart's image over `region` only (the paint event's); called from a paint event of
    // this view.
    void paintImage(const QRegion& region);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LTChartView* m_chart;
};
