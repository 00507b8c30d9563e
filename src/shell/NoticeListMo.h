#pragma once
#include "model/LTBaseMO.h"

// One broker notice of the status bar's ticker.
class NoticeListMo final : public LTModel<NoticeListMo> {
public:
    static const LTModelFields& fields();

    QString createTime;
    QString descStr;          // "description"
    bool importNum = false;   // an important notice: blue text and its own icons
    QString language;
    QString link;             // the notice's page; empty when it has none
    QString title;
};
