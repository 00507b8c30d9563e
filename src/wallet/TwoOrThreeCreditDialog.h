#pragma once
#include "model/LTBaseMO.h"

// A server-written credit offer of the new-user flow: texts, one button and its link.
class TwoOrThreeCreditDialog final : public LTModel<TwoOrThreeCreditDialog> {
public:
    static const LTModelFields& fields();

    QString title;
    QString content;
    QString bottomText;
    QString btnText;
    QString btnLink;
    bool isThreeDoall = false;  // the third credit step
};
