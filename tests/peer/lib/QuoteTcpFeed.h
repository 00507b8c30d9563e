#pragma once
#include <QObject>

class QSslConfiguration;
class QTcpSocket;
class SocketListener;

// The quote feed over TCP ("$_"-terminated JSON control messages, quote lines). It accepts
// connections; the quote protocol is served on top of `listener()`.
class QuoteTcpFeed final : public QObject {
    Q_OBJECT
public:
    explicit QuoteTcpFeed(QObject* parent = nullptr);

    bool start(quint16 port, const QSslConfiguration* tls);
    SocketListener& listener() { return *m_listener; }
    const SocketListener& listener() const { return *m_listener; }

private:
    void attach(QTcpSocket* socket);
    void read(QTcpSocket* socket);

    SocketListener* m_listener;
};
