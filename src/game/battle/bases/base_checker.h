#pragma once

#include "game/contracts/vehicles/i_indicator.h"

namespace Orv {

class IBaseDispatcher;
class IBattleController;
class ILogger;
class IUnitBehaviour;

/// Times the stay of one unit in the enemy's base. Leaving it, or being hit, starts the time anew.
class BaseChecker final : public virtual ISubscriber {
public:
    BaseChecker(IUnitBehaviour& unit, IBaseDispatcher& bases, IBattleController& battleController, ILogger& logger);

    std::string Description() const override;
    void Reaction(Message message, const Parameters& parameters) override;

    /// Once a frame. Gives the base that the unit is capturing, or null.
    const IBaseIndicator* Update();
    const Handle<IUnitBehaviour>& Unit() const { return m_unit; }
    /// Seconds.
    float Timer() const { return m_timer; }

private:
    const IBaseIndicator* FindBase() const;
    void OnHit(int loss, int attackerId);
    float Share() const;

    Handle<IUnitBehaviour> m_unit;
    IBaseDispatcher& m_bases;
    IBattleController& m_battleController;
    ILogger& m_logger;
    float m_timer = 0;  ///< Seconds, whatever the time scale, that the unit has stood on a base.
};

}  // namespace Orv
