/*
 * Forwards reads and writes to the one shared DefaultsStore, so all callers see the same values.
 */
#include "foundation/NSUserDefaults_LT.h"

#include "platform/DefaultsStore.h"

namespace NSUserDefaults_LT {
QVariant lt_objFoKey(const QString& key) { return DefaultsStore::shared().value(key); }
void lt_setObj(const QVariant& obj, const QString& key) { DefaultsStore::shared().setValueAndFlush(key, obj); }
void lt_removeObjFoKey(const QString& key) { DefaultsStore::shared().removeAndFlush(key); }
void lt_removeAll() { DefaultsStore::shared().removeAll(); }

QString lt_stringFoKey(const QString& key)
{
    const QVariant v = lt_objFoKey(key);
    // Other types are converted by QVariant, so a stored number 5 comes back as "5".
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}
} // namespace NSUserDefaults_LT
