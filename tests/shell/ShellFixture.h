#pragma once
#include "Peer.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>

// The simulated broker on loopback, the client pointed at it, the shell's hooks at their defaults
// and the recorders (opened windows, analytics ids, notifications) empty.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void logIn(const QString& uuid);
    static void logOut();
    // How many requests the broker's API has taken on a path.
    int requestsTo(const QString& path);
    QJsonObject lastParams(const QString& path);

    Peer peer;
};
