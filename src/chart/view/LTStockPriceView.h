#pragma once
#include "ui/LTChartBaseView.h"

#include <QColor>
#include <QStringList>

// The price axis at the right of the price pane: seven labels, evenly spaced prices from the
// pane's top value to its bottom value, with as many decimals as the product's price text has.
class LTStockPriceView final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTStockPriceView(const QRectF& frame, bool showRight = false, QWidget* parent = nullptr);

    static constexpr int kLabelCount = 7;

    void configAllLabColor(const QColor& color);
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

    const QStringList& labels() const { return m_labels; }
    // The vertical centre of label i in the view.
    double labelY(int i) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_labels;
    QColor m_color;
    int m_decimals = 2;
    QString m_fmt;
};
