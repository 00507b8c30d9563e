#pragma once
#include "model/LTBaseMO.h"
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class CheckInBtnsMo;
class LTBaseIV;
class LTPushButton;
class WQLabel;

// A task offered by the make-up sign-in quiz: 1 a trading task, else a deposit task.
class AnswerTaskMO final : public LTModel<AnswerTaskMO> {
public:
    static const LTModelFields& fields();

    qint64 type = 0;
    QString protocol;  // the in-app link that performs the task
};

// One task row: an icon, a description and a button that follows the row's link. Filled with a
// sign-in follow-up button or with a quiz task.
class AnswerItemTaskView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AnswerItemTaskView(const QRectF& frame, QWidget* parent = nullptr);

    double iconwh = 36, lrmar = 12;
    std::function<void(const std::shared_ptr<CheckInBtnsMo>&)> clickItemBlock1;
    std::shared_ptr<CheckInBtnsMo> taskmo;
    std::function<void(const std::shared_ptr<AnswerTaskMO>&)> clickItemBlock;
    std::shared_ptr<AnswerTaskMO> mo;

    void setTaskmo(const std::shared_ptr<CheckInBtnsMo>& button);
    void setMo(const std::shared_ptr<AnswerTaskMO>& task);
    void taskAction();
    void changeThemeColor() override;

    LTBaseIV* iconIV() const { return m_iconIV; }
    WQLabel* titleLab() const { return m_titleLab; }
    LTPushButton* taskBtn() const { return m_taskBtn; }

private:
    void fitButton();

    LTBaseIV* m_iconIV = nullptr;
    WQLabel* m_titleLab = nullptr;
    LTPushButton* m_taskBtn = nullptr;
};
