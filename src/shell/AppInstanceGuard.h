#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// One running client per user and config folder. The first launch listens on a local socket named
// after both; a later launch finds it, asks it to come forward and ends.
class AppInstanceGuard final : public QObject {
    Q_OBJECT
public:
    explicit AppInstanceGuard(QObject* parent = nullptr);
    ~AppInstanceGuard() override;

    // The socket for the user and the config folder: in the user's runtime folder where there is
    // one (only the user can reach it), otherwise a name of the local socket namespace.
    static QString serverName(const QString& userName, const QString& configDir);
    // The name of this process's user and config folder.
    static QString currentServerName();

    // True when no other client answers on the name: this one then listens there. False when one
    // answered; it has been asked to come forward.
    bool claim(const QString& name);
    bool isListening() const;

    static inline const QByteArray kReopenMessage = QByteArrayLiteral("reopen\n");

signals:
    // A later launch asked the running client to come forward.
    void reopenRequested();

private:
    void takeConnection();

    QLocalServer* m_server = nullptr;
};
