/*
 * Builds quote lines from the market's current price, numbers them, and keeps the recent ones so
 * that a delivered quote can be traced back. `nextLine` writes the line by sequence number and the
 * sequence number by time, and trims both maps together. Key and code lookups accept only products
 * the market knows.
 */
#include "PeerQuoteBook.h"

#include "PeerMarket.h"

#include <algorithm>

namespace {
// The client's seven default quote keys, then the rest of its usual lists.
constexpr const char* kFirstCodes[] = {"USOIL", "GBPUSD", "EURUSD", "BTCUSD", "USDX", "AUDUSD", "USDJPY"};
} // namespace

PeerQuoteBook::PeerQuoteBook(const PeerMarket& market) : m_market(market) {}

QStringList PeerQuoteBook::codes() const
{
    QStringList out;
    for (const char* code : kFirstCodes)
        if (m_market.product(QString::fromLatin1(code))) out << QString::fromLatin1(code);
    for (const PeerMarket::Product& p : m_market.products())
        if (!out.contains(p.code)) out << p.code;
    return out;
}

QString PeerQuoteBook::codeOfKey(QStringView key) const
{
    // "QORVEX|EURUSD|1" leaves "EURUSD|1" after the first bar and "EURUSD" before the next one.
    const qsizetype bar = key.indexOf(u'|');
    if (bar < 0 || key.left(bar) != u"QORVEX") return QString();
    QStringView rest = key.mid(bar + 1);
    const qsizetype next = rest.indexOf(u'|');
    const QString code = (next < 0 ? rest : rest.left(next)).toString();
    return m_market.product(code) ? code : QString();
}

QByteArray PeerQuoteBook::nextLine(const QString& code)
{
    const PeerMarket::Product* p = m_market.product(code);
    if (!p) return {};
    const PeerMarket::Quote q = m_market.quote(*p);
    const qint64 open = m_market.dayOpen(*p);
    Range& r = m_ranges[code];
    // A product's first line normally starts its range here too, since a fresh `Range` has an open
    // of 0.
    if (r.open != open) r = {open, open, open};   // a new day starts a new range
    r.high = std::max(r.high, q.bid);
    r.low = std::min(r.low, q.bid);
    const qint64 change = q.bid - open;
    const qint64 sequence = ++m_sequence;
    // The quote's own time: a chart opens its bars by it.
    const qint64 at = std::max(m_market.nowMs(), m_lastMs + 1);
    // Times strictly rise over all products: two lines made at 1000 carry 1000 and 1001. Equal
    // times would overwrite each other in `m_sequenceAt`.
    m_lastMs = at;
    auto price = [p](qint64 points) { return PeerMarket::priceText(*p, points).toLatin1(); };
    const QByteArray line = "QORVEX," + code.toLatin1() + ',' + price(q.bid) + ',' + price(open) + ',' + price(open) + ','
                            + price(r.high) + ',' + price(r.low) + ',' + price(change) + ','
                            + PeerMarket::changePercentText(change, open).toLatin1() + ','
                            + QByteArray::number(at) + ',' + price(q.ask);
    m_sent.insert(sequence, line);
    m_sequenceAt.insert(at, sequence);
    if (const QByteArray dropped = m_sent.take(sequence - kKeptLines); !dropped.isEmpty())
        m_sequenceAt.remove(dropped.split(',').value(9).toLongLong());
    return line;
}

qint64 PeerQuoteBook::sequenceOf(const QString& updatetime) const
{
    bool ok = false;
    const qint64 t = updatetime.toLongLong(&ok);
    return ok ? m_sequenceAt.value(t, -1) : -1;
}
