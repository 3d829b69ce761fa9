/*
 * Declares the player's item as a layer over a game data entity: facts such as name, price and
 * effect are forwarded to m_entity, while amount, slot, level, buffs and timers are kept here.
 * Inject comes first, then Init, because the forwarding methods use m_entity without a check. In
 * battle, Use starts an active time or a cooldown, and TimersUpdate runs them down. Parameters and
 * buffs sit behind shared pointers, so a copy and its source see the same objects until one of
 * them replaces its own.
 */
#pragma once

#include <functional>

#include "game/contracts/game_data/i_consumable.h"

namespace Orv {

// Declarations are enough here, since the class uses these types through pointers and references.
class IConsumableEffects;
class ILogger;
class IProfile;
class ISender;
class IUseConsumable;

/// The player's own stock of one kind of consumable, and its use in a battle. Made by `IConsumableEntity::GetWorkConsumable`.
class UserConsumable final : public virtual IConsumableBattle {
public:
    /// The identifier of the project's sender of `ConsumableCooldownStatusChanged` [id, owner's player id, cooling down].
    static constexpr auto kCooldownSender = "SenderConsumablesCoolDown";

    void Inject(Container& services) override;
    /// At the level that the player's clan gives while its upkeep is paid.
    void Init(IConsumableEntity& entity);
    // Takes the level and premium as given and does not ask the clan.
    void Init(IConsumableEntity& entity, int level, bool isPremium);
    std::shared_ptr<IConsumableBattle> GetCopy() const override;

    IConsumableEntity& Entity() const { return *m_entity; }
    const Orv::Consumable& Consumable() const override { return m_entity->Consumable(); }
    int ID() const override { return m_entity->ID(); }
    std::string Name() const override { return m_entity->Name(); }
    std::string Description() const override { return m_entity->Description(); }
    std::string Duration() const override { return m_entity->Duration(); }
    Orv::EntityType EntityType() const override { return m_entity->EntityType(); }
    SharedSprite Sprite() const override { return m_entity->Sprite(); }
    SharedSprite SpritePreview() const override { return m_entity->SpritePreview(); }
    SharedSprite GetSpritePreview(int camoType) const override { return m_entity->GetSpritePreview(camoType); }
    bool HasCamoTypes() const override { return m_entity->HasCamoTypes(); }
    int GetLimit(int unitId) const override { return m_entity->GetLimit(unitId); }
    const Orv::ParamsPlacement& ParamsPlacement() const { return Consumable().paramsPlacement; }

    float Discount() const override { return m_entity->Discount(); }
    /// The entity's price has the discount in it already.
    CurrencyValue CurrentPrice() const override { return m_entity->CurrentPrice(); }
    CurrencyValue SellPrice() const override { return m_entity->SellPrice(); }
    CurrencyValue BasePrice() const override { return m_entity->BasePrice(); }
    CurrencyValue GetPrice(int entityID, bool sell, bool base) const override { return m_entity->GetPrice(entityID, sell, base); }

    // Taken from the entity at Init and separate from it afterwards.
    Orv::Status Status() const override { return m_status; }
    void ChangeStatus(Orv::Status status) override { m_status = status; }
    int SlotID() const override { return m_slotID; }
    void SetSlotID(int slotID) override { m_slotID = slotID; }
    Clamper Amount() const override;
    SharedClamper ShareAmount() override;
    // Lets items draw on one common counter. It must not be null, as Amount() reads it unchecked.
    void ReplaceAmount(SharedClamper amount) override { m_amount = std::move(amount); }
    void ChangeAmount(int delta, bool replace = false) override;
    int DeathTime() const override { return m_deathTime; }
    // LifeTime does not read this value; it asks the unit, or the entity when there is no unit.
    void SetDeathTime(int time) override { m_deathTime = time; }
    int LifeTime() const override;
    // The unit is not owned, so it has to outlive the item or be set back to null.
    void SetUnit(IUnitHangar* unit) override { m_unit = unit; }

    int Level() const override { return m_level; }
    bool IsPremium() const override { return m_isPremium; }
    Orv::ConsumableGroup ConsumableGroup() const override { return m_group; }
    using IEntity::Parameters;
    // Do not keep the reference across Init or Refresh, which put a new object in place.
    Settings& Parameters() override { return *m_parameters; }
    void Refresh() override;
    const std::vector<UserBuff>& Buffs() const override { return *m_buffs; }
    bool HasBuff(const BuffData& buff) const override;
    // The list is shared, so copies see the new buff too. Duplicates are not filtered out.
    void AddBuff(const UserBuff& buff) override { m_buffs->push_back(buff); }
    void RemoveBuff(const BuffData& buff) override;

    void Apply(IUnitHangar& unit) const override { m_entity->Apply(unit); }
    Clamper GetDelta(Setting name, const Clamper& value) const override { return m_entity->GetDelta(name, value); }
    float GetUnDelta(Setting name, const Clamper& current, bool origValue) const override {
        return m_entity->GetUnDelta(name, current, origValue);
    }
    /// A clan's consumable adds what its level in the clan gives, and nothing while the clan does not keep it up.
    Settings GetDeltas(IUnitHangar& unit) const override;
    std::vector<UIParameter> GetAppliedDeltas(IUnitHangar& unit) const override;
    Clamper GetRealDamage(IUnitHangar& unit) const override { return m_entity->GetRealDamage(unit); }
    std::optional<UIParameter> GetParameter(Setting setting, bool base, bool includeUpgrades) const override {
        return m_entity->GetParameter(setting, base, includeUpgrades);
    }
    /// Only the entity has rows.
    std::vector<UIParameter> GetUIParameters(bool, bool) const override { return {}; }
    std::vector<UIParameter> GetUIParameters(bool) const override { return {}; }

    Handle<IUnitBehaviour> Owner() const override { return m_owner; }
    void SetOwner(Handle<IUnitBehaviour> owner) override { m_owner = owner; }
    // The amount plays no part here, and Use does not repeat this test, so callers have to ask
    // first.
    bool CanUse() const override { return m_owner && !m_isActive && !m_isCooldown; }
    /// Ends with `ConsumableUsed` on the owner's unit.
    void Use(IBattleController& battle, IBuffDispatcher* buffs, int viewId) override;
    // Stays true after the effect ends and after Reset; Init clears it.
    bool Used() const override { return m_isUsed; }
    bool IsActive() const override { return m_isActive; }
    // Sets the flag alone and leaves m_activeTime as it is.
    void SetActive(bool isActive) override { m_isActive = isActive; }
    Clamper Cooldown() const override { return CooldownTimer(); }
    Clamper ActiveTime() const override { return m_activeTime; }
    // Does nothing when the cooldown has no length.
    void StartCooldown();
    // Takes the time since the last step off the running timer. True tells the caller that the
    // timers have run out.
    bool TimersUpdate() override;
    // Stops both timers without announcing it, so listeners do not hear that a cooldown ended.
    void Reset() override;

    void SetOnThrow(std::function<void()> onThrow) { m_onThrow = std::move(onThrow); }
    void Throw() const;

private:
    // Const because Cooldown() needs it, which is why m_cooldown is mutable.
    Clamper& CooldownTimer() const;
    // Gives null for an impact that needs no action object.
    std::shared_ptr<IUseConsumable> MakeUnitChanger(IBuffDispatcher* buffs);
    void UseOnShells(IBattleController& battle, int viewId);
    // The action may be null; the timers, the sound and the message still follow.
    void UseOnUnit(IBattleController& battle, IUseConsumable* action, int viewId);
    // With isTimed false the use is noted, but no timer starts and the battle is not told of an
    // active ability.
    void Begin(IBattleController& battle, bool isTimed);
    void PlaySound(int soundId) const;
    void AnnounceUse();
    void AnnounceCooldown() const;

    // Null until Init, and not owned.
    IConsumableEntity* m_entity = nullptr;
    Orv::Status m_status = Orv::Status::Unlocked;
    // The raw counter. Read it through Amount(), which does not go below zero.
    SharedClamper m_amount = std::make_shared<Clamper>(0.0f, 0.0f, -1.0f);
    // -1 means no slot, the same value as kNoSlot in the hangar code; RemoveConsumable then looks
    // up the slot of the fitted item.
    int m_slotID = -1;
    int m_deathTime = 0;
    IUnitHangar* m_unit = nullptr;

    int m_level = 0;
    bool m_isPremium = false;
    Orv::ConsumableGroup m_group = Orv::ConsumableGroup::None;
    std::shared_ptr<Settings> m_parameters = std::make_shared<Settings>();                       ///< Shared with its copies.
    std::shared_ptr<std::vector<UserBuff>> m_buffs = std::make_shared<std::vector<UserBuff>>();  ///< Shared with its copies.

    Handle<IUnitBehaviour> m_owner;
    mutable SharedClamper m_cooldown;  ///< The attribute itself, taken when it is first needed.
    // A copy of the Duration setting, so counting it down leaves the setting unchanged, unlike
    // m_cooldown.
    Clamper m_activeTime;
    bool m_isActive = false;
    bool m_isCooldown = false;
    bool m_isUsed = false;
    std::function<void()> m_onThrow;

    IConsumableEffects* m_effects = nullptr;
    ISender* m_senderCoolDown = nullptr;
    IProfile* m_profile = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
