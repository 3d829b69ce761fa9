/*
 * Finds or makes the services that a scene or the project asks for. Resolve searches this
 * container and then its parents, and Provide returns the known instance or makes one. New
 * services are injected at once, but their creation hooks queue in the root container until the
 * outermost Injecting call ends. The world's tick and the scene's unloading then drive Tick and
 * Dispose.
 */
#include "engine/inject/container.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Engine {

Binding& Binding::ToTemplate(std::string resourcePath) {
    m_templatePath = std::move(resourcePath);
    return *this;
}

Binding& Binding::ToMethod(std::function<std::shared_ptr<Object>(Container&)> method) {
    m_find = std::move(method);
    return *this;
}

// Only the address is kept, so the object must outlive its use here. Provide returns it without
// injecting, ticking or disposing of it.
Binding& Binding::ToInstance(Object& instance) {
    m_instance = &instance;
    return *this;
}

Binding& Binding::ToInstance(std::shared_ptr<Object> instance) {
    m_sharedInstance = std::move(instance);
    return ToInstance(*m_sharedInstance);
}

Binding& Binding::WithId(std::string id) {
    m_id = std::move(id);
    return *this;
}

Binding& Binding::AtStart() {
    m_isAtStart = true;
    return *this;
}

Binding& Binding::Transient() {
    m_isTransient = true;
    return *this;
}

Container& Container::CreateFor(Scene& scene) {
    Scene& persistent = scene.GetWorld().PersistentScene();
    // The persistent scene gets no parent, which makes its container the root. Asking for
    // Project() in that case would lead back here before any services are set.
    scene.SetServices(std::make_shared<Container>(scene, &scene == &persistent ? nullptr : &Project()));
    return *scene.Services();
}

Container& Container::Project() {
    // The accessor itself: callers that hold no container ask for the running world's project.
    Scene& persistent = World::Current().PersistentScene();
    return persistent.Services() ? *persistent.Services() : CreateFor(persistent);
}

// The accessor itself: callers that hold no container ask for the running world's active one.
Container& Container::Active() {
    Container& project = Project();
    Container* services = project.m_world.ActiveScene().Services();
    return services ? *services : project;
}

Container::Container(Scene& scene, Container* parent)
    : m_world(scene.GetWorld()), m_parent(parent), m_host(scene.Top().CreateChild("Services")) {
    m_world.On(Phase::Tick).Subscribe(scene, [this] { Tick(); });
    scene.unloaded.Subscribe(scene, [this] { Dispose(); });
}

// Releases the newest first, so that a service goes before those its constructor asked for. A
// vector's own clean-up promises no such order.
Container::~Container() {
    while (!m_owned.empty()) m_owned.pop_back();
}

void Container::BindPlaced(Component& component, std::string id) {
    m_placed.push_back({component, std::move(id), {}});
}

// With an empty `contracts` this equals the overload above: the component answers for every type
// that it has.
void Container::BindPlaced(Component& component, std::vector<std::type_index> contracts, std::string id) {
    m_placed.push_back({component, std::move(id), std::move(contracts)});
}

void Container::Start() {
    Injecting([this] {
        // Making a service may add bindings.
        for (std::size_t i = 0; i < m_bindings.size(); ++i) {
            // A deque keeps references to its elements valid when it grows at the end, so the
            // binding passed here survives the adding of others.
            if (m_bindings[i].m_isAtStart) Provide(m_bindings[i]);
        }
    });
}

void Container::FailUnbound(const std::type_info& contract, std::string_view id) {
    throw std::logic_error(fmt::format("Nothing is bound to {}{}{}", TypeName(contract), id.empty() ? "" : " as ", id));
}

// Contracts match by exact type, so a base class answers only if it was listed. Identifiers must
// be equal too: a request without one never gets a named binding.
bool Container::Answers(const Binding& binding, const Request& request) {
    return binding.m_id == request.id && std::ranges::count(binding.m_contracts, std::type_index(request.contract)) > 0;
}

bool Container::Answers(const Placed& placed, const Request& request) {
    if (!placed.component || placed.id != request.id) return false;
    if (placed.contracts.empty()) return request.accepts(*placed.component);
    return std::ranges::count(placed.contracts, std::type_index(request.contract)) > 0;
}

// A binding beats a placed component, and both beat the parent. Among bindings the newest wins,
// among placed components the oldest.
Object* Container::Resolve(const Request& request) {
    for (auto binding = m_bindings.rbegin(); binding != m_bindings.rend(); ++binding) {
        // Returns at once, because Provide may add bindings and so invalidate the iterator.
        if (Answers(*binding, request)) return &Provide(*binding);
    }
    for (const Placed& placed : m_placed) {
        if (Answers(placed, request)) return placed.component.Get();
    }
    // The parent provides its own services, so they are injected from the parent and never see
    // this scene's bindings.
    return m_parent ? m_parent->Resolve(request) : nullptr;
}

std::vector<Object*> Container::ResolveAll(const Request& request) {
    std::vector<Object*> services = m_parent ? m_parent->ResolveAll(request) : std::vector<Object*>();
    for (const Placed& placed : m_placed) {
        if (Answers(placed, request)) services.push_back(placed.component.Get());
    }
    // By index, as Provide may add bindings; matching ones added on the way are included.
    for (std::size_t i = 0; i < m_bindings.size(); ++i) {
        if (Answers(m_bindings[i], request)) services.push_back(&Provide(m_bindings[i]));
    }
    return services;
}

Object& Container::Provide(Binding& binding) {
    if (binding.m_instance) return *binding.m_instance;
    Object* service = nullptr;
    if (binding.m_find) {
        binding.m_sharedInstance = binding.m_find(*this);
        service = binding.m_sharedInstance.get();
        // The next call overwrites the binding's own share, so each transient result is kept alive
        // here.
        if (binding.m_isTransient) m_owned.push_back(binding.m_sharedInstance);
        if (!binding.m_isTransient) binding.m_instance = service;
    } else {
        Injecting([&] { service = binding.m_makeObject ? &MakeObject(binding) : &MakeComponent(binding); });
    }
    return *service;
}

Object& Container::MakeObject(Binding& binding) {
    // The flag is still set only when the constructor has led back to its own binding: A's asks
    // for B, and B's asks for A.
    if (std::exchange(binding.m_isBeingMade, true)) {
        binding.m_isBeingMade = false;
        throw std::logic_error("Constructors need each other in a circle; take one of the services in Inject");
    }
    const std::shared_ptr<Object> service = binding.m_makeObject(*this);
    binding.m_isBeingMade = false;
    m_owned.push_back(service);
    // Recorded before Inject, so that a service which asks for this one in return gets it instead
    // of making a second.
    if (!binding.m_isTransient) binding.m_instance = service.get();
    service->Inject(*this);
    // Queued after Inject, during which the services it needs queue theirs: if A takes B there, B
    // wakes before A. The captured share keeps the service alive until then.
    Root().m_waking.emplace_back([this, service] {
        if (auto* tickable = dynamic_cast<ITickable*>(service.get())) m_tickables.push_back(tickable);
        if (auto* initializable = dynamic_cast<IInitializable*>(service.get())) initializable->Initialize();
    });
    return *service;
}

// The components made here are not added to `m_owned` or `m_tickables`, so Tick and Dispose pass
// them by.
Object& Container::MakeComponent(Binding& binding) {
    const Assembly assembly = binding.m_makeComponent
                                  ? Assembly(binding.m_makeComponent(), *m_host)
                                  : Assembly(*m_world.GetResources().Load<Template>(binding.m_templatePath), m_host);
    const auto components = assembly.Root().GetComponentsInChildren<Component>(Search::IncludeInactive);
    const auto service = std::ranges::find_if(components, [&](const auto& each) { return binding.m_hasFirstContract(*each); });
    if (service == components.end())
        throw DataError(binding.m_templatePath + ": no component has the contract that it is bound to");
    if (!binding.m_isTransient) binding.m_instance = service->Get();
    assembly.Inject(*this);
    // The copied assembly carries its creation over to the time when everything is injected.
    Root().m_waking.emplace_back([assembly] { assembly.Create(); });
    return **service;
}

// The depth is counted in the root, because making a scene's service can also make the project's.
// Calls nest, and only the outermost runs the hooks.
void Container::Injecting(const std::function<void()>& inject) {
    Container& root = Root();
    ++root.m_injectionDepth;
    try {
        inject();
    } catch (...) {
        // When the outermost call fails, the held hooks are dropped, so none wakes a half-injected
        // service.
        if (--root.m_injectionDepth == 0) root.m_waking.clear();
        throw;
    }
    if (--root.m_injectionDepth > 0) return;
    // Taken out first: a service that one of these hooks asks for wakes at once, and the rest keep their order.
    for (const auto& wake : std::exchange(root.m_waking, {})) Guarded(wake);
}

void Container::Tick() {
    // By index, since a service made during a tick may enlarge the list; it is then ticked in the
    // same frame.
    for (std::size_t i = 0; i < m_tickables.size(); ++i) Guarded([&] { m_tickables[i]->Tick(); });
}

// Ticking stops first, then services are disposed of from newest to oldest. EndLife waits for a
// second pass, so that a service being disposed of can still use the others. The memory is
// released in the destructor.
void Container::Dispose() {
    m_tickables.clear();
    for (std::size_t i = m_owned.size(); i-- > 0;) {
        if (auto* disposable = dynamic_cast<IDisposable*>(m_owned[i].get())) Guarded([&] { disposable->Dispose(); });
    }
    for (const auto& service : m_owned) service->EndLife();
}

}  // namespace Engine
