#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class PeerMarket;

// The quote lines both feeds stream, read from the market's price path, so a streamed quote is
// the price the charts' last bar closes at and orders fill at. A line's "updatetime" is the
// market clock's time of the quote, one millisecond past the previous line's when the clock has
// not moved on, so each time names one line; every line is kept so tests can match each quote the
// client delivers to a line that was sent.
class PeerQuoteBook final {
public:
    explicit PeerQuoteBook(const PeerMarket& market);

    // The product code a quote key names ("QORVEX|EURUSD", also with a spread type or "|1"
    // after it); empty for a key outside the catalogue.
    QString codeOfKey(QStringView key) const;
    // The market's codes, the client's default quote keys first.
    QStringList codes() const;

    // The next quote line of a product (11 fields, no terminator): the live quote, with the day's
    // open as open and previous close, and the highest and lowest bid streamed since then.
    QByteArray nextLine(const QString& code);

    // The line sent with a sequence number, empty when none; and the sequence number of a line's
    // "updatetime" (-1 for a time no kept line carries).
    QByteArray sentLine(qint64 sequence) const { return m_sent.value(sequence); }
    qint64 sequenceOf(const QString& updatetime) const;
    qint64 sentCount() const { return m_sequence; }

    static constexpr qint64 kKeptLines = 200000;

private:
    struct Range {
        qint64 open = 0;
        qint64 high = 0;
        qint64 low = 0;
    };

    const PeerMarket& m_market;
    QHash<QString, Range> m_ranges;
    QHash<qint64, QByteArray> m_sent;
    QHash<qint64, qint64> m_sequenceAt;   // "updatetime" of a kept line -> its sequence number
    qint64 m_lastMs = 0;
    qint64 m_sequence = 0;
};
