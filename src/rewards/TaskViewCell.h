#pragma once
#include "ui/LTBaseTableRow.h"

#include <functional>
#include <memory>

class LTBaseView;
class LTPushButton;
class TaskMo;
class TaskStepListView;
class TaskStepView;
class WQImageView;
class WQLabel;

// One row of the task centre: icon, title, reward line and an action button that claims a finished
// task or follows its link; a progress bar for counted tasks and the sub-steps of combined ones.
class TaskViewCell final : public LTBaseTableRow {
    Q_OBJECT
public:
    explicit TaskViewCell(const QRectF& frame, QWidget* parent = nullptr);

    static double cellH(const std::shared_ptr<TaskMo>& task);
    // The address a web link of a task opens: "dialogtype=6" added as a query item.
    static QString webLinkWithDialogType(const QString& link);

    std::function<void(const std::shared_ptr<TaskMo>&)> completeTaskAction;
    std::function<void()> goTask;
    std::shared_ptr<TaskMo> mo;

    void bindData(const std::any& data) override;
    void bindData(const std::shared_ptr<TaskMo>& task);
    void rightBtnAction();
    void lockGoTask();
    void goTaskWithMo(const std::shared_ptr<TaskMo>& task);

    TaskStepView* stepView();
    TaskStepListView* stepListView();
    bool hasStepView() const { return m_stepView != nullptr; }
    bool hasStepListView() const { return m_stepListView != nullptr; }
    LTBaseView* contentView() const { return m_contentView; }
    WQLabel* titleLab() const { return m_titleLab; }
    WQLabel* creditLab() const { return m_creditLab; }
    LTPushButton* rightBtn() const { return m_rightBtn; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitBtn();
    double labelW() const;
    void configBtn();
    void configStep();
    void configStepList();

    LTBaseView* m_contentView = nullptr;
    WQImageView* m_icon = nullptr;
    WQLabel* m_titleLab = nullptr;
    WQLabel* m_creditLab = nullptr;
    LTPushButton* m_rightBtn = nullptr;
    TaskStepView* m_stepView = nullptr;
    TaskStepListView* m_stepListView = nullptr;
};
