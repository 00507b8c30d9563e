#pragma once
#include "model/LTBaseMO.h"

// One quote transport entry of the start-up reply.
class SocketConfigMo final : public LTModel<SocketConfigMo> {
public:
    static const LTModelFields& fields();

    QString k;          // the entry's quote token, enciphered (Base64 of the Base64 cipher text)
    QString url;        // a WebSocket entry's full URL; a TCP entry's host name
    qint64 port = 0;    // TCP port
    qint64 type = 0;    // 2: WebSocket; anything else: TCP
    qint64 sort = 0;    // kept as received; the list is used in the order received

    bool isWS() const { return type == 2; }
};
