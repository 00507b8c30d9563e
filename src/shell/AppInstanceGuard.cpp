/*
 * Decides at launch whether this process becomes the running client or hands over to one that
 * already is. claim() first tries to reach a listener on the given name, and only when none
 * answers does it clear the name and listen there itself. From then on takeConnection() reads what
 * later launches send and turns a complete reopen message into the reopenRequested() signal.
 */
#include "shell/AppInstanceGuard.h"

#include "platform/AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QtDebug>

namespace {
constexpr int kConnectMs = 500;
constexpr int kWriteMs = 1000;
constexpr qsizetype kMaxMessage = 64;
} // namespace

AppInstanceGuard::AppInstanceGuard(QObject* parent) : QObject(parent) {}

AppInstanceGuard::~AppInstanceGuard()
{
    if (m_server) m_server->close();
}

QString AppInstanceGuard::serverName(const QString& userName, const QString& configDir)
{
    // The path is made absolute and cleaned first, so "/a/b/../c" and "/a/c/" lead to the same
    // name.
    const QByteArray key = userName.toUtf8() + '\n' + QDir::cleanPath(QDir(configDir).absolutePath()).toUtf8();
    // Hashing gives a fixed length of 24 hex digits whatever the path, which keeps the name within
    // the short limit for Unix socket paths.
    const QString name = QStringLiteral("qorvex-vantro-%1")
                             .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24)));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

QString AppInstanceGuard::currentServerName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = qEnvironmentVariable("LOGNAME");
    if (user.isEmpty()) user = QDir::home().dirName();
    return serverName(user, AppPaths::configDir());
}

bool AppInstanceGuard::isListening() const { return m_server && m_server->isListening(); }

bool AppInstanceGuard::claim(const QString& name)
{
    {
        // Connecting comes before removeServer(), which would otherwise take the name away from a
        // client that is still running.
        QLocalSocket probe;
        probe.connectToServer(name);
        if (probe.waitForConnected(kConnectMs)) {
            probe.write(kReopenMessage);
            probe.waitForBytesWritten(kWriteMs);
            probe.disconnectFromServer();
            qInfo() << "another client runs for this user and config folder; asked it to come forward";
            return false;
        }
    }
    // Nobody answered: a socket file left by a client that did not end cleanly is taken over.
    QLocalServer::removeServer(name);
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Takes effect only when set before listen().
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &AppInstanceGuard::takeConnection);
    }
    if (!m_server->listen(name)) {
        // The client still runs alone; only the raise of a later launch is lost.
        qWarning().noquote() << "single-instance socket cannot listen:" << m_server->errorString();
    }
    return true;
}

void AppInstanceGuard::takeConnection()
{
    // One signal may stand for several waiting connections, so all are fetched.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray message = socket->peek(kMaxMessage);
            // A local socket is a stream and may deliver pieces. "reo" has 3 of the 7 bytes and no
            // line end, so it stays unread; "x\n" is complete, does not match and only closes the
            // connection.
            if (message.size() < kReopenMessage.size() && !message.contains('\n')) return;   // the rest is coming
            socket->readAll();
            if (message.startsWith(kReopenMessage)) emit reopenRequested();
            socket->disconnectFromServer();
        });
    }
}
