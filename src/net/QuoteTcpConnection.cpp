#include "net/QuoteTcpConnection.h"

#include "foundation/NSObject_LTJson.h"
#include "model/QuotationMO.h"
#include "model/QuoteLineReader.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QStringDecoder>

namespace {
constexpr size_t kSliceFrames = 64;

// Decodes a frame; nothing for bytes that are not valid UTF-8.
std::optional<QString> utf8Text(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}
} // namespace

QuoteTcpConnection::QuoteTcpConnection(Sink sink)
    : m_sink(std::move(sink)), m_reader(std::make_unique<QuoteLineReader>(QuoteLineReader::Transport::Tcp))
{
}

QuoteTcpConnection::~QuoteTcpConnection() { delete m_socket; }

quint64 QuoteTcpConnection::malformedLines() const { return m_reader->malformedLines(); }

void QuoteTcpConnection::drop()
{
    if (!m_socket) return;
    QSslSocket* old = m_socket;
    m_socket = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void QuoteTcpConnection::open(quint64 attempt, const QString& host, quint16 port, bool tls, const QSslConfiguration& ssl)
{
    drop();
    if (!m_reported && m_sink.disconnected) m_sink.disconnected(m_attempt, QStringLiteral("replaced"));
    m_attempt = attempt;
    m_reported = false;
    m_buffer.clear();
    m_socket = new QSslSocket(this);
    QSslSocket* s = m_socket;
    connect(s, &QSslSocket::readyRead, this, &QuoteTcpConnection::onReadable);
    connect(s, &QSslSocket::disconnected, this, [this] { onGone(QStringLiteral("closed")); });
    connect(s, &QSslSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError) {
        // An error on an open connection is followed by the disconnect; one that ends the attempt is not.
        if (s->state() != QAbstractSocket::ConnectedState) onGone(s->errorString());
    });
    if (tls) {
        s->setSslConfiguration(ssl);
        s->setPeerVerifyName(host);
        connect(s, &QSslSocket::encrypted, this, [this] { if (m_sink.connected) m_sink.connected(m_attempt); });
        s->connectToHostEncrypted(host, port);
    } else {
        connect(s, &QSslSocket::connected, this, [this] { if (m_sink.connected) m_sink.connected(m_attempt); });
        s->connectToHost(host, port);
    }
}

void QuoteTcpConnection::write(quint64 attempt, const QByteArray& bytes)
{
    if (attempt != m_attempt || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState) return;
    m_socket->write(bytes);
}

void QuoteTcpConnection::close(quint64 attempt, const QString& reason)
{
    if (attempt != m_attempt) return;
    drop();
    onGone(reason);
}

void QuoteTcpConnection::onGone(const QString& reason)
{
    if (m_reported) return;
    m_reported = true;
    drop();
    m_buffer.clear();
    if (m_sink.disconnected) m_sink.disconnected(m_attempt, reason);
}

std::optional<QuoteTcpConnection::Frame> QuoteTcpConnection::frameOf(const QByteArray& raw, QuoteLineReader& reader)
{
    const auto text = utf8Text(raw);
    if (!text || text->isEmpty()) return std::nullopt;
    Frame f;
    if (text->startsWith(u"QORVEX")) {
        f.quote = reader.read(QStringView(*text));
        if (!f.quote) return std::nullopt;
    } else {
        const QJsonDocument doc = QJsonDocument::fromJson(raw);
        if (!doc.isObject()) return std::nullopt;
        f.control = doc.object().toVariantMap();
        f.isControl = true;
    }
    return f;
}

void QuoteTcpConnection::onReadable()
{
    if (!m_socket) return;
    const QByteArray bytes = m_socket->readAll();
    std::vector<Frame> out;
    for (const QByteArray& raw : m_buffer.append(bytes)) {
        auto f = frameOf(raw, *m_reader);
        if (!f) continue;
        out.push_back(std::move(*f));
        // A large read goes out in slices, so the main thread delivers while the rest is read.
        if (out.size() >= kSliceFrames && m_sink.frames) m_sink.frames(m_attempt, std::exchange(out, {}));
    }
    if (!out.empty() && m_sink.frames) m_sink.frames(m_attempt, std::move(out));
}
