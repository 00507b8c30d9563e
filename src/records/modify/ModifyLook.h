#pragma once
#include <QString>

class DayNightThemeManager;
class LTPushButton;

// The small looks the modification windows share.
namespace ModifyLook {
QString lsk(const char* key);
DayNightThemeManager& theme();
// The switch image of the theme in force.
QString switchImage(bool on);
// A toggle button's title: its "plainTitle" property in regular 16, or while checked its
// "altTitle" property (the plain one when unset) in bold 16, both in Dark_Title.
void applyToggleTitle(LTPushButton* button);
} // namespace ModifyLook
