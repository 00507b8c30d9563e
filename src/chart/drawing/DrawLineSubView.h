#pragma once
#include "chart/drawing/DrawLineMo.h"

#include <QImage>
#include <QLineF>
#include <QPointer>
#include <QRectF>

#include <functional>

class LTStockDrawMO;
class QPainter;
class QPlainTextEdit;
class QWidget;

// The retained geometry of one drawing on the canvas: its handle points, the strokes of its
// figure, its rectangle, the frames of its arrow icon, Fibonacci labels and text box. The canvas
// keeps one per drawing (by ID), lays it out on every pass (setMo) and paints it into its painter;
// the hit tests read the same frames. Only a text being typed gets a widget, a plain-text editor
// over the canvas.
class DrawLineSubView final {
public:
    explicit DrawLineSubView(const QRectF& frame);
    ~DrawLineSubView();
    DrawLineSubView(const DrawLineSubView&) = delete;
    DrawLineSubView& operator=(const DrawLineSubView&) = delete;

    struct Stroke {
        QLineF line;
        uint lineKind = 0;
        bool arrowHead = false;
    };
    struct Level {
        QString ratio;        // "0.000" … "1.000"
        double y = 0;
        QRectF labelFrame;
        QString label;        // ratio, two spaces, price with five decimals
    };

    bool fontEditing = false;
    bool showEditBtn = false;
    DrawLineMoPtr mo;
    const LTStockDrawMO* drawMO = nullptr;
    std::function<void(const DrawLineMoPtr&)> editEnd;   // after each change of a text
    int curEditPointIdx = 0;
    uint selectType = 0;       // what the last press hit: 0 nothing, 1 a handle, 2 the figure
    QList<QPointF> pointsArr;
    QList<QPointF> dragStartPointsArr;
    uint drawType = 0;
    double pointBtnWidth = 6.0;
    double maxFontWidth = 300.0;
    QPointF dragStartPoint;
    QString stringTag;

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame) { m_frame = frame; }
    void setDrawMO(const LTStockDrawMO* viewport) { drawMO = viewport; }
    void setEditEnd(std::function<void(const DrawLineMoPtr&)> block) { editEnd = std::move(block); }
    // The widget the canvas lives in: the text editor is made in its parent, over it.
    void setCanvasWidget(QWidget* canvas) { m_canvas = canvas; }

    // Takes the drawing (view points already set by the canvas) and lays out its geometry.
    void setMo(const DrawLineMoPtr& drawing);
    void configPoints();
    void configViewWithType();
    void paint(QPainter& painter) const;

    // ---- geometry
    const QList<Stroke>& strokes() const { return m_strokes; }
    const QList<Level>& levels() const { return m_levels; }
    QRectF rectFigure() const { return m_rect; }
    QRectF arrowIconFrame() const { return m_arrowFrame; }
    QRectF txfFrame() const { return m_txfFrame; }
    // The centre of handle i as drawn (a Fibonacci handle at half the view's width).
    QPointF handleCentre(int i) const;
    bool isHandleShown(int i) const;

    static QList<QPointF> arrowLineStartPoint(const QPointF& start, const QPointF& end, double l);
    QPointF pointWithStartPoint(const QPointF& s, const QPointF& e, bool isStart) const;
    QPointF pointWithK(double k, const QPointF& p, bool isStart, bool isVer) const;
    static QRectF getRectFromPoint(const QPointF& a, const QPointF& b);

    // ---- selection, dragging, text editing
    bool checkSelectWithPoint(const QPointF& p);
    bool isSelectRect(const QPointF& p) const;
    bool isSelectLineSegment(const QPointF& p) const;
    bool isSelectLine(const QPointF& p) const;
    bool isSelectLineParalle(const QPointF& p) const;
    bool isSelectLineGold(const QPointF& p) const;
    bool isSelectLineWave(const QPointF& p) const;
    bool isSelectArrow(const QPointF& p) const;
    bool isSelectFont(const QPointF& p) const;
    bool isSelectLineArrow(const QPointF& p) const { return isSelectLineSegment(p); }
    static bool isSelectLine(const QPointF& p, const QPointF& a, const QPointF& b);
    void setShowEditBtn(bool show);
    void dragEditWithPoint(const QPointF& p);
    void setFontEditing(bool editing);
    QPlainTextEdit* txf() const;
    // The editor's text changed: stored on the drawing, the box resized, the drawing saved.
    void controlTextDidChange();
    void reloadFontFrame();

    // The price at a canvas y, the inverse of the viewport's price-to-y.
    double priceAtY(double y) const;

private:
    void addLine(const QPointF& a, const QPointF& b, uint lineKind);
    void addArrowLine(const QPointF& a, const QPointF& b, uint lineKind);
    void layoutRect();
    void layoutLine();
    void layoutParallel();
    void layoutGold();
    void layoutWave();
    void layoutArrow();
    void layoutFont();
    void placeEditor();
    double endEdgeX() const;
    QColor colorOr(const QColor& fallback) const;

    QRectF m_frame;
    QList<Stroke> m_strokes;
    QList<Level> m_levels;
    QRectF m_rect;
    uint m_rectKind = 0;
    QRectF m_arrowFrame;
    QImage m_arrowImage;
    QRectF m_txfFrame;
    QPointer<QWidget> m_canvas;
    QPointer<QPlainTextEdit> m_txf;
    bool m_settingText = false;
};
