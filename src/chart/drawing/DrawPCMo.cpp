/*
 * Edits the drawing records kept per period in a variant map. An edit of one period copies its
 * list out of tools, changes the copy and inserts it back, because the map hands out values. Each
 * edit ends in verUpdate, so ver advances even when there was nothing to remove. isWellFormedSet
 * checks the nesting of a set, and toDict builds its dictionary form.
 */
#include "chart/drawing/DrawPCMo.h"

#include "chart/drawing/DrawLineMo.h"

const LTModelFields& DrawPCMo::fields()
{
    static const LTModelFields table{
        LT_FIELD(DrawPCMo, checksum), LT_FIELD(DrawPCMo, goods), LT_FIELD(DrawPCMo, tools), LT_FIELD(DrawPCMo, ver),
    };
    return table;
}

namespace {

QVariantList listOf(const QVariantMap& tools, const QString& klineType)
{
    // A missing period yields an invalid variant, which fails the type test just as a value of
    // another type does; both give an empty list.
    const QVariant v = tools.value(klineType);
    return v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList();
}

QString idOf(const QVariant& record) { return LTModelValue::text(LTModelValue::mapValue(record).value(QStringLiteral("ID"))); }

} // namespace

void DrawPCMo::configSubTool(const DrawLineMo& mo)
{
    QVariantList list = listOf(tools, mo.klineType);
    bool replaced = false;
    for (QVariant& entry : list) {
        // Replacing in place keeps an edited drawing's position, which matters because
        // backToolWithKlineType removes whichever record is last.
        if (idOf(entry) == mo.ID) {
            entry = mo.drawPointsData();
            replaced = true;
            break;
        }
    }
    if (!replaced) list.append(mo.drawPointsData());
    tools.insert(mo.klineType, list);
    verUpdate();
}

void DrawPCMo::backToolWithKlineType(const QString& klineType)
{
    QVariantList list = listOf(tools, klineType);
    if (!list.isEmpty()) {
        list.removeLast();
        tools.insert(klineType, list);
    }
    verUpdate();
}

void DrawPCMo::deleteToolWithKlineType(const QString& klineType, const QString& ID)
{
    QVariantList list = listOf(tools, klineType);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (idOf(list[i]) == ID) {
            list.removeAt(i);
            tools.insert(klineType, list);
            break;
        }
    }
    verUpdate();
}

void DrawPCMo::deleteTool()
{
    tools.clear();
    verUpdate();
}

void DrawPCMo::verUpdate()
{
    // An empty ver starts at 1 and "9" becomes "10"; text that is not a number reads as 0, so it
    // also gives 1.
    const qint64 next = ver.isEmpty() ? 1 : ver.toLongLong() + 1;
    ver = QString::number(next);
}

QVariantMap DrawPCMo::toDict() const
{
    return QVariantMap{{QStringLiteral("checksum"), 0},
                       {QStringLiteral("goods"), goods},
                       {QStringLiteral("tools"), tools},
                       {QStringLiteral("ver"), ver}};
}

bool DrawPCMo::isWellFormedSet(const QVariant& set)
{
    if (set.typeId() != QMetaType::QVariantMap) return false;
    const QVariantMap map = set.toMap();
    // A set without tools passes, while a tools key holding null fails the exact type test below.
    if (!map.contains(QStringLiteral("tools"))) return true;
    const QVariant tools = map.value(QStringLiteral("tools"));
    if (tools.typeId() != QMetaType::QVariantMap) return false;
    for (const QVariant& list : tools.toMap()) {
        if (list.typeId() != QMetaType::QVariantList) return false;
        for (const QVariant& record : list.toList())
            if (record.typeId() != QMetaType::QVariantMap) return false;
    }
    return true;
}
