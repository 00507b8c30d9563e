/*
 * Supplies an analysis's field table, its time text and its row height, which the list needs
 * before a cell exists.
 */
#include "strategy/AnalysisMo.h"

#include "foundation/NSDateFormatter_LT.h"
#include "foundation/NSDate_LT.h"
#include "foundation/NSFont_LT.h"
#include "foundation/NSString_LTABStr.h"

#include <algorithm>
#include <cmath>

const LTModelFields& AnalysisMo::fields()
{
    static const LTModelFields table{LT_FIELD(AnalysisMo, ID),    LT_FIELD(AnalysisMo, code),       LT_FIELD(AnalysisMo, symbolName),
                                     LT_FIELD(AnalysisMo, title), LT_FIELD(AnalysisMo, createTime), LT_FIELD(AnalysisMo, url)};
    return table;
}

// createTime is in milliseconds and is divided by 1000 to give seconds.
QString AnalysisMo::createTimeStr() const { return NSDate_LT::timeInterval(createTime / 1000, NSDateFormatter_LT::yMd_Hm()); }

double AnalysisMo::AnalysisCellH() const
{
    if (title.trimmed().isEmpty()) return 72;
    const double h = std::ceil(NSString_LTABStr::lt_boundingH(title, 246, NSFont_LT::lt_autoFont(16)));
    // A title measuring 38.4 rounds up to 39 and gives 81. AnalysisCell starts the title 32 from
    // the top, so 42 leaves 10 below it.
    return std::max(12.0, h) + 42;
}
