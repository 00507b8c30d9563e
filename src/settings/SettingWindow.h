#pragma once
#include <QString>

// The settings window. For now only its per-user setting accessors, which the theme and the
// data hub read; the window itself comes with the settings screens.
class SettingWindow final {
public:
    // Rise colour: "1" under "redUpKey_<user id>" means red is up.
    static QString redUpKey();
    static bool redUpValue();
    static void setRedUpValue(bool redUp);

    // Net or gross profit: "1" under "SettingPLKey_<user id>" means net.
    static QString PLKey();
    static bool isNetValue();

private:
    SettingWindow() = delete;
};
