/*
 * Counts the change signals of the shared defaults store and checks the key each one carries,
 * through a spy connected before the first write.
 */
#include "platform/DefaultsStore.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

TEST(DefaultsStoreChange, SignalsEachWriteAndRemovalButNotARemovalOfNothing)
{
    DefaultsStore& store = DefaultsStore::shared();
    QSignalSpy spy(&store, &DefaultsStore::valueChanged);
    store.setValue(QStringLiteral("UDK_MA_N1"), QStringLiteral("7"));
    store.remove(QStringLiteral("UDK_MA_N1"));
    store.remove(QStringLiteral("UDK_MA_N1"));
    store.setValueAndFlush(QStringLiteral("k"), 1);
    // Four operations give three signals, because the second removal finds nothing; removeAll then
    // adds a single one with an empty key.
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("UDK_MA_N1"));
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("UDK_MA_N1"));
    EXPECT_EQ(spy.at(2).at(0).toString(), QStringLiteral("k"));
    store.removeAll();
    ASSERT_EQ(spy.count(), 4);
    EXPECT_TRUE(spy.at(3).at(0).toString().isEmpty());
}
