#include "model/HoldDictWriter.h"

#include "model/HoldMO.h"

#include <bit>

struct HoldDictWriter::Recomputed {
    Field field;
    QString HoldMO::*member;
    const char* key;
};

#define QV_RECOMPUTED(name) Recomputed{k_##name, &HoldMO::name, #name}
const HoldDictWriter::Recomputed HoldDictWriter::kRecomputed[kRecomputedCount] = {
    QV_RECOMPUTED(buy),          QV_RECOMPUTED(sell),            QV_RECOMPUTED(margin),
    QV_RECOMPUTED(mp),           QV_RECOMPUTED(currentPrice),    QV_RECOMPUTED(realTimeProfitLoss),
    QV_RECOMPUTED(plFeeAmount),  QV_RECOMPUTED(stopProfitPrice), QV_RECOMPUTED(stopLossPrice),
    QV_RECOMPUTED(changePoint),
};
#undef QV_RECOMPUTED

HoldDictWriter::Tokens HoldDictWriter::tokensOf(const HoldMO& hold)
{
    struct Of {
        static Token token(const QString& s) { return {s.data_ptr().data(), s.size()}; }
        static Token token(bool b) { return {nullptr, b ? 1 : 0}; }
        static Token token(qint64 n) { return {nullptr, n}; }
        static Token token(double d) { return {nullptr, std::bit_cast<qint64>(d)}; }
    };
    Tokens t;
#define QV_HOLD_TOKEN(name) t[k_##name] = Of::token(hold.name);
#define QV_HOLD_SKIP(name)
    QV_HOLD_MO_FIELDS(QV_HOLD_TOKEN, QV_HOLD_SKIP)
#undef QV_HOLD_TOKEN
#undef QV_HOLD_SKIP
    return t;
}

bool HoldDictWriter::rewrite(const HoldMO& hold, QVariantMap& dict, const Tokens& now)
{
    hold.writeToDict(dict);
    m_tokens = now;
    for (size_t j = 0; j < m_slots.size(); ++j) {
        const auto it = dict.find(QLatin1String(kRecomputed[j].key));
        m_slots[j] = it == dict.end() ? nullptr : &it.value();
    }
    m_known = true;
    return false;
}

bool HoldDictWriter::write(const HoldMO& hold, QVariantMap& dict)
{
    static const std::array<bool, kFieldCount> isRecomputed = [] {
        std::array<bool, kFieldCount> is{};
        for (const Recomputed& r : kRecomputed) is[r.field] = true;
        return is;
    }();
    const Tokens now = tokensOf(hold);
    // A dictionary shared with another copy would be copied by the first change, leaving the
    // remembered slots in the other copy.
    if (!m_known || !dict.isDetached()) return rewrite(hold, dict, now);
    for (size_t i = 0; i < now.size(); ++i)
        if (!isRecomputed[i] && !(now[i] == m_tokens[i])) return rewrite(hold, dict, now);
    for (size_t j = 0; j < m_slots.size(); ++j) {
        const Recomputed& r = kRecomputed[j];
        if (now[r.field] == m_tokens[r.field]) continue;
        const QString& value = hold.*r.member;
        // A key that appears or goes away changes the dictionary's shape: write it whole.
        if (!m_slots[j] || value.isNull()) return rewrite(hold, dict, now);
        LTModelValue::store(*m_slots[j], value);
        m_tokens[r.field] = now[r.field];
    }
    return true;
}
