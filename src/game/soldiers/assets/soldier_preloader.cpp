/*
 * Loads a soldier's config, weapons, attachments and throwables, and turns them into ready but
 * inactive objects. PreloadAsync starts the config and the three weapon loads together, waits for
 * them, assembles each weapon with its modules, and then fetches the throwables one after another.
 * Each item is a chain: its config loads first and names the battle prefab to instantiate. The
 * handles gathered in m_handles keep the results alive until Dispose releases them, and AwaitLoads
 * turns a failed load into an exception.
 */
#include "game/soldiers/assets/soldier_preloader.h"

#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "game/combat/weapons/consumable_weapon.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/game_data/entities/entity_configs.h"
#include "game/game_data/weapons/i_weapon_module.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

// Takes the place of a weapon whose id has no config.
constexpr int kDefaultWeaponId = 11000;

// Sort and search key for the loaded weapons. It reads the applied parameters, so it works only on
// weapons that Assemble has finished.
int CatalogueId(const Handle<ModularWeapon>& weapon) {
    return weapon->Parameters().BaseInfo().ID();
}

// Reads a finished instance: the load must have been awaited, since the result is dereferenced
// before the component is looked for. A prefab without the component throws with the names of
// both.
template <class T>
T& RequiredComponent(const InstanceHandle& instance) {
    T* component = instance.Result()->GetComponent<T>();
    if (!component) throw DataError(fmt::format("{} has no {}", instance.Result()->Name(), TypeName(typeid(T))));
    return *component;
}

/// Every soldier holds each throwable of the catalogue ready in its hand, after its firearms: whichever he carries, his
/// copies on the other clients throw it too.
std::vector<int> ThrowableIds(IMainData& catalogue) {
    std::vector<int> ids;
    for (const EntityType type : {EntityType::Tactics, EntityType::Offense}) {
        for (const IConsumableEntity* entity : catalogue.GetConsumablesBySlotType(type)) {
            if (entity->Type() == ConsumableType::ThrowableConsumable) ids.push_back(entity->ID());
        }
    }
    // The two slot types are gathered one after the other, so the list is sorted as a whole: 40
    // and 12 from the first and 25 from the second give 12, 25, 40.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

void SoldierPreloader::Inject(Container& services) {
    services.Fill(m_mainData);
    // The world makes its catalogue when it is first asked for, which a container does not.
    m_catalog = &services.Get<World>().Get<Catalog>();
}

Routine SoldierPreloader::PreloadAsync(UnitData data) {
    // The flag is set at the very end, so a repeated call after a complete preload does nothing,
    // while one that threw does not count as loaded.
    if (m_isLoaded) co_return;
    m_unitConfigHandle = AssetManager::LoadAsync<Orv::UnitConfig>(data.unitId);
    m_handles.push_back(m_unitConfigHandle);
    // All three weapons start loading before the first wait, so their loads can overlap.
    const WeaponLoad loads[] = {LoadWeapon(data.mainWeaponID, data.weaponModules), LoadWeapon(data.secondaryWeaponID, {}),
                                LoadWeapon(data.knifeID, {})};
    co_await AwaitLoads();
    for (const WeaponLoad& load : loads) Assemble(load);
    // GetWeaponByID and LoadedWeapons rely on assembled weapons. The sort is stable, so weapons
    // with equal ids keep the order main, secondary, knife.
    std::ranges::stable_sort(m_loadedWeapons, {}, CatalogueId);
    for (const int id : ThrowableIds(*m_mainData)) co_await LoadConsumable(id);
    m_isLoaded = true;
}

Routine SoldierPreloader::LoadConsumable(int consumableId) {
    const AssetLocation* config =
        AssetManager::FindLocationByIdInGroup<EntityConfigBase>(AddressableLabel::ConsumableConfigs, consumableId);
    // Unlike a missing firearm, which is replaced, or a missing module, which is left out, a
    // missing throwable config stops the preload.
    if (!config) throw DataError(fmt::format("Consumable {} has no config to hold it by", consumableId));
    const ItemLoad load = LoadItem(consumableId, config);
    co_await AwaitLoads();
    auto& weapon = RequiredComponent<ConsumableWeapon>(load.instance);
    weapon.ApplyParameters(*Handle(m_mainData->GetConsumableByID(consumableId)), load.config.Result());
    // Stays inactive: LoadItem switched the copy off on arrival and nothing here switches it on.
    m_loadedConsumables.emplace_back(&weapon);
}

template <class Config>
SoldierPreloader::ItemLoad SoldierPreloader::LoadItem(int id) {
    const auto location = m_catalog->Locate(id, AssetType::Of<Config>());
    // When the catalogue has no location for this id and type, the id itself serves as the key.
    return LoadItem(id, location.empty() ? AssetKey(id) : location.front());
}

SoldierPreloader::ItemLoad SoldierPreloader::LoadItem(int id, const AssetKey& config) {
    ItemLoad load{id, AssetManager::LoadAsync<EntityConfigBase>(config)};
    // The copy can start only after the config has arrived, because the config holds the prefab
    // reference. A failed config is passed on as a failed instance, so waiting for the instance
    // reports both kinds of failure.
    load.instance = AddressablesExtension::DoNext(load.config, [](const AssetHandle<EntityConfigBase>& config) {
        if (!config.Succeeded()) return InstanceHandle(LoadHandle::Ended({}, config.Failure()));
        return AssetManager::InstantiateAsync(config.Result()->BattlePrefabReference(), Handle<SceneObject>());
    });
    // Hides the copy as soon as it exists, before it is assembled. A failed load has no result to
    // hide.
    load.instance.OnCompleted(*this, [](const InstanceHandle& instance) {
        if (instance.Result()) instance.Result()->SetActive(false);
    });
    // Only the instance is recorded; AwaitLoads and Dispose work from this list.
    m_handles.push_back(load.instance);
    return load;
}

SoldierPreloader::WeaponLoad SoldierPreloader::LoadWeapon(int weaponId, const std::vector<int>& moduleIds) {
    if (!AssetManager::IsAssetExist<EntityConfigBase>(weaponId)) {
        Log::Error("WeaponInfo id:{0} not found! Load default weapon", weaponId);
        // The replaced id is also stored in the load, so Assemble takes the default weapon's
        // parameters and not those of the requested one. The requested modules are still loaded.
        weaponId = kDefaultWeaponId;
    }
    return {LoadItem<EntityConfigBase>(weaponId), LoadWeaponModules(moduleIds)};
}

std::vector<SoldierPreloader::ItemLoad> SoldierPreloader::LoadWeaponModules(const std::vector<int>& moduleIds) {
    std::vector<ItemLoad> modules;
    for (const int id : moduleIds) {
        // A module without a config is logged and skipped, and the weapon is built without it.
        if (AssetManager::IsAssetExist<WeaponModulesConfig>(id)) {
            modules.push_back(LoadItem<WeaponModulesConfig>(id));
        } else {
            Log::Error("Отсутствует модуль оружия с id = {0}. Модуль не будет загруен.", id);
        }
    }
    return modules;
}

Routine SoldierPreloader::AwaitLoads() {
    // Walks a copy, because the member list may change while the routine is suspended.
    for (const LoadHandle& load : std::vector(m_handles)) {
        co_await load;
        if (load.Failure()) std::rethrow_exception(load.Failure());
    }
}

void SoldierPreloader::Assemble(const WeaponLoad& load) {
    auto& weapon = RequiredComponent<ModularWeapon>(load.weapon.instance);
    weapon.ApplyParameters(*Handle(m_mainData->GetCoUnitByID(load.weapon.id)), load.weapon.config.Result());
    // The weapon is inactive before its modules are switched on beneath it, so each module ends up
    // enabled in its own right under a weapon that is still put away.
    weapon.Owner().SetActive(false);
    for (const ItemLoad& attachment : load.modules) {
        auto& module = RequiredComponent<IWeaponModule>(attachment.instance);
        // An id that is not in the table passes null settings to the module.
        module.ApplySettings(m_mainData->WeaponModules().ValueOr(attachment.id, nullptr));
        module.Transform().SetParent(&weapon.Owner());
        module.Transform().SetActive(true);
        weapon.InstallModule(&module);
    }
    m_loadedWeapons.emplace_back(weapon);
}

void SoldierPreloader::Dispose() {
    // The list is emptied as it is handed over, so the destructor releases nothing twice after an
    // explicit Dispose.
    AddressablesExtension::Release(std::exchange(m_handles, {}));
}

std::shared_ptr<UnitConfig> SoldierPreloader::UnitConfig() const {
    return m_unitConfigHandle.IsValid() ? m_unitConfigHandle.Result() : nullptr;
}

ModularWeapon* SoldierPreloader::GetWeaponByID(int id) const {
    // Returns the first match when two slots hold the same weapon.
    const auto found = std::ranges::find(m_loadedWeapons, id, CatalogueId);
    return found == m_loadedWeapons.end() ? nullptr : found->Get();
}

}  // namespace Orv
