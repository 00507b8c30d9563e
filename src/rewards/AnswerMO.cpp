/*
 * Names the fields of the quiz reply and of its options; each table is a function-local static,
 * built on the first call and returned by reference afterwards.
 */
#include "rewards/AnswerMO.h"

const LTModelFields& AnswerItemMO::fields()
{
    static const LTModelFields table{LT_FIELD(AnswerItemMO, answer), LT_FIELD(AnswerItemMO, no), LT_FIELD(AnswerItemMO, status)};
    return table;
}

const LTModelFields& AnswerMO::fields()
{
    static const LTModelFields table{LT_FIELD(AnswerMO, status),    LT_FIELD(AnswerMO, msg),
                                     LT_FIELD(AnswerMO, frameList), LT_FIELD(AnswerMO, modelList),
                                     LT_FIELD(AnswerMO, question),  LT_FIELD(AnswerMO, sort)};
    return table;
}
