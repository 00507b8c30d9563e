#include "platform/DisplaySettings.h"

#include "platform/CurrentUser.h"
#include "platform/DefaultsStore.h"

#include <QLatin1StringView>
#include <QObject>
#include <QVariant>

namespace {
bool storedOne(const QString& key)
{
    const QVariant v = DefaultsStore::shared().value(key);
    return v.isValid() && !v.isNull() && v.toString() == u"1";
}

void storeOne(const QString& key, bool on)
{
    DefaultsStore::shared().setValueAndFlush(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// One choice as last read from the store, for the user generation it was read under.
struct CachedChoice {
    QLatin1StringView keyPrefix;
    bool valid = false;
    quint64 userGeneration = 0;
    bool on = false;
};
CachedChoice g_redUp{QLatin1StringView("redUpKey_")};
CachedChoice g_isNet{QLatin1StringView("SettingPLKey_")};

// Drops a cached choice when the store announces a write that may change it. "uuid" counts because
// the user id is read from it while nobody is logged in.
void watchStore()
{
    static const bool watching = [] {
        QObject::connect(&DefaultsStore::shared(), &DefaultsStore::valueChanged, [](const QString& key) {
            for (CachedChoice* c : {&g_redUp, &g_isNet})
                if (key.isEmpty() || key == u"uuid" || key.startsWith(c->keyPrefix)) c->valid = false;
        });
        return true;
    }();
    (void)watching;
}

bool cachedOne(CachedChoice& c, QString (*key)())
{
    if (!c.valid || c.userGeneration != CurrentUser::generation()) {
        watchStore();
        c.on = storedOne(key());
        c.userGeneration = CurrentUser::generation();
        c.valid = true;
    }
    return c.on;
}
} // namespace

namespace DisplaySettings {

QString redUpKey() { return QStringLiteral("redUpKey_") + CurrentUser::userId(); }
bool redUpValue() { return cachedOne(g_redUp, &redUpKey); }
void setRedUpValue(bool redUp) { storeOne(redUpKey(), redUp); }

QString PLKey() { return QStringLiteral("SettingPLKey_") + CurrentUser::userId(); }
bool isNetValue() { return cachedOne(g_isNet, &PLKey); }
void setIsNetValue(bool isNet) { storeOne(PLKey(), isNet); }

} // namespace DisplaySettings
