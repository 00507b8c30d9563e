#pragma once
#include "model/LTBaseMO.h"

// One server-defined activity tab of the left navigation bar.
class TabsMo final : public LTModel<TabsMo> {
public:
    static const LTModelFields& fields();

    QString title;
    QString icon;
    QString iconSelect;  // empty: the normal image serves both states
    QString link;        // an in-app link or a page address
};
