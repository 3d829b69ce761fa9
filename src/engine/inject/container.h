#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/handle.h"
#include "engine/inject/lifecycle.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

class Container;

/// One row of an installer: the contracts of a service and how it is made. One instance serves all unless it is `Transient`.
class Binding {
public:
    /// A plain object, made by `Container::Construct`.
    template <class T, class... Args>
    Binding& ToNew(Args... args);

    /// A component on a new object.
    template <class T>
    Binding& ToNewComponent() {
        m_makeComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        return *this;
    }

    /// The component of a template's copy that has the first contract.
    Binding& ToTemplate(std::string resourcePath);

    /// An asset of the world's resources.
    template <class T>
    Binding& ToAsset(std::string resourcePath);

    /// Whatever the function gives, as it is. It runs when the service is first needed.
    Binding& ToMethod(std::function<std::shared_ptr<Object>(Container&)> method);

    /// An object that exists already, as it is.
    Binding& ToInstance(Object& instance);
    Binding& ToInstance(std::shared_ptr<Object> instance);

    /// Only who names the identifier gets this binding.
    Binding& WithId(std::string id);
    /// Made when installation ends, and not only when first needed.
    Binding& AtStart();
    /// Made anew for each user.
    Binding& Transient();

private:
    friend class Container;

    using Maker = std::function<std::shared_ptr<Object>(Container&)>;

    std::vector<std::type_index> m_contracts;
    bool (*m_hasFirstContract)(Object&) = nullptr;
    std::string m_id;
    Maker m_makeObject;
    Maker m_find;
    std::unique_ptr<Component> (*m_makeComponent)() = nullptr;
    std::string m_templatePath;
    Object* m_instance = nullptr;
    std::shared_ptr<Object> m_sharedInstance;
    bool m_isAtStart = false;
    bool m_isTransient = false;
    bool m_isBeingMade = false;
};

/// Makes, injects and owns the services of the project or of one scene. A scene's container also sees the project's.
///
/// An instance is known before it is injected, so services may need each other in a circle. No creation hook runs until the
/// whole circle is injected; then those that were needed run before those that needed them.
class Container {
public:
    /// Makes the container of a scene, which owns it. That of the persistent scene is the project's.
    static Container& CreateFor(Scene& scene);
    static Container& Project();
    /// The active scene's, or else the project's.
    static Container& Active();

    Container(Scene& scene, Container* parent);
    ~Container();

    template <class First, class... Others>
    Binding& Bind() {
        static_assert(std::derived_from<First, Object> && (std::derived_from<Others, Object> && ...), "A contract is an Object");
        Binding& binding = m_bindings.emplace_back();
        binding.m_contracts = {typeid(First), typeid(Others)...};
        binding.m_hasFirstContract = &IsA<First>;
        return binding;
    }

    /// Binds a component that is placed in the scene to its class and to every base and interface that it has.
    void BindPlaced(Component& component, std::string id = {});
    /// Binds a component that is placed in the scene to those contracts alone.
    void BindPlaced(Component& component, std::vector<std::type_index> contracts, std::string id = {});

    /// Makes the services that are bound `AtStart`, in binding order.
    void Start();

    /// Of several bindings, the last one made in the nearest container answers. A type that is no `Object` is the world's:
    /// its clock, its resources, the world itself or one of its systems (`Get<Physics>()`). A system of the world that is an
    /// `Object` (`Get<RenderSystem>()`) answers when nothing is bound to it. Throws when nothing answers.
    template <class T>
    T& Get(std::string_view id = {}) {
        if constexpr (!std::derived_from<T, Object>) {
            return WorldPart<T>();
        } else {
            T* service = TryGet<T>(id);
            if (!service && id.empty()) service = m_world.Find<T>();
            if (!service) FailUnbound(typeid(T), id);
            return *service;
        }
    }

    template <class T>
    T* TryGet(std::string_view id = {}) {
        return dynamic_cast<T*>(Resolve({typeid(T), id, &IsA<T>}));
    }

    /// One of each binding, in binding order.
    template <class T>
    std::vector<T*> GetAll(std::string_view id = {}) {
        std::vector<T*> services;
        for (Object* service : ResolveAll({typeid(T), id, &IsA<T>})) services.push_back(dynamic_cast<T*>(service));
        return services;
    }

    /// Gets a service into a member, whose type names the contract: `services.Fill(m_profile, m_sounds)`.
    template <class... Ts>
    void Fill(Ts*&... members) {
        ((members = &Get<Ts>()), ...);
    }

    /// Constructs a `T` from this container and the arguments, or from the arguments alone.
    template <class T, class... Args>
    std::shared_ptr<T> Construct(Args&&... args) {
        if constexpr (std::is_constructible_v<T, Container&, Args...>) {
            return std::make_shared<T>(*this, std::forward<Args>(args)...);
        } else {
            return std::make_shared<T>(std::forward<Args>(args)...);
        }
    }

    /// Constructs and injects an object for the caller to own.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        auto made = Construct<T>(std::forward<Args>(args)...);
        made->Inject(*this);
        return made;
    }

    /// Runs `inject`, holding back the creation hooks of the services that it brings about until it has ended.
    void Injecting(const std::function<void()>& inject);

    /// The object below which this container's services are made.
    SceneObject& Host() const { return *m_host; }

private:
    /// A service that an object asks for: its contract and its id.
    struct Request {
        const std::type_info& contract;
        std::string_view id;
        bool (*accepts)(Object&);
    };

    /// A component made by this container, with the contract it serves.
    struct Placed {
        Handle<Component> component;
        std::string id;
        std::vector<std::type_index> contracts;  ///< Empty for every class that it has.
    };

    template <class T>
    T& WorldPart() {
        if constexpr (std::same_as<T, World>) {
            return m_world;
        } else if constexpr (std::same_as<T, Clock>) {
            return m_world.GetClock();
        } else if constexpr (std::same_as<T, Resources>) {
            return m_world.GetResources();
        } else {
            return m_world.Get<T>();
        }
    }

    template <class T>
    static bool IsA(Object& object) {
        return dynamic_cast<T*>(&object) != nullptr;
    }

    [[noreturn]] static void FailUnbound(const std::type_info& contract, std::string_view id);
    static bool Answers(const Binding& binding, const Request& request);
    static bool Answers(const Placed& placed, const Request& request);
    Object* Resolve(const Request& request);
    std::vector<Object*> ResolveAll(const Request& request);
    Object& Provide(Binding& binding);
    Object& MakeObject(Binding& binding);
    Object& MakeComponent(Binding& binding);
    Container& Root() { return m_parent ? m_parent->Root() : *this; }
    void Tick();
    void Dispose();

    World& m_world;  ///< The world whose scene this container serves.
    Container* m_parent = nullptr;
    Handle<SceneObject> m_host;
    std::deque<Binding> m_bindings;
    std::vector<Placed> m_placed;
    std::vector<std::shared_ptr<Object>> m_owned;  ///< The plain services made here, oldest first.
    std::vector<ITickable*> m_tickables;
    int m_injectionDepth = 0;                    ///< Counted in the root container, like the list below.
    std::deque<std::function<void()>> m_waking;  ///< Creation hooks that are held back.
};

template <class T, class... Args>
Binding& Binding::ToNew(Args... args) {
    m_makeObject = [args...](Container& services) { return services.Construct<T>(args...); };
    return *this;
}

template <class T>
Binding& Binding::ToAsset(std::string resourcePath) {
    m_find = [resourcePath](Container& services) { return services.Get<Resources>().Load<T>(resourcePath); };
    return *this;
}

/// Makes injected objects from their own arguments. A member of this type is set by `m_factory = services`.
template <class T, class... Args>
class Factory {
public:
    Factory() = default;
    Factory(Container& services) : m_services(&services) {}

    std::shared_ptr<T> Create(Args... args) const { return m_services->Make<T>(std::forward<Args>(args)...); }

private:
    Container* m_services = nullptr;
};

}  // namespace Engine
