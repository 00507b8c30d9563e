#pragma once
#include <QString>
#include <QVariantList>

// The quote feed's front: keeps the transport list of the start-up reply, decides which transport
// is active and forwards connect and subscription calls to it.
class SocketManager final {
public:
    static SocketManager& sharedSocketServe();

    // The transport entries of the start-up reply, in the order received.
    void setQuoConnMethod(const QVariantList& entries);
    QVariantList quoConnMethod() const { return m_entries; }

    // Connects the active transport (and cuts the other one).
    static void connectSocket();
    // Subscribes the comma-terminated quote keys; every call replaces the whole subscription.
    static void sendRTC(const QString& codes);
    // Sends the last subscription again.
    static void sendLastRTC();
    // Clears the subscription.
    static void stopRTC();

private:
    SocketManager() = default;
    QVariantList m_entries;
};
