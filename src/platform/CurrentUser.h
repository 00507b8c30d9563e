#pragma once
#include <QString>
#include <QtGlobal>

// The id of the logged-in user as the session keeps it: read from the defaults key "uuid" once and
// kept in memory until forgotten (the session forgets it at logout). Lower layers (the theme, the
// localisation, the widget kit, the settings store) read the user here rather than from the session.
namespace CurrentUser {

// Empty when nobody is logged in.
QString userId();
// So the next userId() reads the store again.
void forgetUserId();
// Grows at every forgetUserId(), so that values cached per user can tell the user may have changed.
quint64 generation();

} // namespace CurrentUser
