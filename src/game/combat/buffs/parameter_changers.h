#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/combat/i_use_consumable.h"
#include "game/contracts/game_data/i_consumable.h"

namespace Orv {

class IRoutineManager;

/// Asks the buff dispatcher for a consumable's buffs, and tells the room of them. Each buff lasts as its own impact type says.
class TemporaryUnitParameterChanger : public IUseConsumable {
public:
    TemporaryUnitParameterChanger(Handle<IUnitBehaviour> victim, Handle<IUnitBehaviour> performer, std::vector<UserBuff> buffs,
                                  IBuffDispatcher* dispatcher);

    void Use(int viewId) override;

private:
    Handle<IUnitBehaviour> m_victim;
    Handle<IUnitBehaviour> m_performer;
    std::vector<UserBuff> m_buffs;
    IBuffDispatcher* m_buffDispatcher;
};

/// A perk or equipment, which acts for the unit's whole life. Its attributes are part of the unit's from the hangar on, so what
/// its use adds are its buffs, asked for as a temporary changer asks.
class PermanentUnitParameterChanger final : public TemporaryUnitParameterChanger {
public:
    using TemporaryUnitParameterChanger::TemporaryUnitParameterChanger;
};

/// Adds attributes and buffs to one kind of ammunition; a shell changer with a duration takes them back after it.
/// It may be dropped right after `Use`.
class ConsumablesParameterChanger final : public IUseConsumable {
public:
    ConsumablesParameterChanger(const IConsumable& performer, Handle<IConsumableBattle> target, Settings settings,
                                std::vector<UserBuff> buffs, IRoutineManager& routines);

    void Use(int viewId) override;
    /// Takes back what `Use` added, and leaves the ammunition its own.
    void Revoke();

private:
    static Routine RevokeLater(std::shared_ptr<ConsumablesParameterChanger> changer, float seconds);

    Handle<IConsumableBattle> m_target;
    Settings m_settings;
    std::vector<UserBuff> m_buffs;
    std::vector<const BuffData*> m_addedBuffs;
    bool m_isShellChanger;
    IRoutineManager* m_routineManager;
};

/// Counts down the active time of a consumable that is meant against buffs. It may be dropped right after `Use`.
class BuffDestroyer final : public IUseConsumable {
public:
    BuffDestroyer(Handle<IUnitBehaviour> unit, const Settings& settings, IRoutineManager& routines);

    void Use(int viewId) override;
    bool IsActive() const { return m_timer.IsRunning(); }

private:
    Handle<IUnitBehaviour> m_unit;
    Clamper m_duration;  ///< Seconds.
    IRoutineManager* m_routineManager;
    RoutineHandle m_timer;
};

}  // namespace Orv
