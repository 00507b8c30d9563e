#pragma once
#include "ui/LTBaseView.h"

#include <memory>

class AnswerItemView;
class AnswerMO;
class LTSubBase;
class WQLabel;

// The quiz's parts as a view; it has no behaviour of its own and nothing creates it.
class AnswerView final : public LTBaseView {
    Q_OBJECT
public:
    using LTBaseView::LTBaseView;

    std::shared_ptr<AnswerMO> answerMO;
    WQLabel* topTipLab = nullptr;
    LTSubBase* answerBox = nullptr;
    WQLabel* questionLab = nullptr;
    AnswerItemView* answerV1 = nullptr;
    AnswerItemView* answerV2 = nullptr;
    LTSubBase* taskBox = nullptr;
};
