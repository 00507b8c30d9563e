#include "PeerQuoteBook.h"

#include <QDateTime>

#include <cstdlib>

namespace {
struct Seed {
    const char* code;
    int digits;
    qint64 close;
    qint64 spread;
};
// The products the feeds quote: the client's seven default keys first.
constexpr Seed kCatalogue[] = {
    {"USOIL", 2, 7812, 3},      {"GBPUSD", 5, 126540, 12}, {"EURUSD", 5, 108512, 8},  {"BTCUSD", 2, 4312055, 2500},
    {"USDX", 3, 104250, 20},    {"AUDUSD", 5, 65820, 10},  {"USDJPY", 3, 151230, 12}, {"XAUUSD", 2, 233050, 30},
    {"UKOIL", 2, 8204, 3},      {"ETHUSD", 2, 235010, 150}, {"AAPL", 2, 18945, 5},     {"TSLA", 2, 24412, 8},
};
} // namespace

PeerQuoteBook::PeerQuoteBook() : m_random(20261217)
{
    m_startMs = QDateTime::currentMSecsSinceEpoch() / 1000 * 1000;
    for (const Seed& s : kCatalogue) {
        Product p;
        p.digits = s.digits;
        p.lastClose = p.sell = p.open = p.high = p.low = s.close;
        p.spread = s.spread;
        const QString code = QString::fromLatin1(s.code);
        m_products.insert(code, p);
        m_order << code;
    }
}

QString PeerQuoteBook::codeOfKey(QStringView key) const
{
    const qsizetype bar = key.indexOf(u'|');
    if (bar < 0 || key.left(bar) != u"QORVEX") return QString();
    QStringView rest = key.mid(bar + 1);
    const qsizetype next = rest.indexOf(u'|');
    const QString code = (next < 0 ? rest : rest.left(next)).toString();
    return m_products.contains(code) ? code : QString();
}

QByteArray PeerQuoteBook::price(qint64 units, int digits)
{
    const bool negative = units < 0;
    QByteArray text = QByteArray::number(std::llabs(units));
    if (digits > 0) {
        if (text.size() <= digits) text.prepend(QByteArray(digits - text.size() + 1, '0'));
        text.insert(text.size() - digits, '.');
    }
    return negative ? '-' + text : text;
}

QByteArray PeerQuoteBook::nextLine(const QString& code)
{
    auto it = m_products.find(code);
    if (it == m_products.end()) return {};
    Product& p = *it;
    std::uniform_int_distribution<int> step(-3, 3);
    p.sell = std::max<qint64>(p.spread + 1, p.sell + step(m_random) * std::max<qint64>(1, p.spread / 4));
    p.high = std::max(p.high, p.sell);
    p.low = std::min(p.low, p.sell);
    const qint64 change = p.sell - p.lastClose;
    // Change in per cent with two decimals, rounded towards zero.
    const qint64 hundredths = p.lastClose ? change * 10000 / p.lastClose : 0;
    const qint64 sequence = ++m_sequence;
    QByteArray line = "QORVEX," + code.toLatin1() + ',' + price(p.sell, p.digits) + ',' + price(p.open, p.digits) + ','
                      + price(p.lastClose, p.digits) + ',' + price(p.high, p.digits) + ',' + price(p.low, p.digits) + ','
                      + price(change, p.digits) + ',' + price(hundredths, 2) + ',' + QByteArray::number(m_startMs + sequence)
                      + ',' + price(p.sell + p.spread, p.digits);
    m_sent.insert(sequence, line);
    m_sent.remove(sequence - kKeptLines);
    return line;
}

qint64 PeerQuoteBook::sequenceOf(const QString& updatetime) const
{
    bool ok = false;
    const qint64 t = updatetime.toLongLong(&ok);
    return ok ? t - m_startMs : -1;
}
