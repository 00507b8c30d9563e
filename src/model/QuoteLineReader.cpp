#include "model/QuoteLineReader.h"

#include "model/QuotationMO.h"

#include <QDebug>

#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr int kFields = QuoteLineReader::kFieldCount;

char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(char c) { return char16_t(uchar(c)); }

// Whether a unit may be whitespace to QStringView::trimmed or QByteArrayView::trimmed: every
// whitespace they know is a control or blank below 0x21 or lies beyond ASCII.
bool maybeSpace(char16_t c) { return c <= u' ' || c >= 0x80; }

// An empty or blank field, or "(null)" or "<null>". A field that starts with neither a possible
// blank nor "(" or "<" is decided from its first unit.
template <typename View>
bool isBlankOrNull(View piece)
{
    if (piece.isEmpty()) return true;
    const char16_t first = unitOf(piece.front());
    if (maybeSpace(first) && piece.trimmed().isEmpty()) return true;
    if (piece.size() != 6 || (first != u'(' && first != u'<')) return false;
    if constexpr (std::is_same_v<View, QStringView>) return piece == u"(null)" || piece == u"<null>";
    else return piece == "(null)" || piece == "<null>";
}

// An optional "-", digits, optionally "." and more digits; over UTF-16 or over ASCII bytes.
template <typename View>
bool decimalText(View text)
{
    qsizetype i = 0;
    if (i < text.size() && unitOf(text[i]) == u'-') ++i;
    bool digits = false, dot = false;
    for (; i < text.size(); ++i) {
        const char16_t c = unitOf(text[i]);
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !dot && digits) {
            dot = true;
            digits = false;  // a point needs digits after it
        } else {
            return false;
        }
    }
    return digits;
}

// The index of the first `comma` at or after `from` in the n units, or n; sixteen bytes at a time.
qsizetype findComma(const QChar* line, qsizetype from, qsizetype n, char16_t comma)
{
    const char16_t* units = reinterpret_cast<const char16_t*>(line);
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(short(comma));
    for (; from + 8 <= n; from += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + from));
        if (const int hits = _mm_movemask_epi8(_mm_cmpeq_epi16(block, wanted)))
            return from + __builtin_ctz(unsigned(hits)) / 2;
    }
#endif
    for (; from < n; ++from)
        if (units[from] == comma) return from;
    return n;
}

qsizetype findComma(const char* line, qsizetype from, qsizetype n, char comma)
{
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(comma);
    for (; from + 16 <= n; from += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + from));
        if (const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)))
            return from + __builtin_ctz(unsigned(hits));
    }
#endif
    for (; from < n; ++from)
        if (line[from] == comma) return from;
    return n;
}

// Where each of the first kFields fields of a line starts and how long it is. Left uninitialised:
// zeroing it costs more than cutting a line; only the entries below the count are read.
struct FieldCuts {
    qsizetype start[kFields];
    qsizetype size[kFields];
};

// Cuts a line at its commas into its first kFields fields; the count stops one past kFields.
template <typename View, typename Comma>
int splitFields(View line, Comma comma, FieldCuts& cuts)
{
    int count = 0;
    qsizetype start = 0;
    const qsizetype n = line.size();
    for (;;) {
        const qsizetype at = findComma(line.data(), start, n, comma);
        if (count < kFields) {
            cuts.start[count] = start;
            cuts.size[count] = at - start;
        }
        ++count;
        if (at == n || count > kFields) break;
        start = at + 1;
    }
    return count;
}

QString textOf(QStringView piece) { return piece.toString(); }
QString textOf(QByteArrayView piece) { return QString::fromLatin1(piece); }

// The eleven field texts of one line, made with one allocation: the line is copied into one text
// whose commas become NULs, and each field is a text sharing that buffer (its reference counted)
// that starts at its field and ends before its terminator. Such a text reads, compares and
// terminates as any other; the first write to one that is still shared copies it out, as for any
// shared text, so a field never changes another.
template <typename View>
void fieldTexts(View line, const FieldCuts& cuts, QString* const (&out)[kFields])
{
    QString whole = textOf(line);
    char16_t* const base = reinterpret_cast<char16_t*>(whole.data());
    for (int i = 0; i + 1 < kFields; ++i) base[cuts.start[i] + cuts.size[i]] = u'\0';
    // One reference for each field, taken at once: nobody else holds the new buffer yet.
    QString::DataPointer& shared = whole.data_ptr();
    shared.d_ptr()->ref_.fetchAndAddRelaxed(kFields);
    for (int i = 0; i < kFields; ++i)
        *out[i] = QString(QString::DataPointer(shared.d_ptr(), base + cuts.start[i], cuts.size[i]));
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (uchar(c) >= 0x80) return false;
    return true;
}

} // namespace

bool QuoteLineReader::isDecimalText(QStringView text) { return decimalText(text); }

void QuoteLineReader::noteMalformed(QStringView line, const char* why)
{
    const quint64 n = m_malformed.fetch_add(1, std::memory_order_relaxed) + 1;
    // The first few and then every thousandth, so a broken feed cannot flood the log.
    if (n <= 5 || n % 1000 == 0)
        qWarning().noquote() << "quote line dropped (" << why << "), total" << n << ":"
                             << line.left(120).toString();
}

// The line, trimmed, cut into its fields and checked; the fields' texts share one copy of the line.
template <typename View, typename Comma>
std::shared_ptr<QuotationMO> QuoteLineReader::readFields(View line, Comma comma)
{
    line = line.trimmed();
    FieldCuts cuts;
    if (splitFields(line, comma, cuts) != kFields) {
        noteMalformed(textOf(line), "field count");
        return nullptr;
    }
    const auto piece = [&](int i) { return line.sliced(cuts.start[i], cuts.size[i]); };
    if (m_transport == Transport::Tcp) {
        for (int i = 0; i < kFields; ++i) {
            if (isBlankOrNull(piece(i))) {
                m_nullFields.fetch_add(1, std::memory_order_relaxed);
                return nullptr;
            }
        }
    }
    if (!decimalText(piece(2)) || !decimalText(piece(10))) {
        noteMalformed(textOf(line), "price");
        return nullptr;
    }
    auto mo = std::make_shared<QuotationMO>();
    QuotationMO& q = *mo;
    fieldTexts(line, cuts, {&q.excode, &q.code, &q.sell, &q.open, &q.lastclose, &q.high, &q.low, &q.margin, &q.mp,
                              &q.updatetime, &q.buy});
    return mo;
}

std::shared_ptr<QuotationMO> QuoteLineReader::read(QByteArrayView line)
{
    // The feed sends ASCII: such a line is read as bytes, with no decoded copy of the whole line
    // (ASCII decodes the same as UTF-8 or Latin-1, and trims the same whitespace). Any other line is
    // decoded as UTF-8 first.
    if (isAscii(line)) return readFields(line, ',');
    const QString text = QString::fromUtf8(line);
    return readFields(QStringView(text), u',');
}

std::shared_ptr<QuotationMO> QuoteLineReader::read(QStringView line) { return readFields(line, u','); }
