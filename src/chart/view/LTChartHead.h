#pragma once
#include "model/QuoteObserver.h"
#include "ui/LTChartBaseView.h"

#include <QPointF>

#include <functional>
#include <memory>

class AskBidView2;
class QuotationMO;

// The chart header: the product's name and full name with its sell and buy prices underneath, and
// on the right the period list, the sub-pane count and the zoom buttons. It stores the period and
// the pane count it shows and reports the user's picks through its callbacks.
class LTChartHead final : public LTChartBaseView {
    Q_OBJECT
public:
    explicit LTChartHead(QWidget* parent = nullptr);

    static constexpr double kHeight = 64;

    // 0 the main window's header, 2 the order windows' one.
    void setChartStyle(uint style);
    uint chartStyle() const { return m_style; }
    void changeMO(const std::shared_ptr<QuotationMO>& mo);
    void changeTimeInd(int n);
    void changeChartNumType(int n);
    // The stored number of sub panes of that style (seeded once: 2 for the main window, 0 for the order windows).
    static int currentChartNumType(uint style);
    int currentChartNumType() const { return currentChartNumType(m_style); }
    // The stored period index of that style (0 when absent or out of range).
    static int currentTimeInd(uint style);
    void setShowPrice(bool show);
    bool showPrice() const { return m_showPrice; }
    void configFrame(const QRectF& rect) override;
    void changeLanguage() override;
    void changeThemeColor() override;

    AskBidView2* sellBuyView2() const { return m_sellBuyView2; }
    int timeInd() const { return m_timeInd; }
    int chartNum() const { return m_chartNum; }
    // The control rectangles: period i (0-7), pane count n (0-2), zoom in and out.
    QRectF periodRect(int i) const;
    QRectF chartNumRect(int n) const;
    QRectF zoomRect(bool zoomIn) const;

    std::function<void(int)> changeChartTimeInd;
    std::function<void(int)> changeChartNum;
    std::function<void(bool)> zoomBlock;
    std::function<void()> drawLineWindowShow;
    std::function<void(uint, QPointF)> showLineMenuBlock;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void layoutPrices();

    uint m_style = 0;
    std::shared_ptr<QuotationMO> m_mo;
    QuoteObserver m_quotes;
    AskBidView2* m_sellBuyView2 = nullptr;
    bool m_showPrice = true;
    int m_timeInd = 0;
    int m_chartNum = 0;
};
