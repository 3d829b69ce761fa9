#pragma once

#include "engine/scene/world.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Gives a component class one instance that can be reached from anywhere: the first to be created. Later ones stay,
/// unregistered.
template <class T>
class MonoSingleton : public Component {
public:
    /// Finds one in the loaded scenes, or else makes one.
    static T& Instance() {
        if (Registered()) return *Registered();
        // The static accessor of a one-only component finds or makes it where no container reaches.
        World& world = World::Current();
        T* found = world.FindComponent<T>();
        if (!found) {
            const std::string name = TypeName(typeid(T));
            Log::Info("No instance of {}, a temporary one is created.", name);
            found = &world.CreateObject("Temp Instance of " + name).AddComponent<T>();
        }
        static_cast<MonoSingleton*>(found)->Register();
        return *found;
    }

protected:
    /// Runs once, when this component becomes the instance.
    virtual void Init() {}
    void OnCreated() override { Register(); }

private:
    friend T;
    MonoSingleton() = default;

    static Handle<T>& Registered() {
        static Handle<T> instance;
        return instance;
    }

    void Register() {
        if (Registered()) return;
        Registered() = static_cast<T*>(this);
        Init();
    }
};

}  // namespace Orv
