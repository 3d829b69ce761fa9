/*
 * Keeps a tree of objects and the state derived from it in step: the effective active flag, the
 * layer and the structure versions. Methods that change the tree move the owning pointers first,
 * then raise the versions up to the root, and refresh the active flags and run component hooks
 * last, so hooks see a finished tree. `Destroy` marks and queues an object but leaves it in place;
 * `Detach` takes it out at once.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children go before the object's own components, and these go last added first, so a
    // component may still rely on earlier ones.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

std::string SceneObject::Path() const {
    // `Parent()` is null just below the hidden top object, so its name stays out: "Car/Wheel".
    return Parent() ? Parent()->Path() + '/' + m_name : m_name;
}

void SceneObject::SetLayer(int layer) {
    const int previous = std::exchange(m_layer, std::clamp(layer, 0, kLayerCount - 1));
    if (previous != m_layer) {
        for (const auto& component : m_components) component->OnLayerChanged();
    }
    TouchStructure();
}

void SceneObject::SetLayerRecursively(int layer) {
    for (SceneObject* object : Subtree()) object->SetLayer(layer);
}

void SceneObject::SetActive(bool isActive) {
    if (std::exchange(m_isActive, isActive) == isActive) return;
    TouchStructure();
    RefreshActive();
}

void SceneObject::RefreshActive() {
    // All flags are right before any hook runs, and hooks may change the tree again.
    std::vector<Component*> affected;
    MarkActiveInHierarchy(affected);
    for (Component* component : affected) {
        // The flag is read again here, since the hook of an earlier component may have switched
        // this one's owner meanwhile.
        if (!component->Owner().m_isActiveInHierarchy) component->StopAllRoutines();
        component->RefreshSwitch();
    }
}

void SceneObject::MarkActiveInHierarchy(std::vector<Component*>& affected) {
    const bool isActive = m_isActive && (!m_parent || m_parent->m_isActiveInHierarchy);
    // Where the effective flag stays the same, nothing below can change either, so the walk stops.
    // A child whose own flag is off stays false when its parent is switched on.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->MarkActiveInHierarchy(affected);
}

void SceneObject::Destroy() {
    // A second call returns here, so the object is queued once.
    if (std::exchange(m_isDoomed, true)) return;
    GetScene().GetWorld().m_doomedObjects.emplace_back(this);
    // A doomed object already leaves its parent's layout.
    TouchStructure();
}

bool SceneObject::IsDoomed() const {
    // `Destroy` marks one object; those below it count as doomed through this walk up.
    return m_isDoomed || (m_parent && m_parent->IsDoomed());
}

SceneObject& SceneObject::Root() {
    return Parent() ? Parent()->Root() : *this;
}

Scene& SceneObject::GetScene() const {
    if (m_parent) return m_parent->GetScene();
    // A detached object is in no scene: the running world's active scene stands in for it.
    return m_scene ? *m_scene : World::Current().ActiveScene();
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (!parent) parent = &GetScene().Top();
    // Objects without a parent, which are the hidden top and detached ones, stay where they are.
    if (parent == m_parent || !m_parent) return;
    // Checked before anything changes: a cycle would make the object own itself, and walks up the
    // parents would never end.
    if (parent->IsInside(*this)) throw std::logic_error("Cannot move " + Path() + " below itself");

    // The world pose must be read while the old parent is still set. Reading it also refreshes the
    // pose, so `MarkMoved` below does reach the descendants.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    parent->m_children.push_back(Detach());
    m_parent = parent;
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // World scale 2 below a parent of scale 4 gives local scale 0.5. The floor keeps a parent
        // scaled to zero from causing a division by zero.
        SetLocalScale(scale / glm::max(parent->WorldScale(), Vec3(1e-6f)));
    }
    TouchStructure();
    RefreshActive();
    for (Component* component : ComponentsBelow()) {
        if (component->m_isCreated) Guarded([&] { component->OnParentChanged(); });
    }
}

// Needs a parent. The caller gets ownership, and dropping the result destroys the object with all
// below it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = m_parent->m_children.begin() + SiblingIndex();
    auto self = std::move(*slot);
    m_parent->m_children.erase(slot);
    std::exchange(m_parent, nullptr)->TouchStructure();
    return self;
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    SceneObject& child = *m_children.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    child.m_parent = this;
    child.m_layer = m_layer;
    // The child's own flag starts as true, so its effective flag equals the parent's.
    child.m_isActiveInHierarchy = m_isActiveInHierarchy;
    TouchStructure();
    return child;
}

int SceneObject::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    index = std::clamp(index, 0, m_parent->ChildCount() - 1);
    if (index == SiblingIndex()) return;
    SceneObject& parent = *m_parent;
    auto self = Detach();
    // The index counts in the list without this object: moving A to 2 in A, B, C leaves B, C, then
    // inserts A at the end.
    parent.m_children.insert(parent.m_children.begin() + index, std::move(self));
    // `Detach` cleared the parent, and has already raised the versions from there up.
    m_parent = &parent;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const bool isDeep = path.starts_with("**/");
    if (isDeep) path.remove_prefix(3);
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);

    SceneObject* next = nullptr;
    if (isDeep) {
        next = FindDescendant(name);
    } else if (name.empty() || name == ".") {
        next = this;
    } else if (name == "..") {
        next = Parent();
    } else if (const auto child = std::ranges::find(m_children, name, &SceneObject::m_name); child != m_children.end()) {
        next = child->get();
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    // Depth first: all below the first child is searched before the second child.
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Search search) {
    std::vector<SceneObject*> objects;
    const auto collect = [&](const auto& self, SceneObject& object) -> void {
        objects.push_back(&object);
        for (const auto& child : object.m_children) {
            // An inactive child hides its whole subtree from an `ActiveOnly` search, but the
            // starting object is listed in any case.
            if (child->IsIn(search)) self(self, *child);
        }
    };
    collect(collect, *this);
    return objects;
}

std::vector<Component*> SceneObject::ComponentsBelow() {
    std::vector<Component*> components;
    for (const SceneObject* object : Subtree()) {
        for (const auto& component : object->m_components) components.push_back(component.get());
    }
    return components;
}

// Takes ownership without injecting or creating, so that `Assembly` can attach many components
// before it creates the first.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_owner = this;
    TouchStructure();
    return *m_components.emplace_back(std::move(component));
}

void SceneObject::AddAndCreate(std::unique_ptr<Component> added) {
    Component& component = Attach(std::move(added));
    Scene& scene = GetScene();
    // Services come before `Create` and the switch comes last, the same order as in
    // `Assembly::Finish`.
    if (Container* services = scene.GetWorld().ServicesFor(scene)) component.Inject(*services);
    component.Create();
    component.RefreshSwitch();
}

void SceneObject::TouchStructure() {
    for (SceneObject* object = this; object; object = object->m_parent) ++object->m_structureVersion;
}

}  // namespace Engine
