#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// Leads the player through the clan window. The profile makes it from its template when that window opens.
class IClanTutorial : public virtual Object {
public:
    static constexpr auto kTemplate = "System/ClanTutorial";
};

}  // namespace Orv
