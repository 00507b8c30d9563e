#pragma once
#include <QHostAddress>
#include <QList>
#include <QObject>

// What the peer's listeners share, whatever their server and socket types: listening on loopback,
// taking each pending connection until it closes, and shutting down.
namespace ListenerSockets {

// Listens on 127.0.0.1; `port` becomes the port taken.
template <class Server>
bool listen(Server* server, quint16 requested, quint16& port)
{
    if (!server->listen(QHostAddress::LocalHost, requested)) return false;
    port = server->serverPort();
    return true;
}

// Aborts every open connection; each one leaves `connections` through its disconnected handler.
template <class Socket>
void abortAll(const QList<Socket*>& connections)
{
    const auto sockets = connections;
    for (Socket* s : sockets) s->abort();
}

// Aborts the connections, closes and deletes the server, and forgets the port.
template <class Server, class Socket>
void stop(Server*& server, const QList<Socket*>& connections, quint16& port)
{
    abortAll(connections);
    if (server) {
        server->close();
        delete server;
        server = nullptr;
    }
    port = 0;
}

// Takes every pending connection of `server`: owned by `listener` and listed in `connections` until
// it disconnects, when the listener's disconnected signal names it and it is deleted later.
// `accepted` runs for each before the listener's connected signal.
template <class Listener, class Server, class Socket, class Accepted>
void takePending(Listener* listener, Server* server, QList<Socket*>& connections, Accepted&& accepted)
{
    while (server && server->hasPendingConnections()) {
        Socket* socket = server->nextPendingConnection();
        socket->setParent(listener);
        connections << socket;
        accepted(socket);
        QObject::connect(socket, &Socket::disconnected, listener, [listener, &connections, socket] {
            connections.removeOne(socket);
            emit listener->disconnected(socket);
            socket->deleteLater();
        });
        emit listener->connected(socket);
    }
}

} // namespace ListenerSockets
