#pragma once
#include "foundation/DayNightThemeManager.h"
#include "foundation/WQLanguage.h"

#include <QString>

// The two lookups nearly every view makes: the theme in force and a localised text by its key.
inline DayNightThemeManager& theme() { return DayNightThemeManager::sharedData(); }
inline QString lsk(const char* key) { return WQLanguage::ltLocalizedStr(QString::fromLatin1(key)); }
