#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Engine {

class Component;
class Scene;
struct TemplateNode;

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search looks into inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a transform, components and children, which it owns. Pointers that it hands out are good until
/// the end of the frame; keep a `Handle`. Include component.h to use it.
class SceneObject final : public virtual Object {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down to here.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    /// The object's own flag.
    bool IsActive() const { return m_isActive; }
    bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Destroys the object and all below it at the end of the frame. May be called twice.
    void Destroy();
    bool IsDoomed() const;

    /// Null at the top of a scene.
    SceneObject* Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }
    SceneObject& Root();
    Scene& GetScene() const;
    /// Null moves it to the top of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    /// True also for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Handle<SceneObject>> Children() const;
    SceneObject& CreateChild(std::string name);
    int SiblingIndex() const;
    /// An index out of range is clamped.
    void SetSiblingIndex(int index);

    /// Follows a path of names. "." is this object, ".." its parent, and "**/Name" the first descendant of that name.
    SceneObject* Find(std::string_view path);
    SceneObject* FindDescendant(std::string_view name) const;

    /// Rises whenever anything at or below this object is added, removed, reordered, switched or put on another layer.
    std::uint32_t StructureVersion() const { return m_structureVersion; }

    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    Component& ComponentAt(int index) const { return *m_components.at(index); }

    /// Injects and creates the component inside this call.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        AddAndCreate(std::move(component));
        return added;
    }

    /// `T` may be a class, a base or an interface. These searches cast, so keep what they find.
    template <class T>
    T* GetComponent() const;

    template <class T>
    std::vector<Handle<T>> GetComponents() const;

    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }

    /// Looks at this object first.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !m_parent ? component : m_parent->GetComponentInParent<T>();
    }

    /// Looks at this object first, active or not.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* component = GetComponent<T>()) return component;
        for (const auto& child : m_children) {
            if (!child->IsIn(search)) continue;
            if (T* component = child->GetComponentInChildren<T>(search)) return component;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        std::vector<Handle<T>> all;
        for (const SceneObject* object : Subtree(search)) {
            for (auto& component : object->GetComponents<T>()) all.push_back(std::move(component));
        }
        return all;
    }

    /// This object and all below it, parents first.
    std::vector<SceneObject*> Subtree(Search search = Search::IncludeInactive);

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    const Mat4& LocalToWorld() const {
        if (m_isPoseStale) RefreshPose();
        return m_localToWorld;
    }
    Mat4 WorldToLocal() const;
    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    /// The same value as `Position`, worked out from the parent without refreshing this object's own pose: cheaper where
    /// nothing else of its pose is read before it moves again.
    Vec3 PositionOnce() const;
    Quat Rotation() const {
        if (m_isPoseStale) RefreshPose();
        return m_rotation;
    }
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }
    void SetPose(const Vec3& position, const Quat& rotation);
    void LookAt(const Vec3& target, const Vec3& up = kUp);

    Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const;

    /// Differs from its last reading when the world pose may have changed.
    std::uint32_t PoseVersion() const;

private:
    friend class Assembly;
    friend class Component;
    friend class Scene;
    friend class World;

    bool IsIn(Search search) const { return m_isActive || search == Search::IncludeInactive; }
    void AddAndCreate(std::unique_ptr<Component> component);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    std::vector<Component*> ComponentsBelow();
    void RefreshActive();
    void MarkActiveInHierarchy(std::vector<Component*>& affected);
    void TouchStructure();
    /// A stale object's descendants are stale already, so only a fresh one has a subtree to walk.
    void MarkMoved() {
        if (!m_isPoseStale) MarkFreshMoved();
    }
    void MarkFreshMoved();
    void RefreshPose() const;

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;  ///< Set only on the hidden object that holds a scene's top objects.
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::shared_ptr<const TemplateNode> m_source;  ///< What it was made from, for copies.

    Vec3 m_localPosition{0};  ///< Metres, in the parent's space.
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    mutable Mat4 m_localToWorld{1};
    mutable Quat m_rotation{1, 0, 0, 0};
    mutable std::uint32_t m_poseVersion = 0;
    mutable bool m_isPoseStale = true;  ///< When set, it is set on all descendants too.
    bool m_isPoseWatched = false;

    std::uint32_t m_structureVersion = 0;
    bool m_isActive = true;
    bool m_isActiveInHierarchy = true;
    bool m_isDoomed = false;
};

}  // namespace Engine
