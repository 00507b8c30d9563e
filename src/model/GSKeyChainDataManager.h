#pragma once
#include <QString>

// An identifier of the client's own kept in the secret store, apart from the tokens and the device
// identity: a dictionary {"唯一识别的key_uuid": text} under the service "唯一识别的KEY_UUID".
class GSKeyChainDataManager final {
public:
    static void saveUUID(const QString& uuid);
    // The kept text; null when nothing is kept or the item holds no such text.
    static QString readUUID();
    static void deleteUUID();

private:
    GSKeyChainDataManager() = delete;
};
