#pragma once
#include <QPointF>
#include <QRectF>

#include <functional>

class LTPushButton;
class QWidget;

// Area zoom by dragging over a chart's bars: the 1-point blue frame that follows the pointer from
// where the press started, and the small box with the zoom button offered at its lower right corner
// once the drag ends. The host's plot rectangle bounds the frame; a press outside it shows nothing.
// A click on the frame closes it; a click on the box or its button asks the host to zoom.
class AreaZoomFrame {
public:
    static constexpr double boxW = 102, boxH = 42;

    // Frame and box are made on first use, as children of `host`.
    AreaZoomFrame(QWidget* host, std::function<void()> zoom);

    // Where the press started, in the host's coordinates; a point off the plot never shows a frame.
    void setStart(const QPointF& p) { m_start = p; }
    void clearStart() { m_start = QPointF(-1, -1); }
    QPointF start() const { return m_start; }
    // The start lies strictly inside the plot.
    bool startInside(const QRectF& plot) const;
    // The frame spanned by the start and the pointer clamped to the plot; closed when the start is
    // not inside the plot.
    void follow(const QPointF& pointer, const QRectF& plot);
    // At the end of a drag: a frame wider and higher than 1 point that started inside the plot gets
    // the box at its lower right corner (true); anything else closes the frame (false).
    bool offerZoom(const QRectF& plot);
    void shut();

    // The frame in the host's coordinates; empty while closed.
    QRectF frame() const;
    bool frameShown() const;
    bool boxShown() const;
    LTPushButton* frameButton() const { return m_frame; }
    LTPushButton* box() const { return m_box; }
    LTPushButton* boxButton() const { return m_boxBtn; }

    // The zoom for a frame over bars `barW` wide whose first visible bar is `firstIdx`: the bar the
    // frame starts on becomes the first one shown and the frame's bars fill `realW`.
    struct Target {
        int firstIdx = 0;
        double barW = 0;
    };
    static Target target(const QRectF& frame, double barW, double realW, int firstIdx);

    void changeThemeColor();
    void changeLanguage();

private:
    void makeFrame();
    void makeBox();

    QWidget* m_host;
    std::function<void()> m_zoom;
    QPointF m_start{-1, -1};
    LTPushButton* m_frame = nullptr;
    LTPushButton* m_box = nullptr;
    LTPushButton* m_boxBtn = nullptr;
};
