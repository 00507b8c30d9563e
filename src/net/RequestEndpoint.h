#pragma once
#include "net/LTResponse.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// One row of the endpoint catalogue: the path, the guard and which of the two POSTs carries it.
// The catalogue's wrappers only fill in the parameters and send their row.
struct RequestEndpoint {
    enum Guard { NoGuard = 0, LoginGuard = 1 };
    enum Post { AuthPost, PlainPost };

    const char* path;
    Guard guard = NoGuard;
    Post post = AuthPost;

    // Refused with "-90001" when the guard fails; otherwise POSTs to the API base URL and the path.
    void send(const QVariantMap& parameters, LTResponseBlock finish) const;

    // A fixed key list in order: the first absent value (a null variant or a null text) ends it.
    static QVariantMap fixedList(std::initializer_list<std::pair<const char*, QVariant>> keys);
};
