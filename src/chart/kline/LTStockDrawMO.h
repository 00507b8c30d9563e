#pragma once
#include "chart/kline/LTStockMO.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>

class CALayer;

// The viewport of one K-line chart: slot width at the current zoom, how many slots the plot holds,
// the first visible bar, the visible bars and the value range of the main pane and of every sub pane,
// with the conversions between bars, times, prices and points. It computes and stores; it never draws.
//
// Geometry: bar n of the chart's list occupies n * stockW .. (n + 1) * stockW of the scrolling document;
// a price p lies (highest - p) / onePxPerPrice below the plot's top; y grows downward.
class LTStockDrawMO {
public:
    LTStockDrawMO();

    // ---- zoom and size
    void reset();
    double baseStockW() const { return m_baseStockW; }
    void setBaseStockW(double w);
    double viewWidth() const { return m_viewWidth; }
    void setViewWidth(double w);
    double viewHeight() const { return m_viewHeight; }
    void setViewHeight(double h);
    void changeScale(double s);
    double dynamicMaxStockW() const { return m_dynamicMaxStockW; }
    void setDynamicMaxStockW(double w);

    double realw() const { return m_realw; }
    double realh() const { return m_realh; }
    double stockW() const { return m_stockW; }
    double stockEntityW() const { return m_stockEntityW; }
    double stockEntityMargin() const { return m_stockEntityMargin; }
    double scale() const { return m_scale; }
    double dynamicScale() const { return m_dynamicScale; }
    int maxCount() const { return m_maxCount; }

    // ---- ranges of the visible bars
    void calculateMaxAndMin(LTStockMOSpan visible);
    void compareWithType(int type, const LTStockMO& mo);

    // ---- conversions (plot-window x counts visible slots from the plot's left edge)
    double xCoordWithIdx(int i) const;
    int idxFormXCoord(double x) const;
    double timeFormXCoord(double x) const;
    double xCoordWithTime(double time, qint64 secondSpc) const;
    double yCoordFormPrice(double p) const;
    double yCoordUIFormPrice(double p) const;
    double priceFormYCoord(double y) const;

    // ---- sub-pane axis labels: the pane's top value, the mean of top and bottom, and the bottom
    // value, in the pattern of its indicator ("0.000" MACD, "0" RSI, ...); empty for codes outside
    // 200-209. The second argument is not used.
    QString viceMaxText(int type, const QString& fmt = QString()) const;
    QString viceMidText(int type, const QString& fmt = QString()) const;
    QString viceMinText(int type, const QString& fmt = QString()) const;
    // An ATR value with five decimals while the pane's top is at most 1, else with three.
    QString viceText_ATR(double value) const;

    // A plain layer of that frame in the theme's line colour (grid and separator lines), or in `color`.
    static std::shared_ptr<CALayer> lineLayer(const QRectF& frame);
    static std::shared_ptr<CALayer> lineLayer(const QRectF& frame, const QColor& color);
    // floor(v * 100) / 100 in single precision.
    static double decimal2point(double v);

    bool noScale = false;
    bool unusualData = false;  // the visible main range is flat
    int mainTyp = 0;           // overlay type code 100-107; anything else: none
    double topMargin = 0;
    double bottomMargin = 0;
    int idx = 0;               // absolute index of the first visible bar
    double onePxPerPrice = 0;  // price units per point of the main pane
    double highest = 0;
    double lowest = 0;
    LTStockMOList currentDisplayList;
    double ol_ofx = 0;         // part of a slot scrolled past the plot's left edge
    int viceType = 0;          // sub pane type codes 200-209; anything else: none
    int viceType2 = 0;
    double viceW = 0;
    double viceH = 0;

    double highestKDJ = 0, lowestKDJ = 0, KDJOnePxPerPrice = 0;
    double highestRSI = 0, lowestRSI = 0, RSIOnePxPerPrice = 0;
    double highestMACD = 0, lowestMACD = 0, MACDOnePxPerPrice = 0;
    double highestATR = 0, lowestATR = 0, ATROnePxPerPrice = 0;
    double highestCCI = 0, lowestCCI = 0, CCIOnePxPerPrice = 0;
    double highestBIAS = 0, lowestBIAS = 0, BIASOnePxPerPrice = 0;
    double highestWR = 0, lowestWR = 0, WROnePxPerPrice = 0;
    double highestARBR = 0, lowestARBR = 0, ARBROnePxPerPrice = 0;
    double highestCR = 0, lowestCR = 0, CROnePxPerPrice = 0;
    double highestOSC = 0, lowestOSC = 0, OSCOnePxPerPrice = 0;

    // The top value, bottom value and value units per point of a sub pane's indicator (200-209);
    // nullptr for any other code.
    struct ViceRange {
        double* highest;
        double* lowest;
        double* onePxPerPrice;
    };
    ViceRange viceRange(int type);

private:
    void foldMain(double v);
    // The label of `value` in the pattern of the sub-pane indicator `type`.
    QString viceText(int type, double value) const;
    // The top and bottom value of a sub pane's indicator; nothing for codes outside 200-209.
    std::optional<std::pair<double, double>> viceBounds(int type) const;
    void foldVice(int type, double v);

    double m_viewWidth = 0;
    double m_viewHeight = 0;
    double m_realw = 0;
    double m_realh = 0;
    double m_stockW = 8;
    double m_baseStockW = 8;
    double m_stockEntityW = 4.8;
    double m_stockEntityMargin = 1.6;
    double m_scale = 1;
    int m_maxCount = 1;
    double m_dynamicMaxStockW = 8;
    double m_dynamicScale = 1;
};
