/*
 * Formats the ticket number and draw time of a dream plan and turns the plan into a row record.
 * Both record types format through the DreamNumText functions, so a plan and its row show the same
 * time text.
 */
#include "model/DreamPlanMO.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/WQLanguage.h"

const LTModelFields& RDNCellMO::fields()
{
    static const LTModelFields table{LT_FIELD(RDNCellMO, image), LT_FIELD(RDNCellMO, name), LT_FIELD(RDNCellMO, time),
                                     LT_FIELD(RDNCellMO, pid)};
    return table;
}

const LTModelFields& DreamPlanMO::fields()
{
    static const LTModelFields table{LT_FIELD(DreamPlanMO, image), LT_FIELD(DreamPlanMO, prizeName),
                                     LT_FIELD(DreamPlanMO, lotteryTime), LT_FIELD(DreamPlanMO, tickerNo),
                                     LT_FIELD(DreamPlanMO, periodId)};
    return table;
}

QString DreamNumText::tickerNo_fmt(const QString& number)
{
    if (number.size() < 6) return number;
    QString out = number;
    // This blank goes in first and counts in the next position: "1234567890" becomes "12345678 90"
    // with 11 characters, and a blank at index 4 then gives "1234 5678 90". Six characters grow to
    // exactly 7 and get no second one.
    out.insert(out.size() - 2, u' ');
    // The second blank goes before the seventh character from the end, never at the very front.
    if (out.size() > 7) out.insert(out.size() - 7, u' ');
    return out;
}

QString DreamNumText::time_fmt(const QString& time)
{
    return WQLanguage::ltLocalizedStr(QStringLiteral("LSK_11_26"))
         + NSString_LTABStr::timeIntervalStringToFMD(time, QStringLiteral("MM-dd HH:mm:ss"));
}

QString RDNCellMO::time_fmt() const { return DreamNumText::time_fmt(time); }
QString DreamPlanMO::tickerNo_fmt() const { return DreamNumText::tickerNo_fmt(tickerNo); }
QString DreamPlanMO::lotteryTime_fmt() const { return DreamNumText::time_fmt(lotteryTime); }

std::shared_ptr<RDNCellMO> DreamPlanMO::toRDNCellMO() const
{
    auto row = std::make_shared<RDNCellMO>();
    row->image = image;
    row->name = prizeName;
    // The raw time is copied because the row's own time_fmt formats it; a finished text here would
    // be formatted twice.
    row->time = lotteryTime;
    row->pid = periodId;
    return row;
}
