#pragma once
#include <QColor>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>

// One drawing on the K-line chart: its anchors in chart terms (bar opening time in seconds, price),
// its look, the lock and hide flags, and the view points the canvas fills on every layout pass.
// Types: 10 rectangle, 12 parallel channel, 23 text, 31 segment, 35 line, 36 Fibonacci levels,
// 60/61/62/64/65 waves of 4/6/9/7/5 anchors, 67 arrow line, 100 up mark, 101 down mark.
class DrawLineMo final {
public:
    DrawLineMo();
    DrawLineMo(const QColor& color, double width);
    // A record read back from the store: its ID comes from the stored form.
    struct Stored {};
    explicit DrawLineMo(Stored) {}

    bool isLock = false;
    bool isHide = false;
    QString ID;
    qint64 goods = 0;                 // numeric product id; not part of the stored record
    QString code;
    QString klineType;
    uint drawType = 0;
    QString text;
    QVariantList tpDatas;             // wave anchors {"t", "p"}: numbers or numeric texts
    QList<QPointF> tpPoints;          // wave anchors in view coordinates
    double startTime = 0;
    double startPrice = 0;
    double endTime = 0;
    double endPrice = 0;
    QList<QPointF> linePoints;        // the pointer while the drawing is being placed
    QColor lineColor;
    double lineWidth = 1.0;
    uint lineType = 0;                // 0 solid, 1 long dash, 2 short dash, 3 solid with an arrow head
    double midTime = 0;
    double midPrice = 0;
    QPointF startPoint;
    QPointF lastPoint;
    QSizeF drawSize;
    QPointF midPoint;

    // The stored record: "ID", "dt", "points", "text" (only when not empty), "lineType",
    // "lineColor", "lineWidth", "isLock", "isHide".
    QVariantMap drawPointsData() const;
    // {"p": price, "t": time} as double numbers.
    static QVariantMap dictWithPrice(double price, double time);

    bool isNewDrawType() const { return isWaveType(drawType); }
    static bool isWaveType(uint type);
    bool canSetLineWidth() const;
    bool canSetLineType() const { return canSetLineWidth(); }
    double getLogicLineWidth() const { return lineWidth; }

    // A copy with a new ID, not hidden, `onePxPerPrice` × 10 lower in price. Times above 1e10 are
    // milliseconds: they become seconds in this drawing too.
    std::shared_ptr<DrawLineMo> cloneMo(double onePxPerPrice);

    void setStartPoint(const QPointF& p) { startPoint = p; }
    void setMidPoint(const QPointF& p) { midPoint = p; }
    void setLastPoint(const QPointF& p) { lastPoint = p; }
    // Rescales the view points to a new canvas size; from an empty size only records the size.
    void setDrawSize(const QSizeF& size);

    static QPointF getLogicPoint(const QPointF& p, const QSizeF& size);
    static QPointF getLocalPoint(const QPointF& p, const QSizeF& size);
    // Slope and intercept of y = k x + b through two points; for a vertical line k is 0 and b is its x.
    static double caculateKWithPoint(const QPointF& p, const QPointF& last);
    static double caculateBWithPoint(const QPointF& p, const QPointF& last);

    // The current time in milliseconds as text, raised to one past the last ID given out, so two
    // drawings made in one millisecond never share an ID.
    static QString nextID();
};

using DrawLineMoPtr = std::shared_ptr<DrawLineMo>;
using DrawLineMoList = QList<DrawLineMoPtr>;
