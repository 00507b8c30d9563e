#include "foundation/Base64Codec.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define QV_BASE64_SHUFFLES 1
#include <tmmintrin.h>
#endif

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character of the alphabet; -1 for every other ASCII character.
constexpr auto kValues = [] {
    std::array<signed char, 128> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[size_t(kAlphabet[i])] = static_cast<signed char>(i);
    return t;
}();

// Two characters per table look-up.
const std::array<char, 4096 * 2>& pairs()
{
    static const auto kPairs = [] {
        std::array<char, 4096 * 2> p{};
        for (int i = 0; i < 4096; ++i) {
            p[size_t(i) * 2] = kAlphabet[i >> 6];
            p[size_t(i) * 2 + 1] = kAlphabet[i & 63];
        }
        return p;
    }();
    return kPairs;
}

#if defined(QV_BASE64_SHUFFLES)
bool hasShuffles()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// Twelve bytes become sixteen characters: each 32-bit lane gathers three bytes, multiplies shift
// the four 6-bit indices into its four bytes, and a table of offsets by range turns each index into
// its character. Stops while sixteen bytes can still be loaded; returns the bytes consumed.
__attribute__((target("ssse3"))) qsizetype encodeBlocks(const uchar* in, qsizetype n, char*& out)
{
    const __m128i gather = _mm_set_epi8(10, 11, 9, 10, 7, 8, 6, 7, 4, 5, 3, 4, 1, 2, 0, 1);
    const __m128i offsets = _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                                          '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    qsizetype i = 0;
    for (; i + 16 <= n; i += 12, out += 16) {
        const __m128i v = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), gather);
        const __m128i first = _mm_mulhi_epu16(_mm_and_si128(v, _mm_set1_epi32(0x0fc0fc00)), _mm_set1_epi32(0x04000040));
        const __m128i second = _mm_mullo_epi16(_mm_and_si128(v, _mm_set1_epi32(0x003f03f0)), _mm_set1_epi32(0x01000010));
        const __m128i indices = _mm_or_si128(first, second);
        // 0..25 -> 13, 26..51 -> 0, 52..61 -> 1..10, 62 -> 11, 63 -> 12: the slot of the range's offset.
        __m128i range = _mm_subs_epu8(indices, _mm_set1_epi8(51));
        range = _mm_or_si128(range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), indices), _mm_set1_epi8(13)));
        const __m128i text = _mm_add_epi8(indices, _mm_shuffle_epi8(offsets, range));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), text);
    }
    return i;
}

__m128i within(__m128i c, char low, char high)
{
    return _mm_and_si128(_mm_cmpgt_epi8(c, _mm_set1_epi8(char(low - 1))), _mm_cmpgt_epi8(_mm_set1_epi8(char(high + 1)), c));
}

// Sixteen units become twelve bytes: the units are packed to bytes (any unit beyond ASCII packs to
// a byte of 0x80 or more, or to 0, none of them in the alphabet), each character's range gives the
// offset to its value, and multiply-adds join four values into three bytes. Returns the units
// consumed, or -1 at a block with a unit out of the alphabet.
__attribute__((target("ssse3"))) qsizetype decodeBlocks(const char16_t* in, qsizetype n, char*& out)
{
    const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16, out += 12) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        const __m128i c = _mm_packus_epi16(lo, hi);
        const __m128i upper = within(c, 'A', 'Z'), lower = within(c, 'a', 'z'), digit = within(c, '0', '9');
        const __m128i plus = _mm_cmpeq_epi8(c, _mm_set1_epi8('+')), slash = _mm_cmpeq_epi8(c, _mm_set1_epi8('/'));
        const __m128i valid = _mm_or_si128(_mm_or_si128(_mm_or_si128(upper, lower), _mm_or_si128(digit, plus)), slash);
        if (_mm_movemask_epi8(valid) != 0xFFFF) return -1;
        __m128i offset = _mm_and_si128(upper, _mm_set1_epi8(char(-'A')));
        offset = _mm_or_si128(offset, _mm_and_si128(lower, _mm_set1_epi8(char(26 - 'a'))));
        offset = _mm_or_si128(offset, _mm_and_si128(digit, _mm_set1_epi8(char(52 - '0'))));
        offset = _mm_or_si128(offset, _mm_and_si128(plus, _mm_set1_epi8(char(62 - '+'))));
        offset = _mm_or_si128(offset, _mm_and_si128(slash, _mm_set1_epi8(char(63 - '/'))));
        const __m128i values = _mm_add_epi8(c, offset);
        const __m128i twelves = _mm_maddubs_epi16(values, _mm_set1_epi32(0x01400140));
        const __m128i groups = _mm_madd_epi16(twelves, _mm_set1_epi32(0x00011000));
        const __m128i bytes = _mm_shuffle_epi8(groups, order);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), bytes);
        const int last = _mm_cvtsi128_si32(_mm_srli_si128(bytes, 8));
        std::memcpy(out + 8, &last, 4);
    }
    return i;
}
#endif

} // namespace

namespace Base64Codec {

char* encode(const uchar* in, qsizetype n, char* out)
{
    qsizetype i = 0;
#if defined(QV_BASE64_SHUFFLES)
    if (hasShuffles()) i = encodeBlocks(in, n, out);
#endif
    const auto& table = pairs();
    for (; i + 3 <= n; i += 3, out += 4) {
        const quint32 group = quint32(in[i]) << 16 | quint32(in[i + 1]) << 8 | in[i + 2];
        std::memcpy(out, &table[(group >> 12) * 2], 2);
        std::memcpy(out + 2, &table[(group & 0xFFF) * 2], 2);
    }
    if (const qsizetype rest = n - i) {
        const quint32 group = quint32(in[i]) << 16 | (rest > 1 ? quint32(in[i + 1]) << 8 : 0);
        *out++ = kAlphabet[group >> 18];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = rest > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    return out;
}

bool decodeGroups(const char16_t* in, qsizetype n, char* out)
{
    qsizetype i = 0;
#if defined(QV_BASE64_SHUFFLES)
    if (hasShuffles()) {
        i = decodeBlocks(in, n, out);
        if (i < 0) return false;
    }
#endif
    for (; i < n; i += 4, out += 3) {
        const char16_t a = in[i], b = in[i + 1], c = in[i + 2], d = in[i + 3];
        if ((a | b | c | d) >= 128) return false;
        const int va = kValues[a], vb = kValues[b], vc = kValues[c], vd = kValues[d];
        if ((va | vb | vc | vd) < 0) return false;
        const quint32 group = quint32(va) << 18 | quint32(vb) << 12 | quint32(vc) << 6 | quint32(vd);
        out[0] = char(group >> 16);
        out[1] = char(group >> 8);
        out[2] = char(group);
    }
    return true;
}

int valueOf(char16_t c) { return c < 128 ? kValues[c] : -1; }

} // namespace Base64Codec
