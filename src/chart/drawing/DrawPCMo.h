#pragma once
#include "model/LTBaseMO.h"

class DrawLineMo;

// The stored drawing set of one user, product and period: {"checksum", "goods", "tools": period
// name → list of record dictionaries, "ver"}.
class DrawPCMo final : public LTModel<DrawPCMo> {
public:
    static const LTModelFields& fields();

    bool checksum = false;
    qint64 goods = 0;
    QVariantMap tools;
    QString ver;

    // Adds the drawing's record at the end of its period's list, or replaces the entry of its ID in place.
    void configSubTool(const DrawLineMo& mo);
    // Removes the last drawing of the period (nothing when the list is empty).
    void backToolWithKlineType(const QString& klineType);
    // Removes the first drawing of the period with that ID.
    void deleteToolWithKlineType(const QString& klineType, const QString& ID);
    void deleteTool();
    void verUpdate();

    // The set's dictionary: always the four keys.
    QVariantMap toDict() const;
    // A set read from the server or a file: a JSON object whose "tools", when present, maps period
    // names to lists of dictionaries.
    static bool isWellFormedSet(const QVariant& set);
};
