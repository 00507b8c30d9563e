#pragma once
#include "model/LTBaseMO.h"

// One expert analysis: its product, time, title and page.
class AnalysisMo final : public LTModel<AnalysisMo> {
public:
    static const LTModelFields& fields();

    QString ID;
    QString code;
    QString symbolName;
    QString title;
    double createTime = 0;  // milliseconds since 1970
    QString url;

    QString createTimeStr() const;
    // The row height: the title at 246 points in the 16-point font (at least 12) + 42; 72 without a title.
    double AnalysisCellH() const;
};
