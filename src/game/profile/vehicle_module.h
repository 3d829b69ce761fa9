#pragma once

#include "engine/scene/routine.h"
#include "game/contracts/game_data/i_entity.h"

namespace Orv {

class ILogger;
class IMainData;
class IUnitHangar;

/// One rung of a module's ladder.
struct ModuleLevel {
    CurrencyValue price;
    CurrencyValue boostPrice;  ///< To finish at once an upgrade that has only just begun.
    Clamper upgradeTime;       ///< Seconds.
    Settings parameters;       ///< The whole gain at this level, and not the step from the one before.
};

/// One upgrade module of a unit, with the timer of its running upgrade.
class VehicleModule final : public virtual IUIEntity {
public:
    explicit VehicleModule(ModuleType type = ModuleType::Armor) : m_type(type) {}
    void Inject(Container& services) override;
    void Init(int parentUnitId);

    ModuleType Type() const { return m_type; }
    int OwnerUnitID() const { return m_ownerUnitID; }
    int ID() const override { return -1; }
    std::string Name() const override { return "UI_UnitModule_" + EnumName(m_type); }
    SharedSprite Sprite() const override;
    Orv::Status Status() const override;
    Orv::EntityType EntityType() const override { return Orv::EntityType::None; }
    int LevelRequirement() const override { return 0; }

    std::vector<ModuleLevel>& Levels() { return m_levels; }
    int LevelsAmount() const { return static_cast<int>(m_levels.size()); }
    /// Its current value is the level's index; -1 before the first.
    Clamper CurrentLevel() const { return {0, float(m_level), kLevelBarLength}; }
    bool IsMaxUpgrade() const { return m_level >= LevelsAmount() - 1; }
    void SetLevel(int index) { m_level = std::min(index, LevelsAmount() - 1); }
    void LevelUp() { SetLevel(m_level + 1); }
    /// Empty before the first level.
    const ModuleLevel& CurLvl() const;
    const ModuleLevel* PrevLvl() const;
    /// Starts over after the last level. On an empty ladder these report an error and give an empty level.
    const ModuleLevel& NextLevel() const;
    const ModuleLevel& MaxLevel() const;

    CurrencyValue Price() const { return NextLevel().price; }
    /// Falls with the time that is left, down to 1.
    CurrencyValue BoostPrice() const;
    CurrencyValue CurrentPrice() const override { return m_inProgress ? BoostPrice() : Price(); }

    bool InProgress() const { return m_inProgress; }
    /// The seconds left of the running upgrade, or else all of the next one's.
    Clamper ProgressTime() const;
    /// Runs an upgrade until `readyTime`, on the base of `CurrentTimeStamp`. A time in the past stops it.
    void SetRemainTime(double readyTime);
    void SetProgress(bool isOn);
    /// The level of a boosted upgrade comes from the server.
    void EndUpgrade(bool boosted);
    void Boost() { EndUpgrade(true); }
    void StopProgressRoutine() { m_timer.Stop(); }

    /// Adds the current level's gain; on a `levelUp`, in place of the previous one's.
    void Apply(Settings& target, bool levelUp) const;
    void RemovePrevLevelChanges(Settings& target) const;
    void CalculateMaximal(const Settings& base, Settings& maximal) const;

    /// The unit's rows, with the next level's gains as their deltas.
    std::vector<UIParameter> UIParameters() const;
    OrderedMap<Setting, float> GetMaxUpgradeValue() const;
    /// What the next level adds.
    Clamper GetDelta(Setting setting) const;
    /// One row for each kind of ammunition.
    std::vector<UIParameter> GetDamage(const IUnitHangar& unit, bool negativeDelta) const;
    /// Throws: a module's rows come from `UIParameters`.
    std::optional<UIParameter> GetParameter(Setting, bool, bool) const override;
    std::vector<UIParameter> GetUIParameters(bool, bool) const override { return {}; }

private:
    static constexpr float kLevelBarLength = 10;  ///< A count of levels; the level that fills the bar.

    IUnitHangar& OwnerUnit() const;
    bool HasLevels() const;
    double SecondsLeft() const;
    Settings GainOf(const ModuleLevel& level) const;
    Routine Train();

    ModuleType m_type;
    std::vector<ModuleLevel> m_levels;
    int m_level = -1;
    int m_ownerUnitID = 0;
    bool m_inProgress = false;
    double m_readyTime = 0;  ///< Seconds since the start of 1971 at which the module's work is done.
    RoutineHandle m_timer;
    IMainData* m_mainData = nullptr;
};

using IUIModule = VehicleModule;

/// The modules of one unit.
class VehicleModules {
public:
    using List = std::vector<std::shared_ptr<VehicleModule>>;

    void Init(IUnitHangar& unit, Container& services);

    IUnitHangar* Vehicle() const { return m_vehicle; }
    const List& Modules() const { return m_modules; }
    /// Adds the module when the unit has none of this type.
    VehicleModule& operator[](ModuleType type);
    /// Damage, health and speed.
    List GetUIArray();

    /// Adds each module's level to the unit's live attributes, and writes its last level into `maximal`.
    void Apply(Settings& maximal) const;

private:
    List m_modules;
    IUnitHangar* m_vehicle = nullptr;
    Container* m_services = nullptr;
};

}  // namespace Orv
