#pragma once

#include "engine/catalog/asset_location.h"
#include "engine/catalog/load_handle.h"
#include "engine/inject/container.h"
#include "game/contracts/battle/unit_data.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Catalog;
}  // namespace Engine

namespace Orv {

class EntityConfigBase;
class IMainData;
class IUnitWeapon;
class ModularWeapon;
class UnitConfig;

/// Fetches what a unit needs before it can enter the battle.
class IUnitPreloader : public virtual Object {
public:
    /// Throws when a load fails.
    virtual Routine PreloadAsync(UnitData data) = 0;
};

/// Loads the config and the weapons of one soldier, and holds them until it is disposed.
class SoldierPreloader final : public IUnitPreloader, public IDisposable {
public:
    using Factory = Engine::Factory<SoldierPreloader>;

    ~SoldierPreloader() override { Dispose(); }
    void Inject(Container& services) override;

    Routine PreloadAsync(UnitData data) override;
    /// A throwable of the catalogue, held like a weapon; throws when it has no config.
    Routine LoadConsumable(int consumableId);
    /// Destroys the weapons.
    void Dispose() override;

    /// Null once it is released.
    std::shared_ptr<Orv::UnitConfig> UnitConfig() const;
    /// By rising catalogue id.
    const std::vector<Handle<ModularWeapon>>& LoadedWeapons() const { return m_loadedWeapons; }
    const std::vector<Handle<IUnitWeapon>>& LoadedConsumables() const { return m_loadedConsumables; }
    ModularWeapon* GetWeaponByID(int id) const;

private:
    /// The config of a catalogue entry and the copy of its battle template, on their way.
    struct ItemLoad {
        int id = 0;
        AssetHandle<EntityConfigBase> config;
        InstanceHandle instance;
    };

    /// A weapon and its attachments, on their way.
    struct WeaponLoad {
        ItemLoad weapon;
        std::vector<ItemLoad> modules;
    };

    template <class Config>
    ItemLoad LoadItem(int id);
    ItemLoad LoadItem(int id, const Engine::AssetKey& config);
    WeaponLoad LoadWeapon(int weaponId, const std::vector<int>& moduleIds);
    std::vector<ItemLoad> LoadWeaponModules(const std::vector<int>& moduleIds);
    Routine AwaitLoads();
    void Assemble(const WeaponLoad& load);

    IMainData* m_mainData = nullptr;
    Catalog* m_catalog = nullptr;  ///< Tells where a config of an id lies.
    AssetHandle<Orv::UnitConfig> m_unitConfigHandle;
    std::vector<Handle<ModularWeapon>> m_loadedWeapons;
    std::vector<Handle<IUnitWeapon>> m_loadedConsumables;
    std::vector<LoadHandle> m_handles;
    bool m_isLoaded = false;
};

}  // namespace Orv
