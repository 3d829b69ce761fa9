/*
 * Finds a row by its id, loads the row's template and makes an object from it, at once if the
 * template is ready and otherwise in a step chained to the load. The row index and the template
 * handles are both filled on demand; `UnloadResources` drops the handles but keeps the index.
 */
#include "game/server_link/assets/resources_container.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "game/server_link/assets/asset_manager.h"

namespace Orv {
namespace {

InstanceHandle Finished(Handle<SceneObject> object) {
    return AssetManager::CreateCompleted(object);
}

InstanceHandle MakeFrom(const AssetHandle<Template>& source, int id, const Vec3& position, const Quat& rotation) {
    // A failed load is passed on as a failure, while an invalid handle ends as a completed one
    // with no object.
    if (source.Failure()) return InstanceHandle(LoadHandle::Ended({}, source.Failure()));
    if (source.IsValid()) return Finished(Instantiate(*source.Result(), {position, rotation}));
    Log::Error("Resource handle is invalid. Effect id = {}", id);
    return Finished(nullptr);
}

}  // namespace

void ResourcesContainer::Describe(Fields& fields) {
    fields.Optional("container", m_container);
    fields.Optional("path", m_path);
}

void ResourcesContainer::OnFirstFrame() {
    if (!m_container) m_container = Owner();
}

const OrderedMap<int, std::shared_ptr<Resource>>& ResourcesContainer::ResourcesByID() {
    if (m_resourcesByID) return *m_resourcesByID;
    // Emplaced before the loop, so an empty list is remembered too and `GetResources` is asked
    // only once.
    m_resourcesByID.emplace();
    for (const auto& resource : GetResources()) {
        if (m_resourcesByID->TryAdd(resource->id, resource)) continue;
        Log::Error("Effect '{}' already added to dictionary! ID: {}", resource->Path(), resource->id);
    }
    return *m_resourcesByID;
}

InstanceHandle ResourcesContainer::InstantiateAsync(int id, const Vec3& position, const Quat& rotation) {
    const auto* resource = ResourcesByID().Find(id);
    if (!resource) {
        Log::Error("Effect {} is not found", id);
        return Finished(nullptr);
    }

    const std::string path = (*resource)->Path();
    AssetHandle<Template> source = m_loadedResources.ValueOr(path, {});
    // A failed handle in the cache is replaced by a new load, so the next call tries again. With
    // the default start, a row path "Boom" loads "FX/Boom.prefab".
    if (!source.IsValid() || source.Failure()) {
        source = m_loadedResources.Set(path, AssetManager::LoadAsync<Template>(m_path + path + ".prefab"));
    }
    if (source.IsDone()) return MakeFrom(source, id, position, rotation);

    // The chain gets a reference of its own, so the template stays cached whatever becomes of it.
    source.Acquire();
    // The lambda copies position and rotation, because the caller's references may be gone when
    // the load ends.
    return AddressablesExtension::DoNext(
        source, [=](const AssetHandle<Template>& loaded) { return MakeFrom(loaded, id, position, rotation); });
}

void ResourcesContainer::UnloadResources() {
    AddressablesExtension::Release(m_loadedResources.Values());
    m_loadedResources.clear();
}

}  // namespace Orv
