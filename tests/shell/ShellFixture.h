#pragma once
#include "Peer.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>

// The simulated broker on loopback, the client pointed at it and the recorders (opened windows, analytics ids, notifications) empty.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A non-null token is stored as the session's trade token (an empty one removes it).
    static void logIn(const QString& uuid, const QString& tradeToken = QString());
    static void logOut();
    // How many requests the broker's API has taken on a path.
    int requestsTo(const QString& path);
    QJsonObject lastParams(const QString& path);

    Peer peer;
};
