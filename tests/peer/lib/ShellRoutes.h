#pragma once

class ApiServer;
class ObjectStore;
class StaticSite;
struct PeerEndpoints;

// The broker's side of the application shell: the notice list of the status bar's ticker, the
// object store's token endpoint and the registration of uploaded drawing files.
namespace ShellRoutes {

void install(ApiServer& api, const PeerEndpoints& endpoints, StaticSite& site, ObjectStore& store);

} // namespace ShellRoutes
