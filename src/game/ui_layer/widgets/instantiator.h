#pragma once

#include "engine/core/log.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class Resources;
class World;
}  // namespace Engine

namespace Orv {

/// Makes one of every template in a resource folder, and then sends `Instantiated`.
class Instantiator : public MonoSenderBase {
public:
    /// When it does so by itself.
    NESTED_ENUM(Method, OnDemand = 0, OnCreated = 1, OnFirstFrame = 2);

    static Instantiator& Create(SceneObject& object, std::string path);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    bool Instantiated() const { return !m_instances.empty(); }
    /// Earlier instances are forgotten, not destroyed.
    virtual void Instantiate();
    /// The instances and this component.
    virtual void DestroyAll();

    /// One entry for each template; null where it was skipped or has no `T`.
    template <class T>
    std::vector<Handle<T>> InstantiateAll() {
        Instantiate();
        std::vector<Handle<T>> components;
        for (const auto& instance : m_instances) {
            components.emplace_back(instance ? instance->GetComponent<T>() : nullptr);
            if (instance && !components.back()) {
                Log::Info("Instantiated object '{}' has not component '{}'", instance->Name(), TypeName(typeid(T)));
            }
        }
        return components;
    }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Engine::Resources* m_resources = nullptr;
    Engine::World* m_world = nullptr;
    std::string m_path = "UI/Battle";
    bool m_setsParent = true;
    bool m_skipsExisting = false;  ///< Leaves out a template whose name an object has already.
    Method m_method = Method::OnFirstFrame;
    std::vector<Handle<SceneObject>> m_instances;
};

}  // namespace Orv
