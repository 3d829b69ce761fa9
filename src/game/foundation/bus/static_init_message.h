#pragma once

#include "game/foundation/bus/message_fields.h"
#include "game/foundation/bus/static_container.h"

namespace Orv {

/// A sender that has entered the registry of statics, as `Message::StaticInit` announces it.
struct StaticInitMessage {
    int kind = 0;  ///< Its `StaticType`, as a number.
    IStatic* object = nullptr;
};

}  // namespace Orv
