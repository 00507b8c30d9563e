#pragma once
#include "model/LTBaseMO.h"

// The row record of the dream-number windows: a prize or draw period with its image and draw time.
class RDNCellMO final : public LTModel<RDNCellMO> {
public:
    static const LTModelFields& fields();

    QString image;
    QString name;
    QString time;  // seconds or milliseconds since 1970, as decimal text
    QString pid;

    // "LSK_11_26" followed by the draw time as "MM-dd HH:mm:ss".
    QString time_fmt() const;
};

// The dream plan of a login prize.
class DreamPlanMO final : public LTModel<DreamPlanMO> {
public:
    static const LTModelFields& fields();

    QString image;
    QString prizeName;
    QString lotteryTime;
    QString tickerNo;
    QString periodId;

    QString tickerNo_fmt() const;
    QString lotteryTime_fmt() const;
    std::shared_ptr<RDNCellMO> toRDNCellMO() const;
};

namespace DreamNumText {
// A ticket number grouped with blanks: fewer than 6 characters unchanged, else a blank before the
// last two and one before the seventh character from the end ("1234 5678 90", "12 3456 78", "1234 56").
QString tickerNo_fmt(const QString& number);
// "LSK_11_26" and the time (seconds, or milliseconds above 1e10) as "MM-dd HH:mm:ss".
QString time_fmt(const QString& time);
} // namespace DreamNumText
