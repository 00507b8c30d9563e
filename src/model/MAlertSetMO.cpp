#include "model/MAlertSetMO.h"

#include "foundation/WQLanguage.h"

const LTModelFields& MAlertSetMO::fields()
{
    static const LTModelFields table{
        LT_FIELD(MAlertSetMO, code),
        LT_FIELD(MAlertSetMO, excode),
        LT_FIELD(MAlertSetMO, exname),
        LT_FIELD(MAlertSetMO, name),
        LT_FIELD(MAlertSetMO, pointListStr),
        LT_FIELD(MAlertSetMO, status),
        LT_FIELD(MAlertSetMO, limitSize),
        LT_FIELD(MAlertSetMO, pointStep),
        LT_FIELD(MAlertSetMO, calculatePoint),
        LT_FIELD(MAlertSetMO, maxSlidPoint),
        LT_FIELD(MAlertSetMO, minSlidPoint),
    };
    return table;
}

QStringList MAlertSetMO::pointList_fmt0() const
{
    // An absent list has no choices; an empty text is one empty choice, as the server sent it.
    if (pointListStr.isNull()) return {};
    return pointListStr.split(u',');
}

QStringList MAlertSetMO::pointList_fmt() const
{
    const QString unit = WQLanguage::ltLocalizedStr(QStringLiteral("LSK_3_13"));
    QStringList out;
    for (const QString& v : pointList_fmt0()) out.append(v + u' ' + unit);
    return out;
}

qsizetype MAlertSetMO::indexOfTolerance(const QString& tolerance) const
{
    bool ok = false;
    const float wanted = tolerance.trimmed().toFloat(&ok);
    if (!ok) return -1;
    const QStringList values = pointList_fmt0();
    for (qsizetype i = 0; i < values.size(); ++i) {
        bool valueOk = false;
        const float v = values.at(i).trimmed().toFloat(&valueOk);
        if (valueOk && v == wanted) return i;
    }
    return -1;
}
