/*
 * Answers queries about units, crew, consumables and ranks with empty results and ignores the
 * hangar and battle notifications. Lists returned by value are new and empty on each call, while
 * those returned by reference come from Nothing and outlive the caller. No state is kept, so the
 * order of calls makes no difference to the answers.
 */
#pragma once

#include "app/pending/nothing.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/profile/ranks.h"

namespace Orv {

/// Does nothing, until the service is written.
class PendingMainData final : public SenderBase, public SubscriberBase, public IMainData {
public:
    std::vector<IUnitHangar*> Units() override { return {}; }
    std::vector<IUnitHangar*> OwnedUnits() override { return {}; }
    std::vector<IUnitHangar*> InstalledUnits() override { return {}; }
    std::vector<IUIUnit*> GetUnitsByCountry(GameFaction bloc) override { return {}; }
    // Null for each id, as in the other lookups that return a pointer: GetUnitHangar(7) finds
    // nothing, so callers must test before use.
    IUnitHangar* GetUnitHangar(int id) override { return {}; }
    IUnitBattle* GetUnitBattle(int id) override { return {}; }
    int Group() override { return {}; }
    std::vector<int> MaxLevelUnitID() override { return {}; }
    // A reference needs an object that outlives the call, so a plain empty return would not do
    // here; Nothing supplies a static one.
    const std::vector<ICoUnit*>& CoUnits() override { return Nothing<std::vector<ICoUnit*>>(); }
    ICoUnit* GetCoUnitByID(int id) override { return {}; }
    ICoUnit* GetDefaultCoUnit(CoUnitSlotType slotType) override { return {}; }
    ICoUnit* GetOwnedCoUnit(CoUnitSlotType slotType) override { return {}; }
    const OrderedMap<int, std::shared_ptr<WeaponModuleSettings>>& WeaponModules() const override {
        return Nothing<OrderedMap<int, std::shared_ptr<WeaponModuleSettings>>>();
    }
    const std::vector<IConsumableEntity*>& Consumables() override { return Nothing<std::vector<IConsumableEntity*>>(); }
    IConsumableEntity* GetConsumableByID(int id) override { return {}; }
    ICamouflage* GetCamouflageByID(int id) override { return {}; }
    IDecal* GetDecalByID(int id) override { return {}; }
    IPurchaseable* GetPurchaseableByID(int id) override { return {}; }
    std::vector<IConsumableEntity*> GetConsumablesByUnit(const Unit& unit, EntityType slotType) override { return {}; }
    std::vector<IConsumableEntity*> GetConsumablesBySlotType(EntityType type) override { return {}; }
    std::vector<IUIEntity*> UIConsumables() override { return {}; }
    std::vector<IUIEntity*> UIClanConsumables() override { return {}; }
    void ResetConsumables() override {}
    // An empty pointer, not a holder without items, so it must be tested before it is followed.
    std::shared_ptr<ShellItemHolder> LoadShellItemHolder() override { return {}; }
    // Zero for each setting, so a caller that scales a value by its maximum has to guard the
    // division.
    float GetMaxParameterValue(Setting setting) override { return {}; }
    // Shares its vector with CrewDisplayingParameters, as both ask Nothing for the same type.
    const std::vector<Setting>& DisplayingParameters() const override { return Nothing<std::vector<Setting>>(); }
    const std::vector<Setting>& CrewDisplayingParameters() const override { return Nothing<std::vector<Setting>>(); }
    const std::vector<SettingUICoefficient>& SettingCoeffs() const override {
        return Nothing<std::vector<SettingUICoefficient>>();
    }
    IUnitHangar* SelectedHangarUnit() override { return {}; }
    IPlayerListInfo* PlayerListInfo() const override { return {}; }
    std::shared_ptr<DailyAwards> Rewards() const override { return {}; }
    // The return type is qualified because the method has the same name, which would hide the type
    // inside this class.
    Orv::RanksInfo RanksInfo() const override { return {}; }
    std::string CurrentResourcesFolder() const override { return {}; }
    void OnReturnFromBattle() override {}
    void BeforeHangarEnter() override {}
};

}  // namespace Orv
