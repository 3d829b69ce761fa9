#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/catalog/load_handle.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/assets/resource.h"

namespace Engine {
class Template;
}

namespace Orv {

/// Marks the registries of effects and sounds.
class IResourcesContainer : public virtual Object {};

/// The base of those registries: it finds rows by id and makes objects from their templates, each of which it loads once.
class ResourcesContainer : public MonoSenderBase, public virtual IResourcesContainer {
public:
    using ResourceList = std::vector<std::shared_ptr<Resource>>;

    void Describe(Fields& fields) override;

    /// Built at the first call. Of two rows with one id the first counts.
    const OrderedMap<int, std::shared_ptr<Resource>>& ResourcesByID();

    /// A new object, which is the caller's to destroy; the handle needs no release. It is there at once when the template has
    /// been loaded before. An unknown id is logged and gives none.
    InstanceHandle InstantiateAsync(int id, const Vec3& position = Vec3(0), const Quat& rotation = Quat(1, 0, 0, 0));

    /// Forgets the loaded templates.
    void UnloadResources();

protected:
    virtual ResourceList GetResources() const = 0;
    void OnFirstFrame() override;

    Handle<SceneObject> m_container;  ///< The parent of what derived services make; this object unless another is set.
    std::string m_path = "FX/";       ///< The start of every template's key.

private:
    OrderedMap<std::string, AssetHandle<Template>> m_loadedResources;
    std::optional<OrderedMap<int, std::shared_ptr<Resource>>> m_resourcesByID;
};

}  // namespace Orv
