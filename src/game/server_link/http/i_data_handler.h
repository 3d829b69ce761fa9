#pragma once

#include "game/foundation/bus/sender.h"
#include "game/server_link/http/data_exchange.h"

namespace Orv {

/// Takes `DataRequest` [Server, key, values] to the game server and answers all its subscribers, in a later frame, with
/// `DataResponse` [Server, key, success, answer, the request's maps].
///
/// The values are a name and an int, or a name and a text, or `IntFields` and `TextFields`; a `ValueMap` may come with any of
/// them. The answer is a `JsonPrefs`, or the `Json` itself on a route with `sendFullData`.
class IDataHandler : public virtual ISender, public virtual ISubscriber {};

}  // namespace Orv
