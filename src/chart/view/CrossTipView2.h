#pragma once
#include "chart/view/QDCrossTipView.h"
#include "ui/LTChartBaseView.h"

#include <memory>

class LTStockMO;

// The one-line crosshair strip across the top of the price pane: time, open, high, low, close and
// "change(percentage)" of the bar under the crosshair.
class CrossTipView2 final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit CrossTipView2(const QRectF& frame, QWidget* parent = nullptr);

    void configMO(const std::shared_ptr<LTStockMO>& bar);
    void setTimeText(const QString& text);
    QString timeText() const { return m_time; }
    // The value of a row as shown (QDCrossTipView::Row); Change holds "difference(percentage)".
    const QDCrossTipView::Value& value(int row) const { return m_values[size_t(row)]; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<LTStockMO> m_mo;
    QString m_time;
    std::array<QDCrossTipView::Value, QDCrossTipView::RowCount> m_values;
    QString m_captions[4];
};
