#pragma once

#include <optional>
#include <string>

namespace Backend {

class Router;

/// For the built-in server only, whose machine is the player's, and never as a request: a new device id for the player who
/// played last on it, so that a game that lost its settings finds his soldier again. None when nobody has played, or when
/// the last player has an e-mail account, which brings him back by signing in.
std::optional<std::string> HandBackLastGuest(Router& router);

}  // namespace Backend
