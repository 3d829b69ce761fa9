#pragma once

#include <vector>

#include "backend/game_server.h"

namespace Backend {

/// Founds a clan for each of `scores`, each by a new player of its own whose battles of this week earned it that score, as
/// the form of the clan's page founds one.
void FoundClans(GameServer& server, const std::vector<int>& scores);

}  // namespace Backend
