/*
 * Holds a weapon's loaded data and its changing state in one object, and exposes both through
 * ICoUnit, largely by plain accessors. The fields start at zero, empty or Locked and the service
 * pointers at null, so Inject and LoadFrom have to run before the answers mean anything. Module
 * permission is kept in two separate lists, by type and by id, and each CanInstallModule overload
 * consults its own.
 */
#pragma once

#include "engine/assets/asset.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/contracts/profile/consumables.h"

namespace Orv {

class IMainData;
class ILogger;
class IProfile;

/// The catalogue's entry for an infantry weapon. Its file gives the pictures, and the server all the rest.
class WeaponInfo final : public Asset, public virtual ICoUnit {
public:
    void Describe(Fields& fields) override;
    // Has to come before FullSellPrice, GetFullBulletDamage and OnConsumableInstall, which use
    // m_mainData without a null test.
    void Inject(Container& services) override;
    /// Throws when a required member is missing or unreadable.
    void LoadFrom(const Json& weaponData);

    int ID() const override { return m_id; }
    std::string Name() const override { return m_name; }
    SharedSprite Sprite() const override;
    SharedSprite SpritePreview() const override { return Sprite(); }
    std::string Duration() const override { return "UI_Infinity"; }
    // A weapon counts as exactly one, and ChangeAmount below ignores its arguments to keep it so.
    Clamper Amount() const override { return {1, 1, 1}; }
    void ChangeAmount(int, bool) override {}
    int LevelRequirement() const override { return m_levelRequirement; }
    bool IsComingSoon() const override { return m_isComingSoon; }
    bool IsHidden() const override { return m_isHidden; }
    bool IsVip() const override { return m_isVip; }
    Orv::Status Status() const override { return m_status; }
    void ChangeStatus(Orv::Status status) override { m_status = status; }
    int SlotID() const override { return m_slotID; }
    void SetSlotID(int slotID) override { m_slotID = slotID; }
    int DeathTime() const override { return m_deathTime; }
    void SetDeathTime(int time) override { m_deathTime = time; }

    // Follows from the slot type, so an undefined class number reaches WeaponEntityType as None.
    Orv::EntityType EntityType() const override { return WeaponEntityType(CoUnitSlotType()); }
    Orv::CoUnitSlotType CoUnitSlotType() const override;
    CoUnitType Type() const override { return m_type; }
    int ClassID() const override { return m_classID; }
    int ParentID() const override { return m_parentID; }
    const std::vector<int>& AvailableUnits() const override { return m_availableUnits; }

    // Both prices come from the same field, so a weapon shows no difference between them.
    CurrencyValue CurrentPrice() const override { return m_buyPrice; }
    CurrencyValue BasePrice() const override { return m_buyPrice; }
    CurrencyValue SellPrice() const override { return m_sellPrice; }
    Currency FullSellPrice() const override;

    using IEntity::Parameters;
    // Hands out the stored settings themselves, so a caller's change shows in later GetParameter
    // calls. Without the using-declaration above, this override would hide the base's other
    // Parameters overloads.
    Settings& Parameters() override { return m_parameters; }
    std::optional<UIParameter> GetParameter(Setting setting, bool, bool) const override;
    std::vector<UIParameter> GetUIParameters(bool, bool) const override;
    Clamper GetFullBulletDamage(const Clamper& bulletOriginDamage, int unitId) const override;

    const std::vector<WeaponModuleType>& AvailableModules() const override { return m_availableModules; }
    const std::vector<int>& AvailableModulesId() const override { return m_availableModulesId; }
    // Replaces the old list whole; nothing is merged.
    void SetAvailableModulesId(std::vector<int> ids) { m_availableModulesId = std::move(ids); }
    bool CanInstallModule(WeaponModuleType type) const override;
    bool CanInstallModule(int moduleId) const override;

    Consumables& InstalledConsumables() override { return m_installedConsumables; }
    void OnConsumableInstall(int slotID, int consId, int count) override;
    const OrderedMap<int, int>& MaxConsumablesCapacities() const override { return m_capacities; }
    Clamper GetConsumableCount(int consId) const override;
    // A slot with no stored choice reads as true, so auto-buy is on until SetAutoBuy turns it off.
    bool GetAutoBuy(int slotId) const override { return m_autoBuy.ValueOr(slotId, true); }
    void SetAutoBuy(int slotId, bool autoBuy) override { m_autoBuy.Set(slotId, autoBuy); }

private:
    void LoadKind(int subClass);
    void LoadParameters(const Json& entries);

    int m_id = 0;
    std::string m_model;  ///< What its picture is taken of.
    std::string m_name;
    // The server's number as it came, kept even when it names no slot; CoUnitSlotType checks it at
    // each call.
    int m_classID = 0;
    int m_parentID = 0;
    CoUnitType m_type = CoUnitType::None;
    int m_levelRequirement = 0;
    bool m_isComingSoon = false;
    bool m_isHidden = false;
    bool m_isVip = false;
    CurrencyValue m_buyPrice;
    CurrencyValue m_sellPrice;
    Settings m_parameters;
    std::vector<int> m_availableUnits;
    std::vector<WeaponModuleType> m_availableModules;
    std::vector<int> m_availableModulesId;
    // Limits by consumable id.
    OrderedMap<int, int> m_capacities;

    Orv::Status m_status = Orv::Status::Locked;
    int m_slotID = 0;
    int m_deathTime = 0;
    Consumables m_installedConsumables;
    OrderedMap<int, bool> m_autoBuy;

    // Raw pointers set by Inject, which this class never deletes. Only the logger is expected to
    // stay null.
    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
