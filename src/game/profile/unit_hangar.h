/*
 * Declares the unit as the hangar and the battle use it: identity, status, prices, settings,
 * modules, co-units and consumables in one object. Fixed fields come from the asset, the record is
 * reached through m_unit, and the rest is state that changes while the game runs. Getters for the
 * record go through Unit(), which copes with a missing record. The settings exist in three forms,
 * live, maximal and without consumables, which RefreshParameters brings up to date together.
 * Inject and then Init have to run before the services, the modules or the settings are used.
 */
#pragma once

#include "engine/core/json.h"
#include "game/contracts/game_data/unit.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/profile/universal_params.h"
#include "game/foundation/bus/scriptable_sender_base.h"
#include "game/profile/vehicle_module.h"

namespace Engine {
// Declarations are enough here, since the class holds these services only as pointers.
class KeyValueStore;
class Resources;
class World;
}  // namespace Engine

namespace Orv {

class IDataContainer;
class IDataHandler;
class IProfile;
class INotificationDispatcher;
class ISceneManager;
class IStore;
struct UnitInfo;
// The fixed underlying type lets signatures take the enum by value without its enumerators. It has
// to match the type in the full definition.
enum class StoreActionType : int;

/// One unit's asset: it joins its own fixed data, the catalogue's record and the player's state. Inject it before use.
class UnitHangar final : public ScriptableSenderBase, public virtual IUnitHangar {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;
    std::string Description() const override { return ScriptableSenderBase::Description(); }

    /// Takes the catalogue's record, with its level and hidden flag. Null marks a unit that the server does not know.
    void SetUnit(const Orv::Unit* record);
    /// The record that a unit of its own catalogue carries, in the server's form; null for a unit of the server's.
    const Json& OwnRecord() const { return m_ownRecord; }
    /// Keeps the record read from `OwnRecord` and takes it as its catalogue's.
    void SetOwnUnit(Orv::Unit record) {
        // The record is stored first because SetUnit keeps only a pointer, which from then on
        // leads into this object's own m_ownUnit. A second call assigns in place, and SetUnit then
        // takes over the new level and hidden flag.
        m_ownUnit = std::move(record);
        SetUnit(&*m_ownUnit);
    }
    /// Unix seconds.
    void SetSaleEndTime(std::int64_t time) { m_saleEndTime = time; }
    /// The older record, which only `ApplyModule` reads.
    void SetInfo(std::shared_ptr<const UnitInfo> info) { m_info = std::move(info); }
    // A fraction, not a percentage: 0.25 stands for a quarter off.
    void SetDiscount(float fraction) { m_discount = fraction; }

    int ID() const override { return m_id; }
    // The record's name replaces the asset's as soon as there is a record. Status() builds its
    // storage key from this name, so a status read before the record is set is looked up under
    // another key.
    std::string Name() const override { return m_unit ? m_unit->name : m_name; }
    SharedSprite Sprite() const override;
    const Orv::Unit& Unit() const override;
    Orv::UnitClass UnitClass() const override { return m_vehicleClass; }
    Orv::EntityType EntityType() const override { return Orv::EntityType::Unit; }
    int LevelRequirement() const override { return m_levelRequirement; }
    float TreePos() const override { return m_treePos; }
    bool IsHidden() const override { return Unit().isHidden; }
    bool IsVip() const override { return Unit().isPremium; }
    // Returns the flag copied when SetUnit last ran, whereas IsHidden asks the current record each
    // time.
    bool IsUnderdone() const override { return m_isUnderdone; }
    bool IsDestroyed() const override { return m_isDestroyed; }
    void SetIsDestroyed(bool isDestroyed) override { m_isDestroyed = isDestroyed; }
    const OrderedMap<int, int>& MaxConsumablesCapacities() const override;
    // Once set, these capacities hold for good: this setter cannot bring the record's back, as an
    // empty map counts as set too.
    void SetMaxConsumablesCapacities(OrderedMap<int, int> capacities) override { m_capacities = std::move(capacities); }
    OrderedMap<StatisticParameter, AwardParameter> AwardsDictionary() const override;
    const VehicleUpgrades* Upgrades() const override;

    Orv::Status Status() const override;
    // Changes the status in memory only and writes nothing to the key-value store. Passing None
    // makes the next Status() read the stored value again.
    void ChangeStatus(Orv::Status status) override { m_status = status; }
    void Init() override;
    void LoadFromServer() override;
    void Unlock() override;
    void Research() override;

    int Expa() const override { return m_expa; }
    float ExpaFactor() const override { return m_expaFactor; }
    void SetExpaFactor(float factor) override { m_expaFactor = factor; }
    void ChangeExpa(int delta) override;

    float Discount() const override { return m_discount; }
    float SalePercent() const override { return m_salePercent; }
    void SetSalePercent(float fraction) override { m_salePercent = fraction; }
    float SalePercentDiscountExp() const override { return m_salePercentDiscountExp; }
    void SetSalePercentDiscountExp(float fraction) override { m_salePercentDiscountExp = fraction; }
    CurrencyValue CurrentPrice() const override;
    std::optional<CurrencyValue> SalePrice() const override;
    CurrencyValue SellPrice() const override;
    Currency ConsumeblesCost() const override;
    Currency CoUnitsSellPrice() const;
    Currency FullSellPrice() const override;

    using IUnit::Settings;
    // Declaring the name here would hide the other overloads of IUnit, so the using line above has
    // to stay with it.
    Orv::Settings& Settings() override { return m_settings; }
    const Orv::Settings& MaximalSettings() const override { return m_maximalSettings; }
    const Orv::Settings& UnconsumabledSettings() const override { return m_unconsumabledSettings; }
    void RefreshParameters() override;
    // Reads what ApplyModules left in m_maximalSettings. GetMaxUpgradedModuleParameter works its
    // sum out anew from the record and the modules instead.
    float GetMaxParameter(Setting setting) const override { return m_maximalSettings[setting].Max(); }
    float GetMaxUpgradedModuleParameter(Setting setting) const;
    std::optional<UIParameter> GetParameter(Setting setting, bool baseParameter, bool includeUpgrades) const override;
    std::vector<UIParameter> GetUIParameters(bool baseParameters, bool includeUpgrades) const override;
    Clamper GetDamageByShell(const IConsumable* shell, bool current, bool inBattle) const override;
    std::vector<UIParameter> GetDamageForUI(bool baseParameters, bool appliedDeltas) const override;
    Clamper GetNextModuleLevelParameter(ModuleType type, Setting setting) override;
    Clamper GetUnitFinalParameterValue(int coUnitId, Setting setting, WeaponModuleType exception) const override;
    Clamper GetCoUnitFinalParameterValue(int coUnitId, Setting setting, WeaponModuleType exception) const override;

    VehicleModules& Modules() override { return m_modules; }
    VehicleModules::List UIModules() override { return m_modules.GetUIArray(); }
    ModuleType WaitingModuleType() const override;
    bool FullModulesUpgrade() override;
    int GetMaxUpgradeLevel(ModuleType type) const override;
    // Gives the modules m_maximalSettings to work on. CalculateSettings calls it before it looks
    // at the consumables, as the copy without consumables has to include the modules.
    void ApplyModules() override { m_modules.Apply(m_maximalSettings); }
    void ApplyModule(OrderedMap<VehicleParameter, float>& parameters, ModuleType type, int level, bool positive) const override;
    void OnModuleUpgrade(VehicleModule& module, bool boosted, bool start) override;

    CoUnitsInventory& InstalledCoUnits() override { return m_installedCoUnits; }
    std::vector<IUIEntity*> CoUnits() const override;
    Orv::Status GetCoUnitStatus(int id) const;
    ICoUnit* GetCoUnit(int slotID) const;
    void OnInstallCoUnit(ICoUnit* coUnit, bool recalculate) override;

    Orv::Consumables& InstalledConsumables() override { return m_installedConsumables; }
    std::vector<IUIEntity*> Consumables() const override;
    bool HasAmmo() const override;
    std::shared_ptr<IConsumable> GetInstalledConsumable(int id) const override;
    Orv::Status GetConsumableStatus(int id) const override;
    void OnInstallConsumable(int slotID, int consId, int count, int deathTime, bool recalculate) override;
    void RemoveConsumable(IConsumable& consumable, bool fromStorage) override;
    /// True when the consumable is not installed. Uninstalls it when `count` takes its last one.
    bool BuySellConsumableStoreCallback(const IConsumable& consumable, int count);

    bool HasConsumable(int id) const override;
    std::shared_ptr<IConsumable> GetBoughtConsumable(int id) const override;
    void AddBoughtConsumable(std::shared_ptr<IConsumable> consumable, double deathTime) override;
    void RemoveBoughtConsumable(int id);
    // Empties only the list of ids; the objects in m_boughtConsumables stay.
    void ClearBoughtConsumable() override { m_boughtIds.clear(); }
    int ConsumableDeathTime(int id) const override;

    // A type without an entry gets empty slots and no error. The result is a copy, so changing it
    // does not change the unit.
    AutoBuySlots GetAutoBuy(Orv::EntityType type) const override { return m_autoBuy.ValueOr(type, {}); }
    void SetAutoBuy(Orv::EntityType type, bool value, int slotID, int coUnitId) override;
    void SetAutoBuyResponse(Orv::EntityType type, bool value, int slotID) override;

private:
    /// A body kit that runs out, and when, in Unix seconds.
    struct Expiry {
        // Shared ownership keeps the kit alive for as long as its entry waits in m_expiries.
        std::shared_ptr<IConsumable> kit;
        int deathTime = 0;
    };

    /// What one attachment of a weapon does to one attribute.
    struct AttachmentGain {
        // With isFraction set, a value of 0.1 on a base of 200 means 20 more; without it, 0.1 is
        // itself the amount to add.
        Clamper value;
        bool isFraction = false;  ///< Of the base value, and not an amount.
    };

    // Throws away what modules and consumables have added. It has to come before each
    // CalculateSettings, which adds the consumables' deltas to whatever is there and would
    // otherwise count them twice.
    void ApplyBaseSettings() { m_settings = BaseSettings(); }
    void CalculateSettings();
    std::vector<AttachmentGain> AttachmentGains(int coUnitId, Setting setting, WeaponModuleType exception) const;
    // The fallback of both final-value getters for a co-unit that is not installed on this unit.
    Clamper BareCoUnitParameter(int coUnitId, Setting setting) const;
    // Puts a value on the scale from 0 to the largest value that the main data gives for the
    // setting.
    Clamper AsBar(const Clamper& value, Setting setting) const;

    void DropBattleWindows();
    void OnStoreCallBack(const Parameters& parameters);
    /// Tells everybody on the static channel what came of this unit.
    void AnnounceToAll(StoreActionType action);
    void BuyModule(ModuleType type);
    void ConsumableStoreCallback(StoreActionType action, const std::vector<UniversalParams>& lines);
    std::shared_ptr<IConsumable> OnConsumableTraded(int id, int slotID, bool isBought);
    void OnSlotFilled(const IConsumable& item, int slotID, int count);
    Routine WatchLifeTimes();

    // Never stays in a loaded asset by omission, as Describe requires the id; the names below are
    // placeholders for optional fields.
    int m_id = -1;
    std::string m_name = "new_vehicle";
    std::string m_description = "new_description";
    std::string m_icon = "no_icon";
    std::string m_model;  ///< What its picture is taken of.
    // Mutable because the const Sprite() fills it on demand.
    mutable SharedSprite m_sprite;
    int m_levelRequirement = 1;
    float m_treePos = 0;  ///< Canvas units; rows down the research tree.
    Orv::UnitClass m_vehicleClass = Orv::UnitClass::Light;
    // Used by Status() when the key-value store holds nothing for this unit.
    Orv::Status m_defaultStatus = Orv::Status::Locked;

    // Raw form of the unit's own record. The parsed one lives in m_ownUnit, and m_unit points
    // either there or to a record owned elsewhere.
    Json m_ownRecord;
    std::optional<Orv::Unit> m_ownUnit;
    // Not owned, and null until SetUnit gets a record. Read it through Unit() unless the
    // difference between a missing and an empty record matters, as it does in Name().
    const Orv::Unit* m_unit = nullptr;
    std::shared_ptr<const UnitInfo> m_info;
    std::optional<OrderedMap<int, int>> m_capacities;  ///< Holds over the record's.
    // Mutable because the const Status() reads the stored value late; None marks that this has not
    // happened yet.
    mutable Orv::Status m_status = Orv::Status::None;
    bool m_isDestroyed = false;
    // Copied from the record by SetUnit, so it does not follow a record that changes afterwards.
    bool m_isUnderdone = false;
    int m_expa = 0;
    float m_expaFactor = 1;              ///< A factor on the experience that the unit earns.
    float m_discount = 0;                ///< 0 to 1: the share taken off the price.
    float m_salePercent = 0;             ///< 0 to 1: the share taken off the price during a sale.
    float m_salePercentDiscountExp = 0;  ///< 0 to 1: the share taken off the research's experience during a sale.
    std::int64_t m_saleEndTime = 0;

    // The live values: base, then modules, then the deltas of body kits and provisions.
    Orv::Settings m_settings;
    // The upper ends that the UI rows are drawn against, through GetMaxParameter.
    Orv::Settings m_maximalSettings;
    // Taken from m_settings after the modules are applied and before the consumables' deltas, so
    // it shows the unit without them.
    Orv::Settings m_unconsumabledSettings;
    VehicleModules m_modules;
    Orv::Consumables m_installedConsumables;
    CoUnitsInventory m_installedCoUnits;
    std::vector<int> m_boughtIds;
    std::vector<std::shared_ptr<IConsumable>> m_boughtConsumables;
    OrderedMap<int, Expiry> m_expiries;
    RoutineHandle m_lifeTimeRoutine;
    // Auto-buy starts switched on: for slots 8, 9 and 2 of the ammunition and for slots 2, 3 and 4
    // of the consumables. Other types have no entry until one is set.
    OrderedMap<Orv::EntityType, AutoBuySlots> m_autoBuy{{Orv::EntityType::Ammunition, {{8, true}, {9, true}, {2, true}}},
                                                        {Orv::EntityType::Consumable, {{2, true}, {3, true}, {4, true}}}};

    // All of these are null until Inject has run, and the unit deletes none of them. The container
    // is kept only to be passed to the modules in Init.
    Container* m_services = nullptr;
    IDataContainer* m_dataContainer = nullptr;
    IDataHandler* m_dataHandler = nullptr;
    IProfile* m_profile = nullptr;
    IMainData* m_mainData = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IStore* m_store = nullptr;
    INotificationDispatcher* m_notificationDispatcher = nullptr;
    ILogger* m_logger = nullptr;
    Engine::World* m_world = nullptr;
    Engine::KeyValueStore* m_prefs = nullptr;
    Engine::Resources* m_resources = nullptr;
};

}  // namespace Orv
