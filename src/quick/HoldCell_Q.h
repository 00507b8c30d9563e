#pragma once
#include "model/QuoteObserver.h"
#include "quick/RecordRow_Q.h"

#include <any>
#include <memory>

class HoldMO;
class QuotationMO;

// One open quick order of the quick records, or their header row: twelve columns, 1196 points. The
// row follows its product's quotes (pips and current price), shows the fixed amount the order wins
// or loses by the sign of its change, marks an order about to be closed at its stop with a clock,
// and, clicked, selects the order and switches the quick tab to its product.
class HoldCell_Q final : public RecordRow_Q {
    Q_OBJECT
public:
    explicit HoldCell_Q(QWidget* parent = nullptr);

    enum Col { Typ, Symbol, Direction, PL, Pips, TP, SL, CurrentPrice, OpenPrice, OpenTime, Investment, OrderID, ColCount };
    // The columns in the language in force (each widened where its title needs more), and the
    // width of a row that holds them.
    static QList<Column> columns();
    static double rowW();
    static constexpr double minRowW = 1223;

    void configHeaderData();
    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<HoldMO>& hold);
    // A quote of the order's product: pips and current price again, then the row again.
    void updateMO(const QuotationMO& quote);
    void clickWithCount(int count);

    const std::shared_ptr<HoldMO>& mo() const { return m_mo; }
    bool isShowLossMore() const { return m_isShowLossMore; }
    bool clockShown() const { return m_pipIcon.shown; }
    QString tipAtX(double x) const override;

    // The change in pips, one decimal, ties toward zero ("+0.0", "-1.2", never "-0.0"); "-" for an
    // unknown product or a step that is not above 0.
    static QString changePoint(const HoldMO& hold, const QString& sell);

protected:
    bool isSelectedRow() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void config_PipAndCloseIcon(bool gaining);

    std::shared_ptr<HoldMO> m_mo;
    bool m_isShowLossMore = false;
    bool m_canShowTip_pip = false;
    bool m_canShowTip_cy = false;
    QuoteObserver m_quotes;
};
