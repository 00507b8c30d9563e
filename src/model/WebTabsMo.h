#pragma once
#include "model/LTBaseMO.h"

// One tab of the welfare centre.
class WebTabsMo final : public LTModel<WebTabsMo> {
public:
    static const LTModelFields& fields();

    QString jumpLink;  // address of the tab's page
    QString title;
    bool canClose = false;
};
