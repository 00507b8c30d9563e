#pragma once
#include "model/LTBaseMO.h"
#include "rewards/AnswerItemTaskView.h"

// One answer option of the make-up quiz; status 0 marks the right answer.
class AnswerItemMO final : public LTModel<AnswerItemMO> {
public:
    static const LTModelFields& fields();

    QString answer;     // the option's text
    QString no;         // the option's number, sent back as "answer"
    qint64 status = 0;
};

// What the make-up of a missed sign-in day offers: a two-option question, or tasks that lead
// elsewhere. Status 100 (in the older panel's make-up reply) means there is nothing to answer.
class AnswerMO final : public LTModel<AnswerMO> {
public:
    static const LTModelFields& fields();

    qint64 status = 0;
    QString msg;
    QList<std::shared_ptr<AnswerTaskMO>> frameList;
    QList<std::shared_ptr<AnswerItemMO>> modelList;
    QString question;
    QString sort;       // sent back with the answer
};
