#pragma once
#include "model/QuoteObserver.h"
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "ui/BaseWindow.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <memory>

class HoldMO;
class LTPushButton;
class LTResponse;
class StopTextFiled;
class TolTipButton;
class WQLabel;
class WQSlider;
class WQTextField;

// The window that changes one open position: stop loss (from the open price, from the current
// price or trailing), take profit and the overnight switch, or closes it. Each side has three
// linked fields (points, price, amount) and a slider; the side's driving field decides which two
// are recomputed. One window serves every position; while a change is on its way it stays open
// and busy and takes no other position.
class HoldModifyWindow2 final : public BaseWindow {
    Q_OBJECT
public:
    explicit HoldModifyWindow2(const QRectF& frame);
    ~HoldModifyWindow2() override;

    std::function<void()> sureAction;
    std::function<void()> cancleAction;
    std::function<void()> hideBlock;
    std::function<void(const std::shared_ptr<HoldMO>&)> closeHoldBlock;

    // Loads a position; ignored while a change is being sent.
    void setMo(const std::shared_ptr<HoldMO>& mo);
    const std::shared_ptr<HoldMO>& mo() const { return m_mo; }
    // Whether a change is on its way (the window is busy and keeps its position).
    bool isSending() const { return m_sendGuard.busy(); }

    void showAction() override;
    void hideAction() override;
    void changeThemeColor() override;
    void changeLanguage() override;

    // The head's close button, the footer's buttons and the overnight switch.
    void closeOrderAction();
    void deleteHold();
    void confirmAction();
    void cancleBtnAction();
    void overNightSwitchAction();
    void setIsOverNight(bool isOverNight);
    // The body of the update request for the window's present state.
    QVariantMap updateParams() const;

    // Switching a side, choosing the stop-loss kind (0 open price, 1 current price, 2 trailing).
    void setIsSetLoss(bool on);
    void setIsSetProfit(bool on);
    void setStopLossType(qint64 kind);
    void imgTitleBtnAction(LTPushButton* sender);
    // A mouse-down (or a keyboard focus) in a field, a typed change, a slider drag.
    void textFieldShouldBeginEditing(WQTextField* field);
    void controlTextDidChange(WQTextField* field);
    void configSliderShow(long long tag, bool isShow);
    void changeLossSlider();
    void changeProfitSlider();
    QString pipTextWithType(qint64 kind) const;

    double lfMar = 27;
    double lfMid = 21;
    double lfW = 0;
    double headLabW = 0;
    bool isSetLoss = false;
    bool isSetProfit = false;
    bool isOverNight = false;
    bool isEdit_lossPrice = false;
    bool isEdit_profitPrice = false;
    qint64 stopLossType = 0;
    long long sliderTxfTag_loss = 100;
    long long sliderTxfTag_profit = 200;

    QWidget* headView = nullptr;
    WQLabel* codeLab = nullptr;
    TolTipButton* closeBtn = nullptr;
    LTPushButton* fxLab0 = nullptr;
    LTPushButton* fxLab = nullptr;
    LTPushButton* opLab0 = nullptr;
    LTPushButton* opLab = nullptr;
    LTPushButton* cpLab0 = nullptr;
    LTPushButton* cpLab = nullptr;
    LTPushButton* plLab0 = nullptr;
    LTPushButton* plLab = nullptr;
    QWidget* lossView = nullptr;
    QWidget* profitView = nullptr;
    LTPushButton* stopLossBtn = nullptr;
    LTPushButton* stopProfitBtn = nullptr;
    LTPushButton* lossSwitchBtn = nullptr;
    LTPushButton* profitSwitchBtn = nullptr;
    LTPushButton* lossCreatePriceBtn = nullptr;
    LTPushButton* lossCurrentPriceBtn = nullptr;
    LTPushButton* lossTrailingPriceBtn = nullptr;
    LTPushButton* profitCreatePriceBtn = nullptr;
    QWidget* lossTxfView = nullptr;
    QWidget* profitTxfView = nullptr;
    StopTextFiled* loss_pipstxf = nullptr;
    StopTextFiled* loss_pricetxf = nullptr;
    StopTextFiled* loss_taketxf = nullptr;
    StopTextFiled* profit_pipstxf = nullptr;
    StopTextFiled* profit_pricetxf = nullptr;
    StopTextFiled* profit_taketxf = nullptr;
    WQTextField* curLossTxf = nullptr;
    WQTextField* curProfitTxf = nullptr;
    QWidget* hLine = nullptr;
    QWidget* overNightView = nullptr;
    LTPushButton* overNightBtn = nullptr;
    LTPushButton* overNightSwitchBtn = nullptr;
    WQLabel* overNightLab = nullptr;
    LTPushButton* confirmBtn = nullptr;
    LTPushButton* cancleBtn = nullptr;
    TolTipButton* lossNoteBtn = nullptr;
    TolTipButton* profitNoteBtn = nullptr;
    WQSlider* lossSlider();
    WQSlider* profitSlider();
    bool lossSliderShown() const;
    bool profitSliderShown() const;
    StopTextFiled* curEnableTxf = nullptr;
    // Whether the close button shows faded (market closed or no trading record yet).
    bool closeFaded() const { return m_closeFaded; }
    bool xsCheckPending() const { return m_xsPending; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout
    void createView();
    void createHeadView();
    void createLossView();
    void createProfitView();
    void createOverNightView();
    void createButtonView();
    QWidget* createTxfView(QWidget* fatherView, long long firstTag, StopTextFiled** fields);
    LTPushButton* boxTitleBtn(QWidget* parent, const QString& key);
    LTPushButton* switchTitleBtn(QWidget* parent);
    void reloadFrame();
    void configNote();
    void configBtn_Box();
    void configBtn_Swith();
    void configColor_cancelBtn();
    void resetBtnwWithTitle(const QString& key, LTPushButton* btn);
    // Head
    void configHeadTip();
    void configHeadDatas();
    void configDirection();
    QString openPriceStr() const;
    QString currentPriceStr() const;
    // Closing, update
    void xsCheck();
    void configCloseEnalbe(bool enable);
    void reqUpdateHold();
    void updateReply(const LTResponse& response);
    void updateQuotations();
    void updatePLTip();
    void configConfirmLook();
    // Stop editors
    void firstLossTxfConfig();
    void firstProfitConfig();
    void reloadStopLossBtnView();
    void lastPipSaveWithNextType(qint64 kind);
    void resetPipData();
    void setStopLossText(const QString& text, qint64 kind);
    void reloadStopLossTxf();
    void reloadStopProfitTxf();
    void checkLossPip();
    void checkProfitPip();
    bool pipIsError(const QString& points, bool isLoss) const;
    void checkConfirmBtn();
    void configStopType();
    void curTxfConfig(WQTextField* field);
    void curTxfEditConfig(WQTextField* field);
    void configStopLossValue();
    void lossNil();
    void profitNil();
    void hideLossSlider();
    void hideProfitSlider();
    void curEnableTxfWithEnable(bool enable);
    StopTextFiled* fieldWithTag(long long tag) const;
    StopTextFiled* fieldOf(const WQTextField* txf) const;
    QString currentPrice() const;
    void setFieldsEnabled(bool isLoss, bool on);

    std::shared_ptr<HoldMO> m_mo;
    QVariantMap m_stopLossPipData;
    bool m_canConfirm = false;
    bool m_closeFaded = false;
    bool m_xsPending = false;
    QPointer<WQSlider> m_lossSlider;
    QPointer<WQSlider> m_profitSlider;
    QuoteObserver m_quotes;
    BusyGuard m_sendGuard;
    ReplyGuard m_sendReply;
};
