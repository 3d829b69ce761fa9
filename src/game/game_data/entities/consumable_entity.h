#pragma once

#include "game/contracts/game_data/i_consumable.h"
#include "game/game_data/entities/entity_configs.h"

namespace Orv {

class IDataContainer;
class IMainData;
class IUI;

/// What a consumable's factors add to a unit: a factor of an attribute that the unit has is a share of the unit's value before
/// consumables, 0.1 adding a tenth; any other is added as it stands.
Settings DeltasOn(Settings factors, IUnitHangar& unit);

/// The catalogue's entry for one kind of consumable: what its file shows, joined to the server's record.
class ConsumableEntity : public Asset, public virtual IConsumableEntity {
public:
    static constexpr int kNoLimit = -666;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetBaseConsumable(Orv::Consumable record);
    void Load() override;

    const Orv::Consumable& Consumable() const override { return m_record; }
    int ID() const override { return m_id; }
    std::string Name() const override { return m_record.name.empty() ? m_name : m_record.name; }
    std::string Description() const override { return m_record.description.empty() ? "No_Description" : m_record.description; }
    std::string Duration() const override;
    int LifeTime() const override { return m_record.lifetime; }
    bool IsHidden() const override { return !m_hasRecord || m_record.isHidden; }
    const std::string& Icon() const { return m_icon; }
    SharedSprite Sprite() const override;
    SharedSprite SpritePreview() const override { return m_previews.empty() ? Sprite() : m_previews.front(); }
    SharedSprite GetSpritePreview(int) const override { return nullptr; }
    bool HasCamoTypes() const override { return false; }

    bool RepairCritZones() const override { return m_repairCritZones; }
    bool HasCastTime() const override { return m_hasCastTime; }
    float ConsumableCastTime() const override { return m_castTime; }
    int UseSound() const override { return m_useSound; }
    int EndingSound() const override { return m_endingSound; }
    std::shared_ptr<Template> Model() const override { return m_model; }
    std::shared_ptr<ClipSet> GetOverrideController(UnitSkilletType skeleton) const override {
        return m_overrides.ValueOr(skeleton, {});
    }

    Orv::Status Status() const override { return m_status; }
    void ChangeStatus(Orv::Status status) override;
    int SlotID() const override { return m_slotID; }
    void SetSlotID(int slotID) override { m_slotID = slotID; }
    int DeathTime() const override { return m_deathTime; }
    void SetDeathTime(int time) override { m_deathTime = time; }
    int GetLimit(int unitId) const override { return m_amountLimits.ValueOr(unitId, kNoLimit); }
    void SetAmountLimit(int unitId, int limit) override { m_amountLimits.Set(unitId, limit); }

    float Discount() const override { return m_discount; }
    void SetDiscount(float fraction) override { m_discount = fraction; }
    CurrencyValue CurrentPrice() const override { return GetPrice(GetProperID(), false, false); }
    CurrencyValue BasePrice() const override { return GetPrice(GetProperID(), false, true); }
    CurrencyValue SellPrice() const override { return GetPrice(GetProperID(), true, false); }
    /// The last line that names the unit or weapon. Without one: an error, null, and prices of 0 silver.
    const ConsumablePriceInfo* GetPriceInfo(int unitId) const;
    /// The same line, or null without an error.
    const ConsumablePriceInfo* FindPriceInfo(int unitId) const;
    CurrencyValue GetPrice(int entityID, bool sell, bool baseValue) const override;
    /// A line may ask for prices that grow with the unit's damage.
    CurrencyValue GetBuyPriceDynamic(const IUnitHangar& unit) const;
    CurrencyValue GetSellPriceDynamic(const IUnitHangar& unit) const;

    using IEntity::Parameters;
    Settings& Parameters() override { return m_parameters; }
    void Refresh() override { m_parameters = m_record.Settings(); }
    void SetSpecificSettings(int level, bool isVip) override { m_parameters = m_record.GetSpecificSettings(level, isVip); }
    void Apply(IUnitHangar& unit) const override;
    Clamper GetDelta(Setting name, const Clamper& origValue) const override;
    float GetUnDelta(Setting name, const Clamper& current, bool origValue) const override;
    Settings GetDeltas(IUnitHangar& unit) const override;
    Clamper GetRealDamage(IUnitHangar& unit) const override;
    std::optional<UIParameter> GetParameter(Setting setting, bool, bool) const override;
    /// A supply's rows are the selected soldier's own values, with what it adds to them; a factor that he lacks starts at 1.
    std::vector<UIParameter> GetUIParameters(bool, bool) const override;
    std::vector<UIParameter> GetUIParameters(bool unitShared) const override;
    std::vector<UIParameter> GetDamage(IUnitHangar& unit) const override;

    std::shared_ptr<IConsumableBattle> GetWorkConsumable() override;
    std::shared_ptr<IConsumableBattle> GetWorkConsumable(int level, bool isPremium) override;

    /// The rest is a stock's business. A kind answers neutrally, and reports what only a mistake would ask of it.
    Clamper Amount() const override { return m_amount; }
    Clamper Cooldown() const override { return Clamper(-1); }
    bool IsActive() const override { return false; }
    bool IsPremium() const override { return false; }
    int Level() const override { return 0; }
    Orv::ConsumableGroup ConsumableGroup() const override { return Orv::ConsumableGroup::None; }
    Handle<IUnitBehaviour> Owner() const override { return m_owner; }
    void SetOwner(Handle<IUnitBehaviour> owner) override { m_owner = owner; }
    void Reset() override {}
    void SetUnit(IUnitHangar*) override {}
    const std::vector<UserBuff>& Buffs() const override;
    SharedClamper ShareAmount() override { return std::make_shared<Clamper>(m_amount); }
    void ReplaceAmount(SharedClamper amount) override;
    void ChangeAmount(int, bool) override;
    bool Used() const override;
    Clamper ActiveTime() const override;
    std::vector<UIParameter> GetAppliedDeltas(IUnitHangar&) const override;
    bool HasBuff(const BuffData&) const override;
    void SetActive(bool) override;
    bool TimersUpdate() override;
    bool CanUse() const override;
    void Use(IBattleController&, IBuffDispatcher*, int) override;
    void AddBuff(const UserBuff&) override;
    std::shared_ptr<IConsumableBattle> GetCopy() const override;

protected:
    /// The unit or weapon that the prices on screen are for; -1 when there is none.
    virtual int GetProperID() const;
    /// Adds this kind's share of `reference` to the unit's live attributes.
    void ApplyShareOf(const Settings& reference, IUnitHangar& unit) const;
    /// The bar of the unit's damage with one kind of ammunition, without any change.
    UIParameter DamageRow(const IConsumable& shell, const Clamper& damage) const;
    std::vector<IConsumableEntity*> ShellsOf(const IUnitHangar& unit) const;
    const std::vector<SharedSprite>& Previews() const { return m_previews; }

    IMainData* m_mainData = nullptr;

private:
    CurrencyValue PriceByDamage(const ConsumablePriceInfo& line, const IUnitHangar& unit) const;

    int m_id = -1;
    std::string m_name = "new_consumable";
    std::string m_icon;
    std::vector<SharedSprite> m_previews;
    bool m_repairCritZones = false;
    int m_useSound = -1;
    int m_endingSound = -1;
    std::shared_ptr<Template> m_model;
    Clamper m_amount{-1};
    AnimationOverrides m_overrides;
    bool m_hasCastTime = true;
    float m_castTime = 1.5f;  ///< Seconds.

    Orv::Consumable m_record;
    bool m_hasRecord = false;
    Settings m_parameters;  ///< A copy, so that the record's own never change.
    Orv::Status m_status = Orv::Status::Unlocked;
    OrderedMap<int, int> m_amountLimits;  ///< By unit id.
    float m_discount = 0;                 ///< 0 to 1: the share taken off the price.
    int m_slotID = -1;
    int m_deathTime = 0;
    Handle<IUnitBehaviour> m_owner;

    IDataContainer* m_dataContainer = nullptr;
    Container* m_services = nullptr;  ///< Where the stocks of a battle are made.
};

/// Ammunition or an attachment, priced for the weapon that is on screen.
class ConsumableEntityForWeapon final : public ConsumableEntity {
public:
    void Inject(Container& services) override;

private:
    int GetProperID() const override;

    IUI* m_ui = nullptr;
};

/// A consumable that the model viewer can show.
class EquipmentInfo final : public ConsumableEntity, public virtual IModelEntity {};

}  // namespace Orv
