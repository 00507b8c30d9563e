#pragma once
#include "ui/LTBaseView.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>

class LTPushButton;
class LTTableView;
class LotteryListMO;
class TaskMaskView;
class TaskMo;
class TaskTabMo;
class WQLabel;

// The task centre: a 360 x 480 card over the main window with a title, a row of tabs with red
// points, a deadline line and the task rows of the selected tab. Tabs and lists are cached per user;
// a row claims its reward or follows its link; the claim result shows as a toast, a notice or the
// dream-number alert.
class TaskView final : public LTBaseView {
    Q_OBJECT
public:
    explicit TaskView(const QRectF& frame, QWidget* parent = nullptr);
    ~TaskView() override;

    // A hidden panel over the content view (the main window's by default).
    static TaskView* createView(QWidget* content = nullptr);
    static QString segmentKey();
    static QString dataKey();

    QString taskType;
    QList<std::shared_ptr<TaskTabMo>> segmentArr;
    QStringList taskTypeArr;
    int curSegmentIdx = 0;
    QHash<QString, std::shared_ptr<TaskMo>> taskAllData;
    QList<std::shared_ptr<TaskMo>> list;
    bool isReq = false;
    std::shared_ptr<LotteryListMO> lmo;
    QPointer<TaskMaskView> mask;
    QString mask_time;
    QString mask_amount;

    void setTaskType(const QString& type) { taskType = type; }
    // The card's top-right corner at x, 12 points below y.
    void configViewPoint(const QPointF& point);
    void configFrame(const QRectF& rect);
    void show();
    void hide();
    void loadData() { reqTaskTitle(); }
    void showRedPointWithTaskType(const QString& type, bool isShow);
    QWidget* redpointWithTaskType(const QString& type) const;
    void showTaskMask();
    void reqTaskTitle();
    void reqTaskList();
    void reqCompleteTask(const std::shared_ptr<TaskMo>& task);
    void configLotteryListMO(const QString& reward);
    void segmentBtnClick(LTPushButton* button);
    // The mark's time: the deadline as day, month and 24-hour time.
    static QString maskTimeText(double expireDateMs);

    void changeLanguage() override;
    void changeThemeColor() override;

    LTBaseView* contentView() const { return m_contentView; }
    LTBaseView* segmentView() const { return m_segmentView; }
    LTPushButton* tabButton(int i) const;
    WQLabel* timeLab() const { return m_timeLab; }
    LTTableView* table() const { return m_table; }
    bool claiming(const QString& taskId) const { return m_claiming.contains(taskId); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Frames the tabs, their titles and their red points in the bar.
    void layoutTabs();
    void initDatas();
    void createSubViews();
    void reloadSegmentView();
    void configTaskTime(const std::shared_ptr<TaskTabMo>& tab);
    void configRedPoint(const std::shared_ptr<TaskMo>& root);
    bool taskMoTypeCheck(const std::shared_ptr<TaskMo>& root) const;
    std::shared_ptr<TaskTabMo> currentTab() const;
    void makeMaskIfDue();
    void logoutAction();
    void storeListReply(const QString& tabValue, const QVariantMap& reply);

    LTPushButton* m_bgBtn = nullptr;
    LTBaseView* m_contentView = nullptr;
    LTBaseView* m_headView = nullptr;
    WQLabel* m_titleLab = nullptr;
    LTBaseView* m_segmentView = nullptr;
    WQLabel* m_timeLab = nullptr;
    LTTableView* m_table = nullptr;
    LTPushButton* m_selectedTab = nullptr;
    // The tab asked for by the list request in flight, and one clicked meanwhile.
    QString m_reqTabValue;
    bool m_listPending = false;
    // The tab whose list the table's scroll position belongs to.
    QString m_scrolledTab;
    QSet<QString> m_claiming;
};
