#pragma once

#include <span>

#include "engine/core/object.h"
#include "game/foundation/prelude.h"

namespace Orv {

class BotController;
class BotDispatcher;
class IUnitBattle;

/// Picks the unit that a bot takes into battle.
class IBotChooserUnit : public virtual Object {
public:
    /// Null only when the catalogue has no finished unit at all.
    virtual IUnitBattle* ChooseUnit(const BotController& bot) = 0;
};

/// Any unit of the class whose turn it is.
class BotChooserUnitByRandom : public IBotChooserUnit {
public:
    void Inject(Container& services) override;
    IUnitBattle* ChooseUnit(const BotController& bot) final;

private:
    virtual std::span<const int> Excluded(const BotController& bot) const { return {}; }

    BotDispatcher* m_dispatcher = nullptr;
};

/// The same, but none that the bot has had before.
class BotChooserUnitByClass final : public BotChooserUnitByRandom {
    std::span<const int> Excluded(const BotController& bot) const override;
};

}  // namespace Orv
