#pragma once

#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/error.h"

namespace Orv {

/// The server's code in a `DataResponse`. A failure that carries none, as when no answer came, counts as an internal error.
Http::Error ErrorOf(const Parameters& response);

/// Shows the box that names a request and the reason why it failed.
void ShowRefusal(DataKey key, Http::Error error);

}  // namespace Orv
