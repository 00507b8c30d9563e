/*
 * Exercises the process-wide NotificationCenter: callbacks run in the order they were registered,
 * belong to a QObject owner, and run on the main thread even when the post comes from another one.
 * Because the center outlives each test, the owners are local objects whose destruction takes
 * their observers away.
 */
#include "platform/NotificationCenter.h"
#include "platform/Scheduler.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <memory>

TEST(NotificationCenter, DeliversInRegistrationOrderWithObjectAndUserInfo)
{
    QObject a, b;
    QStringList order;
    auto& nc = NotificationCenter::defaultCenter();
    nc.addObserver(&a, "NFCK_Test", [&](const Notification& n) {
        order << "a:" + n.object.toString() + ":" + n.userInfo.value("k").toString();
    });
    nc.addObserver(&b, "NFCK_Test", [&](const Notification&) { order << "b"; });
    // The same owner listens to a second name here; the missing "other" in the result shows that a
    // post is matched by name, not by owner.
    nc.addObserver(&b, "NFCK_Other", [&](const Notification&) { order << "other"; });
    nc.post("NFCK_Test", QStringLiteral("obj"), {{"k", "v"}});
    EXPECT_EQ(order, (QStringList{"a:obj:v", "b"}));
}

TEST(NotificationCenter, ObserverGoesAwayWithItsOwner)
{
    int calls = 0;
    auto owner = std::make_unique<QObject>();
    NotificationCenter::defaultCenter().addObserver(owner.get(), "NFCK_Test", [&](const Notification&) { ++calls; });
    // Destroying the owner is the sole deregistration in this test. The zero count below shows
    // that the entry is really gone, not merely skipped when posting.
    owner.reset();
    NotificationCenter::defaultCenter().post("NFCK_Test");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(NotificationCenter::defaultCenter().observerCount("NFCK_Test"), 0);
}

TEST(NotificationCenter, OwnerDestroyedByAnEarlierObserverDuringThePostIsSkipped)
{
    auto& nc = NotificationCenter::defaultCenter();
    QObject first;
    auto second = std::make_unique<QObject>();
    bool secondCalled = false;
    // Registration order matters: this callback runs first and destroys the next observer's owner
    // while the same post is still being delivered.
    nc.addObserver(&first, "NFCK_Test", [&](const Notification&) { second.reset(); });
    nc.addObserver(second.get(), "NFCK_Test", [&](const Notification&) { secondCalled = true; });
    nc.post("NFCK_Test");
    EXPECT_FALSE(secondCalled);
}

TEST(NotificationCenter, RemoveObserverByNameKeepsTheOwnersOtherNames)
{
    auto& nc = NotificationCenter::defaultCenter();
    QObject owner;
    int a = 0, b = 0;
    nc.addObserver(&owner, "NFCK_A", [&](const Notification&) { ++a; });
    nc.addObserver(&owner, "NFCK_B", [&](const Notification&) { ++b; });
    nc.removeObserver(&owner, "NFCK_A");
    nc.post("NFCK_A");
    nc.post("NFCK_B");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Without a name, the call drops whatever the owner still has registered, so the following
    // post leaves b at 1.
    nc.removeObserver(&owner);
    nc.post("NFCK_B");
    EXPECT_EQ(b, 1);
}

TEST(NotificationCenter, PostFromAnotherThreadArrivesOnTheMainThread)
{
    QObject owner;
    QThread* deliveredOn = nullptr;
    NotificationCenter::defaultCenter().addObserver(&owner, "NFCK_Test", [&](const Notification& n) {
        deliveredOn = QThread::currentThread();
        EXPECT_EQ(n.object.toInt(), 42);
    });
    std::unique_ptr<QThread> worker(QThread::create([] { NotificationCenter::defaultCenter().post("NFCK_Test", 42); }));
    worker->start();
    // Joining the worker first means the post has been made and nothing else touches deliveredOn
    // when it is read below.
    worker->wait();
    EXPECT_EQ(deliveredOn, nullptr);  // queued, not delivered on the worker
    // A queued delivery needs this thread to process events, which happens during the wait.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}
