#pragma once
#include "foundation/Shorthands.h"

#include <QFont>
#include <QString>

class DayNightThemeManager;
class LTPushButton;

// The small looks the modification windows share.
namespace ModifyLook {
using ::lsk;
using ::theme;
// The switch image of the theme in force.
QString switchImage(bool on);
// A toggle button's title: its "plainTitle" property in regular 16, or while checked its
// "altTitle" property (the plain one when unset) in bold 16, both in Dark_Title; a title wider than
// the room right of the check image is drawn in a smaller size of that font.
void applyToggleTitle(LTPushButton* button);
} // namespace ModifyLook
