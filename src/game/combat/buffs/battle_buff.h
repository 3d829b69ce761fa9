#pragma once

#include "engine/scene/routine.h"
#include "game/combat/buffs/i_ui_buff.h"

namespace Orv {

class DestroyedVehiclesInfo;
class IBattleController;
class IBuffController;
class IBuffDispatcher;
class IConsumableBattle;
class ILogger;
class IUnitBehaviour;
class IUnitClassIndicators;

/// One buff on a vehicle, with attributes of its own whose duration is its timer. Make it with the battle's container.
class BattleBuff final : public virtual IUIBuff {
public:
    BattleBuff(const Orv::BuffData& data, int level, bool isPremium);
    void Inject(Container& services) override;

    const Orv::BuffData& BuffData() const override { return m_data; }
    float Time() const override { return m_settings[Setting::Duration].Max(); }
    IUnitIndicator* Indicator() const override;
    int ID() const { return m_data.id; }
    int Level() const { return m_level; }
    bool IsPremium() const { return m_isPremium; }
    bool IsIndividProduct() const { return m_data.isIndividualProductionsOnly; }
    /// A fake one only shows: it changes no attribute and deals no damage.
    bool IsFake() const { return m_isFake; }
    Orv::Settings& Settings() { return m_settings; }
    IBuffController* CurrentController() const { return m_currentController.Get(); }

    int PerformerID() const { return m_performer.player; }
    IUnitBehaviour* PerformerUnit() const;
    void SetPerformer(int playerID, int unitID) { m_performer = {playerID, unitID}; }
    int VictimID() const { return m_victim.player; }
    IUnitBehaviour* Unit() const { return m_unit.Get(); }
    void SetVictim(IUnitBehaviour& unit);

    /// Has the dispatcher apply it over time.
    void Begin(IBuffController* controller, bool fake);
    void End();
    void Apply(bool revoke);
    void Revoke();
    /// Takes over the values of the attributes that it has too.
    void Refresh(const Orv::Settings& parameters);

private:
    /// A player's vehicle, which may be gone by now.
    struct Party {
        int player = -1;
        int unit = -1;
    };

    Orv::Settings* TargetSet(Setting name, Orv::Settings& ofDestroyed) const;
    void ApplyAttribute(Setting name, const Clamper& value, Orv::Settings& target, bool revoke);
    Clamper Calculate(Setting name, Clamper& target, Clamper amount, bool revoke, bool getDamageDelta);
    void ChangeHealth(const Clamper& delta);
    void Heal(int amount) const;
    void ApplyToShell(IConsumableBattle& shell, bool revoke);
    void ShowEffect(bool isOn) const;

    const Orv::BuffData& m_data;
    int m_level;
    bool m_isPremium;
    Orv::Settings m_settings;
    bool m_isFake = true;
    Party m_performer;
    Party m_victim;
    Handle<IUnitBehaviour> m_unit;
    Handle<IBuffController> m_currentController;
    OrderedMap<Setting, Clamper> m_addedAmounts;
    OrderedMap<int, Orv::Settings> m_firstShellValues;  ///< By ammunition id: what percentages are taken of.

    IBattleController* m_battleController = nullptr;
    IBuffDispatcher* m_buffDispatcher = nullptr;
    IUnitClassIndicators* m_unitClassIndicators = nullptr;
    DestroyedVehiclesInfo* m_destroyedVehiclesInfo = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
