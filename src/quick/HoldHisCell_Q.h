#pragma once
#include "quick/RecordRow_Q.h"

#include <any>
#include <memory>

class HoldHisMO;

// One closed quick order of the quick records, or their header row: fourteen columns, 1369 points
// (rows 1395 wide), each widened where its title in the language in force needs more. It shows the realised result, prices, times, fee, close reason, stops and stake;
// clicked, it selects the order and switches the quick tab to its product.
class HoldHisCell_Q final : public RecordRow_Q {
    Q_OBJECT
public:
    explicit HoldHisCell_Q(QWidget* parent = nullptr);

    enum Col { Typ, Symbol, Direction, PL, OpenPrice, ClosePrice, OpenTime, CloseTime, Commission, CloseType, TP, SL, Investment,
               OrderID, ColCount };
    // The columns in the language in force, and the width of a row that holds them.
    static QList<Column> columns();
    static double rowW();
    static constexpr double minRowW = 1395;

    void configHeaderData();
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<HoldHisMO>& record);
    void clickWithCount(int count);

    const std::shared_ptr<HoldHisMO>& mo() const { return m_mo; }
    bool canShowPLTip() const { return m_canShowPLTip; }
    QString tipAtX(double x) const override;

protected:
    bool isSelectedRow() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<HoldHisMO> m_mo;
    bool m_canShowPLTip = false;
    bool m_canShowTip_cy = false;
};
