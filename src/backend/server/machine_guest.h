#pragma once

#include <optional>
#include <string>

#include "engine/storage/database.h"

namespace Backend {

class Router;

/// The soldier whom the built-in server made for its own machine and who played there last.
struct MachineSoldier {
    std::string nickName;
    /// A new device id of his, so that a game which lost its settings plays on with him; empty when he has an e-mail
    /// account, which brings him back by signing in.
    std::string device;
};

/// The table of the players that a server made for its own machine. A server that is no machine's own marks nobody, and on
/// the first start of the built-in server with that table its players so far are taken as the machine's.
void CreateMachinePlayerTables(Engine::Database& database, bool isMachinesOwn);
/// Marks a player as made for the server's own machine.
void MarkMachinePlayer(Engine::Database& database, int playerId);

/// For the built-in server only, whose machine is the player's, and never as a request: the soldier of this machine who
/// played last. None when this machine's server made nobody, so a server that others reached never hands out their soldiers.
std::optional<MachineSoldier> FindMachineSoldier(Router& router);

}  // namespace Backend
