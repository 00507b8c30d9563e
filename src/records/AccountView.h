#pragma once
#include "platform/ReplyGuard.h"
#include "ui/LTBaseView.h"
#include "ui/LTTextLine.h"

#include <QPointer>
#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <array>

class TaskMaskView;
class LTResponse;

// The account summary of the right column: a 30-point title bar with a fold button over a body of
// eight figures of the logged-in account (profit, free margin, equity, used margin, balance, margin
// level, quick-tab margin, credit). It is also where the client fetches the account with its open
// positions: the reply goes into LTPublicData.accountInfo and NFCK_ReloadAccount announces it.
// Figures are painted from prepared texts; the captions of balance and credit are entries.
class AccountView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AccountView(QWidget* parent = nullptr);
    ~AccountView() override;

    static constexpr double kWidth = 240;
    static constexpr double kBarH = 30;
    static constexpr double kBodyH = 266;

    bool topShow() const { return m_topShow; }
    bool hasRedTip() const { return m_hasRedTip; }
    // The value and caption of figure 0 to 7 as shown, and the value's colour.
    QString valueText(int index) const { return m_values.at(size_t(index)); }
    QString captionText(int index) const { return m_captions.at(size_t(index)); }
    // A caption as drawn in its box: a plain part and, for the deposit and wallet links, a link part
    // followed by the arrow. A caption too wide for its box is cut with an ellipsis ("cut"); the
    // pointer over it then shows the whole caption as a tooltip.
    struct CaptionParts {
        QString head, link;
        bool cut = false;
        QFont font;  // the caption's font: the design size, or smaller where the text needs it
    };
    CaptionParts captionParts(int index) const;
    QRectF captionBox(int index) const { return captionRect(index).translated(0, kBarH); }
    static constexpr double kArrowW = 6;
    QColor valueColor(int index) const;
    // The red box over the row of figures 6 and 7 (height 0 while hidden).
    QRectF redTipFrame() const { return m_redTipFrame; }
    bool balanceMaskVisible() const { return m_balanceVisible; }
    bool fetchInFlight() const { return m_inFlight; }

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    // Fetches the account; one fetch at a time, a trigger meanwhile makes one more after its reply.
    void reqAccountInfo();
    void configAccountInfo();
    void topBarShowAction();
    void closeMask();
    void showRedPoint();
    void rechargeAction();
    void showWalletWindow();
    void showAccountRuleWin();
    void showSafeRuleWin();
    void showBalanceTradeOrderWin();
    void showNetMask();
    void updatePLTip();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CaptionParts captionPartsIn(int index, const QFont& font) const;
    void createView();
    void loadData();
    void applyAccountReply(const LTResponse& response);
    void logout();
    void sessionChanged();
    void configRedTib();
    bool needShowBalanceMask() const;
    void reloadBalanceMask();
    // The guidance box and the profit coach mark take their texts again.
    void updateMask();
    void reqCounponList();
    void reqRechargeGift();
    // The deposit hint over the account rows, made on first use.
    QWidget* rechargeMask();
    double bodyHeight() const;
    QRectF bodyRect() const { return QRectF(0, kBarH, width(), bodyHeight()); }
    QRectF valueRect(int index) const;
    QRectF captionRect(int index) const;
    QRectF foldBtnRect() const { return QRectF(width() - 30, 6, 18, 18); }
    QRectF noteBtnRect() const;
    QRectF safeRect() const;
    QRectF balanceMaskRect() const;
    QRectF balanceTradeRect() const;
    QRectF balanceCloseRect() const;
    void postScrollToEnd();

    bool m_topShow = true;
    bool m_hasRedTip = false;
    bool m_isReq = false;
    bool m_balanceVisible = false;
    bool m_redPointShown = false;
    double m_lastH = 0;
    QColor m_mainColor, m_subColor, m_plColor;
    std::array<QString, 8> m_values;
    // The texts as shaped at the last paint: a quote changes a few figures, not every text.
    std::array<LTElidedLine, 8> m_valueLines;
    std::array<LTTextLine, 8> m_captionLines;
    std::array<LTTextLine, 2> m_linkLines;
    LTTextLine m_titleLine, m_safeLine;
    std::array<QString, 8> m_captions;
    QString m_title, m_safeText, m_redText, m_balanceMsg, m_balanceBtn;
    QRectF m_redTipFrame = QRectF(12, 290, 216, 0);
    double m_balanceMsgH = 0;

    // The account fetch: a ticket per request, the session it was sent in and a follow-up flag.
    ReplyGuard m_accountGuard;
    bool m_inFlight = false;
    bool m_again = false;
    bool m_netMaskMade = false;
    QPointer<TaskMaskView> m_netMask;
};
