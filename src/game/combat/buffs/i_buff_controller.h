#pragma once

#include "engine/inject/lifecycle.h"
#include "game/combat/buffs/i_buff.h"

namespace Orv {

/// The buffs that act on one unit: at most one of each id, and one of each group.
class IBuffController : public virtual IDisposable {
public:
    /// By buff id, oldest first.
    using Buffs = OrderedMap<int, SharedBuff>;

    virtual const Buffs& AllActiveBuffs() const = 0;
    /// The helpful ones, and the harmful ones.
    virtual Buffs ActiveBuffs() const = 0;
    virtual Buffs ActiveDeBuffs() const = 0;
    virtual SharedBuff GetBuffByGroup(std::string_view group) const = 0;
    /// Whether an active buff keeps this one away.
    virtual bool CheckBlockForBuff(const IBuff& buff) const = 0;

    virtual void AddBuff(SharedBuff buff) = 0;
    /// Removes whichever buff of that id is active.
    virtual void RemoveBuff(SharedBuff buff) = 0;
    /// Without a signal for each.
    virtual void RemoveAllBuffs() = 0;
    /// Once a frame.
    virtual void OnUpdate() = 0;
};

/// All buffs of the unit were taken off at once.
struct AllBuffsCanceledSignal {};

}  // namespace Orv
