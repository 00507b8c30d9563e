#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class TaskMo;

// The sub-steps of a combined task, one 27-point row each from y 8: a mark and the step's title.
class TaskStepListView final : public LTBaseView {
    Q_OBJECT
public:
    explicit TaskStepListView(const QRectF& frame, QWidget* parent = nullptr);

    std::shared_ptr<TaskMo> mo;
    QList<std::shared_ptr<TaskMo>> stepTaskList;

    void setMo(const std::shared_ptr<TaskMo>& task);
    void reloadView();
    void removeTaskSubView(qsizetype newCount);
    QWidget* subViewWithY(double y, bool isCheck, bool isGray, const QString& taskTitle, long long tag);
    // The mark image name of a sub-step row (for tests and the theme).
    QString markNameOfRow(int i) const;
};
