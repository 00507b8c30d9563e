#pragma once
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

class LTPushButton;
class LTSubBase;
class QuickItem;
class QuickItemMO;
class TaskMaskView;
class WQLabel;

// The quick-access activity bar under the product lists: a header with a fold button over a 2 x 2
// grid of server-given activity buttons. While logged in it polls the unclaimed credits every five
// seconds and badges the sign-in, task and collect-card buttons; coach marks point new users at them.
class QuickView final : public LTBaseView {
    Q_OBJECT
public:
    explicit QuickView(const QRectF& frame, QWidget* parent = nullptr);
    ~QuickView() override;

    static constexpr double kDefaultH = 191;
    static constexpr double kHeadH = 30;
    static constexpr double kPollSeconds = 5.0;

    // Run after every fold change, so the host lays out around the new height.
    void setTopShowAction(std::function<void()> action) { m_topShowAction = std::move(action); }
    bool topShow() const { return m_topShow; }
    double viewHeight() const { return m_height; }
    // Sets the height the host gives the bar and lets the host lay out again.
    void setViewHeight(double height);

    void configSubsFrame() override;
    void configTopShow();
    void topBarShowAction();
    void reqQuickButtons();
    void configButtonsData(const QList<std::shared_ptr<QuickItemMO>>& list);
    void clickAction(long long position, const std::shared_ptr<QuickItemMO>& mo);
    void beginTimer();
    void clearTimer();
    void reqTaskUnReceiveCredit();
    bool polling() const { return m_timer.isActive(); }
    bool pollInFlight() const { return m_pollGuard.busy(); }

    void showMask();
    void showSignMask();
    void showTaskMask();
    void closeMask();
    void screenResize();
    void nfc_ShowDreamPlanMask();
    void showAgain_mask_DreamPlan();

    QuickItem* item(int position) const { return m_items.value(position); }
    QuickItem* quickItem_Sign() const { return m_quickItem_Sign; }
    QuickItem* quickItem_Task() const { return m_quickItem_Task; }
    QuickItem* quickItem_Card() const { return m_quickItem_Card; }
    QuickItem* quickItem_Fee() const { return m_quickItem_Fee; }
    QuickItem* quickItem_DreamPlan() const { return m_quickItem_DreamPlan; }
    TaskMaskView* mask0() const;
    TaskMaskView* mask1() const;
    TaskMaskView* mask_DreamPlan() const;
    LTSubBase* headView() const { return m_headView; }
    LTSubBase* contentView() const { return m_contentView; }
    LTPushButton* topShowBtn() const { return m_topShowBtn; }
    WQLabel* titLab() const { return m_titLab; }
    const QList<std::shared_ptr<QuickItemMO>>& mos() const { return m_mos; }

    void changeLanguage() override;
    void changeThemeColor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createView();
    QuickItem* quickItem(int position);
    void configIcon_topShowBtn();
    void updateMaskLanguage();
    void nfc_Sign_Update();
    void nfc_Task_Update();
    void nfc_CollectCard_Update();
    void nfc_Login();
    void nfc_Register();
    void nfc_Logout();
    void click_DreamPlanItem();
    TaskMaskView* makeDreamPlanMask();

    double m_vw = 0, m_vh = 0, m_itemw = 0, m_itemh = 0;
    double m_height = kDefaultH;
    bool m_topShow = true;
    std::function<void()> m_topShowAction;
    LTSubBase* m_headView = nullptr;
    QWidget* m_headLine = nullptr;
    WQLabel* m_titLab = nullptr;
    LTPushButton* m_topShowBtn = nullptr;
    LTSubBase* m_contentView = nullptr;
    QList<QuickItem*> m_items;
    QWidget* m_hline = nullptr;
    QWidget* m_vline = nullptr;
    QList<std::shared_ptr<QuickItemMO>> m_mos;
    QuickItem* m_quickItem_Sign = nullptr;
    QuickItem* m_quickItem_Task = nullptr;
    QuickItem* m_quickItem_Card = nullptr;
    QuickItem* m_quickItem_Fee = nullptr;
    QuickItem* m_quickItem_DreamPlan = nullptr;
    QPointer<TaskMaskView> m_mask0;
    QPointer<TaskMaskView> m_mask1;
    QPointer<TaskMaskView> m_mask_DreamPlan;
    RepeatingTimer m_timer;
    BusyGuard m_pollGuard;
    ReplyGuard m_buttonsGuard;
    QPointer<QWidget> m_watchedWindow;
};
