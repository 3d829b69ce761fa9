/*
 * Runs rigid bodies in Bullet behind the engine's own vectors, poses and solids. A body's solids
 * become one shape around a centre of mass, and Bullet knows only that mass frame, so poses pass
 * through `massFrame` on the way in and `toPose` on the way out. `Simulation::Step` advances the
 * world once and lists contacts by the ids that the bodies were given. A body joins the world when
 * it is made and leaves it when destroyed, so the simulation must outlive its bodies.
 */
#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

constexpr float kBoxMargin = 0.005f;
// Metres. Bullet also keeps contact points whose surfaces are still a little apart.
constexpr float kTouching = 0.01f;
constexpr float kRestingSpeed = 0.5f;  ///< Metres a second.
// Radians a second. A body must stay below both this and `kRestingSpeed` for a while before Bullet
// lets it sleep.
constexpr float kRestingSpin = 2;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(const Pose& pose) {
    return btTransform({pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w}, ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // `Quat` takes w first, while Bullet's quaternion takes it last.
    return {FromBullet(transform.getOrigin()), Quat(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

Pose PoseOf(const BoxSolid& box) {
    return {box.center, box.rotation};
}

// The rotation lays the z axis along the segment, to suit the `btCapsuleShapeZ` made from it.
Pose PoseOf(const CapsuleSolid& capsule) {
    return {(capsule.from + capsule.to) * 0.5f, LookRotation(capsule.to - capsule.from)};
}

Pose PoseOf(const TriangleSolid&) {
    return {};
}

/// The centre of mass and its axes: those of a lone solid, else the middle of them all.
Pose MassPose(std::span<const Solid> solids, const Bounds& bounds) {
    // A lone solid gives its own pose, so it sits unmoved in the mass frame and `Shape` can return
    // it bare. Two boxes of half size 1 at x = 0 and x = 2 span -1 to 3, which puts the centre at
    // 1.
    return solids.size() == 1 ? std::visit([](const auto& solid) { return PoseOf(solid); }, solids[0]) : Pose{bounds.center};
}

/// The shape of a body, around its centre of mass.
class CompoundShape {
public:
    CompoundShape(std::span<const Solid> solids, const btTransform& massFrame) : m_toLocal(massFrame.inverse()) {
        for (const Solid& solid : solids) std::visit([this](const auto& piece) { Add(piece); }, solid);
        // The mesh shape builds its search tree from the triangles when it is made, so it has to
        // wait until all are in. Their corners are already in world space, hence the empty pose.
        if (m_triangles) Keep(std::make_unique<btBvhTriangleMeshShape>(m_triangles.get(), true), {});
    }

    /// Only plain convex shapes are swept when they move fast, so a lone one is not wrapped.
    btCollisionShape& Shape() { return m_children.size() == 1 && !m_triangles ? *m_children[0] : m_compound; }

private:
    void Add(const BoxSolid& box) {
        auto shape = std::make_unique<btBoxShape>(ToBullet(box.halfSize));
        // Bullet takes a box's margin out of its inside, so the outer size stays as given.
        shape->setMargin(kBoxMargin);
        Keep(std::move(shape), PoseOf(box));
    }

    void Add(const CapsuleSolid& capsule) {
        const Pose pose = PoseOf(capsule);
        if (capsule.from == capsule.to) return Keep(std::make_unique<btSphereShape>(capsule.radius), pose);
        // Bullet's height leaves out the round ends: a segment of 1 m with a radius of 0.5 m
        // stands 2 m tall.
        Keep(std::make_unique<btCapsuleShapeZ>(capsule.radius, Distance(capsule.from, capsule.to)), pose);
    }

    void Add(const TriangleSolid& triangle) {
        if (!m_triangles) m_triangles = std::make_unique<btTriangleMesh>();
        m_triangles->addTriangle(ToBullet(triangle.a), ToBullet(triangle.b), ToBullet(triangle.c));
    }

    void Keep(std::unique_ptr<btCollisionShape> shape, const Pose& worldPose) {
        m_compound.addChildShape(m_toLocal * ToBullet(worldPose), m_children.emplace_back(std::move(shape)).get());
    }

    btTransform m_toLocal;
    // Members are destroyed from the last to the first: the compound goes before the shapes it
    // points to, and the mesh shape before its triangles.
    std::unique_ptr<btTriangleMesh> m_triangles;
    std::vector<std::unique_ptr<btCollisionShape>> m_children;
    btCompoundShape m_compound{false};
};

btRigidBody::btRigidBodyConstructionInfo Construction(btCollisionShape& shape, const btTransform& massFrame,
                                                      const BodySettings& settings) {
    btVector3 inertia(0, 0, 0);
    // A mass of 0 makes the body static in Bullet, and its inertia then stays 0 too.
    if (settings.mass > 0) shape.calculateLocalInertia(settings.mass, inertia);
    // With no motion state, Bullet starts from `m_startWorldTransform`, and poses are read from
    // the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = massFrame;
    info.m_linearDamping = settings.drag;
    info.m_angularDamping = settings.angularDrag;
    // Both sides' values are multiplied, so scenery is neutral and the moving body decides.
    info.m_friction = settings.mass > 0 ? settings.friction : 1;
    info.m_restitution = settings.mass > 0 ? settings.bounciness : 1;
    info.m_linearSleepingThreshold = kRestingSpeed;
    info.m_angularSleepingThreshold = kRestingSpin;
    return info;
}

// Without solids the bounds lie at the fallback, which puts the centre of mass at the body's own
// position.
Bounds BoundsOfAll(std::span<const Solid> solids, Vec3 fallback) {
    Bounds bounds = solids.empty() ? Bounds{fallback} : BoundsOf(solids[0]);
    for (const Solid& solid : solids) bounds.Encapsulate(BoundsOf(solid));
    return bounds;
}

/// A body that remembers its last predicted motion, for as long as it sleeps where that was worked out.
struct RestingBody final : btRigidBody {
    using btRigidBody::btRigidBody;

    /// Whether predicting its motion again would give what it holds: it sleeps still where the last prediction started.
    bool IsPredicted(btScalar seconds) const {
        const btVector3 still(0, 0, 0);
        // The comparisons are exact on purpose: a body that was moved or given a new step length
        // must be predicted again. The length is compared before the transforms, which hold
        // nothing until the first prediction.
        return getActivationState() == ISLAND_SLEEPING && seconds == predictedSeconds && getLinearVelocity() == still &&
               getAngularVelocity() == still && getWorldTransform() == predictedFrom &&
               getInterpolationWorldTransform() == predicted;
    }

    btTransform predictedFrom;
    btTransform predicted;
    btScalar predictedSeconds = -1;  ///< The length of the step predicted, in seconds; below 0 before the first.
};

/// Sleeping bodies are most of a battle's, and each step would predict their motion again from the same still pose.
class SettlingWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void predictUnconstraintMotion(btScalar seconds) override {
        for (int index = 0; index < m_nonStaticRigidBodies.size(); ++index) {
            // The cast holds because `Simulation::Body` adds its bodies as `RestingBody`; a plain
            // `btRigidBody` in this world would break it.
            auto& body = static_cast<RestingBody&>(*m_nonStaticRigidBodies[index]);
            // Skipping loses nothing, as damping leaves a velocity of zero at zero.
            if (body.isStaticOrKinematicObject() || body.IsPredicted(seconds)) continue;
            body.applyDamping(seconds);
            body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
            body.predictedFrom = body.getWorldTransform();
            body.predicted = body.getInterpolationWorldTransform();
            body.predictedSeconds = seconds;
        }
    }
};

int IdOf(const btBroadphaseProxy& proxy) {
    return static_cast<const btCollisionObject*>(proxy.m_clientObject)->getUserIndex();
}

}  // namespace

struct Simulation::Parts final : btOverlapFilterCallback {
    /// Bullet's pools start with room for 4096 touching pairs, 4 MB filled ahead of use; a battle of ten soldiers has about a
    /// hundred, and a pool that runs out takes more from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo sizes;
        sizes.m_defaultMaxPersistentManifoldPoolSize = 512;
        sizes.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return sizes;
    }

    // A refused pair gets no contacts at all. One direction of the group test is enough with
    // Bullet's default groups: a static body's mask leaves out the static group, so two of them
    // never pair, and other pairs pass either way round.
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        return (first->m_collisionFilterGroup & second->m_collisionFilterMask) != 0 && mayCollide(IdOf(*first), IdOf(*second));
    }

    PairFilter mayCollide;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the parts it points to, so that it is made after them and destroyed before
    // them.
    SettlingWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Contact> contacts;
};

// The order of the members matters, as each is initialised from those above it: `toPose` and
// `shape` need `massFrame`, and `body` needs `shape`.
struct Simulation::Body::Parts {
    Parts(btDiscreteDynamicsWorld& world, std::span<const Solid> solids, const Pose& pose, const Pose& massPose,
          const BodySettings& settings)
        : world(world),
          massFrame(ToBullet(pose).inverse() * ToBullet(massPose)),
          toPose(massFrame.inverse()),
          shape(solids, ToBullet(pose) * massFrame),
          body(Construction(shape.Shape(), ToBullet(pose) * massFrame, settings)) {}

    btDiscreteDynamicsWorld& world;
    btTransform massFrame;  ///< In the space of the body's pose.
    btTransform toPose;     ///< The inverse of `massFrame`, kept since every awake body's pose is read each step.
    CompoundShape shape;
    RestingBody body;
    std::unique_ptr<btConeTwistConstraint> joint;
};

Simulation::Simulation(Vec3 gravity, PairFilter mayCollide) : m_parts(std::make_unique<Parts>()) {
    m_parts->mayCollide = std::move(mayCollide);
    m_parts->world.setGravity(ToBullet(gravity));
    // Bullet then refreshes the bounds of active bodies only, which is why `SetPose` refreshes
    // them itself.
    m_parts->world.setForceUpdateAllAabbs(false);
    m_parts->world.getPairCache()->setOverlapFilterCallback(m_parts.get());
}

Simulation::~Simulation() = default;

const std::vector<Simulation::Contact>& Simulation::Step(float seconds) {
    // With 0 substeps Bullet takes one step of exactly `seconds`, without splitting or
    // interpolating it.
    m_parts->world.stepSimulation(seconds, 0);
    m_parts->contacts.clear();
    for (int index = 0; index < m_parts->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *m_parts->dispatcher.getManifoldByIndexInternal(index);
        for (int at = 0; at < manifold.getNumContacts(); ++at) {
            const btManifoldPoint& point = manifold.getContactPoint(at);
            // A point 0.005 m apart counts as touching. One 0.02 m apart counts only if it pushed
            // the bodies during the step, as in a quick bounce.
            if (point.getDistance() > kTouching && point.getAppliedImpulse() <= 0) continue;
            // Bullet's normal points from the second body towards the first, so it leads away from
            // the other one as the first sees it.
            m_parts->contacts.push_back({manifold.getBody0()->getUserIndex(), manifold.getBody1()->getUserIndex(),
                                         FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB)});
            // One point is enough for each manifold; `Physics` reports a pair once.
            break;
        }
    }
    return m_parts->contacts;
}

Simulation::Body::Body(Simulation& simulation, int id, std::span<const Solid> solids, const Pose& pose,
                       const BodySettings& settings) {
    const Bounds bounds = BoundsOfAll(solids, pose.position);
    m_parts = std::make_unique<Parts>(simulation.m_parts->world, solids, pose, MassPose(solids, bounds), settings);
    btRigidBody& body = m_parts->body;
    // The id must be set before the body is added, since adding it can already ask the pair
    // filter.
    body.setUserIndex(id);
    body.setAngularFactor(settings.turns ? 1 : 0);
    // Also before adding, which is when the world gives a body its gravity.
    if (!settings.useGravity) body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // A small, fast body is swept, or it would pass through thin walls between two steps.
    const float halfThickness = std::min({bounds.extents.x, bounds.extents.y, bounds.extents.z});
    // With a half thickness of 0.1 m and a step of 0.02 s, sweeping starts above 5 m/s.
    body.setCcdMotionThreshold(halfThickness);
    body.setCcdSweptSphereRadius(halfThickness / 2);
    m_parts->world.addRigidBody(&body);
}

// Joints that other bodies own may refer to this one too, so every constraint is taken out of the
// world before the body. Each removal shortens the list, hence index 0 each time.
Simulation::Body::~Body() {
    btRigidBody& body = m_parts->body;
    while (body.getNumConstraintRefs() > 0) m_parts->world.removeConstraint(body.getConstraintRef(0));
    m_parts->world.removeRigidBody(&body);
}

bool Simulation::Body::IsAwake() const {
    return !m_parts->body.isStaticObject() && m_parts->body.isActive();
}

void Simulation::Body::Sleep() {
    // `IsPredicted` asks for velocities of exactly zero, and sleeping alone would leave the old
    // ones in place.
    m_parts->body.setLinearVelocity(btVector3(0, 0, 0));
    m_parts->body.setAngularVelocity(btVector3(0, 0, 0));
    m_parts->body.setActivationState(ISLAND_SLEEPING);
}

Pose Simulation::Body::GetPose() const {
    // The body's transform is pose * `massFrame`, so multiplying by the inverse leaves the pose.
    return FromBullet(m_parts->body.getWorldTransform() * m_parts->toPose);
}

void Simulation::Body::SetPose(const Pose& pose) {
    m_parts->body.setCenterOfMassTransform(ToBullet(pose) * m_parts->massFrame);
    m_parts->body.activate();
    // The step does not refresh the bounds of a static body, so without this it would go on
    // colliding from its old place.
    m_parts->world.updateSingleAabb(&m_parts->body);
}

Vec3 Simulation::Body::Velocity() const {
    return FromBullet(m_parts->body.getLinearVelocity());
}

Vec3 Simulation::Body::AngularVelocity() const {
    return FromBullet(m_parts->body.getAngularVelocity());
}

void Simulation::Body::SetVelocities(Vec3 linear, Vec3 angular) {
    m_parts->body.setLinearVelocity(ToBullet(linear));
    m_parts->body.setAngularVelocity(ToBullet(angular));
    // A sleeping body would not move, whatever its velocity.
    m_parts->body.activate();
}

Vec3 Simulation::Body::SpinFrom(Vec3 angularImpulse) const {
    // An impulse of 2 about an axis with an inertia of 0.5 gives 4 rad/s; a body that may not turn
    // has a factor of 0 and gets none.
    return FromBullet(m_parts->body.getInvInertiaTensorWorld() * ToBullet(angularImpulse) * m_parts->body.getAngularFactor());
}

void Simulation::Body::Join(Body& other, const JointSettings& settings) {
    // The old joint must leave the world before the assignment below destroys it.
    if (IsJoined()) m_parts->world.removeConstraint(m_parts->joint.get());
    // The settings' frames are in the space of each body's pose, while Bullet wants them from the
    // centre of mass.
    m_parts->joint = std::make_unique<btConeTwistConstraint>(m_parts->body, other.m_parts->body,
                                                             m_parts->massFrame.inverse() * ToBullet(settings.ownFrame),
                                                             other.m_parts->massFrame.inverse() * ToBullet(settings.otherFrame));
    // The limits are in radians to either side: a swing of 30 degrees allows about 0.52 each way.
    m_parts->joint->setLimit(settings.swing * kDegToRad, settings.swing * kDegToRad, settings.twist * kDegToRad);
    // Passing true stops the joined bodies from colliding with each other and also records the
    // constraint on both, which `IsJoined` and the destructor rely on.
    m_parts->world.addConstraint(m_parts->joint.get(), true);
}

bool Simulation::Body::IsJoined() const {
    // Holding a joint proves nothing, since the other body's destructor may have taken it out of
    // the world.
    for (int index = 0; index < m_parts->body.getNumConstraintRefs(); ++index) {
        if (m_parts->body.getConstraintRef(index) == m_parts->joint.get()) return true;
    }
    return false;
}

}  // namespace Engine
