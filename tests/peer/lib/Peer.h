#pragma once
#include <QObject>

// The simulated broker: every server the client talks to, on loopback.
class Peer final : public QObject {
    Q_OBJECT
public:
    explicit Peer(QObject* parent = nullptr);
};
