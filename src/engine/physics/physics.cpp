#include "engine/physics/physics.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float kLongestCast = 1e5f;

/// The authored rules of the physical world.
struct PhysicsSettings final : Asset {
    void Describe(Fields& fields) override {
        fields.Optional("gravity", gravity);
        fields.Optional("collidesOnlyWith", collidesOnlyWith);
    }

    Vec3 gravity{0, -9.81f, 0};
    OrderedMap<std::string, LayerMask> collidesOnlyWith;  ///< A layer that is not named collides with all that allow it.
};

/// A box visits triggers as the sphere that fits inside it.
CapsuleSolid TriggerProbe(Collider& visitor) {
    const std::vector<Solid>& solids = visitor.Solids();
    if (const auto* capsule = solids.empty() ? nullptr : std::get_if<CapsuleSolid>(&solids[0])) return *capsule;
    const auto& [center, extents] = visitor.WorldBounds();
    return {center, center, std::min({extents.x, extents.y, extents.z})};
}

template <class Hook>
void TellComponents(const Collider& collider, const Hook& hook) {
    // Walked by index, with no copy of the list, since a soldier staying in a zone is told every step. A hook may doom or add
    // components: doomed ones keep their place until the frame's end, and added ones come after the count taken here.
    const SceneObject& owner = collider.Owner();
    const int count = owner.ComponentCount();
    for (int index = 0; index < count && index < owner.ComponentCount(); ++index) {
        Guarded([&] { hook(owner.ComponentAt(index)); });
    }
}

void TellBoth(Collider& visitor, Collider& trigger, void (Component::*hook)(Collider&)) {
    TellComponents(trigger, [&](Component& component) { (component.*hook)(visitor); });
    TellComponents(visitor, [&](Component& component) { (component.*hook)(trigger); });
}

template <class T>
bool Holds(const std::vector<T>& items, const T& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

Physics::Physics(World& world) {
    auto settings = world.GetResources().TryLoad<PhysicsSettings>("Physics/Settings");
    if (!settings) settings = std::make_shared<PhysicsSettings>();
    m_gravity = settings->gravity;
    m_collisionMasks.fill(LayerMask::All());
    for (const auto& [name, allowed] : settings->collidesOnlyWith) {
        const int layer = LayerIndex(name);
        m_collisionMasks[layer] = m_collisionMasks[layer] & allowed;
        for (int other = 0; other < kLayerCount; ++other) {
            if (!allowed.Contains(other)) m_collisionMasks[other] = m_collisionMasks[other] & ~LayerMask::OfLayer(layer);
        }
    }
    m_simulation.emplace(m_gravity, [this](int first, int second) {
        return first >= 0 && second >= 0 && MayCollide(*m_index.All()[first], *m_index.All()[second]);
    });
    m_stepping = world.On(Phase::Physics).Subscribe([this] { Step(); });
}

bool Physics::MayCollide(const Collider& first, const Collider& second) const {
    const SceneObject& one = first.Owner();
    const SceneObject& other = second.Owner();
    return CollisionMask(one.Layer()).Contains(other.Layer()) && !one.IsInside(other) && !other.IsInside(one) &&
           std::ranges::find(first.m_ignored, &second, &Handle<Collider>::Get) == first.m_ignored.end();
}

template <class Test>
std::optional<RaycastHit> Physics::Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers, Triggers triggers,
                                        const Test& test) {
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0)) return std::nullopt;
    const float reach = std::min(maxDistance, kLongestCast);
    SolidTouch first{reach, {}, {}};
    Collider* struck = nullptr;
    m_index.Along({ray.origin, Vec3(radius)}, direction * reach, layers, triggers, [&](Collider& collider, const Solid& solid) {
        if (const std::optional<SolidTouch> touch = test(solid, direction, first.distance)) {
            first = *touch;
            struck = &collider;
        }
        return reach > 0 ? first.distance / reach : 1.0f;
    });
    return struck ? std::optional(RaycastHit{struck, first.point, first.normal, first.distance}) : std::nullopt;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    return Cast(ray, 0, maxDistance, layers, triggers,
                [&](const Solid& solid, Vec3 direction, float reach) { return CastRay(solid, ray.origin, direction, reach); });
}

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

bool Physics::IsRayBlocked(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0)) return false;
    const float reach = std::min(maxDistance, kLongestCast);
    bool isBlocked = false;
    // The same solids as `Cast` offers, each tried over the whole reach; a reach of zero left to search ends the walk.
    m_index.Along({ray.origin, Vec3(0)}, direction * reach, layers, triggers, [&](Collider&, const Solid& solid) {
        isBlocked = isBlocked || CastRay(solid, ray.origin, direction, reach).has_value();
        return isBlocked ? 0.0f : 1.0f;
    });
    return isBlocked;
}

bool Physics::IsLineBlocked(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return IsRayBlocked({from, to - from}, Distance(from, to), layers, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                                              Triggers triggers) {
    const CapsuleSolid sphere{ray.origin, ray.origin, radius};
    return Cast(ray, radius, maxDistance, layers, triggers, [&](const Solid& solid, Vec3 direction, float reach) {
        return Separation(solid, sphere).distance < 0 ? std::nullopt : SweepCapsule(solid, sphere, direction, reach);
    });
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    return OverlapCapsule({center, center, radius}, layers, triggers);
}

std::vector<Handle<Collider>> Physics::OverlapCapsule(const CapsuleSolid& capsule, LayerMask layers, Triggers triggers) {
    std::vector<Handle<Collider>> found;
    FindOverlaps(capsule, layers, triggers, found);
    return found;
}

void Physics::FindOverlaps(const CapsuleSolid& capsule, LayerMask layers, Triggers triggers,
                           std::vector<Handle<Collider>>& found) {
    found.clear();
    for (const auto& [collider, solid] : m_index.Near(BoundsOf(capsule), Vec3(0), layers, triggers)) {
        if ((found.empty() || found.back() != collider) && Separation(*solid, capsule).distance < 0) found.emplace_back(collider);
    }
}

void Physics::Step() {
    for (RigidBody* body : m_bodies) body->BeforeStep(*m_simulation);
    for (RigidBody* body : m_bodies) body->Connect();
    const bool isAnyAwake = std::ranges::any_of(m_bodies, &RigidBody::IsAwake);
    if (isAnyAwake || m_hasNewScenery) SyncScenery();
    if (isAnyAwake) {
        const auto& contacts = m_simulation->Step(Time::FixedDelta());
        for (RigidBody* body : m_bodies) body->AfterStep();
        ReportCollisions(contacts);
    }

    // A visitor whose layer meets no layer that has triggers, and that is in none, has none to enter, stay in or leave.
    const LayerMask triggerLayers = m_index.TriggerLayers();
    m_visitors.clear();
    for (Collider* collider : m_index.Mobile()) {
        const bool mayMeetTriggers = (CollisionMask(collider->Owner().Layer()) & triggerLayers).bits != 0;
        if (collider->VisitsTriggers() && (mayMeetTriggers || !collider->m_visitedTriggers.empty()))
            m_visitors.emplace_back(collider);
    }
    for (const Handle<Collider>& visitor : m_visitors) {
        if (visitor->IsSwitchedOn()) ReportTriggers(*visitor);
    }
}

void Physics::SyncScenery() {
    // A collider that has moved, such as a hit box on a bone, is left where the simulation last had it while no free body could
    // touch its layer: only free bodies meet scenery there, and moving it would cost the simulation's broadphase every step. It
    // is brought up to date before the step in which one can.
    LayerMask reach;
    for (const RigidBody* body : m_bodies) {
        if (body->IsFree() && body->m_detectsCollisions) reach = reach | CollisionMask(body->Owner().Layer());
    }
    for (Collider* collider : m_hasNewScenery ? m_index.All() : m_index.Mobile()) {
        if (collider && (!collider->m_isMobile || reach.Contains(collider->Owner().Layer())))
            collider->SyncScenery(*m_simulation);
    }
    m_hasNewScenery = false;
}

void Physics::ReportCollisions(const std::vector<Simulation::Contact>& contacts) {
    std::swap(m_touching, m_touchedBefore);
    m_touching.clear();
    // Each pair is kept once, with its first contact of the step; the keys alone are sorted, which moves no handles.
    m_contactKeys.clear();
    for (int order = 0; const Simulation::Contact& contact : contacts) {
        m_contactKeys.emplace_back(Touch::Key(m_index.All()[contact.first], m_index.All()[contact.second]), order++);
    }
    std::ranges::sort(m_contactKeys);
    const auto repeated = std::ranges::unique(m_contactKeys, {}, &std::pair<Touch::Key, int>::first);
    m_contactKeys.erase(repeated.begin(), repeated.end());
    // A pair of the last step whose handles still lead to the same two addresses is the same two colliders, since neither
    // address can hold another while they live: its handles are taken over, and only a pair that begins makes new ones.
    std::vector<std::size_t> begun;
    for (const auto& [key, order] : m_contactKeys) {
        const auto before = std::ranges::lower_bound(m_touchedBefore, key, {}, &Touch::key);
        if (before != m_touchedBefore.end() && before->key == key && before->colliders.first.Get() == key.first &&
            before->colliders.second.Get() == key.second) {
            m_touching.push_back({key, std::move(before->colliders), order});
            continue;
        }
        const Simulation::Contact& contact = contacts[order];
        begun.push_back(m_touching.size());
        m_touching.push_back({key, Pair(m_index.All()[contact.first], m_index.All()[contact.second]), order});
    }
    std::ranges::sort(begun, {}, [&](std::size_t index) { return m_touching[index].order; });

    const auto approach = [](const Collider& collider) {
        return collider.m_attachedBody ? collider.m_attachedBody->m_velocityBeforeStep : Vec3(0);
    };
    const auto tell = [&](const Handle<Collider>& own, const Handle<Collider>& other, Vec3 point, Vec3 normal) {
        const Collision collision{other, point, normal, approach(*other) - approach(*own)};
        TellComponents(*own, [&](Component& component) { component.OnCollisionEntered(collision); });
    };
    for (const std::size_t index : begun) {
        const Touch& touch = m_touching[index];
        const auto& [first, second] = touch.colliders;
        const Simulation::Contact& contact = contacts[touch.order];
        tell(first, second, contact.point, contact.normal);
        tell(second, first, contact.point, -contact.normal);
    }
}

void Physics::ReportTriggers(Collider& visitor) {
    // Most visitors are the limbs of ragdolls, which meet the layers of no trigger.
    const LayerMask layers = CollisionMask(visitor.Owner().Layer());
    std::vector<Handle<Collider>>& inside = m_inside;
    inside.clear();
    if ((layers & m_index.TriggerLayers()).bits) FindOverlaps(TriggerProbe(visitor), layers, Triggers::Report, inside);
    std::erase_if(inside, [&](const Handle<Collider>& other) { return !MayCollide(visitor, *other); });
    // Most steps find a visitor in the triggers it was in before, which leaves nothing to remember anew.
    if (inside == visitor.m_visitedTriggers) {
        for (const Handle<Collider>& trigger : inside) TellBoth(visitor, *trigger, &Component::OnTriggerStayed);
        return;
    }
    const std::vector<Handle<Collider>> before = std::exchange(visitor.m_visitedTriggers, inside);
    for (const Handle<Collider>& trigger : before) {
        if (trigger && !Holds(inside, trigger)) TellBoth(visitor, *trigger, &Component::OnTriggerExited);
    }
    for (const Handle<Collider>& trigger : inside) {
        TellBoth(visitor, *trigger, Holds(before, trigger) ? &Component::OnTriggerStayed : &Component::OnTriggerEntered);
    }
}

}  // namespace Engine
