#pragma once
#include "model/TabsMo.h"
#include "platform/ReplyGuard.h"
#include "platform/Scheduler.h"
#include "ui/LTBaseView.h"

#include <QHash>
#include <QPointer>
#include <QVariantMap>

#include "shell/LeftItemView.h"

class TaskMaskView;

// The vertical tab bar along the left edge of the main window: eight fixed tabs and up to two
// server-supplied activity tabs under the welfare tab. Choosing a tab marks it, records the choice in
// the data hub and posts the notification the main window switches its panels on. It also keeps the
// unread-message dot (10 s poll), the pending-amount dot, widens to show titles under the pointer and
// steps between the first three tabs with the arrow keys after a click on its background.
class MainLeftBar final : public LTBaseView {
    Q_OBJECT
public:
    explicit MainLeftBar(QWidget* parent = nullptr);
    ~MainLeftBar() override;

    static constexpr int kTagBase = 20;
    static constexpr int kActivityTagBase = 40;
    static constexpr double kItemH = 66.0;

    int idx() const { return m_idx; }
    double vw() const { return m_vw; }
    double itemH() const { return m_itemH; }
    bool mouseInView() const { return m_mouseInView; }
    LeftItemView* item(int index) const;   // fixed tab 0 to 7
    LeftItemView* curItem() const { return m_curItem; }
    QWidget* activityView() const { return m_activityView; }
    LeftItemView* activityItem(int i) const;
    const TabsMo::List& activityTabs() const { return m_activityTabs; }
    bool timerActive() const { return m_timer.isActive(); }

    void tapAction(long long tag);
    void tapIdxBtnWithIdx(int index) { tapAction(index + kTagBase); }
    void key_changeIdx(bool up);

    void configSubsFrame() override;
    void changeLanguage() override;
    void changeThemeColor() override;

    void beginTimer();
    void clearTimer();
    void reqMsgUnRead();

    // ---- server switches and activity tabs
    void reqActivityTabs();
    void reloadTabs();
    void configActivityTabs();
    void tapActivityAction(long long tag);
    static bool locShowWait();
    static bool locShowOpion();
    static bool locShowOpionDemo();
    bool locShowWelfare() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createView();
    void addObservers();
    void applyImages();
    void applyTitles();
    void selectItem(LeftItemView* item);
    void followPanel(int index);
    void applyReply(const class LTResponse& response);
    void showMask(const QString& textKey, int typ, int targetIndex);

    int m_idx = 0;
    double m_vw = 42.0;
    double m_itemH = kItemH;  // kItemH, or less where the bar is too short for every tab
    bool m_mouseInView = false;
    QList<LeftItemView*> m_items;
    QHash<int, QPointer<TaskMaskView>> m_masks;  // the left bar's coach marks by guide type
    QPointer<LeftItemView> m_curItem;
    QWidget* m_activityView = nullptr;
    TabsMo::List m_activityTabs;
    QVariantMap m_rechargeInfo;
    RepeatingTimer m_timer;
    ReplyGuard m_tabsGuard;
};
