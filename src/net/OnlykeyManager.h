#pragma once
#include <QString>

// The client's one quote subscription: the comma-terminated quote keys the screens need now.
class OnlykeyManager final {
public:
    static OnlykeyManager& sharedData();

    QString onlykeys;

    // Adds the keys of a comma-joined text and re-sends the subscription.
    static void insertRTC(const QString& keys);
    // Sends the default subscription.
    static void sendRTC_Def();
    // Rebuilds the subscription from its sources and sends it.
    static void sendRTC_UpdateOnlykeys();

private:
    OnlykeyManager() = default;
};
