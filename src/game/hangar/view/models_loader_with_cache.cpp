/*
 * Makes display models from the catalogue and reuses released ones. A request first looks in the
 * cache; otherwise it finds the entity's config by label and ID, loads it and then instantiates
 * the hangar prefab it names. Each handle handed out gets an unload callback that returns it to
 * the cache unless it is being deleted.
 */
#include "game/hangar/view/models_loader_with_cache.h"

#include "game/game_data/entities/entity_configs.h"
#include "game/server_link/assets/addressables_extension.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

const Vec3 kOutOfSight{99, 99, 99};  ///< World space, metres: where a model is made before it is shown.

AddressableLabel LabelOf(ModelType type) {
    switch (type) {
    case ModelType::Unit: return AddressableLabel::UnitsInfo;
    case ModelType::Weapon: return AddressableLabel::WeaponConfigs;
    case ModelType::Equipment: return AddressableLabel::ConsumableConfigs;
    case ModelType::WeaponModule: return AddressableLabel::WeaponModulesConfig;
    default: throw std::invalid_argument(fmt::format("There are no models of the type {}", type));
    }
}

InstanceHandle InstantiateModel(const AssetHandle<EntityConfigBase>& load) {
    // The failure is passed on before the result is read, so a failed config load also fails the
    // model's handle.
    if (load.Failure()) std::rethrow_exception(load.Failure());
    const auto config = load.Result();
    if (config->HangarPrefabReference().empty()) throw std::invalid_argument(config->AssetName() + " names no hangar model");
    return AssetManager::InstantiateAsync(config->HangarPrefabReference(), kOutOfSight);
}

InstanceHandle LoadModel(AddressableLabel label, int id) {
    const AssetLocation* location = AssetManager::FindLocationByIdInGroup<EntityConfigBase>(label, id);
    // An unknown ID throws straight out of LoadAsync, before a handle exists. Failures in loading
    // the config come later, through the handle.
    if (!location) throw std::invalid_argument(fmt::format("Can't find {} in {}", id, label));
    return AddressablesExtension::DoNext(AssetManager::LoadAsync<EntityConfigBase>(location), InstantiateModel);
}

}  // namespace

SharedModel ModelsLoaderWithCache::LoadAsync(ModelType type, int id) {
    // A cached model leaves the cache while in use, so a second request for the same model before
    // its release makes another instance.
    SharedModel model = TakeFromCache(type, id);
    if (!model) model = std::make_shared<ModelLoadHandle>(type, id, LoadModel(LabelOf(type), id));
    // The callback holds its own handle weakly; a strong reference would keep the handle alive for
    // good. Deleted models are kept out, or those dropped by PutInCache would come straight back.
    model->OnUnload(*this, [this, released = std::weak_ptr(model)](const ModelLoadHandle& handle) {
        if (!handle.IsDeleting()) PutInCache(released.lock());
    });
    return model;
}

SharedModel ModelsLoaderWithCache::TakeFromCache(ModelType type, int id) {
    // Type and ID must both match, because IDs are looked up in a separate group for each type.
    const auto cached = std::ranges::find_if(m_cache, [&](const auto& it) { return it->ModelType() == type && it->ID() == id; });
    if (cached == m_cache.end()) return nullptr;
    SharedModel model = *cached;
    m_cache.erase(cached);
    return model;
}

void ModelsLoaderWithCache::PutInCache(SharedModel model) {
    m_cache.push_back(std::move(model));
    if (m_cache.size() <= m_cacheSize) return;
    // With a size of 40, the 41st model pushes out the front one; with a size of 0, the model just
    // added is deleted at once. Unloading comes before the pop, so the cache still holds the
    // handle while its callbacks run.
    m_cache.front()->UnloadModel(true);
    m_cache.pop_front();
}

void ModelsLoaderWithCache::ClearCache() {
    // The cache is emptied first and the loop owns the old contents, so callbacks run by the
    // unloading meet an empty cache.
    for (const SharedModel& model : std::exchange(m_cache, {})) model->UnloadModel(true);
}

}  // namespace Orv
