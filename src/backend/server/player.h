#pragma once

#include "engine/core/json.h"

namespace Backend {

using namespace Engine;

/// All that the server keeps of one player. Handlers change it freely; it is stored when the request succeeds.
struct Player {
    int id = 0;
    Json profile;  ///< The document that the client reads. Members that a request changes go out as "profileChanges".
    Json ledger;   ///< The server's own notes, which the client never sees.
};

}  // namespace Backend
