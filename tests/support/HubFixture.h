#pragma once
#include "support/NetFixture.h"

#include <QStringList>

class LTPublicData;

// A broker on loopback, a hub initialised on the fresh stores of the test, and a record of the
// notifications posted and the windows opened.
class HubTest : public NetTest {
protected:
    void SetUp() override;
    void TearDown() override;

    LTPublicData& hub();
    // Logs the demo account in through the login endpoint and stores the session.
    void logInDemo();
    // The recorded notification names, only those in `names`, in order.
    static QStringList posted(const QStringList& names);
    // Requests the broker received for a path.
    int requestsTo(const QString& path) const;
    // Waits until the broker has answered `count` requests to the path.
    bool waitForPath(const QString& path, int count = 1, int timeoutMs = 10000);
};
