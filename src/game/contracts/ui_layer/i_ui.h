#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "game/contracts/game_data/kinds.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Orv {

class BKGUEHangarData;
class ICoUnit;
class IIndicator;
class IMainCamera;
class IUIEntity;
class IUIFullScreenSale;
class IUIUnit;
class IUnitBehaviour;
class VehicleModule;
struct UIParameter;
enum class KelWindow : int;

/// The tabs of the list of main weapons.
ENUM(UIMainWeaponTabs, Assault, Sniper, Submachinegun, Machinegun, Shotgun);

/// The tabs of the list of consumables.
ENUM(UIConsumableTabs, None, Support, Tactics, Offense, Perk, Provision);

using IndicatorTable = OrderedMap<KelWindow, std::vector<Handle<IIndicator>>>;
using FullScreenSales = std::vector<std::shared_ptr<IUIFullScreenSale>>;

/// The colours that screens give to values.
struct UIColors {
    Color positive;
    Color negative;
    Color yellow;
    Color blue;
    Color blueDark;
    Color green;
    Color white;
    Color dark;
};

/// The tabs that the hangar's lists remember.
struct TabFilters {
    UIMainWeaponTabs mainWeapon = UIMainWeaponTabs::Assault;
    WeaponModuleType weaponModule = WeaponModuleType::None;
    UIConsumableTabs consumable = UIConsumableTabs::None;
    GameFaction faction = GameFaction::SDT;
};

/// Where the services and the screens meet. A message given to it becomes the UI event that its table names, and the screens'
/// events come out of it as messages. It also knows what the player has selected; what is not there is null or empty.
///
/// Lists travel as `std::vector<KelWindow>` (`AddIndicator`, `RemoveIndicator`), `PlayerList` (`PlayerConnected`) and
/// `FullScreenSales` (`FullScreenSale`).
class IUI : public virtual ISender, public virtual ISubscriber {
public:
    /// Lays a page out at once, past the requests that wait.
    virtual void Layout(BKPage page, const Parameters& parameters = {}) = 0;
    virtual void NavigateBack() = 0;

    virtual Engine::Canvas& Canvas() const = 0;
    virtual RectTransform& CanvasRect() const = 0;
    /// Canvas units to a pixel.
    virtual float CanvasCoefficient() const = 0;
    virtual Vec2 WorldToCanvasPoint(const Vec3& targetPosition, const IMainCamera& mainCamera) const = 0;
    /// On a desktop the screens can be drawn smaller, by this factor.
    virtual float PCResolutionFactor() const = 0;
    virtual bool PCScale() const = 0;
    virtual void SetPCScale(bool isOn) = 0;
    virtual const UIColors& Colors() const = 0;
    /// Whether sound is heard from the UI's own place, for when no camera listens.
    virtual void EnableListener(bool isOn) = 0;
    virtual void AddDebug(const std::string& line) = 0;

    bool IsSteam() const { return false; }
    bool IsCameraLocked() const { return m_isCameraLocked; }
    void SetIsCameraLocked(bool isLocked) { m_isCameraLocked = isLocked; }
    bool CriticalTime() const { return m_isCriticalTime; }
    void SetCriticalTime(bool isCritical) { m_isCriticalTime = isCritical; }
    TabFilters& Filters() { return m_filters; }

    virtual const FullScreenSales& FullScreenSale() const = 0;
    /// Seconds left of the sale that ends first; negative when there is none.
    virtual int SaleMinTime() const = 0;

    /// The selection lives in an object of the loaded map, and goes with it.
    virtual void SetData(BKGUEHangarData* data, bool isHangar) = 0;
    virtual BKGUEHangarData* Data() const = 0;
    virtual bool DataExists() const = 0;
    virtual IUIUnit* CurrentUnit() = 0;
    virtual IUIEntity* CurrentEntity() const = 0;
    virtual std::vector<UIParameter> EntityParameters() const = 0;
    virtual std::vector<UIParameter> EntityParametersShared() const = 0;
    /// The main weapon of the current unit.
    virtual IUIEntity* CurrentWeapon() = 0;
    virtual IUIEntity* LastSelectedOwnedWeapon() const = 0;

    /// The selected loadout, as a position among the installed units.
    virtual int CurrentSet() = 0;
    virtual void SetCurrentSet(int set) = 0;
    /// -1 for none.
    virtual int FavoriteSet() = 0;
    virtual void SetFavoriteSet(int set) = 0;
    virtual bool EmptySetSelected() = 0;

    /// The selected equipment slot, its type and its content; the ids are -1 for none.
    virtual int CurrentSlotID() const = 0;
    virtual EntityType CurrentEntityType() const = 0;
    virtual void SetCurrentEntityType(EntityType type) = 0;
    virtual int CurrentSlotConsumableID() const = 0;
    virtual void SetCurrentSlotConsumableID(int id) = 0;
    /// The selected slot's group among the slot types; -1 when it is in none, and then the other two are 0.
    virtual int CurrentSlotTypeGroupIndex() const = 0;
    virtual int CurrentSlotGroupSlotsCount() const = 0;
    virtual int CurrentSlotGroupStartIndex() const = 0;
    virtual std::vector<int> ConsumablesSlotGroupStartIndex() const = 0;

    /// What the current unit carries.
    virtual std::vector<std::shared_ptr<VehicleModule>> UnitModules() = 0;
    virtual std::vector<IUIEntity*> UnitCoUnits() = 0;
    virtual std::vector<IUIEntity*> UnitConsumables() = 0;
    virtual std::vector<IUIEntity*> GetUnitConsumablesOfType(EntityType type) = 0;
    virtual IUIEntity* GetSlotConsumable(int slotID) = 0;
    virtual IUIEntity* GetUnitConsumable(int id) = 0;
    virtual ICoUnit* GetCurrentCoUnit(EntityType type) = 0;
    IUIEntity* GetCurrentSlotConsumable() { return GetSlotConsumable(CurrentSlotID()); }
    bool UnitConsumablesContains(int id) { return GetUnitConsumable(id) != nullptr; }
    ICoUnit* GetCurrentMainCoUnit() { return GetCurrentCoUnit(EntityType::WeaponMain); }

    /// The catalogue, as the menus see it.
    virtual IUIUnit* GetUnit(int id) = 0;
    virtual std::vector<IUIEntity*> GetUnitConsumables(int unitID) = 0;
    virtual std::vector<IUIEntity*> GetUnitCoUnits(int unitID) = 0;
    virtual std::vector<IUIUnit*> OwnedUnits() = 0;
    virtual std::vector<IUIUnit*> AllUnits() = 0;
    virtual std::vector<IUIEntity*> Weapons() = 0;
    virtual std::vector<IUIEntity*> Consumables() = 0;
    virtual std::vector<IUIEntity*> ClanConsumables() = 0;

    /// The id of the unit last chosen for battle, and the player's own unit there.
    virtual int SelectedBattleUnit() const = 0;
    virtual Handle<IUnitBehaviour> CurrentBattleUnit() const = 0;
    /// What each battle window has to point at.
    virtual IndicatorTable* IndicatorsDict() const = 0;

private:
    TabFilters m_filters;
    bool m_isCameraLocked = false;
    bool m_isCriticalTime = false;
};

}  // namespace Orv
