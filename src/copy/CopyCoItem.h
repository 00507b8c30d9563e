#pragma once
#include "ui/LTBaseView.h"

#include <QPointF>

#include <functional>
#include <memory>

class CopyMo;
class LTBaseIV;
class LTPushButton;
class TolTipButton;
class WQButton;
class WQLabel;

// One published order in the copy feed, 450 x 270: the trader, the product, direction and lots,
// the profit, the open and current prices, the copiers, the follow button and the count of the
// user's positions copied from it. It sends no requests; a click opens the order's detail window,
// follow opens the copy-order window, and the code, holdings and fee gestures go to the feed.
class CopyCoItem final : public LTBaseView {
    Q_OBJECT
public:
    explicit CopyCoItem(QWidget* parent = nullptr);

    static constexpr double vw = 450;
    static constexpr double vh = 270;
    static constexpr double cvx = 18;
    static constexpr double cvw = vw - 2 * cvx;
    static constexpr double lLabMar = 0;
    static constexpr double lLabW = (cvw - 2 * lLabMar) / 3;
    static constexpr double lLabH = 15;

    const std::shared_ptr<CopyMo>& mo() const { return m_mo; }
    // Binds the record; nothing keeps what the card showed.
    void setMo(const std::shared_ptr<CopyMo>& mo);

    // Points are in the coordinates of the card's window.
    std::function<void(const std::shared_ptr<CopyMo>&, QPointF)> feeMoreAction;
    std::function<void()> feeMoreOutAction;
    std::function<void(const std::shared_ptr<CopyMo>&, QPointF)> holdNumAction;
    std::function<void(const std::shared_ptr<CopyMo>&, QPointF)> codeTapAction;

    LTBaseIV* headIcon = nullptr;
    WQLabel* nickLab = nullptr;
    WQLabel* weekRateLab = nullptr;
    WQLabel* openTimeLab = nullptr;
    QWidget* line = nullptr;
    TolTipButton* codeLab = nullptr;
    WQLabel* directionLab = nullptr;
    WQLabel* lotLab = nullptr;
    WQLabel* plLab = nullptr;
    WQButton* moreBtn = nullptr;
    WQLabel* openPriceLab = nullptr;
    WQLabel* currenPriceLab = nullptr;
    WQLabel* copiersLab = nullptr;
    WQLabel* openPriceTip = nullptr;
    WQLabel* currenPriceTip = nullptr;
    WQLabel* copiersTip = nullptr;
    TolTipButton* followBtn = nullptr;
    LTPushButton* myHoldBtn = nullptr;

    void showDetails();
    void tapCodeAction();
    void holdAction();
    void followAction();
    // The follow button's hover tip: why the order cannot be copied, or none.
    QString followTip() const;
    void configDirection();
    void configFollowBtn();
    void configHoldBtn();
    bool shadowShown() const { return m_shadow; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createTop();
    void createMid();
    void createBtm();
    WQLabel* createSubLab(int idx);
    WQLabel* createTipLab(int idx);
    void addAction(WQLabel* label);
    void showLayer(bool show);
    QPointF pointUnder(QWidget* view) const;

    std::shared_ptr<CopyMo> m_mo;
    bool m_shadow = false;
};
