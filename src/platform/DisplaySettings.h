#pragma once
#include <QString>

// The user's display choices that the settings window edits and the theme and the models read.
// Each is kept in the defaults store as the text "1" or "0" under a key of the logged-in user.
// The theme reads the rise colour on every paint and quote, so each choice is read from the store
// once and kept until the store announces a change of its key, of "uuid" or of every key
// (DefaultsStore::valueChanged), or the current user is forgotten. GUI thread only.
namespace DisplaySettings {

// Rise colour: "1" under "redUpKey_<user id>" means red is up.
QString redUpKey();
bool redUpValue();
void setRedUpValue(bool redUp);

// Net or gross profit: "1" under "SettingPLKey_<user id>" means net.
QString PLKey();
bool isNetValue();
void setIsNetValue(bool isNet);

} // namespace DisplaySettings
