#include "model/QuoteLineReader.h"

#include "model/QuotationMO.h"

#include <QDebug>

namespace {

bool isBlankOrNull(QStringView piece)
{
    if (piece.trimmed().isEmpty()) return true;
    return piece == u"(null)" || piece == u"<null>";
}

} // namespace

bool QuoteLineReader::isDecimalText(QStringView text)
{
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-') ++i;
    bool digits = false, dot = false;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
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

void QuoteLineReader::noteMalformed(QStringView line, const char* why)
{
    const quint64 n = m_malformed.fetch_add(1, std::memory_order_relaxed) + 1;
    // The first few and then every thousandth, so a broken feed cannot flood the log.
    if (n <= 5 || n % 1000 == 0)
        qWarning().noquote() << "quote line dropped (" << why << "), total" << n << ":"
                             << line.left(120).toString();
}

std::shared_ptr<QuotationMO> QuoteLineReader::read(QByteArrayView line)
{
    return read(QStringView(QString::fromUtf8(line)));
}

std::shared_ptr<QuotationMO> QuoteLineReader::read(QStringView line)
{
    line = line.trimmed();
    QStringView pieces[kFieldCount];
    int count = 0;
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = line.indexOf(u',', start);
        const QStringView piece = comma < 0 ? line.mid(start) : line.mid(start, comma - start);
        if (count < kFieldCount) pieces[count] = piece;
        ++count;
        if (comma < 0 || count > kFieldCount) break;
        start = comma + 1;
    }
    if (count != kFieldCount) {
        noteMalformed(line, "field count");
        return nullptr;
    }
    if (m_transport == Transport::Tcp) {
        for (const QStringView& p : pieces) {
            if (isBlankOrNull(p)) {
                m_nullFields.fetch_add(1, std::memory_order_relaxed);
                return nullptr;
            }
        }
    }
    if (!isDecimalText(pieces[2]) || !isDecimalText(pieces[10])) {
        noteMalformed(line, "price");
        return nullptr;
    }
    auto mo = std::make_shared<QuotationMO>();
    mo->excode = pieces[0].toString();
    mo->code = pieces[1].toString();
    mo->sell = pieces[2].toString();
    mo->open = pieces[3].toString();
    mo->lastclose = pieces[4].toString();
    mo->high = pieces[5].toString();
    mo->low = pieces[6].toString();
    mo->margin = pieces[7].toString();
    mo->mp = pieces[8].toString();
    mo->updatetime = pieces[9].toString();
    mo->buy = pieces[10].toString();
    return mo;
}
