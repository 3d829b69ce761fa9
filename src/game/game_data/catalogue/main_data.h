#pragma once

#include "game/contracts/game_data/i_main_data.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class KeyValueStore;
class Resources;
}  // namespace Engine

namespace Orv {

class ILogger;
class IProfile;
class UnitHangar;
class UnitsDB;

/// Joins the server's catalogue with the authored entities. Each list is built when it is first needed, and is empty until the
/// options have arrived.
class MainData final : public MonoSenderBase, public virtual IMainData {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    std::vector<IUnitHangar*> Units() override;
    std::vector<IUnitHangar*> OwnedUnits() override;
    std::vector<IUnitHangar*> InstalledUnits() override;
    std::vector<IUIUnit*> GetUnitsByCountry(GameFaction bloc) override;
    IUnitHangar* GetUnitHangar(int id) override;
    IUnitBattle* GetUnitBattle(int id) override;
    int Group() override;
    std::vector<int> MaxLevelUnitID() override;

    const std::vector<ICoUnit*>& CoUnits() override;
    ICoUnit* GetCoUnitByID(int id) override;
    ICoUnit* GetDefaultCoUnit(CoUnitSlotType slotType) override { return FindCoUnit(slotType, Status::Default); }
    /// Logs the status of every weapon first.
    ICoUnit* GetOwnedCoUnit(CoUnitSlotType slotType) override;
    const OrderedMap<int, std::shared_ptr<WeaponModuleSettings>>& WeaponModules() const override;

    const std::vector<IConsumableEntity*>& Consumables() override;
    IConsumableEntity* GetConsumableByID(int id) override;
    ICamouflage* GetCamouflageByID(int id) override { return dynamic_cast<ICamouflage*>(GetConsumableByID(id)); }
    IDecal* GetDecalByID(int id) override { return dynamic_cast<IDecal*>(GetConsumableByID(id)); }
    IPurchaseable* GetPurchaseableByID(int id) override;
    std::vector<IConsumableEntity*> GetConsumablesByUnit(const Unit& unit, EntityType slotType) override;
    std::vector<IConsumableEntity*> GetConsumablesBySlotType(EntityType type) override;
    std::vector<IUIEntity*> UIConsumables() override;
    std::vector<IUIEntity*> UIClanConsumables() override;
    void ResetConsumables() override;
    std::shared_ptr<ShellItemHolder> LoadShellItemHolder() override;

    float GetMaxParameterValue(Setting setting) override;
    const std::vector<Setting>& DisplayingParameters() const override { return m_displayingParameters; }
    const std::vector<Setting>& CrewDisplayingParameters() const override { return m_crewDisplayingParameters; }
    const std::vector<SettingUICoefficient>& SettingCoeffs() const override { return m_settingCoeffs; }

    IUnitHangar* SelectedHangarUnit() override;
    IPlayerListInfo* PlayerListInfo() const override;
    std::shared_ptr<DailyAwards> Rewards() const override;
    Orv::RanksInfo RanksInfo() const override;
    std::string CurrentResourcesFolder() const override;
    void OnReturnFromBattle() override;
    /// The side chosen at the first start leads the sets, so the soldier on show is chosen anew.
    void BeforeHangarEnter() override {
        m_selectedUnit = nullptr;
        Start(RequestHangar());
    }

private:
    const OrderedMap<int, std::shared_ptr<UnitHangar>>& UnitTable();
    /// The vehicles' own catalogue: only a battle's look-up by id finds them, so no list of units offers one.
    const OrderedMap<int, std::shared_ptr<UnitHangar>>& VehicleTable();
    ICoUnit* FindCoUnit(CoUnitSlotType slotType, Status status);
    /// Gives a clans-only consumable the clan's level; false when the clan does not provide it.
    bool TakeClanLevel(IConsumableEntity& entity) const;
    /// With the best attachment of each slot.
    float BestValueOf(const ICoUnit& weapon, Setting setting);

    void OnFirstFrame() override;
    void OnServerData(const Parameters& parameters);
    void AnswerRequest(const Parameters& parameters);
    Routine RequestHangar();

    std::vector<Setting> m_displayingParameters;
    std::vector<Setting> m_crewDisplayingParameters;
    std::vector<SettingUICoefficient> m_settingCoeffs;

    OrderedMap<int, std::shared_ptr<UnitHangar>> m_units;
    OrderedMap<int, std::shared_ptr<UnitHangar>> m_vehicles;
    std::vector<ICoUnit*> m_coUnits;
    std::vector<IConsumableEntity*> m_consumables;
    OrderedMap<Setting, float> m_maxParameterValues;
    IUnitHangar* m_selectedUnit = nullptr;

    Container* m_services = nullptr;
    UnitsDB* m_unitsDB = nullptr;
    IProfile* m_profile = nullptr;
    ILogger* m_logger = nullptr;
    Resources* m_resources = nullptr;
    KeyValueStore* m_store = nullptr;
};

}  // namespace Orv
