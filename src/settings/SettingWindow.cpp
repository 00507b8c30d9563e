#include "settings/SettingWindow.h"

#include "foundation/NSString_LTABStr.h"
#include "foundation/NSUserDefaults_LT.h"
#include "model/LTUser.h"

namespace {
bool storedOne(const QString& key)
{
    const QVariant v = NSUserDefaults_LT::lt_objFoKey(key);
    return NSString_LTABStr::lt_notemptyString(v) && v.toString() == u"1";
}
} // namespace

QString SettingWindow::redUpKey() { return QStringLiteral("redUpKey_") + LTUser::userId(); }
bool SettingWindow::redUpValue() { return storedOne(redUpKey()); }
void SettingWindow::setRedUpValue(bool redUp)
{
    NSUserDefaults_LT::lt_setObj(redUp ? QStringLiteral("1") : QStringLiteral("0"), redUpKey());
}

QString SettingWindow::PLKey() { return QStringLiteral("SettingPLKey_") + LTUser::userId(); }
bool SettingWindow::isNetValue() { return storedOne(PLKey()); }
