#include "platform/CurrentUser.h"

#include "platform/DefaultsStore.h"

namespace {
QString g_userId;
quint64 g_generation = 0;
quint64 g_session = 0;
QString g_sessionUser;
} // namespace

namespace CurrentUser {

QString userId()
{
    if (g_userId.isEmpty()) g_userId = DefaultsStore::shared().value(QStringLiteral("uuid")).toString();
    return g_userId;
}

void forgetUserId()
{
    g_userId.clear();
    ++g_generation;
}

quint64 generation() { return g_generation; }

quint64 session() { return g_session; }

void beginSession()
{
    ++g_session;
    g_sessionUser = userId();
}

QString sessionUser() { return g_sessionUser; }

// Any stored id counts: a reply is kept for its session rather than for a user that looks valid.
bool hasUser() { return !userId().trimmed().isEmpty(); }

} // namespace CurrentUser
