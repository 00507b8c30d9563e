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

// Counts the changes of session (a login, a logout, another stored user). A reply to a request sent
// while someone was logged in belongs to that session only: once the count has moved on, it is
// dropped (the request core and the reply guard's tickets both check this).
quint64 session();
// Begins another session, for the user stored now.
void beginSession();
// The user the current session began for ("" for a session without one).
QString sessionUser();
// Whether a request sent now, under `session()`, speaks for a logged-in user.
bool hasUser();

// The session a request was sent under; `stale()` once that session has ended.
struct SessionStamp {
    quint64 session = 0;
    bool withUser = false;

    static SessionStamp now() { return {CurrentUser::session(), CurrentUser::hasUser()}; }
    bool stale() const { return withUser && session != CurrentUser::session(); }
};

} // namespace CurrentUser
