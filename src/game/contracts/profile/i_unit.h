#pragma once

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/game_data/unit.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class CoUnitsInventory;
class Consumables;
class IConsumable;
class ICoUnit;
class VehicleModule;
class VehicleModules;
struct VehicleUpgrades;

/// Whether each slot, by its id, is refilled after a battle.
using AutoBuySlots = OrderedMap<int, bool>;

/// A soldier or vehicle of the catalogue, with the player's state for it. It lives as long as the catalogue.
class IUnit : public virtual IUIEntity, public virtual IModelEntity, public virtual ISender {
public:
    std::string Description() const override = 0;

    /// The catalogue's record; an empty one for a unit that the server does not know.
    virtual const Orv::Unit& Unit() const = 0;
    virtual Orv::UnitClass UnitClass() const = 0;
    GameFaction Bloc() const { return Unit().bloc; }
    int VehicleGroup() const { return Unit().group; }
    bool IsPremium() const { return Unit().isPremium; }
    const UnitRespawnData& RespawnData() const { return Unit().respawnData; }

    /// It has died in the current battle.
    virtual bool IsDestroyed() const = 0;
    virtual void SetIsDestroyed(bool isDestroyed) = 0;

    virtual int Expa() const = 0;
    virtual float ExpaFactor() const = 0;
    virtual void SetExpaFactor(float factor) = 0;
    /// Adds `delta` times the factor.
    virtual void ChangeExpa(int delta) = 0;

    /// Base values, modules and hangar consumables. Each rebuild gives it new values: a shared one keeps its old numbers.
    virtual Orv::Settings& Settings() = 0;
    const Orv::Settings& Settings() const { return const_cast<IUnit*>(this)->Settings(); }
    /// With every module at its last level; only the attributes that modules raise.
    virtual const Orv::Settings& MaximalSettings() const = 0;
    virtual const Orv::Settings& UnconsumabledSettings() const = 0;
    Orv::Settings BaseSettings() const { return Unit().settings; }
    Clamper HP() const { return Settings()[Setting::HP]; }
    float Damage() const { return Settings()[Setting::Damage].Current(); }
    /// The live (`current`) or base damage with this ammunition; null stands for the unit's first.
    virtual Clamper GetDamageByShell(const IConsumable* shell, bool current, bool inBattle) const = 0;

    virtual Orv::Consumables& InstalledConsumables() = 0;
    virtual CoUnitsInventory& InstalledCoUnits() = 0;
    /// Null when the profile has no record of the unit.
    virtual const VehicleUpgrades* Upgrades() const = 0;
    /// The module that is being upgraded, or `None`.
    virtual ModuleType WaitingModuleType() const = 0;
};

/// What a battle needs of an owned unit.
class IUnitBattle : public virtual IUnit {
public:
    /// It is hidden, or unknown to the server.
    virtual bool IsUnderdone() const = 0;
    virtual bool HasAmmo() const = 0;
    virtual VehicleModules& Modules() = 0;
    virtual int GetMaxUpgradeLevel(ModuleType type) const = 0;
    /// Adds the gains of one level of the older module tables, or takes them off.
    virtual void ApplyModule(OrderedMap<VehicleParameter, float>& parameters, ModuleType type, int level,
                             bool positive) const = 0;

    /// Empty unless the type is `Ammunition` or `Consumable`.
    virtual AutoBuySlots GetAutoBuy(Orv::EntityType type) const = 0;
    /// Tells the server. Ammunition is chosen for a weapon, and changes here only with the server's answer.
    virtual void SetAutoBuy(Orv::EntityType type, bool value, int slotID, int coUnitId) = 0;
};

/// What the hangar's windows need of a unit.
class IUIUnit : public virtual IUnitBattle, public virtual ISubscriber {
public:
    std::string Description() const override = 0;

    virtual float TreePos() const = 0;
    const std::vector<const Orv::Unit*>& UnlockUnits() const { return Unit().unlocks; }
    /// By consumable id.
    virtual const OrderedMap<int, int>& MaxConsumablesCapacities() const = 0;
    virtual void SetMaxConsumablesCapacities(OrderedMap<int, int> capacities) = 0;

    /// The fractions that a sale takes off the buy price and off the research price.
    virtual float SalePercent() const = 0;
    virtual void SetSalePercent(float fraction) = 0;
    virtual float SalePercentDiscountExp() const = 0;
    virtual void SetSalePercentDiscountExp(float fraction) = 0;
    virtual std::optional<CurrencyValue> SalePrice() const = 0;
    bool SaleExists() const { return SalePrice().has_value(); }
    /// What the installed consumables would sell for.
    virtual Currency ConsumeblesCost() const = 0;

    virtual std::vector<IUIEntity*> Consumables() const = 0;
    virtual std::vector<IUIEntity*> CoUnits() const = 0;
    /// Damage, health and speed.
    virtual std::vector<std::shared_ptr<VehicleModule>> UIModules() = 0;
    virtual bool FullModulesUpgrade() = 0;

    /// These report a consumable that is not there, and give null.
    virtual std::shared_ptr<IConsumable> GetInstalledConsumable(int id) const = 0;
    virtual std::shared_ptr<IConsumable> GetBoughtConsumable(int id) const = 0;
    virtual Orv::Status GetConsumableStatus(int id) const = 0;

    /// An attribute of the unit, or of its weapon, with the weapon's attachments other than the one of type `exception`.
    virtual Clamper GetUnitFinalParameterValue(int coUnitId, Setting setting, WeaponModuleType exception) const = 0;
    virtual Clamper GetCoUnitFinalParameterValue(int coUnitId, Setting setting, WeaponModuleType exception) const = 0;
};

/// A unit as the profile and the stores change it.
class IUnitHangar : public virtual IUIUnit {
public:
    virtual void ChangeStatus(Orv::Status status) = 0;
    void SetStatus(Orv::Status status) { ChangeStatus(status); }
    /// Takes the catalogue's record and the profile's progress, and rebuilds the attributes.
    virtual void Init() = 0;
    virtual void LoadFromServer() = 0;
    virtual void RefreshParameters() = 0;
    virtual void ApplyModules() = 0;
    virtual void Unlock() = 0;
    /// Marks it as researched at once, and asks the server to unlock the units that follow it.
    virtual void Research() = 0;

    const CurrencyValue& BuyPrice() const { return Unit().buyPrice; }
    const CurrencyValue& ResearchPrice() const { return Unit().researchPrice; }
    std::int64_t SilverPrice() const { return BuyPrice().IsSilver() ? BuyPrice().Amount().ToInt64() : 0; }
    std::int64_t GoldPrice() const { return BuyPrice().IsGold() ? BuyPrice().Amount().ToInt64() : 0; }
    /// With its weapons and consumables.
    virtual Currency FullSellPrice() const = 0;
    virtual OrderedMap<StatisticParameter, AwardParameter> AwardsDictionary() const = 0;

    virtual float GetMaxParameter(Setting setting) const = 0;
    virtual Clamper GetNextModuleLevelParameter(ModuleType type, Setting setting) = 0;
    /// One row for each kind of ammunition.
    virtual std::vector<UIParameter> GetDamageForUI(bool baseParameters, bool appliedDeltas) const = 0;
    virtual void OnModuleUpgrade(VehicleModule& module, bool boosted, bool start) = 0;

    virtual void OnInstallCoUnit(ICoUnit* coUnit, bool recalculate) = 0;
    virtual void OnInstallConsumable(int slotID, int consId, int count, int deathTime, bool recalculate) = 0;
    virtual void RemoveConsumable(IConsumable& consumable, bool fromStorage) = 0;
    virtual void SetAutoBuyResponse(Orv::EntityType type, bool value, int slotID) = 0;

    /// Only camouflages and decals count as bought; anything else is either installed or gone.
    virtual bool HasConsumable(int id) const = 0;
    virtual void AddBoughtConsumable(std::shared_ptr<IConsumable> consumable, double deathTime) = 0;
    virtual void ClearBoughtConsumable() = 0;
    /// When a body kit expires, in Unix seconds; 0 is never.
    virtual int ConsumableDeathTime(int id) const = 0;
};

}  // namespace Orv
