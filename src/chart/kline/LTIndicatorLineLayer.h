#pragma once
#include "chart/kline/LTBaseLineLayer.h"
#include "chart/kline/LTStockMO.h"

#include <array>
#include <vector>

// The one layer behind every line indicator: the price-pane overlays MA (100), EMA (101), BOLL (102),
// BBI (104), ENE (105), CDP (106) and KC (107) and the sub-pane indicators MACD (200) to OSC (209).
// They differ only in a row of one table (in the source): the pane range the values map with and,
// per line, the bar field drawn, its colour, display switch, first bar, skip bound and attach
// threshold. The named classes (LTMALayer, LTRSILayer, ...) are thin rows over this one that give
// its line layers their names.
//
// Each line is one polyline through the slot centres of the visible bars; MACD adds a histogram bar
// per visible bar growing from the zero level (rise colour above, fall colour below).
class LTIndicatorLineLayer : public LTBaseLineLayer {
public:
    static constexpr size_t kMaxLines = 6;

    // Builds one line layer per line of the row, in the line colours as they stand now.
    void setFrame(const QRectF& frame) override;
    void configData(const std::shared_ptr<LTStockDrawMO>& drawMO) override;
    void paintVisible(QPainter& painter, const LTStockDrawMO& drawMO, BarSpan span) const override;

    LTStockMOList list;  // the visible bars of the last configData

    struct Row;  // one indicator of the table, defined with the table

protected:
    explicit LTIndicatorLineLayer(int type);

    std::shared_ptr<CAShapeLayer>& lineLayer(size_t k) { return m_lines[k]; }
    std::vector<std::shared_ptr<CAShapeLayer>>& histogramLayers() { return m_histogram; }

private:
    struct Plan;
    Plan plan(const LTStockDrawMO& mo) const;
    // The bars a paint of `span` walks: the span, two neighbours on each side, and further out
    // until every line has a point on each side of the span (a line bridges values that map to no
    // number), so that each line enters and leaves the span as it does in a paint of every bar.
    BarSpan lineSpan(const LTStockDrawMO& mo, const Plan& plan, BarSpan span) const;
    template <class OnPoint, class OnColumn>
    void walk(const LTStockDrawMO& mo, const Plan& plan, BarSpan span, OnPoint&& onPoint, OnColumn&& onColumn) const;

    const Row* m_row;
    std::array<std::shared_ptr<CAShapeLayer>, kMaxLines> m_lines;
    std::vector<std::shared_ptr<CAShapeLayer>> m_histogram;  // MACD: the histogram bars now attached
};
