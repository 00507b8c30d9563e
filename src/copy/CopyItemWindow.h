#pragma once
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QSet>
#include <QString>

#include <array>
#include <memory>

class CopyFeeView;
class CopyHoldView;
class CopyMo;
class CopySmaillStockView;
class LTBaseIV;
class LTPushButton;
class QTimer;
class TolTipButton;
class WQLabel;

// The detail window of one published order: the trader, the product, direction, lots and profit,
// a grid of figures, the trader's reason with its translation on hover, the follow button and the
// user's own positions copied from the order, with the fee, holdings and mini chart pop-ups. One is
// shown at a time; a hidden window is released, and the next opening builds a new one.
class CopyItemWindow : public BaseWindow {
    Q_OBJECT
public:
    explicit CopyItemWindow(const QRectF& contentRect);
    ~CopyItemWindow() override;

    static CopyItemWindow* getCopyItemWindow();
    static void showWindow(const std::shared_ptr<CopyMo>& mo);
    // Refreshes the shown window when it shows the same order.
    static void updateWindow(const std::shared_ptr<CopyMo>& mo);
    static void shutWindow();

    static constexpr double vw = 540, vh = 420, cvx = 18, cvw = vw - 2 * cvx, lLabMar = 0;
    static constexpr double lLabW = (cvw - 2 * lLabMar) / 3, lLabH = 15;

    void setMo(const std::shared_ptr<CopyMo>& mo);
    const std::shared_ptr<CopyMo>& mo() const { return m_mo; }

    void showAction() override;
    void hideAction() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    void tapCodeAction();
    void translateAction();
    void followAction();
    void holdAction();
    void hideAllPop();
    // The pointer entered (YES) or left the translate icon.
    void translateHover(bool entered);
    // The pointer entered (YES) or left the fee icon.
    void moreHover(bool entered);
    void configHoldBtn();

    bool isTranslate() const { return m_isTranslate; }
    QTimer* timer() const { return m_timer; }
    CopyFeeView* feePop() const { return m_feePop; }
    CopyHoldView* holdListPop() const { return m_holdListPop; }
    CopySmaillStockView* stockPop() const { return m_stockPop; }
    LTPushButton* hidePopBG() const { return m_hidePopBG; }

    LTBaseIV* headIcon = nullptr;
    WQLabel* nickLab = nullptr;
    WQLabel* weekRateLab = nullptr;
    WQLabel* openTimeLab = nullptr;
    QWidget* line = nullptr;
    TolTipButton* codeLab = nullptr;
    WQLabel* directionLab = nullptr;
    WQLabel* lotLab = nullptr;
    WQLabel* plLab = nullptr;
    TolTipButton* moreBtn = nullptr;
    // Values and captions of the grid: open price, current price, open time; margin used,
    // leverage or volume, copiers.
    WQLabel* openPriceLab = nullptr;
    WQLabel* currenPriceLab = nullptr;
    WQLabel* openTimesLab = nullptr;
    WQLabel* usedMarginLab = nullptr;
    WQLabel* volumeLeverLab = nullptr;
    WQLabel* copiersLab = nullptr;
    WQLabel* openPriceTip = nullptr;
    WQLabel* currenPriceTip = nullptr;
    WQLabel* openTimesTip = nullptr;
    WQLabel* usedMarginTip = nullptr;
    WQLabel* volumeLeverTip = nullptr;
    WQLabel* copiersTip = nullptr;
    LTPushButton* optionTip = nullptr;
    LTPushButton* optionLab = nullptr;
    TolTipButton* translateBtn = nullptr;
    TolTipButton* followBtn = nullptr;
    LTPushButton* myHoldBtn = nullptr;

private:
    void createTop();
    void createMid();
    void createBtm();
    void configDirection();
    void configTrans();
    void configFollowBtn();
    void followInAction();
    void setIsTranslate(bool on);
    void transResult(const QString& source);
    void reqRecord();
    void ensurePops();
    void showHidePopBG();
    QString reasonKey() const;

    std::shared_ptr<CopyMo> m_mo;
    bool m_isTranslate = false;
    QTimer* m_timer = nullptr;
    CopyFeeView* m_feePop = nullptr;
    CopyHoldView* m_holdListPop = nullptr;
    CopySmaillStockView* m_stockPop = nullptr;
    LTPushButton* m_hidePopBG = nullptr;
    // Reasons whose translation was asked for and has not come back.
    QSet<QString> m_transInFlight;
    ReplyGuard m_recordGuard;
    ReplyGuard m_avatarGuard;
};
