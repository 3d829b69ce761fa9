/*
 * Flies pooled shells frame by frame and hands them back to their pool when they hit something or
 * run out of range. A shell is wired once by `Init`, then goes through `Activate`, repeated `Fly`
 * and `Disactivate` for each shot. Kinds that track their owners also enter a list kept by the
 * world, which `ActiveShells` reads and `OnSwitchedOff` clears.
 */
#include "game/combat/shells/shell.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/combat/shells/shell_pool.h"
#include "game/contracts/effects/effect_request.h"
#include "game/contracts/effects/i_effects.h"
#include "game/contracts/effects/unit_fx.h"
#include "game/contracts/effects/voice_event_key.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/messages/voice_request_message.h"
#include "game/contracts/vehicles/i_collider.h"
#include "game/foundation/bus/static_container.h"

namespace Orv {

namespace {

// Owner ids from this one up count as bots: 899 is a player, 900 a bot, and the default owner of
// -1 is not a bot.
constexpr int kFirstBotId = 900;
constexpr float kGroundCheckRayLength = 0.5f;  ///< Metres.

/// The running world's count of activations, and its tracked shells.
struct ShellsInFlight {
    // Shared by all shells of the world, so two activations get different ids even when they reuse
    // the same pooled shell.
    int nextId = 0;
    std::vector<Handle<Shell>> tracked;
};

}  // namespace

std::vector<Handle<Shell>> Shell::ActiveShells(int ownerId) {
    // Static: no container reaches it, so it asks the one running world.
    auto shells = System<ShellsInFlight>().tracked;
    // `shells` is a copy, so filtering it by owner leaves the world's list whole.
    std::erase_if(shells, [&](const Handle<Shell>& shell) { return shell->Launch().ownerId != ownerId; });
    return shells;
}

void Shell::Describe(Fields& fields) {
    fields.Optional("shellName", m_shellName);
    fields.Optional("trackingOwnersEnabled", m_trackingOwnersEnabled);
    fields.Optional("speed", m_speed);
    fields.Optional("maxDistance", m_maxDistance);
    fields.Optional("hitType", m_hitType);
}

void Shell::Inject(Container& services) {
    services.Fill(m_physics, m_world);
}

void Shell::Init(IEffects& effects, ShellPool& pool) {
    m_effects = &effects;
    m_pool = pool;
}

// The launch data, the id and the tracking entry are set before the object is switched on, so its
// first frame already flies with the new shot's values.
void Shell::Activate(ShellLaunch launch) {
    auto& inFlight = m_world->Get<ShellsInFlight>();
    m_launch = std::move(launch);
    m_id = inFlight.nextId++;
    if (m_trackingOwnersEnabled) inFlight.tracked.emplace_back(this);
    Owner().SetActive(true);
}

// The distance must go back to zero, or the next shot from this pooled shell would start with part
// of its range used up. The launch data stays until the next `Activate`.
void Shell::Disactivate() {
    m_flightDistance = 0;
    Owner().SetActive(false);
    if (m_pool) m_pool->Return(*this);
}

void Shell::Explosion(const RaycastHit& hit) {
    Guarded([&] {
        PlayHitSound();
        if (m_effects) m_effects->Play(m_hitType, hit);
        // Leaves only the lambda, so the shell is still put back below. A hit on something with an
        // `ICollider` above it is no miss and asks for no voice line.
        if (hit.collider && hit.collider->Owner().GetComponentInParent<ICollider>()) return;
        m_world->Get<StaticContainer>().Event(Message::VoiceRequest, Pack(VoiceRequestMessage{.key = VoiceEventKey::MissedShot}));
    });
    Disactivate();
}

void Shell::Explosion(const Vec3&, bool) {
    PlayHitSound();
    Disactivate();
}

bool Shell::BotOwns() const {
    return m_launch.ownerId >= kFirstBotId;
}

std::string Shell::ToString() const {
    return fmt::format("Shell {{ shellName = {}, shellType = {}, ownerId = {} }}", m_shellName, m_launch.shellType,
                       m_launch.ownerId);
}

// Looks ahead exactly one step, so a fast shell can't skip a thin obstacle between frames. At 1000
// m/s and a 0.02 s frame the step is 20 m; a hit at 12 m moves it 12 m and bursts it. Range is
// tested after the move, so a shell at 1490 m of 1500 still flies to 1510 before it goes.
void Shell::Fly() {
    const Ray way{Owner().Position(), Owner().Forward()};
    const float step = m_speed * Time::Delta();
    const auto hit = m_physics->Raycast(way, step, m_launch.hitMask);
    Move(way.direction, hit ? hit->distance : step);
    if (hit) return Explosion(*hit);
    if (m_flightDistance > m_maxDistance) Disactivate();
}

void Shell::Move(const Vec3& direction, float distance) {
    Owner().SetPosition(Owner().Position() + direction * distance);
    m_flightDistance += distance;
}

void Shell::OnSwitchedOff() {
    std::erase(m_world->Get<ShellsInFlight>().tracked, Handle<Shell>(this));
}

void Shell::PlayHitSound() const {
    if (auto* sounds = GetComponent<ISoundSettings>())
        sounds->Reaction(Message::EffectRequest, EffectRequest{.target = EffectTarget::Hit, .play = true}.ToParameters());
}

void IRCM::Describe(Fields& fields) {
    Shell::Describe(fields);
    fields.Optional("accelerationRatio", m_accelerationRatio);
}

// The damage is drawn from the ammunition's range anew at each launch and replaces the shooter's;
// without ammunition the shooter's value stands. Both changes must come before the launch is moved
// into the base call.
void IRCM::Activate(ShellLaunch launch) {
    if (launch.consumable) launch.damage = ToInt(launch.consumable->Parameters()[Setting::Damage].RandomValue());
    launch.crit = false;
    Owner().SetLocalEulerAngles(Vec3(0));
    Shell::Activate(std::move(launch));
}

// Replaces the base flight entirely: it casts no ray along its way and never bursts, but simply
// goes back to the pool near the ground or past its range.
void IRCM::Fly() {
    const LayerMask ground = LayerMask::Of({"Default", "Terrain", "Water"});
    const bool hasLanded = m_physics->IsRayBlocked({Owner().Position(), -kUp}, kGroundCheckRayLength, ground);
    if (hasLanded || m_flightDistance > m_maxDistance) return Disactivate();
    // Each frame closes a share of the gap to full speed: from 0 towards 1000 with a ratio of 0.25
    // it reaches 250, then 437.5.
    m_currentSpeed = Lerp(m_currentSpeed, m_speed, m_accelerationRatio);
    Move(-Owner().Up(), m_currentSpeed * Time::Delta());
}

}  // namespace Orv
