#pragma once

#include "engine/catalog/load_handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// The kinds of model that the hangar shows.
ENUM(ModelType, None, Unit, Weapon, Equipment, WeaponModule);

/// Owns one display model from its request on. A loaded model is hidden until its holder shows it.
class ModelLoadHandle final : public virtual Object {
public:
    using Listener = std::function<void(ModelLoadHandle&)>;

    ModelLoadHandle(Orv::ModelType type, int id, InstanceHandle operation);

    int ID() const { return m_id; }
    Orv::ModelType ModelType() const { return m_type; }
    /// Null until it is loaded.
    SceneObject* Model() const { return m_model.Get(); }
    bool IsLoaded() const { return m_operation.IsValid() && m_model; }
    /// It has been released for good.
    bool IsDeleting() const { return m_isDeleting; }

    /// Each listener is called once, and at once when that has happened already.
    void OnLoad(const Object& owner, Listener listener);
    void OnUnload(const Object& owner, Listener listener);
    /// Hides the model and forgets all listeners. One that is not loaded yet is always deleted.
    void UnloadModel(bool remove);

private:
    void OnCompleted();

    Orv::ModelType m_type;
    int m_id;
    InstanceHandle m_operation;
    Handle<SceneObject> m_model;
    bool m_isDeleting = false;
    Signal<ModelLoadHandle&> m_loaded;
    Signal<ModelLoadHandle&> m_unloaded;
};

using SharedModel = std::shared_ptr<ModelLoadHandle>;

}  // namespace Orv
