/*
 * Declares a reusable table row that keeps its analysis and its selection between paints and
 * reports clicks through a callback.
 */
#pragma once
#include "strategy/AnalysisMo.h"
#include "ui/LTBaseTableRow.h"

#include <functional>

class LTBaseView;
class LTPushButton;
class WQLabel;

// One expert analysis in the list: code, time and title; a click opens it in the right pane.
class AnalysisCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit AnalysisCell(const QRectF& frame, QWidget* parent = nullptr);

    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool sel);
    // Called by tapCell with the current row; it may be left empty.
    std::function<void(qint64 row)> tapCellAction;
    LTBaseView* bgView = nullptr;
    LTPushButton* codeLab = nullptr;
    LTPushButton* timeLab = nullptr;
    WQLabel* desLab = nullptr;
    LTPushButton* tapBtn = nullptr;
    const AnalysisMo::Ptr& mo() const { return m_mo; }

    void bindData(const std::any& data) override;
    // Static, so a height can be worked out from the data without making a cell.
    static double cellH(const std::any& data);
    void tapCell();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void placeViews();
    void paintBg(bool highlighted);

    // Kept apart from the hover highlight, so leaveEvent can restore the right background.
    bool m_isSelect = false;
    AnalysisMo::Ptr m_mo;
};
