#pragma once
#include "net/LTResponse.h"

#include "ApiServer.h"
#include "Peer.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// A simulated broker on loopback with the client pointed at it through its deployment file.
class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `send` with a completion and waits for it; the completion must run exactly once.
    LTResponse completion(const std::function<void(LTResponseBlock)>& send);
    // Waits until the peer's API has recorded `count` requests.
    bool waitForRequests(int count, int timeoutMs = 10000);

    static void logIn(const QString& uuid, const QString& tradeToken = QString());
    static void logOut();

    Peer peer;
};

// Forgets the API and web hosts that the domain selection chose for an earlier broker in this process.
void forgetChosenHosts();

// The parameters the peer deciphered from the last request to a path.
QJsonObject lastParams(const Peer& peer, const QString& path);

// The time on the broker's clock a second after the user's open quick orders have all been closed
// at one of their stops; fails the calling test, and gives the clock's time, when one would still
// be open 30 days on.
qint64 quickOrdersEndedMs(Peer& peer, const QString& uuid);

// Waits until every request the client sent to a path has been answered, so the peer has recorded
// each one: a request the client has stopped waiting for still reaches the peer, and over another
// connection it may arrive after a later one.
bool waitForAnswersTo(const QString& path, int timeoutMs = 10000);

// The URLs of the requests the client is still waiting on.
QStringList unfinishedRequests();

// What a person's first run leaves after the demo account's login reply: the user stored and the
// e-mail login kept.
void keepDemoLogin(const LTResponse& login);
