#pragma once

class ApiServer;
struct PeerEndpoints;

// The broker's side of the housekeeping endpoints around start-up: questionnaire update, translation,
// company flag, language report, customer service, pop-up lists and notices, push registration.
namespace HousekeepingRoutes {

void install(ApiServer& api, const PeerEndpoints& endpoints);

} // namespace HousekeepingRoutes
