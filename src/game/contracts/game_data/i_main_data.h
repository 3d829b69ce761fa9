#pragma once

#include "game/contracts/game_data/i_body_kit.h"
#include "game/contracts/game_data/i_co_unit.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class DailyAwards;
class IPlayerListInfo;
class IUIUnit;
class IUnitBattle;
class ShellItemHolder;
class WeaponModuleSettings;
struct RanksInfo;

/// By how much the information windows multiply an attribute before they show it.
struct SettingUICoefficient {
    Setting setting = Setting::None;
    float coefficient = 1;  ///< A factor.
};

/// What the options and the battle tell the hangar.
struct HangarState {
    int startHangarSlots = 3;
    std::vector<CurrencyValue> hangarSlotPrices;
    std::vector<int> installedUnitsOrder;  ///< Unit ids, as the player arranged them.
    int timeToCloseRoom = 40;              ///< Seconds.
    bool battleEnded = false;
    bool battleEndFinished = false;
    bool isNewYear = false;
    bool isHalloween = false;
    std::optional<CurrencyValue> rewardConnectSocialNet;
    std::optional<CurrencyValue> rewardJoinToClan;
};

/// The client's catalogue, and the little state that the hangar shares. Entries live as long as the service; a look-up that
/// finds nothing gives null. Nothing may be looked up before the options have arrived.
class IMainData : public virtual ISender, public virtual ISubscriber {
public:
    virtual std::vector<IUnitHangar*> Units() = 0;
    virtual std::vector<IUnitHangar*> OwnedUnits() = 0;
    virtual std::vector<IUnitHangar*> InstalledUnits() = 0;
    virtual std::vector<IUIUnit*> GetUnitsByCountry(GameFaction bloc) = 0;
    virtual IUnitHangar* GetUnitHangar(int id) = 0;
    /// Reports an unknown id.
    virtual IUnitBattle* GetUnitBattle(int id) = 0;
    /// The highest vehicle group among the owned units, and the ids of those that have it.
    virtual int Group() = 0;
    virtual std::vector<int> MaxLevelUnitID() = 0;

    virtual const std::vector<ICoUnit*>& CoUnits() = 0;
    virtual ICoUnit* GetCoUnitByID(int id) = 0;
    virtual ICoUnit* GetDefaultCoUnit(CoUnitSlotType slotType) = 0;
    virtual ICoUnit* GetOwnedCoUnit(CoUnitSlotType slotType) = 0;
    virtual const OrderedMap<int, std::shared_ptr<WeaponModuleSettings>>& WeaponModules() const = 0;

    virtual const std::vector<IConsumableEntity*>& Consumables() = 0;
    virtual IConsumableEntity* GetConsumableByID(int id) = 0;
    virtual ICamouflage* GetCamouflageByID(int id) = 0;
    virtual IDecal* GetDecalByID(int id) = 0;
    /// A consumable, or else a weapon. Reports an unknown id.
    virtual IPurchaseable* GetPurchaseableByID(int id) = 0;
    /// `None` stands for every slot type.
    virtual std::vector<IConsumableEntity*> GetConsumablesByUnit(const Unit& unit, EntityType slotType) = 0;
    /// Hidden ones too.
    virtual std::vector<IConsumableEntity*> GetConsumablesBySlotType(EntityType type) = 0;
    virtual std::vector<IUIEntity*> UIConsumables() = 0;
    virtual std::vector<IUIEntity*> UIClanConsumables() = 0;
    /// Puts every consumable back to its catalogue values.
    virtual void ResetConsumables() = 0;
    virtual std::shared_ptr<ShellItemHolder> LoadShellItemHolder() = 0;

    /// The largest value that an attribute can reach: the length of its bar.
    virtual float GetMaxParameterValue(Setting setting) = 0;
    virtual const std::vector<Setting>& DisplayingParameters() const = 0;
    virtual const std::vector<Setting>& CrewDisplayingParameters() const = 0;
    virtual const std::vector<SettingUICoefficient>& SettingCoeffs() const = 0;

    /// The slot types of the consumable panel, in its order, and how many slots each has.
    static std::span<const EntityType> ConsumableTypes();
    std::vector<int> ConsumableSlotsCount() const;
    int GetSlotsCount(EntityType type) const;
    /// These give -1 or `None` when there is no such slot.
    int GetSlotByType(EntityType type, int index) const;
    int GetSlotIDByIndexInGroup(EntityType type, int index) const { return GetSlotByType(type, index); }
    int GetSlotIndexInGroup(int slotID) const;
    EntityType GetSlotTypeBySlotId(int slotID) const;
    int GetCoUnitSlotByClassID(int coUnitClassId) const;
    int GetCoUnitSlotByEntityType(EntityType type) const;
    int GetCoUnitClassBySlot(int slotID) const;

    /// The player's favourite until another is selected; null when no unit is installed.
    virtual IUnitHangar* SelectedHangarUnit() = 0;
    virtual IPlayerListInfo* PlayerListInfo() const = 0;
    /// Null until the bonus calendar has arrived.
    virtual std::shared_ptr<DailyAwards> Rewards() const = 0;
    virtual Orv::RanksInfo RanksInfo() const = 0;
    virtual std::string CurrentResourcesFolder() const = 0;
    /// Brings the owned units back to life.
    virtual void OnReturnFromBattle() = 0;
    /// Asks for the hangar page as soon as the profile is ready.
    virtual void BeforeHangarEnter() = 0;

    HangarState& State() { return m_state; }
    const HangarState& State() const { return m_state; }
    void SetConsumableSlotIdsBySlotType(OrderedMap<EntityType, std::vector<int>> slots) { m_consumableSlots = std::move(slots); }
    void SetCoUnitSlotIdsByClassID(OrderedMap<int, std::vector<int>> slots) { m_coUnitSlots = std::move(slots); }

private:
    HangarState m_state;
    OrderedMap<EntityType, std::vector<int>> m_consumableSlots;
    OrderedMap<int, std::vector<int>> m_coUnitSlots;
};

}  // namespace Orv
