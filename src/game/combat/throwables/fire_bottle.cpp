/*
 * Breaks a thrown bottle into burning fragments that fly apart, stick to what they hit and put
 * buffs on units that touch them. The bottle's first collision leads to Spread, which makes or
 * reuses the fragments and starts the burning timer; each fragment reports back through its
 * onStick and onUnitTouch callbacks. Other clients' copies don't decide this themselves: they
 * spread when the streamed m_exploded flag changes, then take the fragments' states from the same
 * stream. Switching the bottle off calls the fragments home.
 */
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/rooms/network_view.h"
#include "engine/scene/template.h"
#include "game/combat/buffs/buff_factory.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/throwables/throwables.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

constexpr float kCloseFragments = 0.2f;  ///< Squared metres.
constexpr float kBottleSpeedShare = 3;

}  // namespace

void StickyMolotov::Describe(Fields& fields) {
    fields.Optional("pSysFlame", m_pSysFlame);
    fields.Optional("pSysSmoke", m_pSysSmoke);
}

ParticleSystem* StickyMolotov::Particles(const Handle<ParticleSystem>& named) const {
    return named ? named.Get() : GetComponent<ParticleSystem>();
}

// The flames stop a second before the smoke: 8 seconds give 7 for the flames and 8 for the smoke.
// If neither system is named, both lookups find the same component and the smoke's value, written
// last, stands.
void StickyMolotov::SetBurningTime(float seconds) {
    constexpr float kFlamesEarlier = 1;
    if (ParticleSystem* flames = Particles(m_pSysFlame)) flames->settings.duration = seconds - kFlamesEarlier;
    if (ParticleSystem* smoke = Particles(m_pSysSmoke)) smoke->settings.duration = seconds;
}

void StickyMolotov::OnCollisionEntered(const Collision& collision) {
    auto* body = Owner().GetComponent<RigidBody>();
    // A fully frozen body has already stuck. Letting it through again would overwrite
    // m_originParent with the thing it hangs on, and Reset could not bring it home.
    if (!collision.collider || (body && body->Frozen() == Freeze::All)) return;
    // Must be read before StickTo changes the parent.
    m_originParent = Owner().Parent();
    StickTo(Owner(), *collision.collider);
    if (body) body->SetFrozen(Freeze::All);
    // Comes last because the listener may call Reset, which loosens the body again; freezing after
    // that would leave the fragment deaf to its next collision.
    if (onStick) onStick(*this);
}

void StickyMolotov::OnTriggerEntered(Collider& other) {
    auto* unit = other.Owner().GetComponentInParent<IUnitBehaviour>();
    if (unit && onUnitTouch) onUnitTouch(*unit);
}

// Makes the fragment ready for reuse: back under its first parent, at that parent's origin, and
// with movement unfrozen so that OnCollisionEntered accepts it again.
void StickyMolotov::Reset() {
    Owner().SetParent(m_originParent.Get(), Keep::WorldPose);
    Owner().SetLocalPosition(Vec3(0));
    if (auto* body = Owner().GetComponent<RigidBody>()) body->SetFrozen(Freeze::Rotation);
    Owner().SetActive(false);
}

void Molotov::Describe(Fields& fields) {
    Throwable::Describe(fields);
    fields.Optional("fragmentPrefab", m_fragmentPrefab);
    fields.Optional("fragmentsParent", m_fragmentsParent);
}

void Molotov::Inject(Container& services) {
    Throwable::Inject(services);
    m_buffFactory = services.TryGet<BuffFactory>();
}

// Settings that are absent leave the earlier values in place. The radius is not a distance here:
// Spread uses it as the strength of the impulse that scatters the fragments.
void Molotov::ApplyParameters() {
    Throwable::ApplyParameters();
    IConsumableBattle* consumable = Consumable();
    if (!consumable) return;
    const Settings& settings = consumable->Parameters();
    if (const Clamper* radius = settings.Find(Setting::Radius)) m_radius = radius->Max();
    if (const Clamper* count = settings.Find(Setting::Count)) m_fragments = static_cast<int>(count->Max());
    if (const Clamper* duration = settings.Find(Setting::Duration)) m_duration = duration->Max();
}

void Molotov::HitSomething(Collider&) {
    Spread();
}

void Molotov::Spread() {
    Body().SetFrozen(Freeze::All);
    const Vec3 heading = Normalized(Body().Velocity());
    for (int i = 0; i < m_fragments; ++i) {
        // Fragments of an earlier spread are reused by index, and new ones are made when the list
        // runs short.
        StickyMolotov* fragment = i < std::ssize(m_allFragments) ? m_allFragments[i].Get() : nullptr;
        if (!fragment) {
            if (!m_fragmentPrefab) return Log::Error("{} has no fragment to spread", Owner().Name());
            SceneObject& made = Instantiate(*m_fragmentPrefab, Placement(m_fragmentsParent ? m_fragmentsParent.Get() : &Owner()));
            made.SetName(fmt::format("Fragment {}", i));
            fragment = &made.GetOrAddComponent<StickyMolotov>();
            fragment->onStick = [this](ISticky& stuck) { OnFragmentStick(stuck); };
            fragment->onUnitTouch = [this](IUnitBehaviour& unit) { OnUnitTouch(unit); };
            fragment->SetBurningTime(m_duration);
            if (auto* collider = made.GetComponent<Collider>()) {
                for (const auto& own : Owner().GetComponentsInChildren<Collider>()) {
                    // A new fragment starts at the bottle and would otherwise collide with it and
                    // stick there at once.
                    if (!own->IsTrigger()) collider->IgnoreCollision(*own);
                }
            }
            m_allFragments.emplace_back(*fragment);
        }
        fragment->Owner().SetRotation(Quat(1, 0, 0, 0));
        fragment->Owner().SetActive(true);
        // The random direction is brought to length one, so the scatter is equally strong for each
        // fragment. With a radius of 5 the impulse ranges from 8 along the bottle's heading to 2
        // against it.
        const Vec3 inside = Random::Logic().InsideUnitSphere();
        if (auto* body = fragment->Owner().GetComponent<RigidBody>())
            body->AddForce(Normalized(inside) * m_radius + heading * kBottleSpeedShare, ForceMode::Impulse);
    }
    // Other copies get this flag from the stream, where its change is what makes them spread.
    if (IsOwnersCopy()) m_exploded = true;
    m_isBurntOut = false;
    After(*this, m_duration, [this] {
        m_isBurntOut = true;
        Owner().SetActive(false);
    });
}

// A bottle that has left the hand and still has burning to do loses just its message
// subscriptions, so that putting the weapon away doesn't cut the fire short.
void Molotov::DisableWeapon() {
    if (!m_isReleased || m_isBurntOut) return Throwable::DisableWeapon();
    m_subscribes.Clear();
}

// A network view with a non-zero id decides. Without one the thrower is asked, and a bottle with
// no owner counts as the owner's copy.
bool Molotov::IsOwnersCopy() const {
    if (const auto* view = GetComponent<NetworkView>(); view && view->ViewId() != 0) return view->IsMine();
    IConsumableBattle* consumable = Consumable();
    const Handle<IUnitBehaviour> owner = consumable ? consumable->Owner() : nullptr;
    return !owner || owner->IsMineForEvents();
}

// Writes the flag, then an active state and a position per fragment, so three fragments make seven
// values. A lost fragment still writes its pair, since OnReadStream matches pairs to fragments by
// index.
void Molotov::OnWriteStream(ValueList& stream) {
    stream.emplace_back(m_exploded);
    for (const auto& fragment : m_allFragments) {
        stream.emplace_back(fragment && fragment->Owner().IsActive());
        stream.emplace_back(fragment ? fragment->Owner().Position() : Vec3(0));
    }
}

void Molotov::OnReadStream(StreamReader& stream) {
    const bool wasExploded = std::exchange(m_exploded, stream.Read<bool>());
    // Must run before the loop, because it creates the fragments the following pairs belong to.
    if (m_exploded != wasExploded) Spread();
    for (const auto& fragment : m_allFragments) {
        if (stream.AtEnd()) return;
        const bool isActive = stream.Read<bool>();
        const Vec3 position = stream.Read<Vec3>();
        // Skipped after both values are read, or the later fragments would get the wrong pairs.
        if (!fragment) continue;
        fragment->Owner().SetActive(isActive);
        fragment->Owner().SetPosition(position);
    }
}

void Molotov::OnFragmentStick(ISticky& fragment) {
    auto* stuck = dynamic_cast<StickyMolotov*>(&fragment);
    if (!stuck) return;
    for (const auto& other : m_sticked) {
        // Compares squares: fragments 0.4 m apart give 0.16 and the newcomer is sent home, while
        // 0.5 m gives 0.25 and it stays. A reused fragment may already be listed, so it isn't
        // measured against itself.
        if (other && other.Get() != stuck && SqrLength(other->Owner().Position() - stuck->Owner().Position()) < kCloseFragments)
            return stuck->Reset();
    }
    m_sticked.emplace_back(*stuck);
}

void Molotov::OnUnitTouch(IUnitBehaviour& unit) {
    IBuffController* buffs = unit.BuffController();
    IConsumableBattle* consumable = Consumable();
    if (!buffs || !m_buffFactory) return;
    IUnitBehaviour* thrower = consumable ? consumable->Owner().Get() : nullptr;
    for (const UserBuff& buff : m_buffs) {
        // Keeps a unit that touches several fragments from collecting the same buff again while it
        // is active.
        if (buffs->AllActiveBuffs().Contains(buff.buffData->id)) continue;
        buffs->AddBuff(m_buffFactory->CreateBuff(thrower, buff.buffData->id, buff.level, buff.isPremium));
    }
}

// Stuck fragments hang under whatever they hit, so switching off the bottle alone would not reach
// them.
void Molotov::OnSwitchedOff() {
    for (const auto& fragment : m_allFragments) {
        if (fragment) fragment->Reset();
    }
}

}  // namespace Orv
