#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/physics/bounds_tree.h"
#include "engine/physics/simulation.h"
#include "engine/scene/component.h"

namespace Engine {

class Physics;
class RigidBody;

/// A shape that queries find. A solid one also blocks characters and bodies; a trigger only reports who is inside.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return m_isTrigger; }
    /// Casts and overlaps pass through it; only trigger reports meet it, as the camera's probe meets the rooms of sound.
    bool IsHiddenFromQueries() const { return m_isHiddenFromQueries; }
    void SetIsTrigger(bool isTrigger);
    /// The name of the surface, which picks effects and sounds; empty for none.
    const std::string& Material() const { return m_material; }
    void SetMaterial(std::string material) { m_material = std::move(material); }
    Vec3 Center() const { return m_center; }
    void SetCenter(Vec3 center);
    /// The body on the same object, if there is one.
    RigidBody* AttachedBody() const { return m_attachedBody.Get(); }

    /// These tell where the collider is now, in world space.
    const Bounds& WorldBounds();
    const std::vector<Solid>& Solids();
    Vec3 ClosestPoint(Vec3 point);

    /// Lets the two pass through each other, as bodies and as characters.
    void IgnoreCollision(Collider& other);

protected:
    virtual void BuildSolids(std::vector<Solid>& solids) const = 0;
    /// Metres from its object's origin, at a scale of 1, within which its solids lie however the object turns.
    virtual float Reach() const = 0;
    /// Whether it sets off the triggers that it enters.
    virtual bool VisitsTriggers() const { return m_visitsTriggers || m_attachedBody; }
    /// To be called after any change of shape.
    void Reshape();
    /// The physics of its world, to be asked only while it is switched on.
    Physics& WorldPhysics() const { return *m_physics; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;

private:
    friend class ColliderIndex;
    friend class Physics;
    friend class RigidBody;

    void OnMoved() override;
    void OnLayerChanged() override;
    void OnParentChanged() override;
    void Refresh();
    /// Widens `min` and `max` to hold the collider where its object is now, without building its solids: a box around the
    /// sphere of its reach, a little larger than the bounds that the solids would give.
    void EncloseRoughly(Vec3& min, Vec3& max) const;
    /// Keeps a solid collider without a body of its own in the simulation, for bodies to hit.
    void SyncScenery(Simulation& simulation);

    Vec3 m_center{0};
    bool m_isTrigger = false;
    bool m_visitsTriggers = false;  ///< Without a body: as the camera's probe of the rooms it is in.
    bool m_isHiddenFromQueries = false;
    std::string m_material;

    Physics* m_physics = nullptr;  ///< Set while switched on.
    int m_id = -1;
    BoundsTree::Leaf m_leaf = nullptr;  ///< Set while it has never moved.
    bool m_isMobile = false;
    int m_group = -1;  ///< Among the index's moving colliders, while it is one of them.
    bool m_isStale = true;
    mutable float m_reach = -1;  ///< Metres, as `Reach` gives it; below zero until it is asked for after a change of shape.
    std::vector<Solid> m_solids;
    std::unique_ptr<BoundsTree> m_solidTree;  ///< Only for more than one solid.
    Bounds m_bounds;

    Handle<RigidBody> m_attachedBody;
    std::unique_ptr<Simulation::Body> m_scenery;
    std::uint32_t m_sceneryPoseVersion = 0;
    std::vector<Handle<Collider>> m_ignored;
    std::vector<Handle<Collider>> m_visitedTriggers;
};

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3(1)) : m_size(size) {}

    void Describe(Fields& fields) override;
    Vec3 Size() const { return m_size; }
    void SetSize(Vec3 size);

private:
    void BuildSolids(std::vector<Solid>& solids) const override;
    float Reach() const override;

    Vec3 m_size;  ///< Metres.
};

/// A sphere, scaled by its object's largest axis.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : m_radius(radius) {}

    void Describe(Fields& fields) override;
    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    void BuildSolids(std::vector<Solid>& solids) const override;
    float Reach() const override;

    float m_radius;  ///< Metres.
};

/// The local axis along which a capsule lies.
ENUM(CapsuleAxis, X, Y, Z);

/// A capsule whose height includes both of its round ends.
class CapsuleCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    float Radius() const { return m_radius; }
    void SetRadius(float radius);
    float Height() const { return m_height; }
    void SetHeight(float height);
    CapsuleAxis Axis() const { return m_axis; }

private:
    void BuildSolids(std::vector<Solid>& solids) const override;
    float Reach() const override;

    float m_radius = 0.5f;  ///< Metres.
    float m_height = 2;     ///< Metres from end to end, the caps included.
    CapsuleAxis m_axis = CapsuleAxis::Y;
};

/// Two-sided triangles, for scenery that boxes cannot make. It has no inside, and is costly to move.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void BuildSolids(std::vector<Solid>& solids) const override;
    float Reach() const override;

    std::vector<Vec3> m_vertices;
    std::vector<int> m_triangles;
};

}  // namespace Engine
