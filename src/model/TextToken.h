#pragma once
#include <QString>

#include <QtGlobal>

// A text by its characters' address and length in one word: the address in the low 48 bits, the
// length in the high 16. Equal tokens mean the same characters are still in place, so a field can be
// found unchanged without comparing them. A text that does not fit matches no token.
struct TextToken {
    static constexpr quint64 kNone = ~quint64(0);
    static quint64 of(const QString& s)
    {
        const auto address = quint64(quintptr(s.data_ptr().data()));
        if ((address >> 48) != 0 || quint64(s.size()) >= (quint64(1) << 16)) return kNone;
        return address | (quint64(s.size()) << 48);
    }
    static bool same(const QString& s, quint64 token) { return token != kNone && of(s) == token; }
};
