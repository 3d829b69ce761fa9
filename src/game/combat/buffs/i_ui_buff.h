#pragma once

#include "game/contracts/game_data/buff_data.h"

namespace Orv {

class IUnitIndicator;

/// What the battle screens show of a buff.
class IUIBuff : public virtual Object {
public:
    virtual const Orv::BuffData& BuffData() const = 0;
    /// A text key.
    const std::string& Description() const { return BuffData().name; }
    const std::string& NameIcon() const { return BuffData().icon; }
    bool Notification() const { return BuffData().showNotification; }
    bool IsNegative() const { return BuffData().isNegative; }
    Setting Type() const { return Setting::Accelerate; }
    /// Its whole duration, in seconds.
    virtual float Time() const = 0;
    /// Of the unit that it acts on; null when there is none.
    virtual IUnitIndicator* Indicator() const = 0;
};

}  // namespace Orv
