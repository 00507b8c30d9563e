#pragma once
#include "net/QuoteFrameBuffer.h"

#include <QObject>
#include <QSslConfiguration>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSslSocket;
class QuotationMO;
class QuoteLineReader;

// The TCP quote feed's socket, living on its own thread: connects (with verified TLS when asked),
// writes what it is given in call order, reassembles frames and reads quote lines and control
// replies there, and reports every event, tagged with the attempt it belongs to, to its sink.
// Every member but the constructor runs on the socket's thread; use the invoke helpers.
class QuoteTcpConnection final : public QObject {
    Q_OBJECT
public:
    // One frame in arrival order: a quote record or a control reply (a JSON object).
    struct Frame {
        std::shared_ptr<QuotationMO> quote;
        QVariantMap control;
        bool isControl = false;
    };
    struct Sink {
        std::function<void(quint64 attempt)> connected;
        // A failed connect also ends here; reported once per attempt.
        std::function<void(quint64 attempt, QString reason)> disconnected;
        std::function<void(quint64 attempt, std::vector<Frame> frames)> frames;
    };

    explicit QuoteTcpConnection(Sink sink);
    ~QuoteTcpConnection() override;

    void open(quint64 attempt, const QString& host, quint16 port, bool tls, const QSslConfiguration& ssl);
    void write(quint64 attempt, const QByteArray& bytes);
    // Ends the attempt; its end is reported with the reason.
    void close(quint64 attempt, const QString& reason = QStringLiteral("cut"));

    // One reassembled frame: a quote line read by `reader`, or a control reply; nothing for bytes that
    // are not UTF-8, an empty frame, a quote line that does not read or a reply that is not an object.
    static std::optional<Frame> frameOf(const QByteArray& raw, QuoteLineReader& reader);

    // The TCP reader's quality counters (socket thread).
    quint64 malformedLines() const;

private:
    void drop();
    void onReadable();
    void onGone(const QString& reason);

    Sink m_sink;
    QSslSocket* m_socket = nullptr;
    quint64 m_attempt = 0;
    bool m_reported = true;   // the current attempt's end has been reported
    QuoteFrameBuffer m_buffer;
    std::unique_ptr<QuoteLineReader> m_reader;
};
