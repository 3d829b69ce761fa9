#pragma once

#include "backend/server/call.h"

namespace Backend {

/// Keeps the install's conversion data that the client's attribution service received, once for each player, and then
/// clears "SendConversionAllowed" so that the client sends it no more.
void KeepConversionData(Call& call);

}  // namespace Backend
