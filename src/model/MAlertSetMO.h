#pragma once
#include "model/LTBaseMO.h"

#include <QStringList>

// The alert settings of one product.
class MAlertSetMO final : public LTModel<MAlertSetMO> {
public:
    static const LTModelFields& fields();

    QString code;
    QString excode;
    QString exname;
    QString name;
    QString pointListStr;  // tolerance choices, comma-separated
    qint64 status = 0;  // 0: alerts may be set
    qint64 limitSize = 0;  // most alerts the product may hold
    double pointStep = 0;
    qint64 calculatePoint = 0;
    qint64 maxSlidPoint = 0;
    qint64 minSlidPoint = 0;

    // The raw tolerance values as sent ("floatPoint"); none when the setting carries no list.
    QStringList pointList_fmt0() const;
    // The menu texts: each raw value followed by the point unit.
    QStringList pointList_fmt() const;
    // The first choice equal to `tolerance` as a 32-bit float ("10" matches "10.0"); -1 for none.
    qsizetype indexOfTolerance(const QString& tolerance) const;
    // "___<code>,": one entry of the hub's text of products that may get alerts.
    static QString keyFromCode(const QString& code) { return QStringLiteral("___%1,").arg(code); }
};
