#pragma once
#include <QtGlobal>

// Standard Base64 (the "+/" alphabet, "=" padding) between byte buffers the caller sizes, sixteen
// characters at a time where the processor has byte shuffles. The request body and the reply's
// cipher text pass through here and can be a few hundred kilobytes.
namespace Base64Codec {

// The length of the padded text of `n` bytes.
constexpr qsizetype encodedLength(qsizetype n) { return (n + 2) / 3 * 4; }

// Writes the padded text of the `n` bytes at `out` (room for encodedLength(n)); returns its end.
char* encode(const uchar* in, qsizetype n, char* out);

// Decodes `n` UTF-16 units that hold only alphabet characters (no padding, no blank) into
// n / 4 * 3 bytes at `out`; `n` is a multiple of 4. False at the first unit that is not in the
// alphabet; the bytes written until then are not defined.
bool decodeGroups(const char16_t* in, qsizetype n, char* out);

// The value of an alphabet character (0 to 63); -1 for any other unit.
int valueOf(char16_t c);

} // namespace Base64Codec
