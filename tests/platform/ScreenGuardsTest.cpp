/*
 * Tests two guards that keep late or repeated work away from a screen. ReplyGuard wraps reply
 * handlers so that a call gets through only for the newest request of a living owner, while
 * BusyGuard hands out a token per chain of work and refuses a new one until that chain ends.
 * Handlers and tokens can be copied and may outlive their guard, and several tests turn on exactly
 * that.
 */
#include "platform/BusyGuard.h"
#include "platform/ReplyGuard.h"

#include <gtest/gtest.h>

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

TEST(ReplyGuardTest, OnlyTheNewestRequestOfALiveOwnerIsApplied)
{
    auto owner = std::make_unique<QObject>();
    ReplyGuard guard;
    std::vector<int> applied;
    auto handlerFor = [&](int request) {
        // Request and value are packed into one number, so 202 means request 2 delivered value 2.
        return guard.next(owner.get()).wrap([&applied, request](int value) { applied.push_back(request * 100 + value); });
    };

    auto first = handlerFor(1);
    auto second = handlerFor(2);
    first(1);   // superseded by the second request
    second(2);
    second(3);  // the same request may deliver more than once (paging, retries)
    EXPECT_EQ(applied, (std::vector<int>{202, 203}));

    guard.invalidate();
    second(4);
    EXPECT_EQ(applied.size(), 2u) << "invalidate drops replies in flight";

    auto third = handlerFor(3);
    // The third handler is still the newest one, so only the loss of its owner can explain the
    // dropped reply.
    owner.reset();
    third(5);
    EXPECT_EQ(applied.size(), 2u) << "a reply after the owner went is dropped";
}

TEST(ReplyGuardTest, AHandlerMayOutliveItsGuard)
{
    QObject owner;
    std::function<void()> late;
    bool ran = false;
    {
        ReplyGuard guard;
        late = guard.next(&owner).wrap([&ran] { ran = true; });
        late();
        EXPECT_TRUE(ran);
    }
    ran = false;
    late();  // the guard's counter is shared, so this is still the newest request, and safe
    EXPECT_TRUE(ran);
}

TEST(BusyGuardTest, SecondPressDoesNothingUntilTheChainEnds)
{
    BusyGuard guard;
    std::vector<bool> changes;
    guard.setBusyChanged([&changes](bool busy) { changes.push_back(busy); });

    auto token = guard.begin();
    ASSERT_TRUE(token);
    EXPECT_TRUE(guard.busy());
    EXPECT_FALSE(guard.begin()) << "a press while the chain runs gets no token";

    // Copies stand for the same chain: finishing one ends it for the others too, and the listener
    // hears a single false.
    auto copy = token;  // handed along the chain
    copy.finish();
    EXPECT_FALSE(guard.busy());
    token.finish();     // ending twice changes nothing
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    auto next = guard.begin();
    EXPECT_TRUE(next) << "after the end a new press starts a chain";
}

TEST(BusyGuardTest, ChainEndsWhenItsLastCompletionIsDroppedWithoutRunning)
{
    BusyGuard guard;
    {
        auto token = guard.begin();
        // The lambda holds its own copy of the token and is never called. Once the original is
        // cleared, destroying the completion at the end of the block drops the last copy, and that
        // ends the chain.
        std::function<void()> completion = [token]() mutable { token.finish(); };
        token = {};
        EXPECT_TRUE(guard.busy()) << "a copy still waits in the completion";
    }
    EXPECT_FALSE(guard.busy());
}

TEST(BusyGuardTest, AnOldChainsTokenCannotEndANewChain)
{
    BusyGuard guard;
    auto old = guard.begin();
    old.finish();
    auto current = guard.begin();
    // This finish comes while a newer chain is running; a token is tied to the chain that issued
    // it, so the guard stays busy.
    old.finish();
    EXPECT_TRUE(guard.busy());
    current.finish();
    EXPECT_FALSE(guard.busy());
}

TEST(BusyGuardTest, TokenOutlivingItsGuardTellsNobody)
{
    std::vector<bool> changes;
    // Declared outside the block so that it outlives the guard. Neither the guard's own end, nor
    // finish, nor dropping the token may add a false to the list.
    BusyGuard::Token token;
    {
        BusyGuard guard;
        guard.setBusyChanged([&changes](bool busy) { changes.push_back(busy); });
        token = guard.begin();
    }
    token.finish();
    token = {};
    EXPECT_EQ(changes, (std::vector<bool>{true})) << "the control went with its guard; nothing is told after";
}
