#pragma once
#include "model/HoldMOFieldList.h"

#include <QVariantMap>
#include <QtGlobal>

#include <array>

class HoldMO;

// Keeps one dictionary equal to a position's objToDict() from one write to the next. A write
// rewrites the whole dictionary the first time, after the dictionary was replaced, and whenever a
// field other than those a quote recomputes has changed; otherwise it keeps the recomputed texts
// that changed, and apply() puts them into their slots. The dictionary equals objToDict() as of
// the last write once apply() has run.
class HoldDictWriter final {
public:
    // True when only the recomputed fields may have changed since the last write: every other
    // field (lots, margin, overnight charge, voucher flag, ...) holds what it held then.
    bool write(const HoldMO& hold, QVariantMap& dict);
    // Recomputed texts wait for apply().
    bool hasPending() const { return m_pendingMask != 0; }
    // Writes the waiting texts into the dictionary given to the last write (copying it first when
    // it is shared with another copy).
    void apply(QVariantMap& dict);
    // The dictionary was replaced by another one: the next write rewrites it whole.
    void forget()
    {
        m_known = false;
        clearPending();
    }
    // Asks the processor for the slots apply() is about to touch. A hint only; nothing changes.
    void prefetchSlots() const
    {
        for (QString* slot : m_slots)
            if (slot) __builtin_prefetch(slot, 1);
    }

private:
#define QV_HOLD_INDEX(name) k_##name,
#define QV_HOLD_SKIP(name)
    enum Field { QV_HOLD_MO_FIELDS(QV_HOLD_INDEX, QV_HOLD_SKIP) kFieldCount };
#undef QV_HOLD_INDEX
#undef QV_HOLD_SKIP

    // What a field held at the last write, in one word: a text by its characters' address and
    // length (a text written into the dictionary stays shared with it, so the same address is the
    // same text), any other value by its bits. A text whose address and length do not fit in one
    // word matches no text: its position is written whole each time.
    using Token = quint64;
    using Tokens = std::array<Token, kFieldCount>;
    // The fields HoldMO::reloadHoldMoWithMo recomputes on a quote, all texts.
    struct Recomputed;
    static constexpr int kRecomputedCount = 10;
    static const Recomputed kRecomputed[kRecomputedCount];

    static Tokens tokensOf(const HoldMO& hold);
    bool sameFixedFields(const HoldMO& hold) const;
    bool rewrite(const HoldMO& hold, QVariantMap& dict);
    void findSlots(QVariantMap& dict);
    void clearPending();

    Tokens m_tokens{};
    // The texts in the dictionary's slots of the recomputed fields; null for a key the dictionary
    // lacks.
    std::array<QString*, kRecomputedCount> m_slots{};
    // The recomputed texts not yet in their slots, one bit each in the mask.
    std::array<QString, kRecomputedCount> m_pending{};
    quint32 m_pendingMask = 0;
    bool m_known = false;
};
