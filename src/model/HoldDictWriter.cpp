/*
 * Updates a position's dictionary by writing only the quote-driven texts that changed. write()
 * compares the position with the tokens of the last write: a change in another field leads to
 * rewrite(), otherwise the changed texts wait in m_pending until apply() moves them into the
 * dictionary through kept slot pointers. Those pointers lead into the dictionary's own storage, so
 * write() and apply() must be given the same dictionary, and forget() must be called when it is
 * replaced.
 */
#include "model/HoldDictWriter.h"

#include "model/HoldMO.h"
#include "model/TextToken.h"

#include <bit>

// Ties a field's token index to its member and its dictionary key. An entry's position in
// kRecomputed is also its index in m_slots and m_pending and its bit in m_pendingMask.
struct HoldDictWriter::Recomputed {
    Field field;
    QString HoldMO::*member;
    const char* key;
};

// The fields HoldMO::reloadHoldMoWithMo recomputes.
#define QV_RECOMPUTED_FIELDS(X)                                                                      \
    X(buy) X(sell) X(margin) X(mp) X(currentPrice) X(realTimeProfitLoss) X(plFeeAmount) X(stopProfitPrice) \
    X(stopLossPrice) X(changePoint)

#define QV_RECOMPUTED(name) Recomputed{k_##name, &HoldMO::name, #name},
const HoldDictWriter::Recomputed HoldDictWriter::kRecomputed[kRecomputedCount] = {QV_RECOMPUTED_FIELDS(QV_RECOMPUTED)};
#undef QV_RECOMPUTED

namespace {

// Adds numbers and flags to the text tokens, so the field macros can use of() and same() without
// regard to a field's type.
struct TokenOf : TextToken {
    using TextToken::of;
    using TextToken::same;
    static quint64 of(bool b) { return b ? 1 : 0; }
    static quint64 of(qint64 n) { return quint64(n); }
    // Compared by bits, 0.0 and -0.0 differ, while a NaN equals itself; the == operator would say
    // the opposite in both cases.
    static quint64 of(double d) { return std::bit_cast<quint64>(d); }
    template <class T>
    static bool same(const T& value, quint64 token) { return of(value) == token; }
};

} // namespace

HoldDictWriter::Tokens HoldDictWriter::tokensOf(const HoldMO& hold)
{
    Tokens t;
#define QV_HOLD_TOKEN(name) t[k_##name] = TokenOf::of(hold.name);
#define QV_HOLD_SKIP(name)
    // Derived entries of the list go to the skip macro and get no token.
    QV_HOLD_MO_FIELDS(QV_HOLD_TOKEN, QV_HOLD_SKIP)
#undef QV_HOLD_TOKEN
#undef QV_HOLD_SKIP
    return t;
}

bool HoldDictWriter::sameFixedFields(const HoldMO& hold) const
{
    constexpr auto recomputed = [](Field f) {
#define QV_IS(name) f == k_##name ||
        return QV_RECOMPUTED_FIELDS(QV_IS) false;
#undef QV_IS
    };
    // One comparison per field that is not recomputed, unrolled; the recomputed ones drop out here.
#define QV_HOLD_SAME(name) \
    if (!recomputed(k_##name) && !TokenOf::same(hold.name, m_tokens[k_##name])) return false;
#define QV_HOLD_SKIP(name)
    QV_HOLD_MO_FIELDS(QV_HOLD_SAME, QV_HOLD_SKIP)
#undef QV_HOLD_SAME
#undef QV_HOLD_SKIP
    return true;
}

void HoldDictWriter::findSlots(QVariantMap& dict)
{
    for (size_t j = 0; j < m_slots.size(); ++j) {
        // find() on a non-const map detaches it when it is shared, so the slots lead into this
        // dictionary's own nodes.
        const auto it = dict.find(QLatin1String(kRecomputed[j].key));
        m_slots[j] = it == dict.end() || it.value().typeId() != QMetaType::QString
                         ? nullptr
                         : static_cast<QString*>(it.value().data());
    }
}

void HoldDictWriter::clearPending()
{
    for (size_t j = 0; j < m_pending.size(); ++j)
        if (m_pendingMask & (1u << j)) m_pending[j] = QString();
    m_pendingMask = 0;
}

bool HoldDictWriter::rewrite(const HoldMO& hold, QVariantMap& dict)
{
    // Waiting texts are dropped, since the whole write brings in the current values.
    clearPending();
    hold.writeToDict(dict);
    // Tokens and slots are taken after the write, when the dictionary shares the position's texts
    // and has its final set of keys.
    m_tokens = tokensOf(hold);
    findSlots(dict);
    m_known = true;
    return false;
}

void HoldDictWriter::apply(QVariantMap& dict)
{
    // Returning here also spares a shared dictionary from being copied when nothing waits.
    if (!m_pendingMask) return;
    // The first change to a shared dictionary copies it, so the slots are looked up in the copy.
    if (!dict.isDetached()) {
        dict.detach();
        findSlots(dict);
    }
    for (size_t j = 0; j < m_slots.size(); ++j)
        if ((m_pendingMask & (1u << j)) && m_slots[j]) *m_slots[j] = std::move(m_pending[j]);
    clearPending();
}

bool HoldDictWriter::write(const HoldMO& hold, QVariantMap& dict)
{
#define QV_ONE(name) +1
    // Expands to 0 +1 +1 and so on, 10 in all; a field added to the list without raising
    // kRecomputedCount stops the build.
    static_assert(0 QV_RECOMPUTED_FIELDS(QV_ONE) == kRecomputedCount);
#undef QV_ONE
    if (!m_known || !sameFixedFields(hold)) return rewrite(hold, dict);
    for (size_t j = 0; j < m_slots.size(); ++j) {
        const Recomputed& r = kRecomputed[j];
        const QString& value = hold.*r.member;
        if (TokenOf::same(value, m_tokens[r.field])) continue;
        // A key that appears or goes away changes the dictionary's shape: write it whole.
        if (!m_slots[j] || value.isNull()) return rewrite(hold, dict);
        // The kept text holds these characters, so their address stays this text's.
        m_pending[j] = value;
        m_pendingMask |= 1u << j;
        // The token moves on before apply() runs, so a second write compares with the waiting text
        // and replaces it if the value has changed again.
        m_tokens[r.field] = TokenOf::of(value);
    }
    return true;
}
