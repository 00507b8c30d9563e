#pragma once
#include "ui/LTChartBaseView.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QStringList>

// The price axis at the side of a price pane: a column of evenly spaced price labels (seven, five in
// the compact form, or any count), from the pane's top value to its bottom value, with as many
// decimals as the product's price text has. Left-aligned 3 points in from the left edge, or
// right-aligned ending 3 points inside the right edge.
class LTStockPriceView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTStockPriceView(const QRectF& frame, bool showRight = false, QWidget* parent = nullptr);
    LTStockPriceView(const QRectF& frame, int count, bool showRight, QWidget* parent = nullptr);
    // The five-label form.
    static LTStockPriceView* priceView_Mu(const QRectF& frame, bool showRight, QWidget* parent = nullptr);

    static constexpr int kLabelCount = 7;
    static constexpr int kMuLabelCount = 5;
    static constexpr double kLabelH = 12;

    int count() const { return int(m_labels.size()); }
    bool showRight() const { return m_showRight; }
    bool landscape() const { return m_landscape; }

    void configAllLabColor(const QColor& color);
    // The middle label (index count / 2) takes `center`, the labels above it `up`, below it `down`.
    void configCenterLabColor(const QColor& center, const QColor& up, const QColor& down);
    QColor labelColor(int i) const { return m_colors.value(i); }
    // Left of the chart (true): left-aligned at x 0; otherwise right-aligned at `svw` - 30.
    void configIsLeft(bool isLeft, double svw);
    void swichLandscape(bool landscape, const QRectF& rect);
    void configLabs();
    // The price text whose decimals the labels follow ("1.08543" gives five).
    void setFmtString(const QString& fmt);
    // Range mode: the top label shows the high, the bottom one the low, evenly spaced between.
    void high(double high, double low);
    // Centred mode: the middle label shows the centre, the step is (high - centre) / (count / 2).
    void center(double center, double high, double low);
    // Percentage mode: the same prices as the centred mode, as their distance from the centre.
    void perCenter(double center, double high, double low);
    static QString perFmt(double value);
    // A flat range: every label empty.
    void unusualPrice(double price);

    // Places in the view where a tag lies over the axis: a label that would meet one is not drawn.
    void keepClearOf(const QList<QRectF>& covered);

    const QStringList& labels() const { return m_labels; }
    // The vertical centre of label i's place in the view (its label is held inside the edges).
    double labelY(int i) const;
    // Where label i is drawn.
    QRectF labelRect(int i) const;
    // The top of label i of `count` in an axis `height` high: centred on its share of the height,
    // the first held inside the top edge and the last inside the bottom edge.
    static double labelTop(int i, int count, double height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString priceText(double v) const;

    QStringList m_labels;
    QList<QColor> m_colors;
    QList<QRectF> m_covered;
    bool m_showRight = false;
    bool m_landscape = false;
    int m_decimals = 2;
    QString m_fmt;
};
