#pragma once

#include <memory>

#include "game/combat/buffs/i_ui_buff.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A buff or debuff that a unit gained, renewed or lost, which its announcer tells as `Message::DeBuff`.
struct DebuffMessage {
    std::shared_ptr<IUIBuff> buff;
    bool isAdded = false;    ///< Gained or renewed, and not lost.
    bool isRenewed = false;  ///< Gained again while it still ran.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const { return Pack(*this); }
    static DebuffMessage FromValues(const ValueList& values) { return Unpack<DebuffMessage>(Parameters(values)); }
    static DebuffMessage FromParameters(const Parameters& parameters) { return Unpack<DebuffMessage>(parameters); }
};

}  // namespace Orv
