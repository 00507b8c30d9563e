#include "model/ZeroSpreadMo.h"

#include "model/LTPublicData.h"

namespace {
const QString kSource = QStringLiteral("QORVEX");

// Whether the comma-joined list holds the entry as a whole item.
bool listHoldsEntry(QStringView list, QStringView entry)
{
    for (QStringView item : list.tokenize(u','))
        if (item == entry) return true;
    return false;
}

// What follows "source|code" in a key: the spread and price-line parts, where "|1" is looked for,
// so a product code of its own that starts with 1 ("QORVEX|1299") still gets the buy line.
QStringView afterCode(QStringView key)
{
    const qsizetype first = key.indexOf(u'|');
    const qsizetype second = first < 0 ? -1 : key.indexOf(u'|', first + 1);
    return second < 0 ? QStringView() : key.mid(second);
}
} // namespace

const LTModelFields& ZeroSpreadMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(ZeroSpreadMo, tradeSpreadStatus), LT_FIELD(ZeroSpreadMo, type),
        LT_FIELD(ZeroSpreadMo, codes),             LT_FIELD(ZeroSpreadMo, specialCodes),
        LT_FIELD(ZeroSpreadMo, excludeCodes),
    };
    return table;
}

QString ZeroSpreadMo::newOnlyKey(const QString& key) const
{
    QString result = key;
    if (needSpreadCodes()) {
        const QList<QStringView> parts = QStringView(key).split(u'|');
        const QString code = parts.size() > 1 ? parts.at(1).toString() : QString();
        const QString spread = kSource + u'|' + code + u'|' + QString::number(type);
        if (specialCodes.isEmpty()) {
            if (!listHoldsEntry(excludeCodes, key)) result = spread;
        } else {
            result = spread;
            for (QStringView entry : QStringView(specialCodes).tokenize(u',')) {
                if (!code.isEmpty() && entry.contains(code)) {
                    result = kSource + u'|' + entry.toString();
                    break;
                }
            }
        }
    }
    if (LTPublicData::sharedData().buyLineTyp && !afterCode(result).contains(u"|1")) result += QStringLiteral("|1");
    return result;
}
