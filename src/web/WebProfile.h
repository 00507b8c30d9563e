#pragma once
#include <QUrl>

#include <functional>

class QWebEngineProfile;
class QWebEnginePage;

// The web profile every embedded page uses, prepared as it is made: requests go through the
// client's interceptor and downloads are logged and refused. It is off the record (cookies, cache
// and local storage live in memory only) and lasts one login: at logout the next page gets a fresh
// one, so what the pages stored for the user (their user info with the trade token among it) is
// gone. The web views give up their pages at logout; the old profile goes with its last page.
namespace WebProfile {

QWebEngineProfile* shared();
// Keeps the page's profile until the page is gone; every page made on shared() calls it.
void keepFor(QWebEnginePage* page);

// A filter every request of every page must pass (true: let it through). Tests keep the pages on
// loopback with it; it may be set before any web view exists. Null: every request passes.
void setRequestFilter(std::function<bool(const QUrl&)> filter);
// Requests the filter blocked since start, for tests.
QList<QUrl> blockedRequests();

} // namespace WebProfile
