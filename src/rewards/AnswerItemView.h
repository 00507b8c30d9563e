#pragma once
#include "ui/LTBaseView.h"

#include <functional>
#include <memory>

class AnswerItemMO;
class LTBaseIV;
class LTPushButton;
class WQLabel;

// One option of the make-up quiz: a check icon and the answer; state 1 marks it right, 2 wrong.
class AnswerItemView final : public LTBaseView {
    Q_OBJECT
public:
    explicit AnswerItemView(const QRectF& frame, QWidget* parent = nullptr);

    std::shared_ptr<AnswerItemMO> mo;
    qint64 idx = 0;
    std::function<void(const std::shared_ptr<AnswerItemMO>&, qint64)> clickItemBlock;
    double iconwh = 12, labx = 18, labw = 0;

    void setMo(const std::shared_ptr<AnswerItemMO>& option);
    uint itemState() const { return m_itemState; }
    void setItemState(uint state);
    void clickAction();
    // The icon's image name for the current state.
    QString iconName() const;

    LTBaseIV* checkIcon() const { return m_checkIcon; }
    WQLabel* answerLab() const { return m_answerLab; }
    LTPushButton* bgBtn() const { return m_bgBtn; }

private:
    void configState(uint state);

    uint m_itemState = 0;
    LTBaseIV* m_checkIcon = nullptr;
    WQLabel* m_answerLab = nullptr;
    LTPushButton* m_bgBtn = nullptr;
};
