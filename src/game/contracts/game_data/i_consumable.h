#pragma once

#include "engine/core/handle.h"
#include "game/contracts/game_data/consumable.h"
#include "game/contracts/game_data/i_entity.h"

namespace Engine {
class ClipSet;
class Template;
}  // namespace Engine

namespace Orv {

class IBattleController;
class IBuffDispatcher;
class IUnitBehaviour;
class IUnitHangar;

/// One buff that an owned consumable grants.
struct UserBuff {
    const BuffData* buffData = nullptr;
    int level = 0;
    bool isPremium = false;
};

/// A kind of consumable (`IConsumableEntity`), or the player's own stock of one.
class IConsumable : public virtual IEntity {
public:
    /// The catalogue's record, which also lists the buffs, crit zones and placement.
    virtual const Orv::Consumable& Consumable() const = 0;

    ConsumableType Type() const { return Consumable().type; }
    Orv::ImpactType ImpactType() const { return Consumable().impactType; }
    Orv::SetType SetType() const { return Consumable().setType; }
    /// The items in one bought set.
    float SetAmount() const { return Consumable().setAmount; }
    const std::vector<const Unit*>& Units() const { return Consumable().units; }
    const std::vector<ICoUnit*>& CoUnits() const { return Consumable().coUnits; }
    bool CalcFromBaseSettings() const { return Consumable().calcFromBaseSettings; }
    /// Whether it is paid for in gold.
    bool IsGolden() const { return !Consumable().prices.empty() && Consumable().prices.front().price.IsGold(); }

    Orv::EntityType EntityType() const override { return Consumable().entityType; }
    int LevelRequirement() const override { return Consumable().levelRequirement; }
    bool IsComingSoon() const override { return Consumable().isComingSoon; }
    bool IsHidden() const override { return Consumable().isHidden; }
    bool IsVip() const override { return Consumable().isVip; }
    Currency FullSellPrice() const override;

    virtual SharedSprite GetSpritePreview(int camoType) const = 0;
    virtual bool HasCamoTypes() const = 0;

    /// The live amount, which can be handed to another consumable so that both count together.
    virtual SharedClamper ShareAmount() = 0;
    virtual void ReplaceAmount(SharedClamper amount) = 0;
    /// The most that a unit may carry; -666 when there is no limit for it.
    virtual int GetLimit(int unitId) const = 0;
    /// The price of one set for a unit or weapon.
    virtual CurrencyValue GetPrice(int entityID, bool sell, bool baseValue) const = 0;

    virtual bool IsActive() const = 0;
    virtual bool Used() const = 0;
    virtual Clamper Cooldown() const = 0;
    virtual Clamper ActiveTime() const = 0;
    /// Ends the active time and the cooldown.
    virtual void Reset() = 0;
    /// Takes the attributes from the catalogue again.
    virtual void Refresh() = 0;
    /// Names the unit that it was bought for.
    virtual void SetUnit(IUnitHangar* unit) = 0;

    /// The attributes are factors: 0.1 adds a tenth of the value that it is applied to.
    virtual void Apply(IUnitHangar& unit) const = 0;
    virtual Clamper GetDelta(Setting name, const Clamper& origValue) const = 0;
    /// From a value that includes this consumable: the value without it (`origValue`), or the change that takes it out.
    virtual float GetUnDelta(Setting name, const Clamper& current, bool origValue) const = 0;
    virtual Settings GetDeltas(IUnitHangar& unit) const = 0;
    virtual std::vector<UIParameter> GetAppliedDeltas(IUnitHangar& unit) const = 0;
    /// The unit's damage with this as its ammunition.
    virtual Clamper GetRealDamage(IUnitHangar& unit) const = 0;

    using IUIParameterized::GetUIParameters;
    /// The rows of the attributes that the selected unit has too, or else of those that it lacks.
    virtual std::vector<UIParameter> GetUIParameters(bool unitShared) const = 0;
    virtual std::vector<UIParameter> UIParameters() const { return GetUIParameters(true); }
};

using IUIConsumable = IConsumable;

/// A consumable that a unit carries into battle.
class IConsumableBattle : public virtual IConsumable {
public:
    virtual Orv::ConsumableGroup ConsumableGroup() const = 0;
    virtual int Level() const = 0;
    virtual bool IsPremium() const = 0;
    virtual Handle<IUnitBehaviour> Owner() const = 0;
    virtual void SetOwner(Handle<IUnitBehaviour> owner) = 0;

    virtual const std::vector<UserBuff>& Buffs() const = 0;
    virtual bool HasBuff(const BuffData& buff) const = 0;
    virtual void AddBuff(const UserBuff& buff) = 0;
    /// A catalogue entry keeps its buffs.
    virtual void RemoveBuff(const BuffData& buff) {}

    virtual bool CanUse() const = 0;
    virtual void Use(IBattleController& battle, IBuffDispatcher* buffs, int viewId) = 0;
    virtual void SetActive(bool isActive) = 0;
    /// Runs the active time and the cooldown for a frame; true once both are over.
    virtual bool TimersUpdate() = 0;
    /// The same consumable with an amount of its own.
    virtual std::shared_ptr<IConsumableBattle> GetCopy() const = 0;
};

/// The catalogue's entry for one kind of consumable. It cannot be used in battle; its `GetWorkConsumable` can.
class IConsumableEntity : public virtual IConsumableBattle {
public:
    virtual bool RepairCritZones() const = 0;
    virtual bool HasCastTime() const = 0;
    /// Seconds.
    virtual float ConsumableCastTime() const = 0;
    /// Sound ids; -1 is none.
    virtual int UseSound() const = 0;
    virtual int EndingSound() const = 0;
    /// The model of a placeable consumable.
    virtual std::shared_ptr<Template> Model() const = 0;
    virtual std::shared_ptr<ClipSet> GetOverrideController(UnitSkilletType skeleton) const = 0;

    /// A new stock of this kind, at the level that the player's clan gives or at the one named.
    virtual std::shared_ptr<IConsumableBattle> GetWorkConsumable() = 0;
    virtual std::shared_ptr<IConsumableBattle> GetWorkConsumable(int level, bool isPremium) = 0;

    /// One row for each kind of ammunition that it changes the damage of.
    virtual std::vector<UIParameter> GetDamage(IUnitHangar& unit) const = 0;

    /// Takes the discount of a running offer.
    virtual void Load() = 0;
    virtual void SetDiscount(float fraction) = 0;
    virtual void SetAmountLimit(int unitId, int limit) = 0;
    /// Switches the attributes to those of a level, until `Refresh`.
    virtual void SetSpecificSettings(int level, bool isVip) = 0;
};

}  // namespace Orv
