#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// The channels of the hangar's chat.
ENUM(ChatTab, Unspecified, Country, Region, City, Clan, Private, Friends);

/// One channel, as the chat's screens see it.
class IUIChat : public virtual Object {
public:
    /// Why it cannot be used, localized; empty when it can.
    virtual const std::string& ErrorMessage() const = 0;
};

}  // namespace Orv
