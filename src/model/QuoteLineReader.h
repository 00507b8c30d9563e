#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <atomic>
#include <memory>

class QuotationMO;

// Turns one line of the quote feed into a quote record. A line holds exactly 11 comma-separated
// fields: excode, code, sell, open, lastclose, high, low, margin, mp, updatetime, buy.
// A line is used whole or not at all. Safe to call from the transport's socket thread.
class QuoteLineReader final {
public:
    enum class Transport {
        Tcp,        // a line with an empty, blank, "(null)" or "<null>" field is dropped
        WebSocket,  // fields are taken as they are
    };

    explicit QuoteLineReader(Transport transport) : m_transport(transport) {}

    // Null when the line is dropped.
    std::shared_ptr<QuotationMO> read(QStringView line);
    // The line as UTF-8 bytes; an ASCII line is read without decoding it whole first.
    std::shared_ptr<QuotationMO> read(QByteArrayView line);

    // Lines whose field count is not 11 or whose sell or buy is not a number.
    quint64 malformedLines() const { return m_malformed.load(std::memory_order_relaxed); }
    // Lines dropped over TCP for an empty or null field.
    quint64 nullFieldLines() const { return m_nullFields.load(std::memory_order_relaxed); }

    static constexpr int kFieldCount = 11;
    // A decimal text: an optional "-", digits, optionally "." and more digits.
    static bool isDecimalText(QStringView text);

private:
    void noteMalformed(QStringView line, const char* why);
    // Over UTF-16 text or over ASCII bytes: views into the line for the checks, then one copy of the
    // line that every field text shares.
    template <typename View, typename Comma>
    std::shared_ptr<QuotationMO> readFields(View line, Comma comma);

    Transport m_transport;
    std::atomic<quint64> m_malformed{0};
    std::atomic<quint64> m_nullFields{0};
};
