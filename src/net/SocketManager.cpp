#include "net/SocketManager.h"

SocketManager& SocketManager::sharedSocketServe()
{
    static SocketManager instance;
    return instance;
}

void SocketManager::setQuoConnMethod(const QVariantList& entries)
{
    m_entries = entries;
}

void SocketManager::connectSocket() {}
void SocketManager::sendRTC(const QString&) {}
void SocketManager::sendLastRTC() {}
void SocketManager::stopRTC() {}
