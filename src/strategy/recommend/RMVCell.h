#pragma once
#include "strategy/recommend/RMVMO.h"
#include "ui/LTBaseTableRow.h"

class LTPushButton;
class LTSubBase;
class MiniChartView;
class RMVStar;
class WQLabel;

// An editor recommendation row: name and heat stars, price line and sparkline, then the title on as
// many lines as it needs. A click opens the article window.
class RMVCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit RMVCell(const QRectF& frame, QWidget* parent = nullptr);

    double vw = 0;
    double vh = 0;
    double cvx = 12;
    double cvw = 0;
    const RMVMO::Ptr& mo() const { return m_mo; }
    LTPushButton* bgBtn = nullptr;
    MiniChartView* chartView = nullptr;
    WQLabel* nameLab = nullptr;
    WQLabel* priceLab = nullptr;
    WQLabel* titLab = nullptr;
    RMVStar* starView = nullptr;
    LTSubBase* lineView = nullptr;

    // The title's height at the column's width (LTPublicData::TRMVW) less 24, plus 12.
    static double calH_str(const QString& title);
    // The row: title height + 73 + 15.
    static double cellH(const RMVMO::Ptr& mo);

    void bindData(const std::any& data) override;
    void openArticle();
    static QColor enterBgColor();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void placeViews();

    RMVMO::Ptr m_mo;
};
