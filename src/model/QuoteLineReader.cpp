#include "model/QuoteLineReader.h"

#include "model/QuotationMO.h"

#include <QDebug>

namespace {

constexpr int kFields = QuoteLineReader::kFieldCount;

char16_t unitOf(QChar c) { return c.unicode(); }
char16_t unitOf(char c) { return char16_t(uchar(c)); }

bool isBlankOrNull(QStringView piece)
{
    if (piece.trimmed().isEmpty()) return true;
    return piece == u"(null)" || piece == u"<null>";
}

bool isBlankOrNull(QByteArrayView piece)
{
    if (piece.trimmed().isEmpty()) return true;
    return piece == "(null)" || piece == "<null>";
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

// Cuts a line at its commas into views of the first kFields fields; the count stops one past kFields.
template <typename View, typename Comma>
int splitFields(View line, Comma comma, View (&pieces)[kFields])
{
    int count = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = line.indexOf(comma, start);
        const View piece = at < 0 ? line.sliced(start) : line.sliced(start, at - start);
        if (count < kFields) pieces[count] = piece;
        ++count;
        if (at < 0 || count > kFields) break;
        start = at + 1;
    }
    return count;
}

QString textOf(QStringView piece) { return piece.toString(); }
QString textOf(QByteArrayView piece) { return QString::fromLatin1(piece); }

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

// The line, trimmed, cut into its fields and checked; each field becomes text once, straight from the
// view over the received line.
template <typename View, typename Comma>
std::shared_ptr<QuotationMO> QuoteLineReader::readFields(View line, Comma comma)
{
    line = line.trimmed();
    View pieces[kFields];
    if (splitFields(line, comma, pieces) != kFields) {
        noteMalformed(textOf(line), "field count");
        return nullptr;
    }
    if (m_transport == Transport::Tcp) {
        for (const View& p : pieces) {
            if (isBlankOrNull(p)) {
                m_nullFields.fetch_add(1, std::memory_order_relaxed);
                return nullptr;
            }
        }
    }
    if (!decimalText(pieces[2]) || !decimalText(pieces[10])) {
        noteMalformed(textOf(line), "price");
        return nullptr;
    }
    auto mo = std::make_shared<QuotationMO>();
    mo->excode = textOf(pieces[0]);
    mo->code = textOf(pieces[1]);
    mo->sell = textOf(pieces[2]);
    mo->open = textOf(pieces[3]);
    mo->lastclose = textOf(pieces[4]);
    mo->high = textOf(pieces[5]);
    mo->low = textOf(pieces[6]);
    mo->margin = textOf(pieces[7]);
    mo->mp = textOf(pieces[8]);
    mo->updatetime = textOf(pieces[9]);
    mo->buy = textOf(pieces[10]);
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
