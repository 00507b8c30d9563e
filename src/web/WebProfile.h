#pragma once
#include <QUrl>

#include <functional>

class QWebEngineProfile;

// The web profile every embedded page uses (the platform's default one), prepared once: requests
// go through the client's interceptor and downloads are logged and refused.
namespace WebProfile {

QWebEngineProfile* shared();

// A filter every request of every page must pass (true: let it through). Tests keep the pages on
// loopback with it; it may be set before any web view exists. Null: every request passes.
void setRequestFilter(std::function<bool(const QUrl&)> filter);
// Requests the filter blocked since start, for tests.
QList<QUrl> blockedRequests();

} // namespace WebProfile
