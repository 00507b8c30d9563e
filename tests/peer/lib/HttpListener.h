#pragma once
#include <QAbstractHttpServer>
#include <QHostAddress>

#include <functional>

class QHttpServerRequest;
class QHttpServerResponder;
class QSslConfiguration;

// One HTTP or HTTPS listener on loopback; every request goes to one handler, which writes the
// answer through the responder before it returns.
class HttpListener final : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<void(const QHttpServerRequest&, QHttpServerResponder&)>;

    explicit HttpListener(Handler handler, QObject* parent = nullptr);

    // Listens on 127.0.0.1 at port (0: chosen by the system); tls null serves plain HTTP.
    bool start(quint16 port, const QSslConfiguration* tls);
    quint16 port() const { return m_port; }
    // The connection of the request being handled, for a handler that keeps its responder to answer
    // later: the client may close that connection first, and the socket is gone then.
    static QTcpSocket* requestSocket();
    bool isTls() const { return m_tls; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Handler m_handler;
    quint16 m_port = 0;
    bool m_tls = false;
};
