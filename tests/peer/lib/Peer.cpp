#include "Peer.h"

Peer::Peer(QObject* parent) : QObject(parent) {}
