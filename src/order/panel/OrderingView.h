#pragma once
#include "ui/LTBaseView.h"

#include <QPointer>

class LTPushButton;
class MarketOrderNewView;
class MarketOrderView;
class TaskMaskView;
class WQLabel;

// The order panel of the right column: a foldable title bar and, under it, the market and limit
// tabs, each showing one order form of the account's trade mode. The forms of a mode are made the
// first time that mode is in force and kept; a login that changes the mode shows the other pair.
class OrderingView final : public LTBaseView {
    Q_OBJECT
public:
    explicit OrderingView(QWidget* parent = nullptr);

    static constexpr double kWidth = 240;

    bool topShow() const { return m_topShow; }
    bool limitSelected() const { return m_limitSelected; }
    void configSubsFrame() override;

    void marketAction();
    void limitAction();
    void topBarShowAction();
    void reloadTradeView();
    void nfc_login();
    void nfc_logout();
    void showMask_Order();
    // A market or limit order of the user that the broker took puts the first-order guide away for good.
    static void firstOrderPlaced();
    static constexpr quint64 kGuideOrder = 6;
    void nfc_MG_Quan_ShutOrderLoss();

    // The forms, null until their mode was first in force.
    MarketOrderNewView* marketView_new() const { return m_marketView_new; }
    QWidget* limitView_new() const { return m_limitView_new; }
    MarketOrderView* marketView() const { return m_marketView; }
    QWidget* limitView() const { return m_limitView; }
    // The form the chosen tab shows in the current trade mode.
    QWidget* shownForm() const;
    QWidget* contentView() const { return m_contentView; }
    WQLabel* marketBtn() const { return m_marketBtn; }
    WQLabel* limitBtn() const { return m_limitBtn; }
    const QString& foldImageName() const { return m_foldImage; }
    // The coach marks at the market tab: the panel's guide and the voucher-stop guide.
    TaskMaskView* maskView() const;
    TaskMaskView* maskViewShutOrderLoss() const;

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createView();
    void configTopShow();
    void configSelBtn();
    void sel(bool chosen, WQLabel* btn);
    void configOrderViews();
    void screenResize();
    TaskMaskView* makeMask(const QString& text, quint64 type);
    QWidget* makeLimitForm(bool newMode);

    bool m_topShow = true;
    bool m_limitSelected = false;
    QPointer<TaskMaskView> m_maskView;
    QPointer<TaskMaskView> m_maskViewShutOrderLoss;
    QString m_foldImage;
    QWidget* m_topBar = nullptr;
    LTPushButton* m_topTib = nullptr;
    LTPushButton* m_topShowBtn = nullptr;
    QWidget* m_contentView = nullptr;
    WQLabel* m_marketBtn = nullptr;
    WQLabel* m_limitBtn = nullptr;
    MarketOrderNewView* m_marketView_new = nullptr;
    QWidget* m_limitView_new = nullptr;
    MarketOrderView* m_marketView = nullptr;
    QWidget* m_limitView = nullptr;
};
