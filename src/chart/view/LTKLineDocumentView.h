#pragma once
#include <QWidget>

class LTChartView;

// The viewport of the chart's scroll view: the window onto the virtual document. It shows the
// image its chart painted for the current scroll offset and keeps nothing of its own.
class LTKLineDocumentView final : public QWidget {
    Q_OBJECT
public:
    explicit LTKLineDocumentView(LTChartView* chart, QWidget* parent = nullptr);

    // Paints the chart's image; called from a paint event of this view.
    void paintImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    LTChartView* m_chart;
};
