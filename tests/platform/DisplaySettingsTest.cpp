/*
 * Pins how two per-user on/off choices travel between DisplaySettings, the shared DefaultsStore
 * and the id held by CurrentUser. A key ends in the user id, a setter stores text under that key,
 * and a getter answers from a kept value that is refreshed when the store announces a change or
 * the user id is forgotten. The tests share one process-wide store, so the fixture plants a known
 * user before each test and empties the store afterwards.
 */
#include "platform/CurrentUser.h"
#include "platform/DefaultsStore.h"
#include "platform/DisplaySettings.h"

#include <gtest/gtest.h>

#include <QSignalBlocker>

#include <functional>

namespace {
class DisplaySettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both steps are needed: CurrentUser holds on to the id it has read, so storing a new uuid
        // alone could leave the keys ending in an id kept from an earlier test.
        DefaultsStore::shared().setValueAndFlush(QStringLiteral("uuid"), QStringLiteral("u42"));
        CurrentUser::forgetUserId();
    }
    void TearDown() override
    {
        // The store and the kept id outlive the fixture, so both are cleared here; otherwise a
        // choice or a user could leak into the next test.
        DefaultsStore::shared().removeAll();
        CurrentUser::forgetUserId();
    }
};
} // namespace

TEST_F(DisplaySettingsTest, ChoicesAreKeptAsTextUnderTheUsersKeys)
{
    EXPECT_EQ(DisplaySettings::redUpKey(), "redUpKey_u42");
    EXPECT_EQ(DisplaySettings::PLKey(), "SettingPLKey_u42");
    DisplaySettings::setRedUpValue(true);
    DisplaySettings::setIsNetValue(false);
    EXPECT_EQ(DefaultsStore::shared().value("redUpKey_u42"), QVariant(QStringLiteral("1")));
    EXPECT_EQ(DefaultsStore::shared().value("SettingPLKey_u42"), QVariant(QStringLiteral("0")));
    EXPECT_TRUE(DisplaySettings::redUpValue());
    EXPECT_FALSE(DisplaySettings::isNetValue());
}

TEST_F(DisplaySettingsTest, OnlyAStoredOneTurnsAChoiceOn)
{
    struct Case { QVariant stored; bool on; };
    // The rows fit a comparison of the value's text with "1", without trimming: the number 1 reads
    // as "1" and turns the choice on, while the boolean true reads as "true" and does not.
    const Case cases[] = {
        {QVariant(), false},
        {QStringLiteral("1"), true},
        {1, true},
        {QStringLiteral("0"), false},
        {QStringLiteral(""), false},
        {QStringLiteral(" 1"), false},
        {true, false},
    };
    for (const Case& c : cases) {
        // Storing an invalid QVariant removes the key, so the first row covers a choice that was
        // never stored.
        DefaultsStore::shared().setValueAndFlush(DisplaySettings::redUpKey(), c.stored);
        DefaultsStore::shared().setValueAndFlush(DisplaySettings::PLKey(), c.stored);
        EXPECT_EQ(DisplaySettings::redUpValue(), c.on) << c.stored.toString().toStdString();
        EXPECT_EQ(DisplaySettings::isNetValue(), c.on) << c.stored.toString().toStdString();
    }
}

TEST_F(DisplaySettingsTest, TheUserIdIsKeptUntilForgotten)
{
    EXPECT_EQ(CurrentUser::userId(), "u42");
    DefaultsStore::shared().setValueAndFlush(QStringLiteral("uuid"), QStringLiteral("u7"));
    EXPECT_EQ(CurrentUser::userId(), "u42");  // a new login's id waits for the logout to forget the old one
    EXPECT_EQ(DisplaySettings::redUpKey(), "redUpKey_u42");
    CurrentUser::forgetUserId();
    EXPECT_EQ(CurrentUser::userId(), "u7");
    // Both the id and the keys built from it move to u7 once the kept id is gone.
    EXPECT_EQ(DisplaySettings::PLKey(), "SettingPLKey_u7");
}

// Each step changes the store or the user as the app does, and the choice read next follows it.
TEST_F(DisplaySettingsTest, AKeptChoiceFollowsEveryAnnouncedChange)
{
    DefaultsStore& store = DefaultsStore::shared();
    // The steps run in order on one store, and each starts from what the previous ones left, so
    // moving or removing a step changes what the later ones prove.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool redUp;
    };
    const Step steps[] = {
        {"nothing stored", [] {}, false},
        {"set through the settings", [] { DisplaySettings::setRedUpValue(true); }, true},
        {"written to the store", [&] { store.setValue(QStringLiteral("redUpKey_u42"), QStringLiteral("0")); }, false},
        {"written and flushed", [&] { store.setValueAndFlush(QStringLiteral("redUpKey_u42"), QStringLiteral("1")); }, true},
        {"another user's key", [&] { store.setValue(QStringLiteral("redUpKey_u7"), QStringLiteral("0")); }, true},
        {"removed", [&] { store.remove(QStringLiteral("redUpKey_u42")); }, false},
        {"another user logs in",
         [&] {
             // An earlier step left "0" under the u7 key and u42's choice has been removed, so a
             // true result can come only from this write. The stored uuid alone does not switch
             // users; forgetting the kept id does.
             store.setValue(QStringLiteral("redUpKey_u7"), QStringLiteral("1"));
             store.setValue(QStringLiteral("uuid"), QStringLiteral("u7"));
             CurrentUser::forgetUserId();
         },
         true},
        {"every value removed", [&] { store.removeAll(); }, false},
        {"a user id stored while nobody is logged in",
         [&] {
             // The id is forgotten before the new uuid is stored and not again afterwards, so the
             // read after this step has to find u9 without a further forget.
             CurrentUser::forgetUserId();
             store.setValue(QStringLiteral("redUpKey_u9"), QStringLiteral("1"));
             store.setValue(QStringLiteral("uuid"), QStringLiteral("u9"));
         },
         true},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(DisplaySettings::redUpValue(), s.redUp) << s.what;
    }
}

// A read comes from memory: a write the store does not announce is not seen until one that is.
TEST_F(DisplaySettingsTest, ReadingAKeptChoiceDoesNotTouchTheStore)
{
    DefaultsStore& store = DefaultsStore::shared();
    DisplaySettings::setRedUpValue(false);
    DisplaySettings::setIsNetValue(false);
    // These reads make sure that both choices are kept before the store goes quiet; a first read
    // inside the block below could otherwise fetch the new text.
    EXPECT_FALSE(DisplaySettings::redUpValue());
    EXPECT_FALSE(DisplaySettings::isNetValue());
    {
        // Blocking signals stops the announcement but not the write, so the store holds "1" while
        // the kept choices still say off.
        const QSignalBlocker quiet(&store);
        store.setValue(QStringLiteral("redUpKey_u42"), QStringLiteral("1"));
        store.setValue(QStringLiteral("SettingPLKey_u42"), QStringLiteral("1"));
        EXPECT_FALSE(DisplaySettings::redUpValue()) << "the kept choice, not the store's";
        EXPECT_FALSE(DisplaySettings::isNetValue()) << "the kept choice, not the store's";
    }
    // Signals blocked earlier are not replayed when the blocker ends, hence the second write. The
    // text is the same as the one already stored, so the store has to announce a write even when
    // the value does not change.
    store.setValue(QStringLiteral("redUpKey_u42"), QStringLiteral("1"));
    store.setValue(QStringLiteral("SettingPLKey_u42"), QStringLiteral("1"));
    EXPECT_TRUE(DisplaySettings::redUpValue());
    EXPECT_TRUE(DisplaySettings::isNetValue());
}
