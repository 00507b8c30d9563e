#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <random>

// The broker's product catalogue with random-walk prices, shared by both quote feeds. Every line
// it makes carries a sequence number inside "updatetime" (start time + sequence), and is kept so
// tests can match each quote the client delivers to a line that was sent.
class PeerQuoteBook final {
public:
    PeerQuoteBook();

    // The product code a quote key names ("QORVEX|EURUSD", also with a spread type or "|1"
    // after it); empty for a key outside the catalogue.
    QString codeOfKey(QStringView key) const;
    QStringList codes() const { return m_order; }

    // The next quote line of a product (11 fields, no terminator).
    QByteArray nextLine(const QString& code);

    // The line sent with a sequence number, empty when none; and the sequence number of a line's
    // "updatetime".
    QByteArray sentLine(qint64 sequence) const { return m_sent.value(sequence); }
    qint64 sequenceOf(const QString& updatetime) const;
    qint64 sentCount() const { return m_sequence; }
    qint64 startMs() const { return m_startMs; }

    static constexpr qint64 kKeptLines = 200000;

private:
    struct Product {
        int digits = 5;
        qint64 lastClose = 0;   // in price units of 10^-digits
        qint64 sell = 0;
        qint64 open = 0;
        qint64 high = 0;
        qint64 low = 0;
        qint64 spread = 0;
    };
    static QByteArray price(qint64 units, int digits);

    QHash<QString, Product> m_products;
    QStringList m_order;
    QHash<qint64, QByteArray> m_sent;
    qint64 m_startMs = 0;
    qint64 m_sequence = 0;
    std::mt19937 m_random;
};
